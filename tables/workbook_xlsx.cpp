// .xlsx: the workbook's sheets and their parts (xl/workbook.xml and its relationships), the shared
// strings, which number formats are dates (xl/styles.xml), then one sheet's XML streamed.

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <unordered_map>

#include "calc/shortest_text.h"
#include "sheet_rows.h"
#include "stored_number.h"
#include "workbook_formats.h"
#include "xml_stream.h"

namespace {

// The most shared strings held, in bytes: a workbook's strings are its titles and notes; each
// string costs its bytes and a string's own room.
constexpr std::size_t kMaxSharedStringBytes = 64 << 20;
constexpr std::size_t kStringRoom = 32;
// The most relationships, number formats and cell formats read: Excel's own bounds are far below.
constexpr std::size_t kMaxRelationships = 100000;
constexpr std::size_t kMaxFormats = 100000;
// The most cells a sheet's merges may cover, counted row by row.
constexpr std::size_t kMaxMergedRows = 1 << 20;

struct Sheet {
    std::string name, relationship, part;
    bool hidden = false;  // state="hidden" or "veryHidden": not among the sheets Excel shows
};

bool IsTrue(const char* value) {
    return value && (std::string_view(value) == "1" || std::string_view(value) == "true");
}

class WorkbookPart : public XmlHandler {
public:
    std::vector<Sheet> sheets;
    bool date1904 = false;
    bool stale = false;  // the writer left the formulas' values for Excel to work out on opening
    void Start(std::string_view element, const XmlAttributes& attributes) override {
        if (element == "sheet") {
            const char* name = attributes.Find("name");
            const char* id = attributes.Find("id");
            const char* state = attributes.Find("state");
            sheets.push_back(
                {name ? name : "", id ? id : "", "", state && std::string_view(state) != "visible"});
        } else if (element == "workbookPr") {
            date1904 = IsTrue(attributes.Find("date1904"));
        } else if (element == "calcPr") {
            stale = IsTrue(attributes.Find("fullCalcOnLoad"));
        }
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}
};

class Relationships : public XmlHandler {
public:
    struct Target {
        std::string id, type, target;
    };
    std::vector<Target> targets;
    void Start(std::string_view element, const XmlAttributes& attributes) override {
        if (element != "Relationship" || targets.size() >= kMaxRelationships) return;
        const char* id = attributes.Find("Id");
        const char* type = attributes.Find("Type");
        const char* target = attributes.Find("Target");
        if (id && target) targets.push_back({id, type ? type : "", target});
    }
    // The part of the relationship of a type ("…/sharedStrings"), or "".
    std::string OfType(std::string_view type) const;
    void End(std::string_view) override {}
    void Text(std::string_view) override {}
};

// The text of each <si>: its <t>, or its rich text runs' <t> joined; phonetic runs (<rPh>) left out.
class SharedStrings : public XmlHandler {
public:
    explicit SharedStrings(XmlStream*& stream) : stream_(stream) {}
    std::vector<std::string> strings;
    void Start(std::string_view element, const XmlAttributes&) override {
        if (element == "si") {
            bytes_ += kStringRoom;
            if (bytes_ > kMaxSharedStringBytes) {
                stream_->Stop({.what = TableFault::SharedStringsTooLarge, .number = kMaxSharedStringBytes});
                return;
            }
            strings.emplace_back();
        }
        if (element == "t") inText_ = true;
        if (element == "rPh") ++phonetic_;
    }
    void End(std::string_view element) override {
        if (element == "t") inText_ = false;
        if (element == "rPh") --phonetic_;
    }
    void Text(std::string_view text) override {
        if (!inText_ || phonetic_ > 0 || strings.empty()) return;
        bytes_ += text.size();
        if (bytes_ > kMaxSharedStringBytes) {
            stream_->Stop({.what = TableFault::SharedStringsTooLarge, .number = kMaxSharedStringBytes});
            return;
        }
        strings.back() += text;
    }

private:
    XmlStream*& stream_;
    bool inText_ = false;
    int phonetic_ = 0;
    std::size_t bytes_ = 0;
};

// Whether a number format shows a date or a time: a date's letters outside quotes, brackets and
// escapes ("yyyy-mm-dd", "[$-804]yyyy\"年\"m\"月\"d\"日\""), or one of the built-in dates.
bool IsDateFormat(int id, std::string_view code) {
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    bool quoted = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') quoted = !quoted;
        if (quoted || c == '"') continue;
        if (c == '\\' || c == '_' || c == '*') {
            ++i;
            continue;
        }
        if (c == '[') {
            const std::size_t close = code.find(']', i);
            const std::string_view inside =
                code.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            // [h], [mm], [ss]: elapsed time, a date all the same.
            if (!inside.empty() && (inside[0] == 'h' || inside[0] == 'm' || inside[0] == 's')) return true;
            if (close == std::string_view::npos) break;
            i = close;
            continue;
        }
        if (c == 'y' || c == 'Y' || c == 'd' || c == 'D' || c == 'h' || c == 'H' || c == 's' || c == 'S' ||
            c == 'm' || c == 'M')
            return true;
    }
    return false;
}

