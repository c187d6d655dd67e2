#include "calc/typed_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct BlankCase {
    const char* name;
    const char* blank;
};

void PrintTo(const BlankCase& c, std::ostream* os) { *os << c.name; }

class Blanks : public testing::TestWithParam<BlankCase> {};

// What Excel, WPS and web pages put around a value where a space is meant reads as no part of it.
TEST_P(Blanks, AroundATextAreNoPartOfIt) {
    const std::string blank = GetParam().blank;
    EXPECT_EQ(Normalised(blank + "B" + blank, false), "b");
    EXPECT_EQ(Normalised(blank + "大面" + blank, false), "大面");
    EXPECT_EQ(Normalised("1" + blank + "500", true), "1 500");
    EXPECT_TRUE(IsBlankText(blank + blank));
    EXPECT_FALSE(IsBlankText(blank + "0"));
}

const BlankCase kBlankCases[] = {
    {"space", " "},           {"tab", "\t"},
    {"no-break space", "\u00A0"}, {"ideographic space", "\u3000"},
    {"byte-order mark", "\uFEFF"}, {"zero-width space", "\u200B"},
};

INSTANTIATE_TEST_SUITE_P(Each, Blanks, testing::ValuesIn(kBlankCases));

TEST(TypedText, FullWidthFormsAsAsciiAndCaseAsAsked) {
    EXPECT_EQ(Normalised("Ｌｂ＋２", false), "lb+2");
    EXPECT_EQ(Normalised("Ｌｂ＋２", false, false), "Lb+2");
    EXPECT_EQ(Normalised("kN/m²", false), "kn/m2");
}

TEST(TypedText, DigitsAsciiOrFullWidth) {
    EXPECT_TRUE(HoldsDigit("0x5DC"));
    EXPECT_TRUE(HoldsDigit("约１５"));
    EXPECT_FALSE(HoldsDigit("合计"));
    EXPECT_FALSE(HoldsDigit("ＡＢ"));  // EF BC A1, EF BC A2: letters beside the digits' block
}

}  // namespace
