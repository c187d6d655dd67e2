#include "schedule.h"

#include <algorithm>
#include <charconv>

#include "calc/number_text.h"
#include "form/calculate_command.h"
#include "form/commands.h"
#include "form/form_table.h"
#include "form/input_hint.h"
#include "form/release.h"
#include "text_encoding.h"

namespace {

constexpr std::size_t kResults = 9;  // Label8, Label11, Label18, Label23(0) to (4), Label27
constexpr std::size_t kGoverningThickness = 8;
constexpr char kUnticked[] = "（未选）";

std::string TypeCaption(std::size_t type) {
    return FindControl(IndexedName("Check1", static_cast<int>(type)))->caption;
}

// The headers of the results, in the words of the calculation record's headings.
const std::array<std::string, kResults + 2>& ResultHeaders() {
    static const std::array<std::string, kResults + 2> headers = [] {
        std::array<std::string, kResults + 2> all = {"风荷载和地震作用下的结构胶宽度Cs(mm)",
                                                     "永久荷载作用下的结构胶粘接宽度Cs(mm)",
                                                     "温度应力作用下的结构胶厚度ts(mm)"};
        for (std::size_t type = 0; type < 5; ++type)
            all[3 + type] = "地震作用下的结构胶厚度ts(mm)：" + TypeCaption(type);
        all[kGoverningThickness] = "本工程结构胶厚度ts(mm)";
        all[kResults] = "注意";
        all[kResults + 1] = "提示";
        return all;
    }();
    return headers;
}

bool IsBlank(const Record& record) {
    return std::all_of(record.begin(), record.end(), [](const std::string& cell) {
        return cell.find_first_not_of(" \t") == std::string::npos;
    });
}

// "第 3、5、7 行", at most ten of them.
std::string RowList(const std::vector<int>& rows) {
    std::string list;
    for (std::size_t i = 0; i < rows.size() && i < 10; ++i) list += (i ? "、" : "") + IntegerText(rows[i]);
    return "第 " + list +
           (rows.size() > 10 ? " 等 " + IntegerText(static_cast<int>(rows.size())) + " 行" : " 行");
}

std::string RowName(int row) { return "第 " + IntegerText(row) + " 行"; }

// The value of a result as shown, a plain decimal the calculation wrote ("9.375", "7", " 14.616"),
// read without the blanks a typed text may hold.
double ShownValue(std::string_view shown) {
    if (shown.starts_with(' ')) shown.remove_prefix(1);
    double value = 0;
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

}  // namespace

ScheduleDefaults DefaultsOf(const SealantSheet& window) {
    return {window.Option1, window.Option2, window.Check1};
}

ScheduleCalculator::ScheduleCalculator(const ScheduleDefaults& defaults, bool keepRecord)
    : defaults_(defaults), keepRecord_(keepRecord) {}

std::string ScheduleCalculator::ColumnName(ScheduleField field) const {
    const int column = columns_.of[static_cast<std::size_t>(field)];
    if (columns_.header && column != kNoColumn && static_cast<std::size_t>(column) < header_.size())
        return header_[static_cast<std::size_t>(column)];
    return FieldCaption(field);
}

void ScheduleCalculator::Add(const Record& record, std::vector<Record>& out) {
    ++row_;
    if (row_ == 1) {
        columns_ = FindColumns(record);
        if (!columns_.error.empty()) {
            summary_.error = "第 1 行是表头，但" + columns_.error + "。";
            return;
        }
        width_ = std::max<std::size_t>(record.size(), 4);
        // Without a header, one naming the window's four inputs; other columns stay unnamed.
        Record header = columns_.header ? record : Record(width_);
        if (!columns_.header)
            for (std::size_t field = 0; field < 4; ++field)
                header[field] = FieldCaption(static_cast<ScheduleField>(field));
        header.resize(width_);
        header_ = header;
        for (std::size_t column = 0; column < width_; ++column)
            if (std::find(columns_.of.begin(), columns_.of.end(), static_cast<int>(column)) ==
                columns_.of.end())
                otherColumns_.push_back(column);
        header.insert(header.end(), ResultHeaders().begin(), ResultHeaders().end());
        out.push_back(std::move(header));
        if (columns_.header) return;
    }
    if (!summary_.error.empty()) return;
    AddRow(record, out);
}

void ScheduleCalculator::AddRow(const Record& record, std::vector<Record>& out) {
    Record result(record.begin(),
                  record.begin() + static_cast<std::ptrdiff_t>(std::min(record.size(), width_)));
    result.resize(width_ + kResults + 2);
    // Cells beyond the table's own columns are kept, after the results.
    const bool beyond = record.size() > width_ &&
                        !std::all_of(record.begin() + static_cast<std::ptrdiff_t>(width_), record.end(),
                                     [](const std::string& cell) { return cell.empty(); });
    if (beyond)
        result.insert(result.end(), record.begin() + static_cast<std::ptrdiff_t>(width_), record.end());
    std::string& note = result[width_ + kResults];
    std::string& hints = result[width_ + kResults + 1];
    const auto hint = [&hints](const std::string& text) { hints += (hints.empty() ? "" : "；") + text; };
    if (beyond) hint("本行比表头多出的格放在结果之后");
    if (IsBlank(record)) {
        out.push_back(std::move(result));
        return;
    }
    const auto cell = [&record, this](ScheduleField field) -> std::string_view {
        const int column = columns_.of[static_cast<std::size_t>(field)];
        return column == kNoColumn || static_cast<std::size_t>(column) >= record.size()
                   ? std::string_view()
                   : std::string_view(record[static_cast<std::size_t>(column)]);
    };

    SealantSheet sheet;
    std::string* texts[] = {&sheet.Text1, &sheet.Text2, &sheet.Text3, &sheet.Text4};
    for (std::size_t field = 0; field < 4; ++field) {
        const std::string_view text = cell(static_cast<ScheduleField>(field));
        *texts[field] = text;
        const std::string reading = InputHint(text);
        if (!reading.empty()) hint("“" + ColumnName(static_cast<ScheduleField>(field)) + "”" + reading);
    }
    sheet.Option1 = defaults_.Option1;
    sheet.Option2 = defaults_.Option2;
    sheet.Check1 = defaults_.Check1;
    const PanelHeightCell height = ReadPanelHeight(cell(ScheduleField::PanelHeight));
    const StructureTypesCell types = ReadStructureTypes(cell(ScheduleField::StructureTypes));
    const std::string& unreadable = !height.error.empty() ? height.error : types.error;
    if (!unreadable.empty()) {
        const ScheduleField field =
            !height.error.empty() ? ScheduleField::PanelHeight : ScheduleField::StructureTypes;
        note = "无法读取：“" + ColumnName(field) + "”列的" + unreadable;
        summary_.unreadable.push_back(row_);
        KeepForRecord(record, result);
        out.push_back(std::move(result));
        return;
    }
    if (height.isLa) {
        sheet.Option1 = *height.isLa;
        sheet.Option2 = !*height.isLa;
    }
    if (types.Check1) sheet.Check1 = *types.Check1;
    if (!types.hint.empty()) hint(types.hint);

    const CalculationOutcome outcome = Calculate(sheet);
    std::array<const std::string*, kResults> shown = {&sheet.Label8, &sheet.Label11, &sheet.Label18};
    for (std::size_t type = 0; type < 5; ++type) shown[3 + type] = &sheet.Label23[type];
    shown[kGoverningThickness] = &sheet.Label27;
    bool faultShown = false;
    for (std::size_t i = 0; i < kResults; ++i) {
        std::string& text = result[width_ + i];
        if (shown[i]->empty()) {  // not reached: the fault stands in the first such place
            if (outcome.fault && !faultShown) text = FaultText(*outcome.fault);
            faultShown = true;
            continue;
        }
        text = *shown[i];
        const bool unticked = i >= 3 && i < 8 && !sheet.Label23Enabled[i - 3];
        if (unticked) {
            text += kUnticked;
            continue;
        }
        // The envelope: only rows calculated whole, and of the earthquake thicknesses only the ticked.
        Largest& largest = largest_[i];
        const double value = ShownValue(text);
        if (!outcome.fault && (!largest.set || value > largest.value)) largest = {true, value, row_, text};
    }
    if (outcome.fault) {
        summary_.faulted.push_back(row_);
    } else {
        ++summary_.calculated;
        if (outcome.warning) {
            note = ThicknessWarning().text;
            summary_.warned.push_back(row_);
        }
        // The rows whose full record the schedule's record shows.
        const std::array<std::size_t, 3> governs = {0, 1, kGoverningThickness};
        for (std::size_t g = 0; g < governs.size(); ++g)
            if (keepRecord_ && largest_[governs[g]].row == row_ && governing_[g].row != row_)
                governing_[g] = {row_, sheet, outcome.working};
    }
    KeepForRecord(record, result);
    out.push_back(std::move(result));
}

// The row in the record's summary: its number, the columns the calculation does not read (a panel
// mark, a zone), its governing results and what it notes.
void ScheduleCalculator::KeepForRecord(const Record& record, const Record& result) {
    if (!keepRecord_) return;
    Record line = {IntegerText(row_)};
    for (const std::size_t column : otherColumns_)
        line.push_back(column < record.size() ? record[column] : "");
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}, kGoverningThickness})
        line.push_back(result[width_ + i]);
    line.push_back(result[width_ + kResults]);
    summaryRows_.push_back(std::move(line));
}

