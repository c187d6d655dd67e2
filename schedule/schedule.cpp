#include "schedule.h"

#include <algorithm>
#include <charconv>

#include "calc/number_text.h"
#include "form/commands.h"
#include "form/form_table.h"
#include "form/release.h"
#include "text_encoding.h"

namespace {

constexpr std::size_t kResults = 9;  // Label8, Label11, Label18, Label23(0) to (4), Label27
constexpr std::size_t kGoverningThickness = 8;
constexpr std::size_t kNote = kResults, kHints = kResults + 1, kResultCells = kResults + 2;
constexpr char kUnticked[] = "（未选）";
// Rows above a header: titles, notes, a date. A text without a header among so many holds no table.
constexpr std::size_t kMaxRowsAboveHeader = 50;

std::string TypeCaption(std::size_t type) {
    return FindControl(IndexedName("Check1", static_cast<int>(type)))->caption;
}

// The headers of the results, in the words of the calculation record's headings.
const std::array<std::string, kResultCells>& ResultHeaders() {
    static const std::array<std::string, kResultCells> headers = [] {
        std::array<std::string, kResultCells> all = {"风荷载和地震作用下的结构胶宽度Cs(mm)",
                                                     "永久荷载作用下的结构胶粘接宽度Cs(mm)",
                                                     "温度应力作用下的结构胶厚度ts(mm)"};
        for (std::size_t type = 0; type < 5; ++type)
            all[3 + type] = "地震作用下的结构胶厚度ts(mm)：" + TypeCaption(type);
        all[kGoverningThickness] = "本工程结构胶厚度ts(mm)";
        all[kNote] = "注意";
        all[kHints] = "提示";
        return all;
    }();
    return headers;
}

// The results of a sheet in the order the schedule gives them.
std::array<const std::string*, kResults> ShownResults(const SealantSheet& sheet) {
    std::array<const std::string*, kResults> shown = {&sheet.Label8, &sheet.Label11, &sheet.Label18};
    for (std::size_t type = 0; type < 5; ++type) shown[3 + type] = &sheet.Label23[type];
    shown[kGoverningThickness] = &sheet.Label27;
    return shown;
}

// "第 3、5、7 行", at most ten of them.
std::string RowList(const std::vector<int>& rows) {
    std::string list;
    for (std::size_t i = 0; i < rows.size() && i < 10; ++i) list += (i ? "、" : "") + IntegerText(rows[i]);
    return "第 " + list +
           (rows.size() > 10 ? " 等 " + IntegerText(static_cast<int>(rows.size())) + " 行" : " 行");
}

std::string RowName(int row) { return "第 " + IntegerText(row) + " 行"; }

// The value of a result as shown, a plain decimal the calculation wrote ("9.375", "7", " 14.616").
double ShownValue(std::string_view shown) {
    if (shown.starts_with(' ')) shown.remove_prefix(1);
    double value = 0;
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

std::size_t NonBlankCells(const Cells& cells) {
    return static_cast<std::size_t>(std::count_if(
        cells.begin(), cells.end(), [](const std::string& cell) { return !IsBlankCell(cell); }));
}

std::size_t Bytes(const TableRow& row) {
    std::size_t bytes = 0;
    for (const std::string& cell : row.cells) bytes += cell.size() + 32;
    return bytes;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a comma-separated row may hold a number its writer did not quote, read as two cells: an
// input and the cell after it as "1,500" or "1,500.00" splits, or as a decimal comma's "0,4".
bool MaySplitANumber(const Cells& cells, const ScheduleColumns& columns) {
    for (std::size_t field = 0; field < kInputFields; ++field) {
        const auto column = static_cast<std::size_t>(columns.of[field]);
        if (column + 1 >= cells.size()) continue;
        const std::string_view first = cells[column], next = cells[column + 1];
        const std::string_view whole = next.substr(0, next.find('.'));
        const bool decimals =
            next.find('.') == std::string_view::npos || AllDigits(next.substr(next.find('.') + 1));
        const bool thousands =
            AllDigits(first) && first.size() <= 3 && AllDigits(whole) && whole.size() == 3 && decimals;
        const bool decimalComma = first == "0" && AllDigits(next);
        if (thousands || decimalComma) return true;
    }
    return false;
}

std::string Joined(const std::vector<std::string>& texts, const char* separator) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : separator) + text;
    return joined;
}

}  // namespace

ScheduleCalculator::ScheduleCalculator(const ScheduleDefaults& defaults, bool keepRecord)
    : defaults_(defaults), keepRecord_(keepRecord) {}

