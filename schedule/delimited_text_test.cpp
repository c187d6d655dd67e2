#include "schedule/delimited_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ReadCase {
    const char* name;
    std::string text;
    char separator;
    std::vector<Record> records;
};

class Reads : public testing::TestWithParam<ReadCase> {};

// Whole, and fed a byte at a time as a pipe may deliver it: the same records.
TEST_P(Reads, RecordsAsSpreadsheetsWriteThem) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadDelimited(c.text, c.separator), c.records);
    std::vector<Record> pieces;
    DelimitedReader reader(c.separator);
    for (const char byte : c.text) reader.Feed(std::string_view(&byte, 1), pieces);
    reader.Finish(pieces);
    EXPECT_EQ(pieces, c.records);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Reads,
    testing::Values(
        ReadCase{"CommasAndLineFeeds", "w,La\n2.5,1500\n", ',', {{"w", "La"}, {"2.5", "1500"}}},
        ReadCase{"CarriageReturnLineFeedsAndNoLastBreak", "a,b\r\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
        ReadCase{"TabsAsExcelCopies", "面板\tw\r\nA1\t2.5\r\n", '\t', {{"面板", "w"}, {"A1", "2.5"}}},
        ReadCase{"QuotedSeparatorQuoteAndLineBreak",
                 "\"1,500\",\"say \"\"x\"\"\",\"two\nlines\"\n",
                 ',',
                 {{"1,500", "say \"x\"", "two\nlines"}}},
        ReadCase{"EmptyFieldsAndBlankLines", ",,\n\n1,,2\n", ',', {{"", "", ""}, {""}, {"1", "", "2"}}},
        ReadCase{"AQuoteInsideAnUnquotedField", "a\"b,c\n", ',', {{"a\"b", "c"}}},
        ReadCase{"AnUnfinishedQuoteKeepsWhatItHolds", "\"open,ended", ',', {{"open,ended"}}},
        ReadCase{"Nothing", "", ',', {}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(DelimitedText, TheSeparatorIsATabWhenTheFirstLineHasOneOutsideQuotes) {
    EXPECT_EQ(DetectSeparator("w\tLa\n"), '\t');
    EXPECT_EQ(DetectSeparator("w,La\n"), ',');
    EXPECT_EQ(DetectSeparator("\"a\tb\",c\n"), ',');
    EXPECT_EQ(DetectSeparator("a,b\nc\td\n"), ',');
}

TEST(DelimitedText, WritesAFieldQuotedOnlyWhereItMustBe) {
    EXPECT_EQ(DelimitedLine({"A1", "1,500", "say \"x\"", "two\nlines", ""}, ','),
              "A1,\"1,500\",\"say \"\"x\"\"\",\"two\nlines\",\r\n");
    EXPECT_EQ(DelimitedLine({"1,500", "a\tb"}, '\t', "\n"), "1,500\t\"a\tb\"\n");
    const Record awkward = {"\"", ",", "\r\n", " 14.616"};
    EXPECT_EQ(ReadDelimited(DelimitedLine(awkward, ','), ','), std::vector<Record>{awkward});
}

}  // namespace
