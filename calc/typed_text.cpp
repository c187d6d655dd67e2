#include "typed_text.h"

#include <algorithm>

namespace {

constexpr std::string_view kBlanks[] = {"\u00A0", "\u3000", "\uFEFF", "\u200B"};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::size_t BlankAt(std::string_view text) {
    if (text.empty()) return 0;
    if (text.front() == ' ' || text.front() == '\t') return 1;
    // Only these lead bytes start a blank: a Chinese character, most of any text, is none at once.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead != 0xC2 && lead != 0xE2 && lead != 0xE3 && lead != 0xEF) return 0;
    for (const std::string_view blank : kBlanks)
        if (text.starts_with(blank)) return blank.size();
    return 0;
}

std::string Normalised(std::string_view text, bool keepBlanks, bool lowerCase) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80 && byte != ' ' && byte != '\t') {
            out += lowerCase ? Lower(static_cast<char>(byte)) : static_cast<char>(byte);
            ++i;
            continue;
        }
        if (byte == 0xEF && i + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[i + 1]),
                       third = static_cast<unsigned char>(text[i + 2]);
            const unsigned code = 0xF000u | (second & 0x3Fu) << 6 | (third & 0x3Fu);
            if (code >= 0xFF01 && code <= 0xFF5E) {
                const char ascii = static_cast<char>(code - 0xFF01 + 0x21);
                out += lowerCase ? Lower(ascii) : ascii;
                i += 3;
                continue;
            }
        }
        if (const std::size_t blank = BlankAt(text.substr(i))) {
            if (keepBlanks) out += ' ';
            i += blank;
            continue;
        }
        if (text.substr(i, 2) == "²") {
            out += '2';
            i += 2;
            continue;
        }
        out += static_cast<char>(byte);
        ++i;
    }
    return out;
}

bool IsBlankText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t blank = BlankAt(text.substr(i));
        if (!blank) return false;
        i += blank;
    }
    return true;
}

bool HoldsDigit(std::string_view text) {
    if (std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    // Full-width digits, U+FF10 to U+FF19: EF BC 90 to EF BC 99.
    for (std::size_t at = text.find("\xEF\xBC"); at != std::string_view::npos; at = text.find("\xEF\xBC", at + 1))
        if (at + 2 < text.size() && static_cast<unsigned char>(text[at + 2]) >= 0x90 &&
            static_cast<unsigned char>(text[at + 2]) <= 0x99)
            return true;
    return false;
}

std::string QuotedText(std::string_view text) {
    constexpr std::size_t kShown = 12;
    std::size_t characters = 0, end = 0;
    for (; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;  // inside a character
        if (characters++ == kShown) break;
    }
    std::string quoted = "“" + std::string(text.substr(0, end));
    if (end < text.size()) quoted += "…";
    return quoted + "”";
}