void ScheduleCalculator::Finish(std::vector<Record>& out) {
    if (!summary_.error.empty() ||
        std::none_of(largest_.begin(), largest_.end(), [](const Largest& l) { return l.set; }))
        return;
    out.push_back(Record(width_ + kResults + 2));
    Record values(width_ + kResults + 2), rows(width_ + kResults + 2);
    values[0] = "最大值";
    rows[0] = "所在行";
    for (std::size_t i = 0; i < kResults; ++i) {
        if (!largest_[i].set) continue;
        values[width_ + i] = largest_[i].shown;
        rows[width_ + i] = RowName(largest_[i].row);
    }
    out.push_back(std::move(values));
    out.push_back(std::move(rows));
}

CalculationRecord ScheduleCalculator::RecordOfSchedule() const {
    CalculationRecord record{std::string("Vardelin ") + kVersion + " 面板表计算书（JGJ 102-2003）", {}};
    RecordTable summary{"一、各行结果", {"行"}, summaryRows_};
    for (const std::size_t column : otherColumns_) summary.columns.push_back(header_[column]);
    // The governing results, by the short names of the record's sections.
    for (const char* name : {"宽度Cs(mm)", "粘接宽度Cs(mm)", "厚度ts(mm)"}) summary.columns.push_back(name);
    summary.columns.push_back(ResultHeaders()[kResults]);
    record.tables.push_back(std::move(summary));

    const std::array<std::size_t, 3> governs = {0, 1, kGoverningThickness};
    RecordTable which{"二、控制各项结果的行", {}, {}};
    for (std::size_t g = 0; g < governs.size(); ++g)
        if (largest_[governs[g]].set)
            which.rows.push_back({ResultHeaders()[governs[g]] + "最大",
                                  RowName(largest_[governs[g]].row) + "：" + largest_[governs[g]].shown});
    if (!which.rows.empty()) record.tables.push_back(std::move(which));

    // Each governing row once, with the calculation record of a single panel.
    std::vector<int> shown;
    for (const GoverningRow& governing : governing_) {
        if (governing.row == 0 || std::find(shown.begin(), shown.end(), governing.row) != shown.end())
            continue;
        shown.push_back(governing.row);
        for (RecordTable table : RecordOf(governing.sheet, governing.working).tables) {
            table.heading = RowName(governing.row) + "：" + table.heading;
            record.tables.push_back(std::move(table));
        }
    }
    return record;
}

