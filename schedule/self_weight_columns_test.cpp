#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "schedule/schedule_job.h"

namespace {

// A weight column's name says which value it holds, and so the bonding width a panel gets: 10+10
// glass, Gk 0.512, qG 0.666 by γG 1.3 (0.614 by JGJ 102-2003's 1.2), 2000 × 3300 mm. Taken as
// qG, 0.512 gives 31.879 mm; as Gk, 41.468 mm.
struct WeightColumnCase {
    const char* header;  // of the weight's column
    const char* factors;
    const char* qG;     // the qG the row takes, shown where it is worked out
    const char* width;  // the bonding width under permanent load
};

void PrintTo(const WeightColumnCase& c, std::ostream* os) { *os << c.header << " " << c.factors; }

class WeightColumns : public testing::TestWithParam<WeightColumnCase> {};

const std::string kWeightWidthHeader = "永久荷载作用下的结构胶粘接宽度Cs(mm)";
const std::string kDesignWeight = "自重设计值qG(kN/m²)";

std::string Shown(const ScheduleOutcome& outcome, const std::string& header) {
    const Cells& names = outcome.results[0];
    const auto column = std::find(names.begin(), names.end(), header);
    return column == names.end() ? "" : outcome.results[1][static_cast<std::size_t>(column - names.begin())];
}

TEST_P(WeightColumns, GiveTheWidthOfTheValueTheyName) {
    const WeightColumnCase& c = GetParam();
    const std::string table = std::string("编号,w,La,Lb,分项系数,\"") + c.header + "\"\nB1,2.5,2000,3300," +
                              c.factors + ",0.512\n";
    const ScheduleOutcome outcome = CalculateSchedule(table, {});
    ASSERT_TRUE(outcome.summary.AllCalculated()) << outcome.summary.error;
    EXPECT_EQ(Shown(outcome, kWeightWidthHeader), c.width);
    EXPECT_EQ(Shown(outcome, kDesignWeight), c.qG);
}

const WeightColumnCase kWeightColumnCases[] = {
    // The design value, as typed.
    {"自重qG", "", "", "31.879"},
    {"qG", "", "", "31.879"},
    {"自重设计值", "", "", "31.879"},
    {"重力荷载设计值", "JGJ 102-2003", "", "31.879"},
    {"自重设计值 qG (kN/m²)", "", "", "31.879"},
    {"自重(qG)", "", "", "31.879"},
    // The standard value: qG = γG·Gk by the row's code set.
    {"Gk", "", "0.666", "41.468"},
    {"自重Gk", "", "0.666", "41.468"},
    {"自重标准值", "", "0.666", "41.468"},
    {"自重标准值 Gk", "", "0.666", "41.468"},
    {"玻璃自重 Gk", "", "0.666", "41.468"},
    {"Gk(kN/m2)", "GB 55001-2021", "0.666", "41.468"},
    {"自重Gk", "JGJ 102-2003", "0.614", "38.230"},
    {"自重Gk", "1.5/1.4/1.35", "0.691", "43.025"},
    // A weight that does not say which: Gk, the safe side.
    {"自重", "", "0.666", "41.468"},
    {"玻璃自重", "", "0.666", "41.468"},
    {"self weight", "", "0.666", "41.468"},
};

INSTANTIATE_TEST_SUITE_P(Names, WeightColumns, testing::ValuesIn(kWeightColumnCases));

// The columns read say how a weight that does not say which was taken.
TEST(WeightColumns, ABareWeightIsTakenAsGkAndTheMessageSaysSo) {
    const ScheduleOutcome outcome = CalculateSchedule("编号,w,La,Lb,自重\nB1,2.5,2000,3300,0.512\n", {});
    const auto& read = outcome.summary.columnsRead;
    EXPECT_NE(std::find(read.begin(), read.end(),
                        "自重标准值Gk ← 第 5 列“自重”（未写明标准值或设计值，按标准值 Gk 计，qG = γG·Gk；"
                        "若填的是设计值，请把列名改为“自重qG”）"),
              read.end());
}

// Both given: the width takes qG as typed, the earthquake Gk as typed; Gk alone where a row leaves
// qG blank; a row with neither is refused naming the column the table has.
TEST(WeightColumns, BothColumnsEachRowByWhatItGives) {
    const ScheduleOutcome outcome =
        CalculateSchedule("编号,w,La,Lb,自重qG,自重Gk\nB1,2.5,2000,3300,0.512,0.4\nB2,2.5,2000,3300,,0.512\n"
                          "B3,2.5,2000,3300,,\n",
                          {});
    EXPECT_EQ(Shown(outcome, kWeightWidthHeader), "31.879");
    EXPECT_EQ(outcome.results[2][7], "41.468");
    EXPECT_EQ(outcome.summary.unreadable, std::vector<int>{4});
    const ScheduleOutcome gkAlone = CalculateSchedule("编号,w,La,Lb,自重Gk\nB3,2.5,2000,3300,\n", {});
    ASSERT_EQ(gkAlone.summary.unreadable, std::vector<int>{2});
    const Cells& row = gkAlone.results[1];
    EXPECT_NE(std::find(row.begin(), row.end(), "无法读取：“自重Gk”列空白"), row.end());
}

// The earthquake takes Gk: typed, or qG/γG where the row gives qG alone.
TEST(WeightColumns, TheEarthquakeTakesGk) {
    const std::string header = "编号,La,Lb,基本风压,计算高度,地面粗糙度,分区,抗震设防烈度,";
    const ScheduleOutcome byGk = CalculateSchedule(header + "自重Gk\nB1,2000,3300,0.55,50,B,大面,8,0.512\n", {});
    const ScheduleOutcome byQG = CalculateSchedule(header + "自重qG\nB1,2000,3300,0.55,50,B,大面,8,0.666\n", {});
    ASSERT_TRUE(byGk.summary.AllCalculated()) << byGk.summary.error;
    ASSERT_TRUE(byQG.summary.AllCalculated()) << byQG.summary.error;
    for (const ScheduleOutcome* outcome : {&byGk, &byQG}) {
        EXPECT_EQ(Shown(*outcome, "地震作用标准值qEk(kN/m²)"), "0.410");  // 5 × 0.16 × 0.512
        EXPECT_EQ(Shown(*outcome, "自重标准值Gk(kN/m²)"), "0.512");
        EXPECT_EQ(Shown(*outcome, kDesignWeight), "0.666");
        EXPECT_EQ(Shown(*outcome, kWeightWidthHeader), "41.468");
    }
}

}  // namespace
