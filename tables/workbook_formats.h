#pragma once

// Each workbook format's reader, behind ReadSheetNames and ReadSheetRows.

#include <functional>
#include <string>

#include "workbook.h"
#include "xml_stream.h"

WorkbookSheets ReadXlsxSheetNames(ByteSource& source);
TableProblem ReadXlsxSheet(ByteSource& source, std::size_t index, const std::function<bool(TableRow)>& row,
                           SheetLayout* layout);
WorkbookSheets ReadOdsSheetNames(ByteSource& source);
TableProblem ReadOdsSheet(ByteSource& source, std::size_t index, const std::function<bool(TableRow)>& row);

// A whole part of the zip through a handler, which `stream`, where given, points at the parser
// while it runs, so that it may stop it. A part missing is a problem only where it is `required`;
// the part's problems name it.
TableProblem ParsePart(ByteSource& source, const ZipDirectory& zip, const std::string& name,
                       XmlHandler& handler, bool required = true, XmlStream** stream = nullptr);
