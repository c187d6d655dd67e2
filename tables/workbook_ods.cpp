// .ods: the tables of content.xml, one streamed; each cell by its value type and value, its
// paragraphs where it is text; repeated rows and cells copied, but never blank ones past the last
// value.

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <set>

#include "calc/shortest_text.h"
#include "sheet_rows.h"
#include "stored_number.h"
#include "workbook_formats.h"
#include "xml_stream.h"

namespace {

constexpr char kContent[] = "content.xml";

// A repeat as stated, within what a sheet can hold: a count past it says no more than the bound.
std::size_t Repeat(const char* text) {
    std::size_t count = 1;
    const auto [end, error] = text ? std::from_chars(text, text + std::strlen(text), count)
                                   : std::from_chars_result{nullptr, std::errc::invalid_argument};
    if (error == std::errc::result_out_of_range)
        count = kMaxSheetRows + 1;
    else if (error != std::errc())
        count = 1;
    return std::clamp<std::size_t>(count, 1, kMaxSheetRows + 1);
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
    std::vector<bool> hidden;  // a table whose style does not display it
    XmlStream* stream = nullptr;

    void Start(std::string_view element, const XmlAttributes& attributes) override {
        if (element == "table") {
            if (depth_++ == 0) {
                const char* name = attributes.Find("name");
                const char* style = attributes.Find("style-name");
                names.push_back(name ? name : "");
                hidden.push_back(style && hiddenStyles_.contains(style));
            }
            return;
        }
        // The automatic styles come before the tables: those that hide a table.
        if (element == "style" && depth_ == 0) {
            const char* name = attributes.Find("name");
            style_ = name ? name : "";
        } else if (element == "table-properties" && depth_ == 0) {
            const char* display = attributes.Find("display");
            if (display && std::string_view(display) == "false" && hiddenStyles_.size() < 10000)
                hiddenStyles_.insert(style_);
        }
        if (!InWanted()) return;
        if (element == "table-row") {
            rowRepeat_ = Repeat(attributes.Find("number-rows-repeated"));
            rows_->StartRow();
        } else if (element == "table-cell" || element == "covered-table-cell") {
            StartCell(attributes);
            // A cell a merge covers is shown as part of the merge's first cell: its own value is none.
            covered_ = element == "covered-table-cell";
        } else if (element == "annotation" || element == "frame") {
            ++aside_;  // a comment, or a picture or a text box anchored in the cell, with its own text
        } else if (inCell_ && aside_ == 0) {
            if (element == "p" && paragraphs_++ > 0) Append('\n', 1);
            if (element == "s") Append(' ', Repeat(attributes.Find("c")));
            if (element == "tab") Append('\t', 1);
            if (element == "line-break") Append('\n', 1);
        }
    }

    void End(std::string_view element) override {
        if (element == "table") {
            if (--depth_ == 0) ++index_;
            if (depth_ == 0 && index_ > wanted_ && rows_ && stream) stream->Stop();
            return;
        }
        if (!InWanted()) return;
        if (element == "annotation" || element == "frame") --aside_;
        if (element == "table-cell" || element == "covered-table-cell") {
            if (covered_)
                rows_->Cell(std::string(), cellRepeat_);
            else
                rows_->Cell(CellText(), cellRepeat_, Look());
            inCell_ = false;
        }
        if (element == "table-row") rows_->EndRow(rowRepeat_);
        if (rows_->Stopped() && stream) stream->Stop(rows_->Problem());
    }

    void Text(std::string_view text) override {
        if (InWanted() && inCell_ && aside_ == 0 && text_.size() <= kMaxCellBytes)
            text_ += text.substr(0, kMaxCellBytes + 1 - text_.size());
    }

private:
    // A cell's text, kept one byte past a cell's bound so that the row says it is too long.
    void Append(char c, std::size_t times) {
        if (text_.size() <= kMaxCellBytes) text_.append(std::min(times, kMaxCellBytes + 1 - text_.size()), c);
    }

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

    // What the cell holds; its styles' number formats and fonts are not carried.
    CellLook Look() const {
        const bool number = formula_.empty() &&
                            (type_ == "float" || type_ == "percentage" || type_ == "currency") &&
                            IsStoredNumber(value_);
        return {number                               ? CellKind::Number
                : type_.empty() || type_ == "string" ? CellKind::Text
                                                     : CellKind::Other};
    }

    std::string CellText() const {
        if (!formula_.empty()) return formula_;
        if (type_ == "float" || type_ == "percentage" || type_ == "currency") {
            const std::optional<double> number = StoredNumber(value_);
            return number ? GeneralDigits(*number) : text_;
        }
        if (type_ == "date" || type_ == "boolean") return value_;
        return text_;
    }

    SheetRows* rows_;
    std::size_t wanted_;
    int depth_ = 0;
    std::size_t index_ = 0;
    std::size_t rowRepeat_ = 1, cellRepeat_ = 1;
    bool inCell_ = false, covered_ = false;
    int aside_ = 0;
    std::set<std::string> hiddenStyles_;
    std::string style_;
    int paragraphs_ = 0;
    std::string type_, value_, formula_, text_;
};

TableProblem ParseContent(ByteSource& source, Content& content) {
    const ZipDirectory zip = ReadZipDirectory(source);
    if (zip.problem) return zip.problem;
    return ParsePart(source, zip, kContent, content, true, &content.stream);
}

}  // namespace

WorkbookSheets ReadOdsSheetNames(ByteSource& source) {
    Content content(nullptr, 0);
    TableProblem problem = ParseContent(source, content);
    return {content.names, content.hidden, problem};
}

TableProblem ReadOdsSheet(ByteSource& source, std::size_t index, const std::function<bool(TableRow)>& row) {
    SheetRows rows(row);
    Content content(&rows, index);
    if (TableProblem problem = ParseContent(source, content)) return problem;
    if (rows.Problem()) return rows.Problem();
    if (index >= content.names.size()) return {.what = TableFault::NoSuchSheet, .sheet = index + 1};
    return {};
}
