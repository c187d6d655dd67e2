#include "tables/table_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piece.h"

namespace {

// One table in three encodings, several megabytes long, its marks "面板𠀀N": a character of two
// bytes and one of four in GB18030, a surrogate pair in UTF-16, so that pieces of any size cut
// characters somewhere.
struct Encoded {
    TextEncoding encoding;
    std::string head, face, board, rare;  // "Mark,w,La,Lb,Gk\n", "面", "板", "𠀀" in the encoding
};

// Appended in place: the table is built six times over, under qemu too.
void AppendUtf16LE(std::string& out, std::string_view ascii) {
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
}

std::string AsUtf16LE(std::string_view ascii) {
    std::string out;
    AppendUtf16LE(out, ascii);
    return out;
}

constexpr int kDecodedRows = 70000;

std::string DecoderTableIn(const Encoded& e, bool utf16) {
    const std::string mark = e.face + e.board + e.rare;
    std::string bytes = e.head, line;
    bytes.reserve(e.head.size() + kDecodedRows * (mark.size() + (utf16 ? 56 : 28)));
    for (int row = 0; row < kDecodedRows; ++row) {
        line = std::to_string(row);
        line += ",2.5,1500,2400,0.4\n";
        bytes += mark;
        if (utf16)
            AppendUtf16LE(bytes, line);
        else
            bytes += line;
    }
    return bytes;
}

class Decoder : public testing::TestWithParam<std::size_t> {};

// Fed in pieces as a file delivers them, a character cut between two pieces is read whole, and
// every row comes out as the text has it.
TEST_P(Decoder, ReadsEveryRowWholeWhereverThePiecesCut) {
    const Encoded encodings[] = {
        {TextEncoding::Gb18030, "Mark,w,La,Lb,Gk\n", "\xC3\xE6", "\xB0\xE5", "\x95\x32\x82\x36"},
        {TextEncoding::Utf16LE, "\xFF\xFE" + AsUtf16LE("Mark,w,La,Lb,Gk\n"), "\x62\x97", "\x7F\x67",
         std::string("\x40\xD8\x00\xDC", 4)},
    };
    for (const Encoded& e : encodings) {
        if (!CanConvert(e.encoding)) GTEST_SKIP() << "no converter for " << EncodingName(e.encoding);
        SCOPED_TRACE(EncodingName(e.encoding));
        const std::string bytes = DecoderTableIn(e, e.encoding == TextEncoding::Utf16LE);
        ASSERT_GT(bytes.size(), 2'000'000u);
        // "面板𠀀" as this platform's converter reads the mark whole (a Windows with GBK alone reads
        // the four bytes as two unknown characters): cut anywhere, it must read the same.
        const std::string mark = ToUtf8(e.face + e.board + e.rare, e.encoding);
        if (e.encoding == TextEncoding::Utf16LE) {
            EXPECT_EQ(mark, "面板𠀀");
        }
        TableDecoder decoder;
        std::vector<TableRow> rows;
        for (std::size_t at = 0; at < bytes.size(); at += GetParam())
            decoder.Feed(std::string_view(bytes).substr(at, GetParam()), rows);
        decoder.Finish(rows);
        ASSERT_EQ(rows.size(), kDecodedRows + 1u);
        EXPECT_EQ(rows[0].cells, (Cells{"Mark", "w", "La", "Lb", "Gk"}));
        int wrong = 0;
        for (int row = 0; row < kDecodedRows; ++row) {
            const Cells& cells = rows[static_cast<std::size_t>(row) + 1].cells;
            const bool whole = cells.size() == 5 && cells[0] == mark + std::to_string(row) &&
                               cells[1] == "2.5" && cells[2] == "1500" && cells[3] == "2400" &&
                               cells[4] == "0.4";
            if (!whole && wrong++ < 3)
                ADD_FAILURE() << "row " << row << ": " << (cells.empty() ? "" : cells[0]);
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A whole piece, one byte more (an odd size cuts UTF-16's code units and GB18030's pairs), and small
// pieces that cut nearly every character.
INSTANTIATE_TEST_SUITE_P(Pieces, Decoder, testing::Values(kPieceBytes, kPieceBytes + 1, std::size_t{4093}));

}  // namespace
