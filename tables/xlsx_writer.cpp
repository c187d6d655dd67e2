#include "xlsx_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

#include "calc/shortest_text.h"
#include "markup.h"
#include "piece.h"

namespace {

constexpr char kMain[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr char kRelationships[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr char kPackage[] = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// A result's decimals shown: 0, 0.0, 0.00 … up to kMostDecimals.
constexpr std::size_t kMostDecimals = 8;
// The first number format a workbook may define for itself.
constexpr int kFirstOwnFormat = 164;
// Printed at this scale the sheet's 11 pt text stays legible, at 8.8 pt.
constexpr int kPrintScale = 80;

void Little(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// "A", "B", … "Z", "AA": a column's letters, from 0.
std::string ColumnName(std::size_t column) {
    std::string name;
    for (++column; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
    return name;
}

std::size_t Decimals(std::string_view number) {
    const std::size_t point = number.find('.');
    return point == std::string_view::npos ? 0 : std::min(number.size() - point - 1, kMostDecimals);
}

// "0" or "0.000": the format that shows a number with its text's decimals.
std::string DecimalsFormat(std::string_view number) {
    const std::size_t decimals = Decimals(number);
    return decimals == 0 ? "0" : "0." + std::string(decimals, '0');
}

// A number's text as XML holds a value: without the blank the program shows for a sign.
std::string_view Value(std::string_view text) {
    if (text.starts_with(' ')) text.remove_prefix(1);
    return text;
}

}  // namespace

bool IsPlainDecimal(std::string_view text) {
    if (text.starts_with(' ') || text.starts_with('-')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return !whole.empty() && digits(whole) && digits(fraction) &&
           (point == std::string_view::npos || !fraction.empty()) && (whole.size() == 1 || whole[0] != '0') &&
           text.size() <= 17;
}

// The zip: each entry deflated as it comes, its CRC and sizes after its data, the directory last.
struct XlsxWriter::Zip {
    std::function<bool(std::string_view)> out;
    bool ok = true;
    std::uint64_t written = 0;
    std::string directory;
    std::uint16_t entries = 0;
    z_stream stream{};
    std::string name;
    std::uint32_t crc = 0, size = 0, offset = 0;

    void Emit(std::string_view bytes) {
        if (ok && !bytes.empty()) ok = out(bytes);
        written += bytes.size();
    }

    void Begin(const std::string& entry) {
        name = entry;
        crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
        size = 0;
        offset = static_cast<std::uint32_t>(written);
        std::string header = "PK\x03\x04";
        Little(header, 20, 2), Little(header, 8, 2), Little(header, 8, 2), Little(header, 0, 4);
        Little(header, 0, 4), Little(header, 0, 4), Little(header, 0, 4);
        Little(header, static_cast<std::uint32_t>(name.size()), 2), Little(header, 0, 2);
        Emit(header + name);
        stream = z_stream{};
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        compressed_ = 0;
    }

    void Add(std::string_view data, bool last) {
        // zlib's crc32 starts over when given no bytes at all.
        if (!data.empty())
            crc = static_cast<std::uint32_t>(
                crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
        size += static_cast<std::uint32_t>(data.size());
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream.avail_in = static_cast<uInt>(data.size());
        char buffer[kPieceBytes];
        int result = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            const std::size_t produced = sizeof buffer - stream.avail_out;
            compressed_ += produced;
            Emit(std::string_view(buffer, produced));
        } while (stream.avail_out == 0 || (last && result != Z_STREAM_END));
    }

    void End() {
        Add({}, true);
        deflateEnd(&stream);
        std::string descriptor = "PK\x07\x08";
        Little(descriptor, crc, 4), Little(descriptor, static_cast<std::uint32_t>(compressed_), 4),
            Little(descriptor, size, 4);
        Emit(descriptor);
        directory += "PK\x01\x02";
        Little(directory, 20, 2), Little(directory, 20, 2), Little(directory, 8, 2), Little(directory, 8, 2);
        Little(directory, 0, 4), Little(directory, crc, 4),
            Little(directory, static_cast<std::uint32_t>(compressed_), 4);
        Little(directory, size, 4), Little(directory, static_cast<std::uint32_t>(name.size()), 2);
        Little(directory, 0, 2), Little(directory, 0, 2), Little(directory, 0, 2), Little(directory, 0, 2);
        Little(directory, 0, 4), Little(directory, offset, 4);
        directory += name;
        ++entries;
    }

    void Whole(const std::string& entry, std::string_view data) {
        Begin(entry);
        Add(data, false);
        End();
    }

    bool Close() {
        const auto at = static_cast<std::uint32_t>(written);
        std::string end = directory + "PK\x05\x06";
        Little(end, 0, 4), Little(end, entries, 2), Little(end, entries, 2);
        Little(end, static_cast<std::uint32_t>(directory.size()), 4), Little(end, at, 4), Little(end, 0, 2);
        Emit(end);
        // A workbook's offsets are 32 bits: one beyond them would be no zip Excel opens.
        return ok && written < (std::uint64_t{1} << 32);
    }

private:
    std::uint64_t compressed_ = 0;
};

XlsxWriter::XlsxWriter(std::function<bool(std::string_view)> out) : zip_(new Zip{}) {
    zip_->out = std::move(out);
}

XlsxWriter::~XlsxWriter() { delete zip_; }

std::size_t XlsxWriter::StyleOf(const Style& style) {
    const auto found = std::find(styles_.begin(), styles_.end(), style);
    if (found != styles_.end()) return static_cast<std::size_t>(found - styles_.begin());
    styles_.push_back(style);
    return styles_.size() - 1;
}

void XlsxWriter::StartSheet(const std::string& name, std::size_t frozenRows, bool landscape,
                            std::size_t titleColumns, const std::vector<double>& widths) {
    sheets_.push_back(name);
    rows_ = 0;
    landscape_ = landscape;
    merges_.clear();
    std::string titles;
    if (landscape && titleColumns > 0)
        titles = "'" + MarkupEscaped(name) + "'!$A:$" + ColumnName(titleColumns - 1);
    if (landscape && frozenRows > 0)
        titles += (titles.empty() ? "'" : ",'") + MarkupEscaped(name) + "'!$1:$" + std::to_string(frozenRows);
    printTitles_.push_back(titles);
    zip_->Begin("xl/worksheets/sheet" + std::to_string(sheets_.size()) + ".xml");
    pending_ =
        std::string(kDeclaration) + "<worksheet xmlns=\"" + kMain + "\" xmlns:r=\"" + kRelationships + "\">";
    if (frozenRows > 0)
        pending_ += "<sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"" +
                    std::to_string(frozenRows) + "\" topLeftCell=\"A" + std::to_string(frozenRows + 1) +
                    "\" activePane=\"bottomLeft\" state=\"frozen\"/></sheetView></sheetViews>";
    // Each column as wide as it was; the others wide enough for a result to three decimals, a
    // header's words wrapped above it.
    if (landscape || !widths.empty()) {
        pending_ += "<cols>";
        std::size_t column = 0;
        for (; column < widths.size(); ++column)
            if (widths[column] > 0)
                pending_ += "<col min=\"" + std::to_string(column + 1) + "\" max=\"" +
                            std::to_string(column + 1) + "\" width=\"" + GeneralDigits(widths[column]) +
                            "\" customWidth=\"1\"/>";
        if (landscape)
            pending_ += "<col min=\"" + std::to_string(column + 1) +
                        "\" max=\"16384\" width=\"11\" customWidth=\"1\"/>";
        pending_ += "</cols>";
    }
    pending_ += "<sheetData>";
}

void XlsxWriter::Row(const std::vector<XlsxCell>& cells) {
    const std::string number = std::to_string(++rows_);
    // Headers' words wrapped over four lines.
    const bool wrapped =
        std::any_of(cells.begin(), cells.end(), [](const XlsxCell& cell) { return cell.wrap; });
    pending_ += "<row r=\"" + number + (wrapped ? "\" ht=\"60\" customHeight=\"1\">" : "\">");
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const XlsxCell& cell = cells[column];
        if (cell.text.empty()) continue;
        const std::string place = ColumnName(column) + number;
        std::string format = cell.format;
        if (cell.number && format.empty()) format = DecimalsFormat(Value(cell.text));
        if (format == kGeneralFormat) format.clear();
        const std::size_t style = StyleOf({format, cell.bold, cell.wrap});
        const std::string s = style == 0 ? "" : " s=\"" + std::to_string(style) + "\"";
        if (cell.number)
            pending_ += "<c r=\"" + place + "\"" + s + "><v>" + std::string(Value(cell.text)) + "</v></c>";
        else
            pending_ += "<c r=\"" + place + "\" t=\"inlineStr\"" + s + "><is><t xml:space=\"preserve\">" +
                        MarkupEscaped(cell.text) + "</t></is></c>";
    }
    pending_ += "</row>";
    if (pending_.size() >= kPieceBytes) {
        zip_->Add(pending_, false);
        pending_.clear();
    }
}

void XlsxWriter::Merge(std::size_t firstRow, std::size_t firstColumn, std::size_t lastRow,
                       std::size_t lastColumn) {
    merges_.push_back(ColumnName(firstColumn) + std::to_string(firstRow + 1) + ":" + ColumnName(lastColumn) +
                      std::to_string(lastRow + 1));
}

void XlsxWriter::EndSheet() {
    pending_ += "</sheetData>";
    if (!merges_.empty()) {
        pending_ += "<mergeCells count=\"" + std::to_string(merges_.size()) + "\">";
        for (const std::string& merge : merges_) pending_ += "<mergeCell ref=\"" + merge + "\"/>";
        pending_ += "</mergeCells>";
    }
    if (landscape_)
        pending_ +=
            "<pageMargins left=\"0.4\" right=\"0.4\" top=\"0.5\" bottom=\"0.5\" header=\"0.3\" "
            "footer=\"0.3\"/>"
            "<pageSetup paperSize=\"9\" orientation=\"landscape\" scale=\"" +
            std::to_string(kPrintScale) + "\" pageOrder=\"overThenDown\"/>";
    pending_ += "</worksheet>";
    zip_->Add(pending_, false);
    pending_.clear();
    zip_->End();
}

bool XlsxWriter::Finish() {
    std::string types =
        std::string(kDeclaration) +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    std::string sheets, relationships, titles;
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        if (!printTitles_[i].empty())
            titles += "<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"" + std::to_string(i) + "\">" +
                      printTitles_[i] + "</definedName>";
        const std::string n = std::to_string(i + 1);
        types +=
            "<Override PartName=\"/xl/worksheets/sheet" + n +
            ".xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        sheets +=
            "<sheet name=\"" + MarkupEscaped(sheets_[i]) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        relationships += "<Relationship Id=\"rId" + n + "\" Type=\"" + kRelationships +
                         "/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    }
    types += "</Types>";
    relationships += "<Relationship Id=\"rId" + std::to_string(sheets_.size() + 1) + "\" Type=\"" +
                     kRelationships + "/styles\" Target=\"styles.xml\"/>";
    // Each style as it was first asked for: its number format, the font bold or not, wrapped or not.
    std::vector<std::string> codes;
    std::string formats, cells;
    for (const Style& style : styles_) {
        int id = 0;
        if (style.format == "@") {
            id = 49;
        } else if (!style.format.empty()) {
            const auto found = std::find(codes.begin(), codes.end(), style.format);
            id = kFirstOwnFormat + static_cast<int>(found - codes.begin());
            if (found == codes.end()) {
                codes.push_back(style.format);
                formats += "<numFmt numFmtId=\"" + std::to_string(id) + "\" formatCode=\"" +
                           MarkupEscaped(style.format) + "\"/>";
            }
        }
        cells +=
            "<xf numFmtId=\"" + std::to_string(id) + "\" fontId=\"" + (style.bold ? "1" : "0") + "\"" +
            (id ? " applyNumberFormat=\"1\"" : "") + (style.bold ? " applyFont=\"1\"" : "") +
            (style.wrap ? " applyAlignment=\"1\"><alignment vertical=\"top\" wrapText=\"1\"/></xf>" : "/>");
    }
    const std::string styles =
        std::string(kDeclaration) + "<styleSheet xmlns=\"" + kMain + "\">" +
        (codes.empty()
             ? ""
             : "<numFmts count=\"" + std::to_string(codes.size()) + "\">" + formats + "</numFmts>") +
        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"宋体\"/></font><font><b/><sz "
        "val=\"11\"/>"
        "<name val=\"宋体\"/></font></fonts><fills count=\"2\"><fill><patternFill "
        "patternType=\"none\"/></fill>"
        "<fill><patternFill patternType=\"gray125\"/></fill></fills><borders count=\"1\"><border/></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\"/></cellStyleXfs><cellXfs count=\"" +
        std::to_string(styles_.size()) + "\">" + cells + "</cellXfs></styleSheet>";
    zip_->Whole("[Content_Types].xml", types);
    zip_->Whole("_rels/.rels", std::string(kDeclaration) + "<Relationships xmlns=\"" + kPackage +
                                   "\"><Relationship Id=\"rId1\" Type=\"" + kRelationships +
                                   "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    zip_->Whole("xl/workbook.xml",
                std::string(kDeclaration) + "<workbook xmlns=\"" + kMain + "\" xmlns:r=\"" + kRelationships +
                    "\"><sheets>" + sheets + "</sheets>" +
                    (titles.empty() ? "" : "<definedNames>" + titles + "</definedNames>") + "</workbook>");
    zip_->Whole("xl/_rels/workbook.xml.rels", std::string(kDeclaration) + "<Relationships xmlns=\"" +
                                                  kPackage + "\">" + relationships + "</Relationships>");
    zip_->Whole("xl/styles.xml", styles);
    return zip_->Close();
}