void ScheduleCalculator::Add(TableRow row, std::vector<Cells>& out) {
    ++row_;
    switch (stage_) {
    case Stage::Searching: Searching(std::move(row), out); break;
    case Stage::UnderHeader: UnderHeader(std::move(row), out); break;
    case Stage::Rows:
        // A header again below the rows: repeated on each printed page, or another table's.
        if (row.flaw == RowFlaw::None && FieldsNamed(row.cells) >= 2) {
            header_ = {std::move(row)};
            headerAt_ = row_;
            stage_ = Stage::UnderHeader;
        } else {
            AddRow(std::move(row), row_, out);
        }
        break;
    case Stage::Stopped: break;
    }
}

void ScheduleCalculator::Searching(TableRow row, std::vector<Cells>& out) {
    if (row.flaw == RowFlaw::None && FieldsNamed(row.cells) > 0) {
        header_ = {std::move(row)};
        headerAt_ = row_;
        stage_ = Stage::UnderHeader;
        return;
    }
    if (row.flaw == RowFlaw::None && StartsWithFourNumbers(row.cells)) {
        // Numbers under a row of several words that name no input: a header this program cannot
        // read, whose columns it will not guess. Every row before this one is held, from row 1.
        for (std::size_t i = 0; i < held_.size(); ++i)
            if (NonBlankCells(held_[i].cells) > 1)
                return Stop(RowName(static_cast<int>(i) + 1) +
                            "不是可识别的表头，其下各行的数值不知各是哪一项");
        summary_.tableFound = true;
        columns_ = ColumnsByPosition();
        width_ = std::max(row.cells.size(), kInputFields);
        Start(out);
        AddRow(std::move(row), row_, out);
        return;
    }
    heldBytes_ += Bytes(row);
    held_.push_back(std::move(row));
    if (held_.size() > kMaxRowsAboveHeader || heldBytes_ > kMaxRowBytes)
        Stop("前 " + IntegerText(static_cast<int>(kMaxRowsAboveHeader)) + " 行中没有表头");
}

void ScheduleCalculator::UnderHeader(std::optional<TableRow> row, std::vector<Cells>& out) {
    if (row && header_.size() == 1 && row->flaw == RowFlaw::None && FieldsNamed(row->cells) > 0) {
        header_.push_back(std::move(*row));
        return;
    }
    const HeaderReading reading =
        ReadHeader(header_[0].cells, header_.size() > 1 ? &header_[1].cells : nullptr);
    std::string unitError;
    const bool units = row && reading.error.empty() && row->flaw == RowFlaw::None &&
                       IsUnitsRow(row->cells, reading.columns, unitError);
    if (summary_.tableFound) return AnotherHeader(reading, units, unitError, std::move(row), out);

    if (!reading.error.empty()) {
        // A word naming one input, alone in its row, is a title ("风荷载"), not a header.
        if (header_.size() == 1 && FieldsNamed(header_[0].cells) == 1) {
            heldBytes_ += Bytes(header_[0]);
            held_.push_back(std::move(header_[0]));
            header_.clear();
            stage_ = Stage::Searching;
            if (row) Searching(std::move(*row), out);
            return;
        }
        summary_.tableFound = true;
        return Stop(RowName(headerAt_) + "是表头，但" + reading.error + "。");
    }
    summary_.tableFound = true;
    if (!unitError.empty()) return Stop(RowName(row_) + "是各列的单位，但" + unitError + "。");
    columns_ = reading.columns;
    width_ = columns_.names.size();
    Start(out);
    if (units)
        out.push_back(AsItWas(std::move(row->cells)));
    else if (row)
        AddRow(std::move(*row), row_, out);
}

void ScheduleCalculator::AnotherHeader(const HeaderReading& reading, bool units, const std::string& unitError,
                                       std::optional<TableRow> row, std::vector<Cells>& out) {
    for (const TableRow& header : header_) out.push_back(AsItWas(header.cells));
    header_.clear();
    stage_ = Stage::Rows;
    if (!reading.error.empty() || !unitError.empty()) {
        // The rows below it are another table's, in columns that cannot be told: none is guessed.
        columnsError_ = RowName(headerAt_) + "的表头与第一个表头不同，且" +
                        (reading.error.empty() ? unitError : reading.error) + "，其下各行不计算";
    } else if (reading.columns.of != columns_.of) {
        columns_ = reading.columns;
        columnsError_.clear();
        summary_.columnsRead.push_back(RowName(headerAt_) + "的表头之下：");
        for (const std::string& read : ColumnsRead(columns_)) summary_.columnsRead.push_back(read);
    }
    if (units)
        out.push_back(AsItWas(std::move(row->cells)));
    else if (row)
        AddRow(std::move(*row), row_, out);
}

