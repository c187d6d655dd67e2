#include "tables/delimited_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct ReadCase {
    const char* name;
    std::string text;
    char separator;
    std::vector<Cells> rows;
};

// Named in the tests' names by its name alone.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class Reads : public testing::TestWithParam<ReadCase> {};

// Whole, and fed a byte at a time as a pipe may deliver it: the same rows.
TEST_P(Reads, RowsAsSpreadsheetsWriteThem) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadDelimited(c.text, c.separator), c.rows);
    std::vector<TableRow> pieces;
    DelimitedReader reader(c.separator);
    for (const char byte : c.text) reader.Feed(std::string_view(&byte, 1), pieces);
    reader.Finish(pieces);
    std::vector<Cells> cells;
    for (const TableRow& row : pieces) cells.push_back(row.cells);
    EXPECT_EQ(cells, c.rows);
}

const ReadCase kReadsCases[] = {
    ReadCase{"CommasAndLineFeeds", "w,La\n2.5,1500\n", ',', {{"w", "La"}, {"2.5", "1500"}}},
    ReadCase{"CarriageReturnLineFeedsAndNoLastBreak", "a,b\r\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
    ReadCase{"CarriageReturnsAloneAsClassicMacFilesHaveThem",
             "a,b\rc,d\r\re\r",
             ',',
             {{"a", "b"}, {"c", "d"}, {""}, {"e"}}},
    ReadCase{"MixedLineEnds", "a\r\nb\nc\rd", ',', {{"a"}, {"b"}, {"c"}, {"d"}}},
    ReadCase{"TabsAsExcelCopies", "面板\tw\r\nA1\t2.5\r\n", '\t', {{"面板", "w"}, {"A1", "2.5"}}},
    ReadCase{"QuotedSeparatorQuoteAndLineBreak",
             "\"1,500\",\"say \"\"x\"\"\",\"two\nlines\"\n",
             ',',
             {{"1,500", "say \"x\"", "two\nlines"}}},
    ReadCase{"EmptyFieldsAndBlankLines", ",,\n\n1,,2\n", ',', {{"", "", ""}, {""}, {"1", "", "2"}}},
    ReadCase{"AQuoteInsideAnUnquotedField", "a\"b,c\n", ',', {{"a\"b", "c"}}},
    ReadCase{"AnUnclosedQuoteKeepsTheCellsBeforeIt", "a,\"open,ended\nb", ',', {{"a", ""}}},
    ReadCase{"Nothing", "", ',', {}}};

INSTANTIATE_TEST_SUITE_P(Tables, Reads, testing::ValuesIn(kReadsCases),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

struct SeparatorCase {
    const char* name;
    const char* head;
    char separator;
};

void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

// A header here is a row that starts with "w".
bool StartsWithW(const Cells& row) { return !row.empty() && row[0] == "w"; }

class Separators : public testing::TestWithParam<SeparatorCase> {};

// The header decides, read as a reader reads it; else the rows' own agreement. What quoted cells
// hold and a stray quote mark in a title never decide it.
TEST_P(Separators, FromTheHeaderOrTheRowsAgreement) {
    EXPECT_EQ(DetectSeparator(GetParam().head, StartsWithW), GetParam().separator);
}

const SeparatorCase kSeparatorCases[] = {
    {"TabbedHeader", "w\tLa\n", '\t'},
    {"CommaHeader", "w,La\n", ','},
    {"UnderATitleAndABlankLine", "立面A 面板表\n\nw\tLa\n", '\t'},
    {"CarriageReturnsAlone", "立面A\rw\tLa\r", '\t'},
    {"ATitleWithAStrayQuote", "某工程 12\" 玻璃, 续\nw,La,Lb\nA1,\"81\t+5\",2\n", ','},
    {"QuotedTabsInTheFirstRows", "\"a\tb\",c\n\"d\te\",f\nw,La\n", ','},
    {"ATabbedTitleAboveACommaHeader", "立面A\t续\nw,La,Lb\n", ','},
    {"NoHeaderRowsAgreeOnTabs", "1,5\t2400\t0.4\n2.5\t1,500\t0.4\n", '\t'},
    {"NoHeaderRowsAgreeOnCommas", "\"a\tb\",c\n1,2\n", ','},
    {"NoHeaderOneRowEach", "a,b\nc\td\n", ','},
    {"NothingTells", "一段文字", ','},
    {"HeadEndingInsideALine", "w\tLa\n2.5\t15,00", '\t'},
};

INSTANTIATE_TEST_SUITE_P(Heads, Separators, testing::ValuesIn(kSeparatorCases),
                         [](const testing::TestParamInfo<SeparatorCase>& info) { return info.param.name; });

struct FlawCase {
    const char* name;
    std::string text;
    std::size_t row;  // the row with the flaw, from 0
    RowFlaw flaw;
    std::size_t column;
    int lines;
};

// Named in the tests' names by its name alone.
void PrintTo(const FlawCase& c, std::ostream* os) { *os << c.name; }

class Flaws : public testing::TestWithParam<FlawCase> {};

// What a row could not be read whole for, where, and over how many lines; read in bounded memory
// however long the text, and the rows around it read as they are.
TEST_P(Flaws, AreNamedNotAbsorbed) {
    const FlawCase& c = GetParam();
    const std::vector<TableRow> rows = ReadTable(c.text, ',');
    ASSERT_GT(rows.size(), c.row);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].flaw, i == c.row ? c.flaw : RowFlaw::None);
        for (const std::string& cell : rows[i].cells) EXPECT_LE(cell.size(), kMaxCellBytes);
    }
    EXPECT_EQ(rows[c.row].flawColumn, c.column);
    EXPECT_EQ(rows[c.row].lines, c.lines);
}

