#include "schedule/schedule_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HeaderCase {
    const char* name;
    Record firstRow;
    bool header;
    std::array<int, kScheduleFields> of;  // by ScheduleField
    const char* error;
};

class Headers : public testing::TestWithParam<HeaderCase> {};

TEST_P(Headers, FindEachColumnByItsName) {
    const ScheduleColumns columns = FindColumns(GetParam().firstRow);
    EXPECT_EQ(columns.header, GetParam().header);
    if (std::string(GetParam().error).empty()) {
        EXPECT_EQ(columns.of, GetParam().of);
    }
    EXPECT_EQ(columns.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    FirstRows, Headers,
    testing::Values(
        HeaderCase{"TheWindowsCaptions",
                   {"风荷载设计值", "玻璃短边La", "玻璃长边Lb", "自重Gk"},
                   true,
                   {0, 1, 2, 3, -1, -1},
                   ""},
        HeaderCase{"ChineseInAnyOrderWithUnitsAndMarks",
                   {"面板编号", "结构类型", "自重 (kN/m²)", "长边（mm）", "短边[mm]", "风荷载 KN/m2",
                    "面板高度", "备注"},
                   true,
                   {5, 4, 3, 2, 6, 1},
                   ""},
        HeaderCase{"English",
                   {"Mark", "w", "La", "Lb", "Gk", "Panel height", "Structure types"},
                   true,
                   {1, 2, 3, 4, 5, 6},
                   ""},
        HeaderCase{"FullWidthLetters", {"ｗ", "ＬＡ", "Ｌｂ", "ＧＫ"}, true, {0, 1, 2, 3, -1, -1}, ""},
        HeaderCase{
            "NoHeaderTheWindowsOrder", {"2.5", "1500", "2400", "0.4", "A1"}, false, {0, 1, 2, 3, -1, -1}, ""},
        HeaderCase{"APanelHeightOfLaIsDataNotAHeader",
                   {"2.5", "1500", "2400", "0.4", "La"},
                   false,
                   {0, 1, 2, 3, -1, -1},
                   ""},
        HeaderCase{
            "AMissingColumn", {"风荷载设计值", "玻璃短边", "玻璃长边"}, true, {}, "表头中没有“自重Gk”列"},
        HeaderCase{"ATwiceNamedColumn",
                   {"w", "La", "短边", "Lb", "Gk"},
                   true,
                   {},
                   "表头中“玻璃短边La”有两列：第 2 列“La”和第 3 列“短边”"}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

TEST(PanelHeight, LaOrLbInEveryWayTheyAreWritten) {
    for (const char* la : {"La", "la", "短边", "玻璃短边", "面板高度为La", " ＬＡ "})
        EXPECT_EQ(ReadPanelHeight(la).isLa, true) << la;
    for (const char* lb : {"Lb", "LB", "长边", "玻璃长边Lb"})
        EXPECT_EQ(ReadPanelHeight(lb).isLa, false) << lb;
    EXPECT_FALSE(ReadPanelHeight("").isLa.has_value());
    EXPECT_TRUE(ReadPanelHeight("").error.empty());
    EXPECT_EQ(ReadPanelHeight("高").error, "“高”不是面板高度，应为 La 或 Lb");
}

struct TypesCase {
    const char* name;
    const char* cell;
    std::array<int, 5> Check1;
    const char* hint;
    const char* error;
};

class StructureTypes : public testing::TestWithParam<TypesCase> {};

TEST_P(StructureTypes, TickTheTypesTheCellNames) {
    const TypesCase& c = GetParam();
    const StructureTypesCell read = ReadStructureTypes(c.cell);
    EXPECT_EQ(read.error, c.error);
    EXPECT_EQ(read.hint, c.hint);
    if (std::string(c.error).empty()) {
        ASSERT_TRUE(read.Check1.has_value());
        EXPECT_EQ(*read.Check1, c.Check1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, StructureTypes,
    testing::Values(TypesCase{"ADriftLimit", "1/800", {0, 1, 0, 0, 0}, "", ""},
                    TypesCase{"SeveralWithEverySeparator",
                              "1/550、1/300, 1/800;1/550 钢砼框支层(1/1000)",
                              {1, 1, 0, 1, 1},
                              "",
                              ""},
                    TypesCase{"ACaptionHoldingASeparator", "多、高层钢结构(1/300)", {0, 0, 0, 0, 1}, "", ""},
                    TypesCase{"CaptionsWithAsciiPunctuation",
                              "钢砼框架-剪力墙,框架-核心筒,板柱-剪力墙(1/800)、钢砼筒中筒,剪力墙",
                              {0, 1, 1, 0, 0},
                              "",
                              ""},
                    TypesCase{"ASharedDriftLimitTicksTheFirst",
                              "1/1000",
                              {0, 0, 1, 0, 0},
                              "“1/1000”按钢砼筒中筒，剪力墙(1/1000)计算；钢砼框支层(1/1000)请写出名称",
                              ""},
                    TypesCase{"FullWidthDigits", "１／８００", {0, 1, 0, 0, 0}, "", ""},
                    TypesCase{"None", "无", {0, 0, 0, 0, 0}, "", ""},
                    TypesCase{"NotAType",
                              "1/800、1/900",
                              {},
                              "",
                              "“1/900”不是结构类型，应为 1/550、1/800、1/1000、1/300 或结构类型的名称"}),
    [](const testing::TestParamInfo<TypesCase>& info) { return info.param.name; });

TEST(StructureTypes, ABlankCellTakesTheWindowsChoice) {
    EXPECT_FALSE(ReadStructureTypes("  ").Check1.has_value());
    EXPECT_TRUE(ReadStructureTypes("  ").error.empty());
}

// What a template writes, a schedule reads back.
TEST(StructureTypes, TheTemplatesTextReadsBackAsTheSameTicks) {
    for (const std::array<int, 5> ticks :
         {std::array<int, 5>{0, 1, 0, 0, 0}, std::array<int, 5>{1, 1, 1, 1, 1},
          std::array<int, 5>{0, 0, 0, 1, 0}, std::array<int, 5>{}}) {
        const std::string text = StructureTypesText(ticks);
        EXPECT_EQ(ReadStructureTypes(text).Check1, ticks) << text;
        EXPECT_EQ(ReadStructureTypes(text).hint, "") << text;
    }
    EXPECT_EQ(StructureTypesText({1, 0, 1, 1, 0}), "1/550、钢砼筒中筒，剪力墙(1/1000)、钢砼框支层(1/1000)");
}

}  // namespace
