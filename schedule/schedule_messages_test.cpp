#include "schedule/schedule_messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Worded {
    TableProblem problem;
    const char* text;
};

// What went wrong with a file, worded with where: the part, the row, the column, the bound.
TEST(TableProblems, AreWordedWithWhereTheyHappened) {
    const Worded cases[] = {
        {{.what = TableFault::PartChecksum, .part = "xl/worksheets/sheet1.xml"},
         "“xl/worksheets/sheet1.xml”已损坏（校验不符）"},
        {{.what = TableFault::PartTwice, .part = "xl/styles.xml"}, "已损坏（“xl/styles.xml”出现了两次）"},
        {{.what = TableFault::PartMissing, .part = "content.xml"}, "缺少“content.xml”"},
        {{.what = TableFault::PartTooLarge, .part = "xl/sharedStrings.xml", .number = 2ull << 30},
         "“xl/sharedStrings.xml”展开后有 2048 MB，超出工作簿部件的上限"},
        {{.what = TableFault::CellOutOfOrder, .part = "xl/worksheets/sheet1.xml", .row = 3, .column = 2},
         "“xl/worksheets/sheet1.xml”已损坏（第 3 行的第 2 列出现在它之后的格后面，或出现了两次）"},
        {{.what = TableFault::TooManyColumns, .part = "content.xml", .row = 2, .number = 16384},
         "“content.xml”第 2 行超过 16384 列"},
        {{.what = TableFault::XmlMalformed, .part = "content.xml", .number = 7, .detail = "mismatched tag"},
         "“content.xml”XML 有误（第 7 行：mismatched tag）"},
        {{.what = TableFault::EntryUnreadable, .number = 4}, "已损坏（目录中的第 4 项读不出）"},
        {{.what = TableFault::NoSuchSheet, .sheet = 3}, "找不到第 3 张工作表"},
        {{.what = TableFault::DiskFull}, "磁盘已满"},
        {{.what = TableFault::SystemError, .number = 5, .detail = "Input/output error"},
         "Input/output error（错误 5）"},
        {{.what = TableFault::SystemError, .number = 1117}, "系统错误 1117"},
    };
    for (const Worded& c : cases) EXPECT_EQ(TableProblemText(c.problem), c.text);
}

// Every fault a file can have is said, each in words of its own; none when nothing went wrong.
TEST(TableProblems, EachFaultHasWordsOfItsOwn) {
    EXPECT_EQ(TableProblemText({}), "");
    std::set<std::string> said;
    for (int what = static_cast<int>(TableFault::None) + 1; what <= static_cast<int>(TableFault::SystemError);
         ++what) {
        const std::string text = TableProblemText({.what = static_cast<TableFault>(what), .part = "p"});
        EXPECT_FALSE(text.empty()) << what;
        EXPECT_TRUE(said.insert(text).second) << text;
    }
}

}  // namespace