// The code of a built-in number format, as a written workbook names it; "" for General and for
// those that differ by locale.
std::string BuiltInFormat(int id) {
    switch (id) {
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 9: return "0%";
    case 10: return "0.00%";
    case 11: return "0.00E+00";
    case 49: return "@";
    default: return "";
    }
}

// What each cell format (the s of a cell) shows: whether a date, its number format's code and
// whether its font is bold, each looked up once.
class Styles : public XmlHandler {
public:
    std::vector<bool> dates;
    std::vector<CellLook> looks;  // each format's number format and boldness; the kind is the cell's
    void Start(std::string_view element, const XmlAttributes& attributes) override {
        if (element == "numFmt") {
            const char* id = attributes.Find("numFmtId");
            const char* code = attributes.Find("formatCode");
            if (id && code && formats_.size() < kMaxFormats) formats_.emplace(std::atoi(id), code);
        } else if (element == "fonts") {
            inFonts_ = true;
        } else if (element == "font" && inFonts_ && boldFonts_.size() < kMaxFormats) {
            boldFonts_.push_back(false);
        } else if (element == "b" && inFonts_ && !boldFonts_.empty()) {
            const char* value = attributes.Find("val");
            boldFonts_.back() =
                !value || (std::string_view(value) != "0" && std::string_view(value) != "false");
        } else if (element == "cellXfs") {
            inCellFormats_ = true;
        } else if (element == "xf" && inCellFormats_ && dates.size() < kMaxFormats) {
            const char* id = attributes.Find("numFmtId");
            const char* font = attributes.Find("fontId");
            const int format = id ? std::atoi(id) : 0;
            const auto code = formats_.find(format);
            dates.push_back(IsDateFormat(format, code == formats_.end() ? "" : code->second));
            const auto fontIndex = static_cast<std::size_t>(font ? std::atoi(font) : 0);
            looks.push_back({CellKind::Text, fontIndex < boldFonts_.size() && boldFonts_[fontIndex],
                             code == formats_.end() ? BuiltInFormat(format) : code->second});
        }
    }
    void End(std::string_view element) override {
        if (element == "cellXfs") inCellFormats_ = false;
        if (element == "fonts") inFonts_ = false;
    }
    void Text(std::string_view) override {}

private:
    std::map<int, std::string> formats_;
    std::vector<bool> boldFonts_;
    bool inCellFormats_ = false, inFonts_ = false;
};

// "B12" as column 1 and row 11, from 0.
struct CellPlace {
    std::size_t column = 0, row = 0;
    bool valid = false;
};

CellPlace PlaceOf(std::string_view reference) {
    CellPlace place;
    std::size_t i = 0, column = 0;
    for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && column <= kMaxSheetColumns;
         ++i)
        column = column * 26 + static_cast<std::size_t>(reference[i] - 'A' + 1);
    std::size_t row = 0;
    const auto [end, error] = std::from_chars(reference.data() + i, reference.data() + reference.size(), row);
    if (i == 0 || error != std::errc() || end != reference.data() + reference.size() || row == 0)
        return place;
    return {column - 1, row - 1, true};
}

