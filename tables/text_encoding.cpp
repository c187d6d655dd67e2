#include "text_encoding.h"

namespace {

// The length of the UTF-8 sequence starting at `at`, 0 when it is not valid UTF-8, or the bytes
// left when the text ends inside it.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i == text.size()) return i;
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

const char* EncodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf16LE: return "UTF-16LE";
    case TextEncoding::Utf16BE: return "UTF-16BE";
    case TextEncoding::Gb18030: return "GB18030";
    }
    return "UTF-8";
}

TextEncoding DetectEncoding(std::string_view head) {
    if (head.starts_with("\xEF\xBB\xBF")) return TextEncoding::Utf8;
    if (head.starts_with("\xFF\xFE")) return TextEncoding::Utf16LE;
    if (head.starts_with("\xFE\xFF")) return TextEncoding::Utf16BE;
    // Without a mark, UTF-16 shows in the zero byte that every ASCII character carries (and no
    // other of these encodings has), after it in UTF-16LE.
    std::size_t zeroEven = 0, zeroOdd = 0;
    for (std::size_t i = 0; i < head.size(); ++i)
        if (head[i] == '\0') ++(i % 2 ? zeroOdd : zeroEven);
    if (zeroOdd + zeroEven > 0) return zeroOdd >= zeroEven ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
    for (std::size_t i = 0; i < head.size();) {
        const std::size_t length = Utf8SequenceLength(head, i);
        if (length == 0) return TextEncoding::Gb18030;
        i += length;
    }
    return TextEncoding::Utf8;
}

std::size_t ByteOrderMarkLength(std::string_view head, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8: return head.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    case TextEncoding::Utf16LE: return head.starts_with("\xFF\xFE") ? 2 : 0;
    case TextEncoding::Utf16BE: return head.starts_with("\xFE\xFF") ? 2 : 0;
    case TextEncoding::Gb18030: return 0;
    }
    return 0;
}

std::size_t WholeCharactersEnd(std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8: {
        // Back from the end over at most three continuation bytes to the sequence they belong to.
        std::size_t lead = bytes.size();
        while (lead > 0 && bytes.size() - lead < 3 &&
               (static_cast<unsigned char>(bytes[lead - 1]) & 0xC0) == 0x80)
            --lead;
        if (lead == 0) return bytes.size();
        const auto first = static_cast<unsigned char>(bytes[--lead]);
        const std::size_t length = first >= 0xC2 && first <= 0xDF   ? 2
                                   : first >= 0xE0 && first <= 0xEF ? 3
                                   : first >= 0xF0 && first <= 0xF4 ? 4
                                                                    : 1;
        return lead + length > bytes.size() ? lead : bytes.size();
    }
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        std::size_t end = bytes.size() & ~std::size_t{1};
        if (end >= 2) {  // a high surrogate waits for the low one after it
            const auto high =
                static_cast<unsigned char>(bytes[end - (encoding == TextEncoding::Utf16LE ? 1 : 2)]);
            if (high >= 0xD8 && high <= 0xDB) end -= 2;
        }
        return end;
    }
    case TextEncoding::Gb18030: {
        // From a character onwards: one byte below 0x80, else four when the second is a digit, else two.
        std::size_t at = 0;
        while (at < bytes.size()) {
            const auto lead = static_cast<unsigned char>(bytes[at]);
            std::size_t length = 1;
            if (lead >= 0x81 && lead <= 0xFE) {
                if (at + 1 == bytes.size()) break;
                const auto second = static_cast<unsigned char>(bytes[at + 1]);
                length = second >= 0x30 && second <= 0x39 ? 4 : 2;
            }
            if (at + length > bytes.size()) break;
            at += length;
        }
        return at;
    }
    }
    return bytes.size();
}
