#include "tables/workbook.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(VARDELIN_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

struct Read {
    std::vector<Cells> rows;
    std::string error;
};

Read SheetOf(const std::string& bytes, WorkbookFormat format, std::size_t index) {
    MemorySource source(bytes);
    const SheetTable table = ReadSheetTable(source, format, index);
    Read read{{}, table.error};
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
    EXPECT_EQ(sheets.error, "");
    EXPECT_EQ(sheets.names, c.names);
    const Read cover = SheetOf(bytes, c.format, 0);
    EXPECT_EQ(cover.error, "");
    ASSERT_FALSE(cover.rows.empty());
    EXPECT_EQ(cover.rows.back().back(), "封面");  // B2 in one, A1 in the other
    const Read panels = SheetOf(bytes, c.format, 1);
    EXPECT_EQ(panels.error, "");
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
    const char* error;  // what the message holds
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.file; }

class BadWorkbooks : public testing::TestWithParam<BadCase> {};

// Refused with a clear word, within bounded memory and time, whatever the file says of itself.
TEST_P(BadWorkbooks, AreRefusedAndSaySo) {
    const std::string bytes = Fixture(GetParam().file);
    ASSERT_FALSE(bytes.empty());
    std::size_t rows = 0;
    MemorySource source(bytes);
    const std::string error =
        ReadSheetRows(source, WorkbookFormat::Xlsx, 1, [&rows](TableRow) { return ++rows > 0; });
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

const BadCase kBadCases[] = {
    {"bomb.xlsx", "展开后超出它所写的大小"},
    {"entities.xlsx", "文档类型"},
    {"truncated.xlsx", "已损坏"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, BadWorkbooks, testing::ValuesIn(kBadCases));

// Workbooks made the ways real writers make them, each a shape that could be read as another: what
// a sheet shows is what is read, or the file is refused in words, within bounds.
struct ShapeCase {
    const char* file;
    std::size_t sheet;
    std::vector<Cells> rows;  // the sheet's rows, where it is read
    const char* error;        // what the error holds, where it is refused
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.file; }

class Shapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, ReadAsTheSheetShowsOrRefused) {
    const ShapeCase& c = GetParam();
    const std::string bytes = Fixture(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    const Read read = SheetOf(bytes, WorkbookFormatOf(c.file, bytes), c.sheet);
    if (*c.error) {
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    } else {
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.rows, c.rows);
    }
}

const Cells kShapeHeader = {"编号", "w", "La", "Lb", "qG"};

const ShapeCase kShapeCases[] = {
    // Values a writer left for Excel to work out on opening: the formula, never the placeholder 0.
    {"shape-stale.xlsx", 0, {kShapeHeader, {"A-01", "2.5", "1500", "2400", "=1.3*25.6*0.012"}}, ""},
    // The cells a merge covers read blank: the merge shows its first cell's value.
    {"shape-merged.xlsx",
     0,
     {kShapeHeader,
      {"A-01", "2.5", "1500", "2400", "0.4"},
      {"A-02", "", "1500", "2400", "0.4"},
      {"A-03", "", "1500", "2400", "0.4"}},
     ""},
    {"shape-covered.ods",
     0,
     {kShapeHeader, {"A-01", "2.5", "1500", "2400", "0.4"}, {"A-02", "", "1500", "2400", "0.4"}},
     ""},
    // A shared formula's cells beyond its first hold no value: a formula, as its first would be.
    {"shape-shared-formula.xlsx",
     0,
     {kShapeHeader, {"A-01", "2.1", "1500", "2400", "0.4"}, {"A-02", "=（共享公式）", "1500", "2400", "0.4"}},
     ""},
    {"shape-errors.xlsx", 0, {kShapeHeader, {"A-01", "#N/A", "#REF!", "#VALUE!", "#NAME?"}}, ""},
    // The shared strings where the relationships say, under whatever name.
    {"shape-strings-part.xlsx", 0, {{"立面A"}, {"A-01", "2.5", "1500", "2400", "0.4"}}, ""},
    // Only the cell's own text: no picture's title, description or text box.
    {"shape-picture.ods", 0, {kShapeHeader, {"A-01", "2.5", "1500", "2400", "0.4"}}, ""},
    {"shape-hidden.xlsx", 0, {kShapeHeader, {"A-01", "1.8", "1500", "2400", "0.4"}}, ""},
    // Damaged, as no reader can say which is meant.
    {"shape-rows-out-of-order.xlsx", 0, {}, "第 2 行出现在它之后的行后面，或出现了两次"},
    {"shape-duplicate-entry.xlsx", 0, {}, "“xl/worksheets/sheet1.xml”出现了两次"},
    // Counts a file states past any sheet's bounds: refused in words, never allocated.
    {"shape-column-repeat.ods", 0, {}, "超过 16384 列"},
    {"shape-million-rows.ods", 0, {}, "内容超过 64 MB"},
    {"shape-long-name.ods", 0, {}, "有长于 16 MB 的名称、属性或嵌套"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, Shapes, testing::ValuesIn(kShapeCases));

// A cell of three billion spaces is a cell too long, as in a CSV, not three gigabytes.
TEST(Shapes, ACellOfSpacesPastItsBoundIsTooLong) {
    const std::string bytes = Fixture("shape-spaces.ods");
    MemorySource source(bytes);
    const SheetTable table = ReadSheetTable(source, WorkbookFormat::Ods, 0);
    EXPECT_EQ(table.error, "");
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
