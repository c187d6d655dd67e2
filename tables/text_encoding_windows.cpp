// ToUtf8 through the Windows API: UTF-16 is its own text, GB18030 its code page 54936.

#include <windows.h>

#include <string>

#include "text_encoding.h"
#include "wide_text_windows.h"

namespace {

// GB18030, and GBK, its two-byte part, where a Windows lacks GB18030 (Wine, say): the CSV that
// Excel saves on Chinese Windows is GBK.
constexpr UINT kGb18030CodePage = 54936;
constexpr UINT kGbkCodePage = 936;

}  // namespace

std::string ToUtf8(std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8: return std::string(bytes);
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        std::wstring wide(bytes.size() / 2, L'\0');
        const bool little = encoding == TextEncoding::Utf16LE;
        for (std::size_t i = 0; i < wide.size(); ++i) {
            const auto first = static_cast<unsigned char>(bytes[2 * i]),
                       second = static_cast<unsigned char>(bytes[2 * i + 1]);
            wide[i] = static_cast<wchar_t>(little ? first | second << 8 : first << 8 | second);
        }
        if (bytes.size() % 2) wide += L'\xFFFD';  // a unit cut short at the end
        return Utf8(wide);
    }
    case TextEncoding::Gb18030: {
        if (bytes.empty()) return {};
        const int size = static_cast<int>(bytes.size());
        for (const UINT codePage : {kGb18030CodePage, kGbkCodePage}) {
            const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
            if (length == 0) continue;
            std::wstring wide(static_cast<std::size_t>(length), L'\0');
            MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
            return Utf8(wide);
        }
        return std::string(bytes);
    }
    }
    return std::string(bytes);
}

bool CanConvert(TextEncoding encoding) {
    return encoding != TextEncoding::Gb18030 || IsValidCodePage(kGb18030CodePage) ||
           IsValidCodePage(kGbkCodePage);
}
