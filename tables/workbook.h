#pragma once

// Workbooks as tables: .xlsx (Office Open XML, as Excel 2007 and later and WPS save it) and .ods
// (OpenDocument, as LibreOffice saves it), each sheet read row by row as the texts of its cells,
// streamed from its zip entry and never held whole. A cell is read by the value it stores, not as
// it is shown: a number as its shortest text to 15 significant digits ("1500", "0.4"), whatever
// format shows it ("1,500.00"); a formula by the value it last computed, or "=" and its text where
// it has none; a date as "2024-01-05", which no number column takes; a boolean as TRUE or FALSE.
// Rows and columns a sheet skips come back blank; blank rows and columns after the last value
// (LibreOffice writes a repeat of about a million rows at a sheet's end) do not come back at all.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "delimited_text.h"
#include "zip_archive.h"

enum class WorkbookFormat {
    None,  // not a workbook: read as delimited text
    Xlsx,
    Ods,
    Xls,  // Excel 97-2003's binary workbook, and WPS's .et: refused with a word on saving as .xlsx
};

// What a file is, by its first bytes (a zip, or the compound file of .xls and .et) and its name.
WorkbookFormat WorkbookFormatOf(std::string_view fileName, std::string_view firstBytes);

// The largest sheet read: Excel's own bounds.
constexpr std::size_t kMaxSheetRows = 1048576;
constexpr std::size_t kMaxSheetColumns = 16384;

struct WorkbookSheets {
    std::vector<std::string> names;
    std::vector<bool> hidden;  // each sheet's: hidden, or very hidden, where the workbook shows it not
    TableProblem problem;      // why the workbook cannot be read: none when it can
};
WorkbookSheets ReadSheetNames(ByteSource& source, WorkbookFormat format);

// How a sheet lays its cells out beyond each cell: its merged ranges and its columns' widths, known
// before its first row (an .xlsx's; an .ods's are not carried).
struct CellRange {
    std::size_t firstRow, firstColumn, lastRow, lastColumn;  // from 0
    bool operator==(const CellRange&) const = default;
};
struct SheetLayout {
    std::vector<CellRange> merges;
    std::vector<double> widths;  // in characters, from the first column; 0 where the sheet sets none
};

// Reads sheet `index` (from 0) and hands each row to `row`, which returns false to stop; `layout`,
// where given, is filled before the first row. The problem, or none when the sheet was read to its
// end or stopped.
TableProblem ReadSheetRows(ByteSource& source, WorkbookFormat format, std::size_t index,
                           const std::function<bool(TableRow)>& row, SheetLayout* layout = nullptr);

// Every row of a sheet at once, as a window holds a panel list it opens whole.
struct SheetTable {
    std::vector<TableRow> rows;
    SheetLayout layout;
    TableProblem problem;
};
SheetTable ReadSheetTable(ByteSource& source, WorkbookFormat format, std::size_t index);
