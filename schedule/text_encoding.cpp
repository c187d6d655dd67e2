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

// A line feed is its own byte in UTF-8 and GB18030 (whose other bytes of a character are never
// 0x0A), and the unit 0x000A in UTF-16.
std::size_t WholeLinesEnd(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8 || encoding == TextEncoding::Gb18030) {
        const std::size_t at = bytes.rfind('\n');
        return at == std::string_view::npos ? 0 : at + 1;
    }
    const bool little = encoding == TextEncoding::Utf16LE;
    for (std::size_t at = bytes.size() & ~std::size_t{1}; at >= 2; at -= 2) {
        const char low = bytes[at - (little ? 2 : 1)], high = bytes[at - (little ? 1 : 2)];
        if (low == '\n' && high == '\0') return at;
    }
    return 0;
}
