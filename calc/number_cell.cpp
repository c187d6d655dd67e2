#include "number_cell.h"

#include <algorithm>

#include "typed_text.h"

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The units an input may be written in, normalised: what each measures, and whether it
// is the program's own unit of that (kN/m², mm, m) or one a column could be given in by mistake.
struct KnownUnit {
    const char* text;
    Unit unit;
    bool ours;
};
constexpr KnownUnit kUnits[] = {
    {"kn/m2", Unit::Load, true},   {"kn/㎡", Unit::Load, true},   {"kn/m^2", Unit::Load, true},
    {"kpa", Unit::Load, true},     {"千帕", Unit::Load, true},    {"mm", Unit::Length, true},
    {"毫米", Unit::Length, true},  {"pa", Unit::Load, false},     {"n/m2", Unit::Load, false},
    {"mpa", Unit::Load, false},    {"n/mm2", Unit::Load, false},  {"kn/mm2", Unit::Load, false},
    {"kg/m2", Unit::Load, false},  {"kgf/m2", Unit::Load, false}, {"kn/m3", Unit::Load, false},
    {"kn/m", Unit::Load, false},   {"kn", Unit::Load, false},     {"n", Unit::Load, false},
    {"kg", Unit::Load, false},     {"t", Unit::Load, false},      {"m", Unit::Height, true},
    {"cm", Unit::Length, false},   {"dm", Unit::Length, false},   {"米", Unit::Height, true},
    {"厘米", Unit::Length, false},
};

}  // namespace

UnitMatch MatchUnit(std::string_view text, Unit unit) {
    const std::string name = Normalised(text, false);
    for (const KnownUnit& known : kUnits)
        if (name == known.text) return known.ours && known.unit == unit ? UnitMatch::Same : UnitMatch::Other;
    return UnitMatch::Unknown;
}

NumberCell ReadNumberCell(std::string_view cell, Unit unit) {
    NumberCell read;
    // Most cells are plain digits with a point perhaps: read at once.
    if (!cell.empty() && cell.size() < 32 &&
        cell.find_first_not_of("0123456789.") == std::string_view::npos &&
        std::count(cell.begin(), cell.end(), '.') <= 1 &&
        cell.find_first_of("0123456789") != std::string_view::npos) {
        read.number = cell.front() == '.' ? "0" + std::string(cell) : std::string(cell);
        if (read.number.back() == '.') read.number.pop_back();
        return read;
    }
    const std::string text = Normalised(cell, true);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        read.blank = true;
        read.error = "空白";
        return read;
    }
    const std::string_view rest =
        std::string_view(text).substr(first, text.find_last_not_of(' ') + 1 - first);
    const auto notANumber = [&read, cell](const std::string& why) {
        read.error = QuotedText(cell) + "不是数值" + why;
        return read;
    };

    std::size_t at = 0;
    const bool negative = rest[at] == '-';
    if (rest[at] == '+' || rest[at] == '-') ++at;
    const std::size_t integerStart = at;
    while (at < rest.size() && (IsDecimalDigit(rest[at]) || rest[at] == ',')) ++at;
    const std::string_view integer = rest.substr(integerStart, at - integerStart);
    std::string_view fraction;
    const bool point = at < rest.size() && rest[at] == '.';
    if (point) {
        const std::size_t fractionStart = ++at;
        while (at < rest.size() && IsDecimalDigit(rest[at])) ++at;
        fraction = rest.substr(fractionStart, at - fractionStart);
    }
    std::string digits;
    for (const char c : integer)
        if (c != ',') digits += c;
    if (digits.empty() && fraction.empty()) return notANumber("");

    // Thousands separators stand between groups of three after a first group of one to three
    // digits that does not start with 0: "0,400" and "1,5" are decimal commas, or typing slips.
    const bool grouped = integer.find(',') != std::string_view::npos;
    if (grouped) {
        std::size_t groupStart = 0;
        for (std::size_t i = 0; i <= integer.size(); ++i) {
            if (i < integer.size() && integer[i] != ',') continue;
            const std::size_t length = i - groupStart;
            const bool valid =
                groupStart == 0 ? length >= 1 && length <= 3 && integer[0] != '0' : length == 3;
            if (!valid) return notANumber("（逗号只能作千位分隔，如 1,500；小数点应写作“.”）");
            groupStart = i + 1;
        }
    }

    std::string_view unitText = rest.substr(at);
    while (!unitText.empty() && unitText.front() == ' ') unitText.remove_prefix(1);
    if (!unitText.empty()) {
        const UnitMatch match = MatchUnit(unitText, unit);
        if (match == UnitMatch::Unknown) return notANumber("");
        if (match == UnitMatch::Other)
            return notANumber(unit == Unit::Coefficient ? "（系数没有单位）"
                                                        : std::string("（单位应为 ") + UnitName(unit) + "）");
    }
    if (negative) {
        read.error = QuotedText(cell) + "是负数，应为正值";
        return read;
    }

    read.number = (digits.empty() ? "0" : digits) + (fraction.empty() ? "" : "." + std::string(fraction));
    const bool fullWidth =
        cell.find("\xEF\xBC") != std::string_view::npos || cell.find("\xEF\xBD") != std::string_view::npos;
    if (grouped || fullWidth) read.hint = QuotedText(cell) + "按 " + read.number + " 计算";
    return read;
}
