// .ods: the tables of content.xml, one streamed; each cell by its value type and value, its
// paragraphs where it is text; repeated rows and cells copied, but never blank ones past the last
// value.

#include <charconv>
#include <cstring>
#include <optional>

#include "calc/number_text.h"
#include "sheet_rows.h"
#include "workbook_formats.h"
#include "xml_stream.h"

namespace {

constexpr char kContent[] = "content.xml";

std::size_t Repeat(const char* text) {
    std::size_t count = 1;
    if (text && std::from_chars(text, text + std::strlen(text), count).ec != std::errc()) count = 1;
    return count == 0 ? 1 : count;
}

// "2024-01-05T12:30:00" as "2024-01-05 12:30".
std::string DateText(std::string_view value) {
    std::string text(value.substr(0, 10));
    if (value.size() >= 16 && value[10] == 'T' && value.substr(11, 5) != "00:00")
        text += " " + std::string(value.substr(11, 5));
    return text;
}

class Content : public XmlHandler {
public:
    // Rows of table `wanted` go to `rows`; with none, only the tables' names are gathered.
    Content(SheetRows* rows, std::size_t wanted) : rows_(rows), wanted_(wanted) {}
    std::vector<std::string> names;
    XmlStream* stream = nullptr;

    void Start(std::string_view element, const XmlAttributes& attributes) override {
        if (element == "table") {
            if (depth_++ == 0) {
                const char* name = attributes.Find("name");
                names.push_back(name ? name : "");
            }
            return;
        }
        if (!InWanted()) return;
        if (element == "table-row") {
            rowRepeat_ = Repeat(attributes.Find("number-rows-repeated"));
            rows_->StartRow();
        } else if (element == "table-cell" || element == "covered-table-cell") {
            StartCell(attributes);
        } else if (element == "annotation") {
            ++annotation_;
        } else if (inCell_ && annotation_ == 0) {
            if (element == "p" && paragraphs_++ > 0) text_ += '\n';
            if (element == "s") text_.append(Repeat(attributes.Find("c")), ' ');
            if (element == "tab") text_ += '\t';
            if (element == "line-break") text_ += '\n';
        }
    }

    void End(std::string_view element) override {
        if (element == "table") {
            if (--depth_ == 0) ++index_;
            if (depth_ == 0 && index_ > wanted_ && rows_ && stream) stream->Stop();
            return;
        }
        if (!InWanted()) return;
        if (element == "annotation") --annotation_;
        if (element == "table-cell" || element == "covered-table-cell") {
            rows_->Cell(CellText(), cellRepeat_);
            inCell_ = false;
        }
        if (element == "table-row") rows_->EndRow(rowRepeat_);
        if (rows_->Stopped() && stream) stream->Stop(rows_->Error());
    }

    void Text(std::string_view text) override {
        if (InWanted() && inCell_ && annotation_ == 0 && text_.size() + text.size() <= kMaxCellBytes + 1)
            text_ += text;
    }

private:
    bool InWanted() const { return rows_ && depth_ == 1 && index_ == wanted_; }

    void StartCell(const XmlAttributes& attributes) {
        inCell_ = true;
        paragraphs_ = 0;
        text_.clear();
        cellRepeat_ = Repeat(attributes.Find("number-columns-repeated"));
        const char* type = attributes.Find("value-type");
        const char* formula = attributes.Find("formula");
        type_ = type ? type : "";
        value_.clear();
        if (type_ == "float" || type_ == "percentage" || type_ == "currency") {
            const char* value = attributes.Find("value");
            value_ = value ? value : "";
        } else if (type_ == "date") {
            const char* value = attributes.Find("date-value");
            value_ = value ? DateText(value) : "";
        } else if (type_ == "boolean") {
            const char* value = attributes.Find("boolean-value");
            value_ = value && std::string_view(value) == "true" ? "TRUE" : "FALSE";
        }
        formula_.clear();
        if (formula && type_.empty()) {
            // "of:=[.B2]*1.4" as "=[.B2]*1.4": a formula LibreOffice saved without its value.
            std::string_view text = formula;
            if (const std::size_t equals = text.find('='); equals != std::string_view::npos && equals < 4)
                text.remove_prefix(equals + 1);
            formula_ = "=" + std::string(text);
        }
    }

    std::string CellText() const {
        if (!formula_.empty()) return formula_;
        if (type_ == "float" || type_ == "percentage" || type_ == "currency") {
            const std::optional<double> number = ShownNumber(value_);
            return number ? GeneralText(*number) : text_;
        }
        if (type_ == "date" || type_ == "boolean") return value_;
        return text_;
    }

    SheetRows* rows_;
    std::size_t wanted_;
    int depth_ = 0;
    std::size_t index_ = 0;
    std::size_t rowRepeat_ = 1, cellRepeat_ = 1;
    bool inCell_ = false;
    int annotation_ = 0;
    int paragraphs_ = 0;
    std::string type_, value_, formula_, text_;
};

std::string ParseContent(ByteSource& source, Content& content) {
    const ZipDirectory zip = ReadZipDirectory(source);
    if (!zip.error.empty()) return zip.error;
    const ZipEntry* entry = zip.Find(kContent);
    if (!entry) return std::string("缺少“") + kContent + "”";
    XmlStream xml(content);
    content.stream = &xml;
    std::string error =
        InflateZipEntry(source, *entry, [&xml](std::string_view piece) { return xml.Feed(piece); });
    if (error.empty() && !xml.Stopped()) xml.Feed({}, true);
    if (error.empty() && !xml.Error().empty()) error = std::string("“") + kContent + "”" + xml.Error();
    return error;
}

}  // namespace

WorkbookSheets ReadOdsSheetNames(ByteSource& source) {
    Content content(nullptr, 0);
    std::string error = ParseContent(source, content);
    return {content.names, error};
}

std::string ReadOdsSheet(ByteSource& source, std::size_t index, const std::function<bool(TableRow)>& row) {
    SheetRows rows(row);
    Content content(&rows, index);
    std::string error = ParseContent(source, content);
    if (error.empty()) error = rows.Error();
    if (error.empty() && index >= content.names.size())
        error = "找不到第 " + std::to_string(index + 1) + " 张工作表";
    return error;
}
