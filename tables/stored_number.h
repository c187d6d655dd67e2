#pragma once

// Whether a workbook's stored value is a number, as its writer stores one: "1500", "0.1234567",
// "1.2345678901234568E+16". Read whole or not at all, and never "inf" or "nan".

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

inline std::optional<double> StoredNumber(std::string_view value) {
    if (value.empty()) return std::nullopt;
    double number = 0;
    const char* first = value.data() + (value.front() == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, value.data() + value.size(), number);
    const bool word = value.find_first_of("iInN") != std::string_view::npos;  // inf, nan
    if (error != std::errc() || end != value.data() + value.size() || word || !std::isfinite(number))
        return std::nullopt;
    return number;
}

inline bool IsStoredNumber(std::string_view value) { return StoredNumber(value).has_value(); }