void ScheduleCalculator::Start(std::vector<Cells>& out) {
    for (const TableRow& row : held_) out.push_back(AsItWas(row.cells));
    held_ = {};
    for (std::size_t column = 0; column < width_; ++column)
        if (std::find(columns_.of.begin(), columns_.of.end(), static_cast<int>(column)) == columns_.of.end())
            otherColumns_.push_back(column);
    summary_.columnsRead = ColumnsRead(columns_);
    summary_.setAside = columns_.setAside;

    // The results' headers beside the header's last row; without a header, one naming the
    // window's four inputs, other columns unnamed.
    Cells header;
    if (columns_.header) {
        for (std::size_t i = 0; i + 1 < header_.size(); ++i) out.push_back(AsItWas(header_[i].cells));
        header = header_.back().cells;
    } else {
        for (std::size_t field = 0; field < kInputFields; ++field)
            header.push_back(FieldCaption(static_cast<ScheduleField>(field)));
    }
    header_.clear();
    Cells line = AsItWas(header);
    std::copy(ResultHeaders().begin(), ResultHeaders().end(),
              line.begin() + static_cast<std::ptrdiff_t>(width_));
    out.push_back(std::move(line));
    stage_ = Stage::Rows;
}

void ScheduleCalculator::Stop(const std::string& error) {
    summary_.error = error;
    stage_ = Stage::Stopped;
    held_ = {};
    header_.clear();
}

// A row's own cells under the table's columns, room for the results, and cells beyond the table's
// columns after them.
Cells ScheduleCalculator::AsItWas(Cells cells) const {
    const bool beyond =
        cells.size() > width_ && std::any_of(cells.begin() + static_cast<std::ptrdiff_t>(width_), cells.end(),
                                             [](const std::string& cell) { return !cell.empty(); });
    if (!beyond) {
        cells.resize(width_ + kResultCells);
        return cells;
    }
    cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(width_), kResultCells, std::string());
    return cells;
}

void ScheduleCalculator::AddRow(TableRow row, int number, std::vector<Cells>& out) {
    RowOutcome outcome = CalculateRow(row, columns_, defaults_);
    std::string misaligned = columnsError_;
    if (misaligned.empty() && row.separator == ',' && row.cells.size() != width_ &&
        MaySplitANumber(row.cells, columns_))
        misaligned = "本行有 " + IntegerText(static_cast<int>(row.cells.size())) + " 格，表头有 " +
                     IntegerText(static_cast<int>(width_)) +
                     " 格：逗号分隔的文件中，没有加引号的“1,500”或“1,"
                     "5”会被拆成两格，各列可能错位，请给这样的数加上引号";
    if (!misaligned.empty() && outcome.kind != RowKind::Blank && outcome.kind != RowKind::NoInputs) {
        outcome = RowOutcome{};
        outcome.kind = RowKind::Unreadable;
        outcome.problems = {misaligned};
    }
    Cells result = AsItWas(std::move(row.cells));
    if (outcome.kind == RowKind::Blank || outcome.kind == RowKind::NoInputs) {
        if (outcome.kind == RowKind::NoInputs) summary_.passedOver.push_back(number);
        out.push_back(std::move(result));
        return;
    }
    if (result.size() > width_ + kResultCells) outcome.hints.push_back("本行比表头多出的格放在结果之后");
    result[width_ + kHints] = Joined(outcome.hints, "；");
    std::string& note = result[width_ + kNote];

    if (outcome.kind == RowKind::Unreadable) {
        note = "无法读取：" + Joined(outcome.problems, "；");
        summary_.unreadable.push_back(number);
        reports_.push_back(RowName(number) + "：" + note);
        KeepForRecord(number, result);
        out.push_back(std::move(result));
        return;
    }

    const SealantSheet& sheet = outcome.sheet;
    const std::array<const std::string*, kResults> shown = ShownResults(sheet);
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
        if (!outcome.fault && (!largest.set || value > largest.value)) largest = {true, value, number, text};
    }
    if (outcome.fault) {
        summary_.faulted.push_back(number);
        reports_.push_back(RowName(number) + "：" + FaultText(*outcome.fault));
    } else {
        ++summary_.calculated;
        if (outcome.warning) {
            note = ThicknessWarning().text;
            summary_.warned.push_back(number);
        }
        // The rows whose full record the schedule's record shows.
        const std::array<std::size_t, 3> governs = {0, 1, kGoverningThickness};
        for (std::size_t g = 0; g < governs.size(); ++g)
            if (keepRecord_ && largest_[governs[g]].row == number && governing_[g].row != number)
                governing_[g] = {number, sheet, outcome.working};
    }
    KeepForRecord(number, result);
    out.push_back(std::move(result));
}