ScheduleJob::ScheduleJob(std::string_view utf8, const ScheduleDefaults& defaults)
    : calculator_(defaults, true) {
    if (utf8.starts_with(kUtf8ByteOrderMark)) utf8.remove_prefix(3);
    records_ = ReadDelimited(utf8, DetectSeparator(utf8));
    // A table has a row of at least the four inputs, or a header naming them.
    outcome_.table = std::any_of(records_.begin(), records_.end(),
                                 [](const Record& record) { return record.size() >= 4; });
    if (!outcome_.table) records_.clear();
    outcome_.results.reserve(records_.size() + 3);
}

bool ScheduleJob::Step(std::size_t rows) {
    for (; rows > 0 && done_ < records_.size(); --rows) calculator_.Add(records_[done_++], outcome_.results);
    return done_ < records_.size();
}

ScheduleOutcome ScheduleJob::Finish() {
    while (Step(records_.size())) {
    }
    if (!outcome_.table) return std::move(outcome_);
    calculator_.Finish(outcome_.results);
    outcome_.summary = calculator_.Summary();
    if (outcome_.summary.error.empty()) outcome_.record = calculator_.RecordOfSchedule();
    return std::move(outcome_);
}

ScheduleOutcome CalculateSchedule(std::string_view utf8, const ScheduleDefaults& defaults) {
    return ScheduleJob(utf8, defaults).Finish();
}

