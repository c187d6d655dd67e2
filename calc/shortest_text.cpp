#include "shortest_text.h"

#include <charconv>
#include <string_view>

std::string ShortestText(double value, int significant) {
    if (value == 0) return "0";

    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1);
    std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));

    std::string text;
    if (scientific.front() == '-') {
        text = "-";
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    std::string digits(1, scientific[0]);
    if (e > 1) digits.append(scientific.substr(2, e - 2));
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const int length = static_cast<int>(digits.size());
    if (exponent >= significant || exponent < -5) {
        text += digits[0];
        if (length > 1) text.append(".").append(digits, 1);
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) text += '0';
        char exponentDigits[8];
        text.append(exponentDigits,
                    std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits, magnitude).ptr);
    } else if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        if (length <= integerDigits) {
            text.append(digits).append(static_cast<std::size_t>(integerDigits - length), '0');
        } else {
            text.append(digits, 0, static_cast<std::size_t>(integerDigits))
                .append(".")
                .append(digits, static_cast<std::size_t>(integerDigits));
        }
    } else {
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    }
    return text;
}

std::string GeneralDigits(double finite) { return ShortestText(finite, 15); }
