#include "schedule_workbook.h"

#include "schedule_columns.h"

namespace {

// Rows looked through for a header before a sheet is passed over, as a text's are.
constexpr std::size_t kRowsLookedAt = 51;

bool HoldsTable(ByteSource& source, WorkbookFormat format, std::size_t index, std::string& error) {
    bool found = false;
    std::size_t seen = 0;
    error = ReadSheetRows(source, format, index, [&](TableRow row) {
        found = row.flaw == RowFlaw::None && (IsHeaderRow(row.cells) || StartsWithFourNumbers(row.cells));
        return !found && ++seen < kRowsLookedAt;
    });
    return found;
}

}  // namespace

PanelSheet FindPanelSheet(ByteSource& source, WorkbookFormat format, const std::string& wanted) {
    PanelSheet sheet;
    const WorkbookSheets sheets = ReadSheetNames(source, format);
    if (!sheets.error.empty()) {
        sheet.error = "工作簿已损坏或无法读取：" + sheets.error;
        return sheet;
    }
    std::string names;
    for (const std::string& name : sheets.names) names += (names.empty() ? "“" : "、“") + name + "”";
    for (std::size_t i = 0; i < sheets.names.size(); ++i) {
        if (!wanted.empty() && sheets.names[i] != wanted) continue;
        std::string error;
        if (HoldsTable(source, format, i, error) || !wanted.empty()) return {i, sheets.names[i], error};
        if (!error.empty()) return {i, sheets.names[i], "工作表“" + sheets.names[i] + "”无法读取：" + error};
    }
    sheet.error = wanted.empty() ? "各工作表（" + names + "）中都没有找到面板表的表头"
                                 : "工作簿中没有名为“" + wanted + "”的工作表，只有" + names;
    sheet.noTable = wanted.empty();
    return sheet;
}

std::string OldWorkbookText(const std::string& file) {
    return "“" + file +
           "”是 Excel 97-2003 的 .xls 或 WPS 的 .et 工作簿，本程序不读这种格式。\n请在 Excel 或 WPS 中"
           "“另存为”Excel 工作簿（.xlsx），再打开它。";
}

std::string SheetRead(const PanelSheet& sheet) { return "工作表“" + sheet.name + "”"; }

ScheduleOutcome CalculateWorkbook(ByteSource& source, WorkbookFormat format, const ScheduleDefaults& defaults,
                                  const std::string& file) {
    ScheduleOutcome outcome;
    // Nothing calculated; a workbook that cannot be read is said so, not taken for one without a table.
    outcome.summary.tableFound = true;
    if (format == WorkbookFormat::Xls) {
        outcome.summary.error = OldWorkbookText(file);
        return outcome;
    }
    const PanelSheet sheet = FindPanelSheet(source, format);
    if (!sheet.error.empty()) {
        outcome.summary.tableFound = !sheet.noTable;
        outcome.summary.error = sheet.error;
        return outcome;
    }
    SheetTable table = ReadSheetTable(source, format, sheet.index);
    if (!table.error.empty()) {
        outcome.summary.error = SheetRead(sheet) + "无法读取：" + table.error;
        return outcome;
    }
    outcome = ScheduleJob(std::move(table.rows), defaults).Finish();
    outcome.summary.sheet = SheetRead(sheet);
    return outcome;
}