// The row in the record's summary: its number, the columns the calculation does not read (a panel
// mark, a zone), its governing results and what it notes.
void ScheduleCalculator::KeepForRecord(int number, const Cells& result) {
    if (!keepRecord_) return;
    Cells line = {IntegerText(number)};
    for (const std::size_t column : otherColumns_) line.push_back(result[column]);
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}, kGoverningThickness})
        line.push_back(result[width_ + i]);
    line.push_back(result[width_ + kNote]);
    summaryRows_.push_back(std::move(line));
}

void ScheduleCalculator::Finish(std::vector<Cells>& out) {
    if (stage_ == Stage::UnderHeader) UnderHeader(std::nullopt, out);
    if (stage_ == Stage::Searching) {
        // No table; a row that swallowed the rest of the text says why.
        for (std::size_t i = 0; i < held_.size() && summary_.error.empty(); ++i)
            if (held_[i].flaw != RowFlaw::None)
                summary_.error = RowName(static_cast<int>(i) + 1) + "：" + FlawText(held_[i]);
        stage_ = Stage::Stopped;
        held_ = {};
    }
    if (stage_ != Stage::Rows ||
        std::none_of(largest_.begin(), largest_.end(), [](const Largest& l) { return l.set; }))
        return;
    out.push_back(Cells(width_ + kResultCells));
    Cells values(width_ + kResultCells), rows(width_ + kResultCells);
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

std::vector<std::string> ScheduleCalculator::TakeRowReports() {
    std::vector<std::string> reports;
    reports.swap(reports_);
    return reports;
}

CalculationRecord ScheduleCalculator::RecordOfSchedule() const {
    CalculationRecord record{std::string("Vardelin ") + kVersion + " 面板表计算书（JGJ 102-2003）", {}};
    RecordTable summary{"一、各行结果", {"行"}, summaryRows_};
    for (const std::size_t column : otherColumns_)
        summary.columns.push_back(column < columns_.names.size() ? columns_.names[column] : "");
    // The governing results, by the short names of the record's sections.
    for (const char* name : {"宽度Cs(mm)", "粘接宽度Cs(mm)", "厚度ts(mm)"}) summary.columns.push_back(name);
    summary.columns.push_back(ResultHeaders()[kNote]);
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
    rows_ = ReadTable(utf8, DetectSeparator(utf8.substr(0, 1 << 16)));
    outcome_.results.reserve(rows_.size() + 3);
}

bool ScheduleJob::Step(std::size_t rows) {
    for (; rows > 0 && done_ < rows_.size(); --rows)
        calculator_.Add(std::move(rows_[done_++]), outcome_.results);
    return done_ < rows_.size();
}

ScheduleOutcome ScheduleJob::Finish() {
    while (Step(rows_.size())) {
    }
    calculator_.Finish(outcome_.results);
    outcome_.summary = calculator_.Summary();
    outcome_.resultsColumn = calculator_.ResultsColumn();
    if (outcome_.summary.tableFound && outcome_.summary.error.empty())
        outcome_.record = calculator_.RecordOfSchedule();
    return std::move(outcome_);
}

ScheduleOutcome CalculateSchedule(std::string_view utf8, const ScheduleDefaults& defaults) {
    return ScheduleJob(utf8, defaults).Finish();
}

std::string ScheduleText(const std::vector<Cells>& results) {
    std::string text;
    for (const Cells& cells : results) text += DelimitedLine(cells, '\t', "\n");
    return text;
}

namespace {

// The decimals of a result that is a number as the calculation writes it ("9.375", "7", " 14.616"),
// or -1 for any other text.
int NumberDecimals(std::string_view text) {
    if (text.starts_with(' ') || text.starts_with('-')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point),
                           fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || !digits(whole) || !digits(fraction) ||
        (point != std::string_view::npos && fraction.empty()))
        return -1;
    return static_cast<int>(fraction.size());
}

}  // namespace

