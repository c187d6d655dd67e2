#include "number_cell.h"

#include <algorithm>
#include <optional>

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

std::string ShortestNumber(std::string number) {
    if (number.find('.') == std::string::npos) return number;
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
    return number;
}

bool IsErrorValue(std::string_view text) {
    for (const std::string_view error :
         {"#n/a", "#ref!", "#value!", "#name?", "#div/0!", "#num!", "#null!", "#spill!", "#calc!",
          "#getting_data", "#field!", "#blocked!", "#connect!", "#busy!", "#unknown!", "#n/a!"})
        if (Normalised(text, false) == error) return true;
    return false;
}

UnitMatch MatchUnit(std::string_view text, Unit unit) {
    const std::string name = Normalised(text, false);
    for (const KnownUnit& known : kUnits)
        if (name == known.text) return known.ours && known.unit == unit ? UnitMatch::Same : UnitMatch::Other;
    return UnitMatch::Unknown;
}

namespace {

// Most cells are plain digits with a point perhaps: read at once, without normalising them.
bool IsPlainNumber(std::string_view cell) {
    return !cell.empty() && cell.size() < 32 &&
           cell.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::count(cell.begin(), cell.end(), '.') <= 1 &&
           cell.find_first_of("0123456789") != std::string_view::npos;
}

// A number as written: its sign, its integer digits (commas among them), its decimals, and what
// follows them.
struct WrittenNumber {
    bool negative = false;
    std::string_view integer, fraction, rest;
};

WrittenNumber SplitNumber(std::string_view text) {
    WrittenNumber number;
    std::size_t at = 0;
    number.negative = text[at] == '-';
    if (text[at] == '+' || text[at] == '-') ++at;
    const std::size_t integerStart = at;
    while (at < text.size() && (IsDecimalDigit(text[at]) || text[at] == ',')) ++at;
    number.integer = text.substr(integerStart, at - integerStart);
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = ++at;
        while (at < text.size() && IsDecimalDigit(text[at])) ++at;
        number.fraction = text.substr(fractionStart, at - fractionStart);
    }
    number.rest = text.substr(at);
    while (!number.rest.empty() && number.rest.front() == ' ') number.rest.remove_prefix(1);
    return number;
}

// Thousands separators stand between groups of three after a first group of one to three digits
// that does not start with 0: "0,400" and "1,5" are decimal commas, or typing slips.
bool GroupedByThousands(std::string_view integer) {
    std::size_t groupStart = 0;
    for (std::size_t i = 0; i <= integer.size(); ++i) {
        if (i < integer.size() && integer[i] != ',') continue;
        const std::size_t length = i - groupStart;
        if (!(groupStart == 0 ? length >= 1 && length <= 3 && integer[0] != '0' : length == 3)) return false;
        groupStart = i + 1;
    }
    return true;
}

// "2024-01-05", "2024-01-05 12:00": a date as a workbook's cell gives it.
bool IsDate(std::string_view text) {
    const auto digits = [&text](std::size_t from, std::size_t count) {
        return text.size() >= from + count &&
               std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                           text.begin() + static_cast<std::ptrdiff_t>(from + count), IsDecimalDigit);
    };
    return digits(0, 4) && text.size() >= 10 && text[4] == '-' && digits(5, 2) && text[7] == '-' &&
           digits(8, 2) && (text.size() == 10 || text[10] == ' ');
}

// Why a unit after a number is not the column's, "" where it is; none where no unit is known by it.
std::optional<std::string> UnitProblem(std::string_view unitText, Unit unit) {
    if (unitText.empty()) return "";
    const UnitMatch match = MatchUnit(unitText, unit);
    if (match == UnitMatch::Unknown) return std::nullopt;
    if (match == UnitMatch::Same) return "";
    return unit == Unit::Coefficient ? "（系数没有单位）"
                                     : std::string("（单位应为 ") + UnitName(unit) + "）";
}

}  // namespace

NumberCell ReadNumberCell(std::string_view cell, Unit unit) {
    NumberCell read;
    if (IsPlainNumber(cell)) {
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
    const auto notANumber = [&read, cell](const std::string& why) {
        read.error = QuotedText(cell) + "不是数值" + why;
        return read;
    };
    const std::string_view rest =
        std::string_view(text).substr(first, text.find_last_not_of(' ') + 1 - first);
    // What a workbook gives for a formula it holds no value of, and for a date.
    if (rest.starts_with('='))
        return notANumber(
            "，是一个公式，文件中没有它算出的值（请在 Excel、WPS 或 LibreOffice 中重新计算后保存）");
    if (IsDate(rest)) return notANumber("，是日期");
    if (IsErrorValue(rest)) return notANumber("，是公式出错的结果");
    const WrittenNumber written = SplitNumber(rest);
    std::string digits(written.integer);
    std::erase(digits, ',');
    if (digits.empty() && written.fraction.empty()) return notANumber("");
    const bool grouped = written.integer.find(',') != std::string_view::npos;
    if (grouped && !GroupedByThousands(written.integer))
        return notANumber("（逗号只能作千位分隔，如 1,500；小数点应写作“.”）");
    const std::optional<std::string> unitProblem = UnitProblem(written.rest, unit);
    if (!unitProblem || !unitProblem->empty()) return notANumber(unitProblem.value_or(""));
    if (written.negative) {
        read.error = QuotedText(cell) + "是负数，应为正值";
        return read;
    }

    read.number = (digits.empty() ? "0" : digits) +
                  (written.fraction.empty() ? "" : "." + std::string(written.fraction));
    const bool fullWidth =
        cell.find("\xEF\xBC") != std::string_view::npos || cell.find("\xEF\xBD") != std::string_view::npos;
    if (grouped || fullWidth) read.hint = QuotedText(cell) + "按 " + ShortestNumber(read.number) + " 计算";
    return read;
}
