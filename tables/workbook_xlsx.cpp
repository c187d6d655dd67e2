// .xlsx: the workbook's sheets and their parts (xl/workbook.xml and its relationships), the shared
// strings, which number formats are dates (xl/styles.xml), then one sheet's XML streamed.

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "calc/number_text.h"
#include "sheet_rows.h"
#include "workbook_formats.h"
#include "xml_stream.h"

namespace {

// The most shared strings held, in bytes: a workbook's strings are its titles and notes.
constexpr std::size_t kMaxSharedStringBytes = 64 << 20;

// A whole part through a handler; the error, or "".
std::string Parse(ByteSource& source, const ZipDirectory& zip, const std::string& name, XmlHandler& handler,
                  bool required = true) {
    const ZipEntry* entry = zip.Find(name);
    if (!entry) return required ? "缺少“" + name + "”" : "";
    XmlStream xml(handler);
    std::string error =
        InflateZipEntry(source, *entry, [&xml](std::string_view piece) { return xml.Feed(piece); });
    if (error.empty() && !xml.Stopped()) xml.Feed({}, true);
    if (error.empty() && !xml.Error().empty()) error = "“" + name + "”" + xml.Error();
    return error;
}

struct Sheet {
    std::string name, relationship, part;
};

class WorkbookPart : public XmlHandler {
public:
    std::vector<Sheet> sheets;
    bool date1904 = false;
    void Start(std::string_view element, const XmlAttributes& attributes) override {
        if (element == "sheet") {
            const char* name = attributes.Find("name");
            const char* id = attributes.Find("id");
            sheets.push_back({name ? name : "", id ? id : "", ""});
        } else if (element == "workbookPr") {
            const char* system = attributes.Find("date1904");
            date1904 = system && (std::string_view(system) == "1" || std::string_view(system) == "true");
        }
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}
};

class Relationships : public XmlHandler {
public:
    std::vector<std::pair<std::string, std::string>> targets;  // id, target
    void Start(std::string_view element, const XmlAttributes& attributes) override {
        if (element != "Relationship") return;
        const char* id = attributes.Find("Id");
        const char* target = attributes.Find("Target");
        if (id && target) targets.emplace_back(id, target);
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}
};

// The text of each <si>: its <t>, or its rich text runs' <t> joined; phonetic runs (<rPh>) left out.
class SharedStrings : public XmlHandler {
public:
    explicit SharedStrings(XmlStream*& stream) : stream_(stream) {}
    std::vector<std::string> strings;
    void Start(std::string_view element, const XmlAttributes&) override {
        if (element == "si") strings.emplace_back();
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
            stream_->Stop("共享字符串超过 64 MB");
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

// Which cell formats (the s of a cell) show dates.
class Styles : public XmlHandler {
public:
    std::vector<bool> dates;
    void Start(std::string_view element, const XmlAttributes& attributes) override {
        if (element == "numFmt") {
            const char* id = attributes.Find("numFmtId");
            const char* code = attributes.Find("formatCode");
            if (id && code) formats_.emplace_back(std::atoi(id), code);
        } else if (element == "cellXfs") {
            inCellFormats_ = true;
        } else if (element == "xf" && inCellFormats_) {
            const char* id = attributes.Find("numFmtId");
            const int format = id ? std::atoi(id) : 0;
            std::string code;
            for (const auto& [each, text] : formats_)
                if (each == format) code = text;
            dates.push_back(IsDateFormat(format, code));
        }
    }
    void End(std::string_view element) override {
        if (element == "cellXfs") inCellFormats_ = false;
    }
    void Text(std::string_view) override {}

private:
    std::vector<std::pair<int, std::string>> formats_;
    bool inCellFormats_ = false;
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
    SheetPart(SheetRows& rows, const std::vector<std::string>& strings, const std::vector<bool>& dates,
              bool date1904)
        : rows_(rows), strings_(strings), dates_(dates), date1904_(date1904) {}
    XmlStream* stream = nullptr;

    void Start(std::string_view element, const XmlAttributes& attributes) override {
        if (element == "row") {
            const char* number = attributes.Find("r");
            std::size_t row = 0;
            if (number && std::from_chars(number, number + std::strlen(number), row).ec == std::errc() &&
                row > 0)
                rows_.StartRow(row - 1);
            else
                rows_.StartRow();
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
        } else if (element == "v") {
            into_ = &value_;
        } else if (element == "f") {
            into_ = &formula_;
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
            if (place_.valid)
                rows_.Cell(place_.column, CellText());
            else
                rows_.Cell(CellText());
        }
        if (element == "row") rows_.EndRow();
        if (rows_.Stopped() && stream) stream->Stop(rows_.Error());
    }

    void Text(std::string_view text) override {
        if (into_ && phonetic_ == 0 && into_->size() + text.size() <= kMaxCellBytes + 1) *into_ += text;
    }

private:
    std::string CellText() const {
        if (type_ == "inlineStr") return inline_;
        if (value_.empty()) return formula_.empty() ? "" : "=" + formula_;
        if (type_ == "s") {
            std::size_t index = 0;
            const auto [end, error] = std::from_chars(value_.data(), value_.data() + value_.size(), index);
            return error == std::errc() && index < strings_.size() ? strings_[index] : "";
        }
        if (type_ == "b") return value_ == "1" ? "TRUE" : "FALSE";
        if (type_ == "str" || type_ == "e" || type_ == "d") return value_;
        const std::optional<double> number = ShownNumber(value_);
        if (!number) return value_;
        if (style_ < dates_.size() && dates_[style_]) return DateText(*number, date1904_);
        return GeneralText(*number);
    }

    SheetRows& rows_;
    const std::vector<std::string>& strings_;
    const std::vector<bool>& dates_;
    bool date1904_;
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

struct Opened {
    ZipDirectory zip;
    std::vector<Sheet> sheets;
    bool date1904 = false;
    std::string error;
};

Opened OpenXlsx(ByteSource& source) {
    Opened opened;
    opened.zip = ReadZipDirectory(source);
    if (!opened.zip.error.empty()) {
        opened.error = opened.zip.error;
        return opened;
    }
    WorkbookPart workbook;
    Relationships relationships;
    opened.error = Parse(source, opened.zip, "xl/workbook.xml", workbook);
    if (opened.error.empty())
        opened.error = Parse(source, opened.zip, "xl/_rels/workbook.xml.rels", relationships);
    for (Sheet& sheet : workbook.sheets)
        for (const auto& [id, target] : relationships.targets)
            if (id == sheet.relationship) sheet.part = PartName(target);
    opened.sheets = workbook.sheets;
    opened.date1904 = workbook.date1904;
    return opened;
}

}  // namespace

WorkbookSheets ReadXlsxSheetNames(ByteSource& source) {
    const Opened opened = OpenXlsx(source);
    WorkbookSheets sheets{{}, opened.error};
    for (const Sheet& sheet : opened.sheets) sheets.names.push_back(sheet.name);
    return sheets;
}

std::string ReadXlsxSheet(ByteSource& source, std::size_t index, const std::function<bool(TableRow)>& row) {
    const Opened opened = OpenXlsx(source);
    if (!opened.error.empty()) return opened.error;
    if (index >= opened.sheets.size() || opened.sheets[index].part.empty())
        return "找不到第 " + std::to_string(index + 1) + " 张工作表";
    XmlStream* stream = nullptr;
    SharedStrings strings(stream);
    Styles styles;
    {
        const ZipEntry* entry = opened.zip.Find("xl/sharedStrings.xml");
        if (entry) {
            XmlStream xml(strings);
            stream = &xml;
            std::string error =
                InflateZipEntry(source, *entry, [&xml](std::string_view piece) { return xml.Feed(piece); });
            if (error.empty() && !xml.Stopped()) xml.Feed({}, true);
            if (error.empty() && !xml.Error().empty()) error = "“xl/sharedStrings.xml”" + xml.Error();
            if (!error.empty()) return error;
        }
    }
    if (std::string error = Parse(source, opened.zip, "xl/styles.xml", styles, false); !error.empty())
        return error;
    SheetRows rows(row);
    SheetPart sheet(rows, strings.strings, styles.dates, opened.date1904);
    const ZipEntry* entry = opened.zip.Find(opened.sheets[index].part);
    if (!entry) return "缺少“" + opened.sheets[index].part + "”";
    XmlStream xml(sheet);
    sheet.stream = &xml;
    std::string error =
        InflateZipEntry(source, *entry, [&xml](std::string_view piece) { return xml.Feed(piece); });
    if (error.empty() && !xml.Stopped()) xml.Feed({}, true);
    if (error.empty() && !xml.Error().empty()) error = "“" + opened.sheets[index].part + "”" + xml.Error();
    if (error.empty()) error = rows.Error();
    return error;
}
