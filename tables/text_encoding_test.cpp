#include "tables/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "面板,风荷载设计值\nA1,2.5\n" as each spreadsheet saves it.
const std::string kUtf8 = "面板,风荷载设计值\nA1,2.5\n";
const std::string kGb18030 =
    "\xC3\xE6\xB0\xE5\x2C\xB7\xE7\xBA\xC9\xD4\xD8\xC9\xE8\xBC\xC6\xD6\xB5\x0A\x41\x31\x2C\x32\x2E\x35\x0A";
const std::string kUtf16LE = std::string(
    "\x62\x97\x7F\x67\x2C\x00\xCE\x98\x77\x83\x7D\x8F\xBE\x8B\xA1\x8B\x3C\x50\x0A\x00\x41\x00\x31\x00\x2C\x00"
    "\x32\x00"
    "\x2E\x00\x35\x00\x0A\x00",
    34);

std::string Swapped(const std::string& utf16) {
    std::string swapped = utf16;
    for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
    return swapped;
}

struct Detection {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::size_t mark;
};

class Detects : public testing::TestWithParam<Detection> {};

TEST_P(Detects, TheEncodingAndItsMark) {
    EXPECT_EQ(DetectEncoding(GetParam().bytes), GetParam().encoding);
    EXPECT_EQ(ByteOrderMarkLength(GetParam().bytes, GetParam().encoding), GetParam().mark);
}

const Detection kDetectsCases[] = {
    Detection{"Utf8", kUtf8, TextEncoding::Utf8, 0},
    Detection{"Utf8WithMark", "\xEF\xBB\xBF" + kUtf8, TextEncoding::Utf8, 3},
    Detection{"Utf8CutInsideACharacter", kUtf8.substr(0, 4), TextEncoding::Utf8, 0},
    Detection{"Ascii", "w,La\n2.5,1500\n", TextEncoding::Utf8, 0},
    Detection{"Gb18030", kGb18030, TextEncoding::Gb18030, 0},
    Detection{"Utf16LEWithMark", "\xFF\xFE" + kUtf16LE, TextEncoding::Utf16LE, 2},
    Detection{"Utf16LEWithoutMark", kUtf16LE, TextEncoding::Utf16LE, 0},
    Detection{"Utf16BEWithMark", "\xFE\xFF" + Swapped(kUtf16LE), TextEncoding::Utf16BE, 2}};

INSTANTIATE_TEST_SUITE_P(Files, Detects, testing::ValuesIn(kDetectsCases),
                         [](const testing::TestParamInfo<Detection>& info) { return info.param.name; });

// The platform's own converter: the same text from every encoding.
TEST(TextEncoding, EveryEncodingReadsAsTheSameUtf8) {
    for (const TextEncoding encoding : {TextEncoding::Utf16LE, TextEncoding::Gb18030})
        if (!CanConvert(encoding))
            GTEST_SKIP() << "this C library has no converter for " << EncodingName(encoding)
                         << " (a cross toolchain's, without its gconv modules)";
    EXPECT_EQ(ToUtf8(kUtf8, TextEncoding::Utf8), kUtf8);
    EXPECT_EQ(ToUtf8(kGb18030, TextEncoding::Gb18030), kUtf8);
    EXPECT_EQ(ToUtf8(kUtf16LE, TextEncoding::Utf16LE), kUtf8);
    EXPECT_EQ(ToUtf8(Swapped(kUtf16LE), TextEncoding::Utf16BE), kUtf8);
}

// "面𠀀,2.5" and a carriage return, with a character of four bytes in GB18030 and a surrogate pair in
// UTF-16: cut anywhere, the piece up to the last whole character and the rest read as the whole
// does (a Windows with GBK alone reads the four bytes as it can, the same either way).
TEST(TextEncoding, APieceEndsAfterItsLastWholeCharacter) {
    const std::string utf8 = "面𠀀,2.5\r";
    const std::pair<TextEncoding, std::string> texts[] = {
        {TextEncoding::Utf8, utf8},
        {TextEncoding::Gb18030, "\xC3\xE6\x95\x32\x82\x36\x2C\x32\x2E\x35\x0D"},
        {TextEncoding::Utf16LE,
         std::string("\x62\x97\x40\xD8\x00\xDC\x2C\x00\x32\x00\x2E\x00\x35\x00\x0D\x00", 16)},
        {TextEncoding::Utf16BE,
         Swapped(std::string("\x62\x97\x40\xD8\x00\xDC\x2C\x00\x32\x00\x2E\x00\x35\x00\x0D\x00", 16))}};
    for (const auto& [encoding, bytes] : texts) {
        if (!CanConvert(encoding)) continue;
        for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
            SCOPED_TRACE(std::string(EncodingName(encoding)) + " cut at " + std::to_string(cut));
            const std::size_t end = WholeCharactersEnd(std::string_view(bytes).substr(0, cut), encoding);
            ASSERT_LE(end, cut);
            EXPECT_LT(cut - end, 4u);
            EXPECT_EQ(ToUtf8(bytes.substr(0, end), encoding) + ToUtf8(bytes.substr(end), encoding),
                      ToUtf8(bytes, encoding));
            if (encoding == TextEncoding::Utf8 && end < bytes.size()) {
                EXPECT_NE(static_cast<unsigned char>(bytes[end]) & 0xC0, 0x80);
            }
        }
    }
}

}  // namespace