const FlawCase kFlawsCases[] = {
    FlawCase{"AQuoteNeverClosed", "w,La\n2.5,1500,\"角部\n2.5,1500\n2.5,1500\n", 1, RowFlaw::UnclosedQuote, 2,
             3},
    FlawCase{"AQuoteNeverClosedWithCarriageReturns", "w,La\r2.5,\"角部\r2.5\r", 1, RowFlaw::UnclosedQuote, 1,
             2},
    FlawCase{"AQuoteThatSwallowsACellBeyondBounds", "w,\"" + std::string(100000, 'x') + "\n2.5\n", 0,
             RowFlaw::UnclosedQuote, 1, 2},
    // A stray quote in one note, closed by a stray quote in the note of the row below: that row read
    // into the first one's note, or a note of two lines, as a spreadsheet could write it. Neither.
    FlawCase{"AStrayQuoteClosedRowsBelow", "w,La,备注\n2.5,1500,\"转角\n2.5,1200,\"正常\n3,1500,x\n", 1,
             RowFlaw::QuoteAcrossRows, 2, 2},
    FlawCase{"ACellBeyondBounds", "w,La\n2.5," + std::string(kMaxCellBytes + 1, 'x') + ",a\nb\n", 1,
             RowFlaw::CellTooLong, 1, 1},
    FlawCase{"AQuotedCellBeyondBounds", "\"" + std::string(kMaxCellBytes + 1, 'x') + "\"\nb\n", 0,
             RowFlaw::CellTooLong, 0, 1},
    FlawCase{"ARowOfCountlessCells", "w\n" + std::string(200000, ',') + "\nb\n", 1, RowFlaw::RowTooLong,
             kMaxRowBytes / 32, 1}};

INSTANTIATE_TEST_SUITE_P(Texts, Flaws, testing::ValuesIn(kFlawsCases),
                         [](const testing::TestParamInfo<FlawCase>& info) { return info.param.name; });

TEST(DelimitedText, WritesAFieldQuotedOnlyWhereItMustBe) {
    EXPECT_EQ(DelimitedLine({"A1", "1,500", "say \"x\"", "two\nlines", ""}, ','),
              "A1,\"1,500\",\"say \"\"x\"\"\",\"two\nlines\",\r\n");
    EXPECT_EQ(DelimitedLine({"1,500", "a\tb"}, '\t', "\n"), "1,500\t\"a\tb\"\n");
    const Cells awkward = {"\"", ",", "\r\n", " 14.616"};
    EXPECT_EQ(ReadDelimited(DelimitedLine(awkward, ','), ','), std::vector<Cells>{awkward});
}

}  // namespace
