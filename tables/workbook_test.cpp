#include "tables/workbook.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tables/sheet_rows.h"

namespace {

std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(VARDELIN_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

struct Read {
    std::vector<Cells> rows;
    TableProblem problem;
};

Read SheetOf(const std::string& bytes, WorkbookFormat format, std::size_t index) {
    MemorySource source(bytes);
    const SheetTable table = ReadSheetTable(source, format, index);
    Read read{{}, table.problem};
    for (const TableRow& row : table.rows) read.rows.push_back(row.cells);
    return read;
}

struct SheetCase {
    const char* file;
    WorkbookFormat format;
    std::vector<std::string> names;
    std::vector<Cells> rows;  // the panel list, the second sheet
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.file; }

class Workbooks : public testing::TestWithParam<SheetCase> {};

// Each reading rule, as the fixture's comments list them: values as stored, whatever shows them;
// a formula by its value, or "=" and its text; dates as dates; skipped rows and columns blank;
// nothing after the last value, though a million blank rows stand there.
TEST_P(Workbooks, ReadEachCellByTheValueItStores) {
    const SheetCase& c = GetParam();
    const std::string bytes = Fixture(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    EXPECT_EQ(WorkbookFormatOf(c.file, bytes), c.format);
    MemorySource source(bytes);
    const WorkbookSheets sheets = ReadSheetNames(source, c.format);
    EXPECT_FALSE(sheets.problem);
    EXPECT_EQ(sheets.names, c.names);
    const Read cover = SheetOf(bytes, c.format, 0);
    EXPECT_FALSE(cover.problem);
    ASSERT_FALSE(cover.rows.empty());
    EXPECT_EQ(cover.rows.back().back(), "封面");  // B2 in one, A1 in the other
    const Read panels = SheetOf(bytes, c.format, 1);
    EXPECT_FALSE(panels.problem);
    EXPECT_EQ(panels.rows, c.rows);
}

const Cells kHeader = {"编号", "风荷载设计值", "玻璃短边La", "玻璃长边Lb", "自重Gk", "", "备注"};

const SheetCase kSheetCases[] = {
    {"panels.xlsx",
     WorkbookFormat::Xlsx,
     {"封面", "面板表"},
     {{"立面A 面板表"},
      kHeader,
      {"A-01", "2.5", "1500", "2400", "0.4", "", "转角"},
      {},
      {"A-02", "2.1", "1200", "1500", "0.4", "", "TRUE"},
      {"A-03", "=B5*2", "1200", "1500", "0.4", "", "#DIV/0!"},
      {"A-04", "2.5", "2024-01-05", "1500", "0.4", "", "2024-01-05 12:00"}}},
    {"panels.ods",
     WorkbookFormat::Ods,
     {"封面", "面板表"},
     {{"立面A 面板表"},
      kHeader,
      {"A-01", "2.5", "1500", "2400", "0.4", "", "转角  区"},
      {},
      {"A-02", "2.1", "1200", "1500", "0.4"},
      {"A-02", "2.1", "1200", "1500", "0.4"},
      {"A-02", "2.1", "1200", "1500", "0.4"},
      {"A-03", "=[.B5]*2", "1200", "1500", "0.4", "", "TRUE"},
      {"A-04", "2.5", "2024-01-05", "1500", "0.4"}}},
    // LibreOffice's own: it computes a formula saved without its value, and stores a boolean as the
    // number 1 shown TRUE; its CSV export of each sheet agrees with these rows but for its dates'
    // format and the booleans it shows.
    {"lo-panels.ods",
     WorkbookFormat::Ods,
     {"封面", "面板表"},
     {{"立面A 面板表"},
      kHeader,
      {"A-01", "2.5", "1500", "2400", "0.4", "", "转角"},
      {},
      {"A-02", "2.1", "1200", "1500", "0.4", "", "1"},
      {"A-03", "4.2", "1200", "1500", "0.4", "", "#DIV/0!"},
      {"A-04", "2.5", "2024-01-05", "1500", "0.4", "", "2024-01-05 12:00"}}},
    {"lo-panels.xlsx",
     WorkbookFormat::Xlsx,
     {"封面", "面板表"},
     {{"立面A 面板表"},
      kHeader,
      {"A-01", "2.5", "1500", "2400", "0.4", "", "转角  区"},
      {},
      {"A-02", "2.1", "1200", "1500", "0.4"},
      {"A-02", "2.1", "1200", "1500", "0.4"},
      {"A-02", "2.1", "1200", "1500", "0.4"},
      {"A-03", "4.2", "1200", "1500", "0.4", "", "TRUE"},
      {"A-04", "2.5", "2024-01-05", "1500", "0.4"}}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, Workbooks, testing::ValuesIn(kSheetCases));

struct BadCase {
    const char* file;
    TableProblem problem;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.file; }

class BadWorkbooks : public testing::TestWithParam<BadCase> {};

// Refused with a clear word, within bounded memory and time, whatever the file says of itself.
TEST_P(BadWorkbooks, AreRefusedAndSaySo) {
    const std::string bytes = Fixture(GetParam().file);
    ASSERT_FALSE(bytes.empty());
    std::size_t rows = 0;
    MemorySource source(bytes);
    const TableProblem problem =
        ReadSheetRows(source, WorkbookFormat::Xlsx, 1, [&rows](TableRow) { return ++rows > 0; });
    EXPECT_EQ(problem, GetParam().problem);
}

const BadCase kBadCases[] = {
    {"bomb.xlsx", {.what = TableFault::PartOverlong, .part = "xl/worksheets/sheet2.xml"}},
    {"entities.xlsx", {.what = TableFault::DocumentType, .part = "xl/worksheets/sheet2.xml"}},
    {"truncated.xlsx", {.what = TableFault::NoZipDirectory}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, BadWorkbooks, testing::ValuesIn(kBadCases));

// Workbooks made the ways real writers make them, each a shape that could be read as another: what
// a sheet shows is what is read, or the file is refused in words, within bounds.
struct ShapeCase {
    const char* file;
    std::size_t sheet;
    std::vector<Cells> rows;  // the sheet's rows, where it is read
    TableProblem problem;     // why it is refused, where it is
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.file; }

class Shapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, ReadAsTheSheetShowsOrRefused) {
    const ShapeCase& c = GetParam();
    const std::string bytes = Fixture(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    const Read read = SheetOf(bytes, WorkbookFormatOf(c.file, bytes), c.sheet);
    if (c.problem) {
        EXPECT_EQ(read.problem, c.problem);
    } else {
        EXPECT_FALSE(read.problem);
        EXPECT_EQ(read.rows, c.rows);
    }
}

const Cells kShapeHeader = {"编号", "w", "La", "Lb", "qG"};

const ShapeCase kShapeCases[] = {
    // Values a writer left for Excel to work out on opening: the formula, never the placeholder 0.
    {"shape-stale.xlsx", 0, {kShapeHeader, {"A-01", "2.5", "1500", "2400", "=1.3*25.6*0.012"}}, {}},
    // The cells a merge covers read blank: the merge shows its first cell's value.
    {"shape-merged.xlsx",
     0,
     {kShapeHeader,
      {"A-01", "2.5", "1500", "2400", "0.4"},
      {"A-02", "", "1500", "2400", "0.4"},
      {"A-03", "", "1500", "2400", "0.4"}},
     {}},
    {"shape-covered.ods",
     0,
     {kShapeHeader, {"A-01", "2.5", "1500", "2400", "0.4"}, {"A-02", "", "1500", "2400", "0.4"}},
     {}},
    // A shared formula's cells beyond its first hold no value: a formula, as its first would be.
    {"shape-shared-formula.xlsx",
     0,
     {kShapeHeader, {"A-01", "2.1", "1500", "2400", "0.4"}, {"A-02", "=", "1500", "2400", "0.4"}},
     {}},
    {"shape-errors.xlsx", 0, {kShapeHeader, {"A-01", "#N/A", "#REF!", "#VALUE!", "#NAME?"}}, {}},
    // The shared strings where the relationships say, under whatever name.
    {"shape-strings-part.xlsx", 0, {{"立面A"}, {"A-01", "2.5", "1500", "2400", "0.4"}}, {}},
    // Only the cell's own text: no picture's title, description or text box.
    {"shape-picture.ods", 0, {kShapeHeader, {"A-01", "2.5", "1500", "2400", "0.4"}}, {}},
    {"shape-hidden.xlsx", 0, {kShapeHeader, {"A-01", "1.8", "1500", "2400", "0.4"}}, {}},
    // Damaged, as no reader can say which is meant.
    {"shape-rows-out-of-order.xlsx",
     0,
     {},
     {.what = TableFault::RowOutOfOrder, .part = "xl/worksheets/sheet1.xml", .row = 2}},
    {"shape-duplicate-entry.xlsx",
     0,
     {},
     {.what = TableFault::PartTwice, .part = "xl/worksheets/sheet1.xml"}},
    // Counts a file states past any sheet's bounds: refused in words, never allocated.
    {"shape-column-repeat.ods",
     0,
     {},
     {.what = TableFault::TooManyColumns, .part = "content.xml", .row = 2, .number = kMaxSheetColumns}},
    {"shape-million-rows.ods",
     0,
     {},
     {.what = TableFault::TooManyBytes, .part = "content.xml", .number = SheetRows::kMaxSheetBytes}},
    {"shape-long-name.ods",
     0,
     {},
     {.what = TableFault::XmlTooLong, .part = "content.xml", .number = 16 << 20}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, Shapes, testing::ValuesIn(kShapeCases));

// A cell of three billion spaces is a cell too long, as in a CSV, not three gigabytes.
TEST(Shapes, ACellOfSpacesPastItsBoundIsTooLong) {
    const std::string bytes = Fixture("shape-spaces.ods");
    MemorySource source(bytes);
    const SheetTable table = ReadSheetTable(source, WorkbookFormat::Ods, 0);
    EXPECT_FALSE(table.problem);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[1].flaw, RowFlaw::CellTooLong);
}

// Hidden sheets say so, in either format.
TEST(Shapes, HiddenSheetsAreKnownAsHidden) {
    for (const char* file : {"shape-hidden.xlsx", "shape-very-hidden.xlsx", "shape-hidden.ods"}) {
        const std::string bytes = Fixture(file);
        MemorySource source(bytes);
        const WorkbookSheets sheets = ReadSheetNames(source, WorkbookFormatOf(file, bytes));
        EXPECT_EQ(sheets.names, (std::vector<std::string>{"旧版", "面板表"})) << file;
        EXPECT_EQ(sheets.hidden, (std::vector<bool>{true, false})) << file;
    }
}

TEST(WorkbookFormats, ByTheirFirstBytesThenTheirNames) {
    EXPECT_EQ(WorkbookFormatOf("a.xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1..."), WorkbookFormat::Xls);
    EXPECT_EQ(WorkbookFormatOf("a.et", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1..."), WorkbookFormat::Xls);
    EXPECT_EQ(WorkbookFormatOf("report.xls", "编号,w,La,Lb\n"), WorkbookFormat::None);  // text named .xls
    EXPECT_EQ(WorkbookFormatOf("panels.csv", "编号,w,La,Lb\n"), WorkbookFormat::None);
    EXPECT_EQ(WorkbookFormatOf("broken.xlsx", "not a zip"), WorkbookFormat::Xlsx);
    EXPECT_EQ(WorkbookFormatOf("x", "PK\x03\x04....mimetypeapplication/vnd.oasis.opendocument.spreadsheet"),
              WorkbookFormat::Ods);
}

}  // namespace