std::string ScheduleText(const std::vector<Record>& results) {
    std::string text;
    for (const Record& record : results) text += DelimitedLine(record, '\t', "\n");
    return text;
}

std::string ScheduleHtml(const std::vector<Record>& results) {
    const auto escaped = [](const std::string& text) {
        std::string out;
        for (const char c : text) {
            if (c == '&')
                out += "&amp;";
            else if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += "&gt;";
            else
                out += c;
        }
        return out;
    };
    // Every cell as text, so that a spreadsheet keeps " 14.616" and "1/800" as they stand.
    std::string html =
        "<html><head><meta charset=\"utf-8\"><style>td { mso-number-format: \"\\@\"; }</style></head>"
        "<body>\n<table>\n";
    for (const Record& record : results) {
        html += "<tr>";
        for (const std::string& cell : record) html += "<td>" + escaped(cell) + "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n</body></html>\n";
}

std::string ScheduleCsv(const std::vector<Record>& results) {
    std::string csv = kUtf8ByteOrderMark;
    for (const Record& record : results) csv += DelimitedLine(record, ',', "\r\n");
    return csv;
}

std::vector<Record> ScheduleTemplate(const SealantSheet& window) {
    Record header, row = {window.Text1, window.Text2, window.Text3, window.Text4};
    for (std::size_t field = 0; field < kScheduleFields; ++field)
        header.push_back(FieldCaption(static_cast<ScheduleField>(field)));
    row.push_back(window.Option2 ? "Lb" : window.Option1 ? "La" : "");
    row.push_back(StructureTypesText(window.Check1));
    return {header, row};
}

Message ScheduleMessage(const ScheduleSummary& summary, const std::string& whereTheResultsWent) {
    if (!summary.error.empty())
        return {Message::Icon::Error, "面板表", summary.error + "\n没有计算任何一行。"};
    std::string text = "已计算 " + IntegerText(summary.calculated) + " 行。";
    if (!summary.warned.empty())
        text +=
            "\n" + RowList(summary.warned) + "的结构胶厚度大于 " + ConstantText(kMaximumThickness) + " mm。";
    if (!summary.faulted.empty()) text += "\n" + RowList(summary.faulted) + "计算出错，见该行结果。";
    if (!summary.unreadable.empty()) text += "\n" + RowList(summary.unreadable) + "无法读取，见该行“注意”。";
    text += "\n" + whereTheResultsWent;
    const bool clean = summary.warned.empty() && summary.AllCalculated();
    return {clean ? Message::Icon::Information : Message::Icon::Warning, "面板表", text};
}

Message NoScheduleMessage(bool fromFile, const std::string& file) {
    const std::string where = fromFile ? "“" + file + "”中" : "剪贴板中";
    const std::string how =
        fromFile ? "面板表文件应是逗号或制表符分隔的文本（CSV），可由 Excel、WPS 或 LibreOffice 另存得到。"
                 : "请在 Excel、WPS 或 LibreOffice 中选中面板表的各行（可连同表头），复制后再选此项。";
    return {Message::Icon::Information, "面板表",
            where + "没有面板表。\n" + how +
                "\n表头可用：风荷载设计值、玻璃短边La、玻璃长边Lb、自重Gk，以及面板高度（La 或 "
                "Lb）、结构类型（如 "
                "1/800）；没有表头时，前四列依次为这四项。\n也可先选“" +
                CommandOf(CommandId::CopyScheduleTemplate).caption + "”，粘贴到表格中填写。"};
}

Message PasteScheduleMessage() {
    return {
        Message::Icon::Information, "面板表",
        "浏览器没有允许本页读取剪贴板。\n请在窗口的空白处按 Ctrl+V，把复制的面板表粘贴到本页，即可计算。"};
}