std::string ScheduleHtml(const std::vector<Cells>& results, std::optional<std::size_t> resultsColumn) {
    // Every cell text by default, so that a spreadsheet keeps "1/800" and the row's own cells as
    // they stand; a number among the results with exactly as many decimals as it shows.
    std::string html =
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta charset=\"utf-8\"><style>"
        "td { mso-number-format: \"\\@\"; }";
    constexpr int kMostDecimals = 8;
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals)
        html += " td.d" + std::to_string(decimals) + " { mso-number-format: \"0" +
                (decimals ? "\\." + std::string(static_cast<std::size_t>(decimals), '0') : "") + "\"; }";
    html += "</style></head><body>\n<table>\n";
    for (const Cells& cells : results) {
        html += "<tr>";
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const std::string& cell = cells[column];
            const bool result =
                resultsColumn && column >= *resultsColumn && column < *resultsColumn + kResults;
            const int decimals = result ? NumberDecimals(cell) : -1;
            if (decimals < 0 || decimals > kMostDecimals) {
                html += "<td>" + HtmlEscaped(cell) + "</td>";
                continue;
            }
            const std::string value = cell.starts_with(' ') ? cell.substr(1) : cell;
            const std::string format =
                "0" + (decimals ? "." + std::string(static_cast<std::size_t>(decimals), '0') : "");
            html += "<td class=\"d" + std::to_string(decimals) + "\" x:num=\"" + value + "\" sdval=\"" +
                    value + "\" sdnum=\"1033;1033;" + format + "\">" + value + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n</body></html>\n";
}

std::string ScheduleCsv(const std::vector<Cells>& results) {
    std::string csv = kUtf8ByteOrderMark;
    for (const Cells& cells : results) csv += DelimitedLine(cells, ',', "\r\n");
    return csv;
}

std::vector<Cells> ScheduleTemplate(const SealantSheet& window) {
    Cells header, row = {window.Text1, window.Text2, window.Text3, window.Text4};
    for (std::size_t field = 0; field < kScheduleFields; ++field)
        header.push_back(FieldCaption(static_cast<ScheduleField>(field)));
    row.push_back(window.Option2 ? "Lb" : window.Option1 ? "La" : "");
    row.push_back(StructureTypesText(window.Check1));
    return {header, row};
}

Message ScheduleMessage(const ScheduleSummary& summary, const std::string& whereTheResultsWent) {
    if (!summary.error.empty())
        return {Message::Icon::Error, "面板表", summary.error + "\n没有计算任何一行，也没有写出结果。"};
    std::string text = "已计算 " + IntegerText(summary.calculated) + " 行。";
    if (!summary.warned.empty())
        text +=
            "\n" + RowList(summary.warned) + "的结构胶厚度大于 " + ConstantText(kMaximumThickness) + " mm。";
    if (!summary.faulted.empty()) text += "\n" + RowList(summary.faulted) + "计算出错，见该行结果。";
    if (!summary.unreadable.empty()) text += "\n" + RowList(summary.unreadable) + "无法读取，见该行“注意”。";
    if (!summary.passedOver.empty()) text += "\n" + RowList(summary.passedOver) + "没有数值，原样保留。";
    text += "\n各项取自：\n" + Joined(summary.columnsRead, "\n");
    for (const std::string& setAside : summary.setAside) text += "\n" + setAside;
    text += "\n" + whereTheResultsWent;
    const bool clean = summary.warned.empty() && summary.AllCalculated();
    return {clean ? Message::Icon::Information : Message::Icon::Warning, "面板表", text};
}

Message NoScheduleMessage(bool fromFile, const std::string& file, const std::string& why) {
    const std::string where = fromFile ? "“" + file + "”中" : "剪贴板中";
    const std::string how =
        fromFile ? "面板表文件应是逗号或制表符分隔的文本（CSV），可由 Excel、WPS 或 LibreOffice 另存得到。"
                 : "请在 Excel、WPS 或 LibreOffice 中选中面板表的各行（可连同表头），复制后再选此项。";
    std::string inputs;
    for (std::size_t field = 0; field < kInputFields; ++field)
        inputs += (field ? "、" : "") + FieldCaption(static_cast<ScheduleField>(field));
    return {Message::Icon::Information, "面板表",
            where + "没有找到面板表" + (why.empty() ? "" : "：" + why) + "。\n" + how +
                "\n表头（可在标题行之下）应写明" + inputs + "各列，可另有" +
                FieldCaption(ScheduleField::PanelHeight) + "（La 或 Lb）、" +
                FieldCaption(ScheduleField::StructureTypes) +
                "（如 1/800）等列；没有表头时，各行的前四格依次为这四项的数值。\n也可先选“" +
                CommandOf(CommandId::CopyScheduleTemplate).caption + "”，粘贴到表格中填写。"};
}

Message PasteScheduleMessage() {
    return {
        Message::Icon::Information, "面板表",
        "浏览器没有允许本页读取剪贴板。\n请在窗口的空白处按 Ctrl+V，把复制的面板表粘贴到本页，即可计算。"};
}
