#include "schedule_workbook.h"

#include <algorithm>
#include <optional>

#include "calc/typed_text.h"
#include "schedule_columns.h"
#include "schedule_messages.h"

namespace {

// Rows looked through for a header before a sheet is passed over, as a text's are.
constexpr std::size_t kRowsLookedAt = 51;

// Whether a sheet holds a panel table; `why` says why not where it has a header all the same, and
// `problem` why it could not be read.
bool HoldsTable(ByteSource& source, WorkbookFormat format, std::size_t index, std::string& why,
                TableProblem& problem) {
    bool found = false;
    std::size_t seen = 0;
    std::optional<Cells> header;  // a header's first row, which the next may complete
    problem = ReadSheetRows(source, format, index, [&](TableRow row) {
        if (row.flaw != RowFlaw::None) {
            header.reset();
        } else if (header) {
            found = ReadHeader(*header, &row.cells).error.empty();
            header.reset();
        }
        if (!found && row.flaw == RowFlaw::None && IsHeaderRow(row.cells)) {
            const std::string missing = ReadHeader(row.cells).error;
            found = missing.empty();
            // The first of what it lacks, in short: "表头中没有“风荷载设计值”列".
            if (!found && why.empty())
                why = "不是面板表：" + missing.substr(0, std::min(missing.find("（"), missing.find("，")));
            header = std::move(row.cells);
        } else if (!found && row.flaw == RowFlaw::None) {
            found = StartsWithFourNumbers(row.cells);
        }
        return !found && ++seen < kRowsLookedAt;
    });
    return found;
}

}  // namespace

PanelSheet FindPanelSheet(ByteSource& source, WorkbookFormat format, const std::string& wanted) {
    PanelSheet sheet;
    const WorkbookSheets sheets = ReadSheetNames(source, format);
    if (sheets.problem) {
        sheet.error = "工作簿已损坏或无法读取：" + TableProblemText(sheets.problem);
        return sheet;
    }
    std::string names;
    for (const std::string& name : sheets.names) names += (names.empty() ? "“" : "、“") + name + "”";
    std::vector<std::string> passedOver;
    for (std::size_t i = 0; i < sheets.names.size(); ++i) {
        const std::string& name = sheets.names[i];
        const bool hidden = i < sheets.hidden.size() && sheets.hidden[i];
        if (!wanted.empty() && name != wanted) continue;
        if (wanted.empty() && hidden) {
            passedOver.push_back("隐藏的工作表“" + name + "”");
            continue;
        }
        std::string why;
        TableProblem problem;
        const bool holds = HoldsTable(source, format, i, why, problem);
        const std::string error = problem ? TableProblemText(problem) : "";
        if (holds || !wanted.empty()) return {i, name, error, false, hidden, std::move(passedOver)};
        if (problem) return {i, name, "工作表“" + name + "”无法读取：" + error, false, hidden, {}};
        passedOver.push_back("工作表“" + name + "”" + (why.empty() ? "没有面板表的表头" : why));
    }
    sheet.error = wanted.empty() ? "各工作表（" + names + "）中都没有找到面板表的表头"
                                 : "工作簿中没有名为“" + wanted + "”的工作表，只有" + names;
    if (wanted.empty() && !passedOver.empty()) {
        sheet.error += "：";
        for (std::size_t i = 0; i < passedOver.size(); ++i) sheet.error += (i ? "；" : "") + passedOver[i];
    }
    sheet.noTable = wanted.empty();
    return sheet;
}

std::string OldWorkbookText(const std::string& file) {
    // Excel keeps a workbook with a password to open in the compound file of old, its name unchanged.
    const std::string name = Normalised(file, true);
    if (name.ends_with(".xlsx") || name.ends_with(".xlsm"))
        return "“" + file +
               "”有打开密码（加密的工作簿），本程序无法读取。\n请在 Excel 或 WPS 中打开它，"
               "取消密码后另存为 Excel 工作簿（.xlsx），再打开它。";
    return "“" + file +
           "”是 Excel 97-2003 的 .xls 或 WPS 的 .et 工作簿，本程序不读这种格式。\n请在 Excel 或 WPS 中"
           "“另存为”Excel 工作簿（.xlsx），再打开它。";
}

std::string SheetRead(const PanelSheet& sheet) {
    std::string read = (sheet.hidden ? "隐藏的工作表“" : "工作表“") + sheet.name + "”";
    if (!sheet.passedOver.empty()) {
        read += "（未取：";
        for (std::size_t i = 0; i < sheet.passedOver.size(); ++i)
            read += (i ? "；" : "") + sheet.passedOver[i];
        read += "）";
    }
    return read;
}

PanelRows ReadPanelRows(ByteSource& source, WorkbookFormat format, const std::string& file) {
    PanelRows read;
    if (format == WorkbookFormat::Xls) {
        read.error = OldWorkbookText(file);
        return read;
    }
    const PanelSheet sheet = FindPanelSheet(source, format);
    if (!sheet.error.empty()) {
        read.tableFound = !sheet.noTable;
        read.error = sheet.error;
        return read;
    }
    SheetTable table = ReadSheetTable(source, format, sheet.index);
    read.sheet = SheetRead(sheet);
    if (table.problem) {
        read.error = read.sheet + "无法读取：" + TableProblemText(table.problem);
        return read;
    }
    read.rows = std::move(table.rows);
    read.layout = std::move(table.layout);
    return read;
}

ScheduleOutcome CalculatePanelRows(PanelRows read, const ScheduleDefaults& defaults) {
    ScheduleOutcome outcome;
    if (!read.error.empty()) {
        // Nothing calculated; a workbook that cannot be read is said so, not taken for one without a table.
        outcome.summary.tableFound = read.tableFound;
        outcome.summary.error = std::move(read.error);
        return outcome;
    }
    outcome = ScheduleJob(std::move(read.rows), defaults).Finish();
    outcome.layout = std::move(read.layout);
    outcome.summary.sheet = std::move(read.sheet);
    return outcome;
}

ScheduleOutcome CalculateWorkbook(ByteSource& source, WorkbookFormat format, const ScheduleDefaults& defaults,
                                  const std::string& file) {
    return CalculatePanelRows(ReadPanelRows(source, format, file), defaults);
}
