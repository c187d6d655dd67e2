#include "form/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Broken {
    const char* name;
    const char* text;
    int columns;
    const char* lines;
};

void PrintTo(const Broken& c, std::ostream* os) { *os << c.name; }

class Phrases : public testing::TestWithParam<Broken> {};

// Where a reader pauses, never inside a word: "注意" and "计算结果" stay whole, marks end their
// line, a path breaks at its separators, a list's lines keep their indentation.
TEST_P(Phrases, BreakWhereAReaderPauses) {
    EXPECT_EQ(BreakAtPhrases(GetParam().text, GetParam().columns), GetParam().lines);
}

const Broken kBroken[] = {
    {"Fits", "已计算 2 行。", 56, "已计算 2 行。"},
    {"AfterMarks", "第 3 行的自重超出范围，未计算结果；请查看注意列。", 24,
     "第 3 行的自重超出范围，\n未计算结果；\n请查看注意列。"},
    {"WordsStayWhole", "无法保存计算结果到文件，请注意磁盘空间", 20,
     "无法保存计算结果到文\xE4\xBB\xB6，\n请注意磁盘空间"},
    {"NoMarkAtALinesStart", "结果已保存到“立面A_计算结果.csv”。", 30, "结果已保存到“立面A_计算结果.csv”。"},
    {"PathAtSeparators", "无法保存结果到“/home/engineer/projects/tower-a/立面A_计算结果.xlsx”", 40,
     "无法保存结果到“/home/engineer/projects/\ntower-a/立面A_计算结果.xlsx”"},
    {"IndentKept", "提示：\n  第 5、6、7、8、9、10、11、12、13、14 行：“1/1000”按 1/1000 计算", 40,
     "提示：\n  第 5、6、7、8、9、10、11、12、13、\n  14 行：“1/1000”按 1/1000 计算"},
    {"QuotedNamesWithTheirWord", "表头中没有“自重qG”列，也没有“玻璃配置”列", 22,
     "表头中没有“自重qG”列，\n也没有“玻璃配置”列"},
    {"AnAsideMayBeginALine", "请选中面板表的各行（可连同表头），复制后再选此项。", 24,
     "请选中面板表的各行\n（可连同表头），\n复制后再选此项。"},
    {"AtAMarkBeforeAFormula", "不满足：Cs = 15 小于所需 18.462 mm；σ2 = 0.0123 > f2 = 0.01 N/mm²", 50,
     "不满足：Cs = 15 小于所需 18.462 mm；\nσ2 = 0.0123 > f2 = 0.01 N/mm²"},
    {"NumbersWhole", "σ2 = 0.0123 > f2 = 0.01 N/mm²，不满足", 20, "σ2 = 0.0123 > f2 =\n0.01 N/mm²，不满足"},
    {"APhraseWiderThanALine", "面板表模板中没有风荷载设计值一列", 10, "面板表模板中没有风荷载设计值一列"},
    {"BlankLinesKept", "第一段。\n\n第二段。", 56, "第一段。\n\n第二段。"},
};

INSTANTIATE_TEST_SUITE_P(Messages, Phrases, testing::ValuesIn(kBroken));

}  // namespace
