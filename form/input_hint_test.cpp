#include "form/input_hint.h"

#include <gtest/gtest.h>

namespace {

struct HintCase {
    const char* text;
    const char* hint;
};

class InputHints : public testing::TestWithParam<HintCase> {};

TEST_P(InputHints, SayHowTheTextWillBeRead) { EXPECT_EQ(InputHint(GetParam().text), GetParam().hint); }

const HintCase kInputHintsCases[] = {  // Plain numbers, also with the blanks the reading removes: no hint.
    HintCase{"1500", ""}, HintCase{"2.5", ""}, HintCase{"-0.4", ""}, HintCase{"1e3", ""},
    HintCase{" 1 500 ", ""}, HintCase{"1500\t", ""}, HintCase{".5", ""}, HintCase{"+2", ""},
    // Nothing to read.
    HintCase{"", "空白，将按 0 计算"}, HintCase{"  \t", "空白，将按 0 计算"},
    // Read as their leading number.
    HintCase{"1,500", "“1,500”将按 1 计算"}, HintCase{"1500mm", "“1500mm”将按 1500 计算"},
    HintCase{"2.5kN", "“2.5kN”将按 2.5 计算"}, HintCase{"一千五百", "“一千五百”将按 0 计算"},
    HintCase{"abc", "“abc”将按 0 计算"}, HintCase{"-", "“-”将按 0 计算"}, HintCase{"1e", "“1e”将按 1 计算"},
    HintCase{"1500\r", "“1500\r”将按 1500 计算"},
    // Full-width digits, as Chinese input methods type them.
    HintCase{"１５００", "“１５００”将按 0 计算，请使用半角数字"},
    HintCase{"15００", "“15００”将按 15 计算，请使用半角数字"},
    HintCase{"2．5", "“2．5”将按 2 计算，请使用半角数字"},
    // Beyond the double range the calculation reports an overflow.
    HintCase{"1e999", "“1e999”超出数值范围，计算时将报错"},
    HintCase{"1e999mm", "“1e999mm”超出数值范围，计算时将报错"},
    // Long texts are quoted in part.
    HintCase{"12345678901234567890mm", "“123456789012…”将按 1.23456789012346E+19 计算"},
    HintCase{"风荷载设计值是二点五千牛每平方米", "“风荷载设计值是二点五千牛…”将按 0 计算"}};

INSTANTIATE_TEST_SUITE_P(Texts, InputHints, testing::ValuesIn(kInputHintsCases));

// The self weight box says it takes the design value, with each code set's γG, under any hint.
TEST(BoxTooltips, TheSelfWeightBoxSaysItHoldsTheDesignValue) {
    const std::string purpose = InputPurpose("Text4");
    for (const char* part : {"qG = γG·Gk", "GB 55001-2021 取 1.3", "JGJ 102-2003 取 1.2"})
        EXPECT_NE(purpose.find(part), std::string::npos) << part;
    EXPECT_EQ(BoxTooltip("Text4", "0.4"), purpose);
    EXPECT_EQ(BoxTooltip("Text4", "0,4"), "“0,4”将按 0 计算\n" + purpose);
    EXPECT_EQ(BoxTooltip("Text1", "2.5"), "");
    EXPECT_EQ(BoxTooltip("Text1", "2,5"), "“2,5”将按 2 计算");
}

}  // namespace
