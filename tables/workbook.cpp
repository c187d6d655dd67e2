#include "workbook.h"

#include "workbook_formats.h"

WorkbookSheets ReadSheetNames(ByteSource& source, WorkbookFormat format) {
    switch (format) {
    case WorkbookFormat::Xlsx: return ReadXlsxSheetNames(source);
    case WorkbookFormat::Ods: return ReadOdsSheetNames(source);
    case WorkbookFormat::Xls:
    case WorkbookFormat::None: break;
    }
    return {{}, {}, {.what = TableFault::NotWorkbook}};
}

TableProblem ReadSheetRows(ByteSource& source, WorkbookFormat format, std::size_t index,
                           const std::function<bool(TableRow)>& row, SheetLayout* layout) {
    switch (format) {
    case WorkbookFormat::Xlsx: return ReadXlsxSheet(source, index, row, layout);
    case WorkbookFormat::Ods: return ReadOdsSheet(source, index, row);
    case WorkbookFormat::Xls:
    case WorkbookFormat::None: break;
    }
    return {.what = TableFault::NotWorkbook};
}

TableProblem ParsePart(ByteSource& source, const ZipDirectory& zip, const std::string& name,
                       XmlHandler& handler, bool required, XmlStream** stream) {
    const ZipEntry* entry = zip.Find(name);
    if (!entry)
        return required ? TableProblem{.what = TableFault::PartMissing, .part = name} : TableProblem{};
    XmlStream xml(handler);
    if (stream) *stream = &xml;
    if (TableProblem problem =
            InflateZipEntry(source, *entry, [&xml](std::string_view piece) { return xml.Feed(piece); }))
        return problem;
    if (!xml.Stopped()) xml.Feed({}, true);
    TableProblem problem = xml.Problem();
    if (problem && problem.part.empty()) problem.part = name;
    return problem;
}

SheetTable ReadSheetTable(ByteSource& source, WorkbookFormat format, std::size_t index) {
    SheetTable table;
    table.problem = ReadSheetRows(
        source, format, index,
        [&table](TableRow row) {
            table.rows.push_back(std::move(row));
            return true;
        },
        &table.layout);
    return table;
}