// The cells a sheet's merges cover, all but each merge's top-left cell, which holds its value and
// shows it across the merge: a covered cell's own value, which Excel keeps but never shows, is no
// input. Row by row, bounded.
class MergedCells : public XmlHandler {
public:
    XmlStream* stream = nullptr;
    bool Covers(std::size_t row, std::size_t column) const {
        const auto found = covered_.find(row);
        if (found == covered_.end()) return false;
        for (const auto& [first, last] : found->second)
            if (column >= first && column <= last) return true;
        return false;
    }
    std::vector<CellRange> ranges;
    std::vector<double> widths;  // the columns' own, from the first
    void Start(std::string_view element, const XmlAttributes& attributes) override {
        if (element == "col") return Column(attributes);
        if (element != "mergeCell") return;
        const char* reference = attributes.Find("ref");
        const std::string_view range = reference ? reference : "";
        const std::size_t colon = range.find(':');
        if (colon == std::string_view::npos) return;
        const CellPlace from = PlaceOf(range.substr(0, colon)), to = PlaceOf(range.substr(colon + 1));
        if (!from.valid || !to.valid || to.row < from.row || to.column < from.column) return;
        if (to.row - from.row >= kMaxMergedRows - rows_) {
            stream->Stop({.what = TableFault::TooManyMerges, .number = kMaxMergedRows});
            return;
        }
        rows_ += to.row - from.row + 1;
        ranges.push_back({from.row, from.column, to.row, to.column});
        for (std::size_t row = from.row; row <= to.row; ++row)
            if (row > from.row || to.column > from.column)
                covered_[row].emplace_back(row == from.row ? from.column + 1 : from.column, to.column);
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}

private:
    // <col min="1" max="2" width="20.5" customWidth="1"/>: the widths set for columns min to max.
    void Column(const XmlAttributes& attributes) {
        const char* min = attributes.Find("min");
        const char* max = attributes.Find("max");
        const char* width = attributes.Find("width");
        if (!min || !max || !width) return;
        const std::optional<double> value = StoredNumber(width);
        const int first = std::atoi(min), last = std::atoi(max);
        // A width for every column to the sheet's end is the default, not a column's own.
        if (!value || *value <= 0 || first < 1 || last < first || last > 1024) return;
        if (widths.size() < static_cast<std::size_t>(last)) widths.resize(static_cast<std::size_t>(last));
        for (int column = first; column <= last; ++column)
            widths[static_cast<std::size_t>(column - 1)] = *value;
    }

    std::unordered_map<std::size_t, std::vector<std::pair<std::size_t, std::size_t>>> covered_;
    std::size_t rows_ = 0;
};

