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
