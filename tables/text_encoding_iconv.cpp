// ToUtf8 through iconv, the converter of the C library on Linux.

#include <errno.h>
#include <iconv.h>

#include "text_encoding.h"

std::string ToUtf8(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return std::string(bytes);
    const iconv_t converter = iconv_open("UTF-8", EncodingName(encoding));
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(bytes);
    const std::size_t unit = encoding == TextEncoding::Gb18030 ? 1 : 2;
    std::string utf8(bytes.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size(), written = 0;
    while (inLeft > 0) {
        char* out = utf8.data() + written;
        std::size_t outLeft = utf8.size() - written;
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        written = utf8.size() - outLeft;
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            utf8.resize(utf8.size() * 2);
        } else {  // a byte that is no character of the encoding, or a character cut short at the end
            if (utf8.size() - written < 3) utf8.resize(utf8.size() * 2);
            utf8.replace(written, 3, "\xEF\xBF\xBD");
            written += 3;
            const std::size_t skip = std::min(unit, inLeft);
            in += skip;
            inLeft -= skip;
        }
    }
    iconv_close(converter);
    utf8.resize(written);
    return utf8;
}

bool CanConvert(TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return true;
    const iconv_t converter = iconv_open("UTF-8", EncodingName(encoding));
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(converter);
    return true;
}