// A serial date as the calendar date it stands for, with its time of day where it has one.
std::string DateText(double serial, bool date1904) {
    // Days from 1899-12-30 (Excel's 1900 system, its leap day of 1900 before March included) or 1904-01-01.
    double days = std::floor(serial);
    const double fraction = serial - days;
    if (!date1904 && days < 61) days += 1;  // before Excel's 29 February 1900, which never was
    // Days from 0000-03-01, then the civil calendar's year, month and day.
    const long long z = static_cast<long long>(days) + (date1904 ? 695361 : 693899);
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    const auto two = [](long long value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    std::string text = std::to_string(year) + "-" + two(month) + "-" + two(day);
    const long long minutes = std::llround(fraction * 24 * 60);
    if (minutes > 0 && minutes < 24 * 60) text += " " + two(minutes / 60) + ":" + two(minutes % 60);
    return text;
}

// A sheet's rows: each <c> by its type (t) and format (s), its value <v>, its formula <f>, its
// inline string <is>.
class SheetPart : public XmlHandler {
public:
    SheetPart(SheetRows& rows, const std::vector<std::string>& strings, const Styles& styles, bool date1904,
              bool stale, const MergedCells& merged)
        : rows_(rows),
          strings_(strings),
          dates_(styles.dates),
          looks_(styles.looks),
          date1904_(date1904),
          stale_(stale),
          merged_(merged) {}
    XmlStream* stream = nullptr;

    void Start(std::string_view element, const XmlAttributes& attributes) override {
        if (element == "row") {
            const char* number = attributes.Find("r");
            std::size_t row = 0;
            if (number && std::from_chars(number, number + std::strlen(number), row).ec == std::errc() &&
                row > 0 && row <= kMaxSheetRows)
                row_ = row - 1;
            else if (started_)
                ++row_;
            started_ = true;
            column_ = 0;
            rows_.StartRow(row_);
        } else if (element == "c") {
            const char* reference = attributes.Find("r");
            const char* type = attributes.Find("t");
            const char* style = attributes.Find("s");
            place_ = reference ? PlaceOf(reference) : CellPlace{};
            type_ = type ? type : "n";
            style_ = style ? static_cast<std::size_t>(std::atoi(style)) : 0;
            value_.clear();
            formula_.clear();
            inline_.clear();
            hasFormula_ = false;
        } else if (element == "v") {
            into_ = &value_;
        } else if (element == "f") {
            into_ = &formula_;
            hasFormula_ = true;
        } else if (element == "t" && inInline_) {
            into_ = &inline_;
        } else if (element == "is") {
            inInline_ = true;
        } else if (element == "rPh") {
            ++phonetic_;
        }
    }

    void End(std::string_view element) override {
        if (element == "v" || element == "f" || element == "t") into_ = nullptr;
        if (element == "is") inInline_ = false;
        if (element == "rPh") --phonetic_;
        if (element == "c") {
            const std::size_t column = place_.valid ? place_.column : column_;
            if (merged_.Covers(row_, column))
                rows_.Cell(column, std::string());
            else
                rows_.Cell(column, CellText(), 1, Look());
            column_ = column + 1;
        }
        if (element == "row") rows_.EndRow();
        if (rows_.Stopped() && stream) stream->Stop(rows_.Problem());
    }

    // A text beyond a cell's bound is kept one byte past it, so that the row says it is too long.
    void Text(std::string_view text) override {
        if (into_ && phonetic_ == 0 && into_->size() <= kMaxCellBytes)
            *into_ += text.substr(0, kMaxCellBytes + 1 - into_->size());
    }

private:
    // The cell's look: its format's number format and boldness, and what it holds.
    CellLook Look() const {
        CellLook look = style_ < looks_.size() ? looks_[style_] : CellLook{};
        const bool formulaText = hasFormula_ && (value_.empty() || stale_);
        const bool number = !formulaText && (type_ == "n" || type_.empty()) && !value_.empty() &&
                            IsStoredNumber(value_) && !(style_ < dates_.size() && dates_[style_]);
        look.kind =
            number ? CellKind::Number
            : formulaText || type_ == "b" || type_ == "e" || type_ == "d" || (type_ == "n" && !value_.empty())
                ? CellKind::Other
                : CellKind::Text;
        return look;
    }

    // A formula without the value it computed ("=B5*2"), or one whose value the writer left stale:
    // its text, never a value no one has seen. A shared formula's cells beyond the first hold none:
    // "=" alone.
    std::string CellText() const {
        if (type_ == "inlineStr") return inline_;
        if (hasFormula_ && (value_.empty() || stale_)) return "=" + formula_;
        if (value_.empty()) return "";
        if (type_ == "s") {
            std::size_t index = 0;
            const auto [end, error] = std::from_chars(value_.data(), value_.data() + value_.size(), index);
            return error == std::errc() && index < strings_.size() ? strings_[index] : "";
        }
        if (type_ == "b") return value_ == "1" ? "TRUE" : "FALSE";
        if (type_ == "str" || type_ == "e" || type_ == "d") return value_;
        const std::optional<double> number = StoredNumber(value_);
        if (!number) return value_;
        if (style_ < dates_.size() && dates_[style_]) return DateText(*number, date1904_);
        return GeneralDigits(*number);
    }

    SheetRows& rows_;
    const std::vector<std::string>& strings_;
    const std::vector<bool>& dates_;
    const std::vector<CellLook>& looks_;
    bool date1904_, stale_;
    const MergedCells& merged_;
    std::size_t row_ = 0, column_ = 0;  // where a row or a cell that does not say where it stands goes
    bool started_ = false;
    bool hasFormula_ = false;
    CellPlace place_;
    std::string type_, value_, formula_, inline_;
    std::size_t style_ = 0;
    std::string* into_ = nullptr;
    bool inInline_ = false;
    int phonetic_ = 0;
};

// "worksheets/sheet1.xml" beside xl/workbook.xml, or "/xl/worksheets/sheet1.xml" from the root.
std::string PartName(const std::string& target) {
    return target.starts_with('/') ? target.substr(1) : "xl/" + target;
}

std::string Relationships::OfType(std::string_view type) const {
    for (const Target& each : targets)
        if (std::string_view(each.type).ends_with(type)) return PartName(each.target);
    return "";
}

struct Opened {
    ZipDirectory zip;
    std::vector<Sheet> sheets;
    bool date1904 = false, stale = false;
    std::string sharedStrings = "xl/sharedStrings.xml", styles = "xl/styles.xml";
    TableProblem problem;
};

Opened OpenXlsx(ByteSource& source) {
    Opened opened;
    opened.zip = ReadZipDirectory(source);
    if (opened.zip.problem) {
        opened.problem = opened.zip.problem;
        return opened;
    }
    if (opened.zip.Find("xl/workbook.bin")) {
        opened.problem.what = TableFault::BinaryWorkbook;
        return opened;
    }
    WorkbookPart workbook;
    Relationships relationships;
    opened.problem = ParsePart(source, opened.zip, "xl/workbook.xml", workbook);
    if (!opened.problem)
        opened.problem = ParsePart(source, opened.zip, "xl/_rels/workbook.xml.rels", relationships);
    std::map<std::string, std::string> parts;
    for (const Relationships::Target& each : relationships.targets)
        parts.emplace(each.id, PartName(each.target));
    for (Sheet& sheet : workbook.sheets)
        if (const auto part = parts.find(sheet.relationship); part != parts.end()) sheet.part = part->second;
    opened.sheets = workbook.sheets;
    opened.date1904 = workbook.date1904;
    opened.stale = workbook.stale;
    // The parts by the relationships that name them, as writers may name them otherwise.
    if (std::string part = relationships.OfType("/sharedStrings"); !part.empty()) opened.sharedStrings = part;
    if (std::string part = relationships.OfType("/styles"); !part.empty()) opened.styles = part;
    return opened;
}

}  // namespace

