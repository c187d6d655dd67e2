#include "schedule/schedule_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

struct HeaderCase {
    const char* name;
    Cells first;
    Cells second;                       // a second header row, or none
    std::array<int, kWindowFields> of;  // the window's own inputs, by ScheduleField
    const char* error;
    std::vector<std::string> setAside;
};

// Named in the tests' names by its name alone.
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class Headers : public testing::TestWithParam<HeaderCase> {};

TEST_P(Headers, FindEachColumnByItsName) {
    const HeaderCase& c = GetParam();
    const HeaderReading reading = ReadHeader(c.first, c.second.empty() ? nullptr : &c.second);
    EXPECT_EQ(reading.error, c.error);
    if (std::string(c.error).empty()) {
        EXPECT_TRUE(std::equal(c.of.begin(), c.of.end(), reading.columns.of.begin()));
        EXPECT_EQ(reading.columns.setAside, c.setAside);
    }
}

const HeaderCase kHeadersCases[] = {
    HeaderCase{"TheWindowsCaptions",
               {"风荷载设计值", "玻璃短边La", "玻璃长边Lb", "自重Gk"},
               {},
               {0, 1, 2, 3, -1, -1},
               "",
               {}},
    HeaderCase{"ChineseInAnyOrderWithUnitsAndMarks",
               {"面板编号", "结构类型", "自重 (kN/m²)", "长边（mm）", "短边[mm]", "风荷载 KN/m2", "面板高度",
                "备注"},
               {},
               {5, 4, 3, 2, 6, 1},
               "",
               {}},
    HeaderCase{"English",
               {"Mark", "w", "La", "Lb", "Gk", "Panel height", "Structure types"},
               {},
               {1, 2, 3, 4, 5, 6},
               "",
               {}},
    HeaderCase{"FullWidthLetters", {"ｗ", "ＬＡ", "Ｌｂ", "ＧＫ"}, {}, {0, 1, 2, 3, -1, -1}, "", {}},
    HeaderCase{"AGroupCaptionOverTheSides",
               {"编号", "风荷载设计值", "玻璃尺寸", "", "自重Gk"},
               {"", "", "短边La", "长边Lb", ""},
               {1, 2, 3, 4, -1, -1},
               "",
               {}},
    HeaderCase{"ACaptionInTwoParts",
               {"风荷载", "风荷载", "La", "Lb", "Gk"},
               {"设计值", "标准值", "", "", ""},
               {0, 2, 3, 4, -1, -1},
               "",
               {}},
    // A full caption takes the field from a bare letter, which comes back as it was.
    HeaderCase{"APanelWidthBesideTheWindLoad",
               {"编号", "W", "H", "风荷载设计值", "La", "Lb", "Gk"},
               {},
               {3, 4, 5, 6, -1, -1},
               "",
               {"第 2 列“W”不作“风荷载设计值”，原样保留"}},
    HeaderCase{"AShortWordBeforeASymbol",
               {"w", "La", "短边", "Lb", "Gk"},
               {},
               {0, 2, 3, 4, -1, -1},
               "",
               {"第 2 列“La”不作“玻璃短边La”，原样保留"}},
    HeaderCase{"TwoAsSpecific",
               {"w", "La", "la", "Lb", "Gk"},
               {},
               {},
               "表头中“玻璃短边La”有两列：第 2 列“La”和第 3 列“la”，无法确定用哪一列",
               {}},
    HeaderCase{
        "AMissingColumn", {"风荷载设计值", "玻璃短边", "玻璃长边"}, {}, {}, "表头中没有“自重Gk”列", {}},
    HeaderCase{"ASideInCentimetres",
               {"w", "La(cm)", "Lb", "Gk"},
               {},
               {},
               "第 2 列“La(cm)”的单位是 cm，“玻璃短边La”应以 mm 计",
               {}},
    HeaderCase{"ALoadInKilopascals", {"w(kPa)", "La[mm]", "Lb", "Gk"}, {}, {0, 1, 2, 3, -1, -1}, "", {}},
    HeaderCase{"AWordInBracketsIsNoUnit", {"w", "La(竖向)", "Lb", "Gk"}, {}, {0, 1, 2, 3, -1, -1}, "", {}}};

INSTANTIATE_TEST_SUITE_P(HeaderRows, Headers, testing::ValuesIn(kHeadersCases),
                         [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// A header names fields and holds no number; a row of data with "La" as its panel height does not.
TEST(Headers, ARowNamesFieldsOnlyWithoutNumbers) {
    EXPECT_EQ(FieldsNamed({"编号", "风荷载设计值", "玻璃短边La", "玻璃长边Lb", "自重Gk", "面板高度"}), 5u);
    EXPECT_EQ(FieldsNamed({"立面A 面板表"}), 0u);
    EXPECT_EQ(FieldsNamed({"风荷载"}), 1u);
    EXPECT_EQ(FieldsNamed({"2.5", "1500", "2400", "0.4", "La"}), 0u);
}

TEST(Headers, AUnitsRowGivesTheInputsUnitsOrSaysWhichIsAnother) {
    const ScheduleColumns columns = ReadHeader({"编号", "w", "La", "Lb", "Gk"}).columns;
    std::string error;
    EXPECT_TRUE(IsUnitsRow({"", "kN/m²", "(mm)", "mm", "KN/m2"}, columns, error));
    EXPECT_EQ(error, "");
    EXPECT_TRUE(IsUnitsRow({"单位", "kPa", "", "", ""}, columns, error));
    EXPECT_FALSE(IsUnitsRow({"A1", "2.5", "1500", "2400", "0.4"}, columns, error));
    EXPECT_FALSE(IsUnitsRow({"注：", "", "", "", ""}, columns, error));
    EXPECT_TRUE(IsUnitsRow({"", "kN/m2", "m", "m", "kN/m2"}, columns, error));
    EXPECT_EQ(error, "第 3 列的单位是 m，“玻璃短边La”应以 mm 计");
}

TEST(Headers, WithoutAHeaderTheFourInputsInTheWindowsOrder) {
    EXPECT_TRUE(StartsWithFourNumbers({"2.5", "1,500", "2400mm", ".4", "A1"}));
    EXPECT_FALSE(StartsWithFourNumbers({"A1", "2.5", "1500", "2400", "0.4"}));
    EXPECT_FALSE(StartsWithFourNumbers({"2.5", "1500", "2400"}));
    EXPECT_EQ(ColumnsByPosition().of,
              (std::array<int, kScheduleFields>{0, 1, 2, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(ColumnsRead(ColumnsByPosition())[3], "自重Gk ← 第 4 列（没有表头，按列的次序）");
}

}  // namespace