WorkbookSheets ReadXlsxSheetNames(ByteSource& source) {
    const Opened opened = OpenXlsx(source);
    WorkbookSheets sheets{{}, {}, opened.problem};
    for (const Sheet& sheet : opened.sheets) {
        sheets.names.push_back(sheet.name);
        sheets.hidden.push_back(sheet.hidden);
    }
    return sheets;
}

TableProblem ReadXlsxSheet(ByteSource& source, std::size_t index, const std::function<bool(TableRow)>& row,
                           SheetLayout* layout) {
    const Opened opened = OpenXlsx(source);
    if (opened.problem) return opened.problem;
    if (index >= opened.sheets.size() || opened.sheets[index].part.empty())
        return {.what = TableFault::NoSuchSheet, .sheet = index + 1};
    XmlStream* stream = nullptr;
    SharedStrings strings(stream);
    if (TableProblem problem = ParsePart(source, opened.zip, opened.sharedStrings, strings, false, &stream))
        return problem;
    Styles styles;
    if (TableProblem problem = ParsePart(source, opened.zip, opened.styles, styles, false)) return problem;
    const std::string& part = opened.sheets[index].part;
    // The merges stand after the rows: read first, so that the cells they cover read as blank.
    MergedCells merged;
    if (TableProblem problem = ParsePart(source, opened.zip, part, merged, true, &merged.stream))
        return problem;
    if (layout) *layout = {merged.ranges, merged.widths};
    SheetRows rows(row);
    SheetPart sheet(rows, strings.strings, styles, opened.date1904, opened.stale, merged);
    TableProblem problem = ParsePart(source, opened.zip, part, sheet, true, &sheet.stream);
    return problem ? problem : rows.Problem();
}
