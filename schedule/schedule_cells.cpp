#include "schedule_cells.h"

#include <algorithm>
#include <vector>

#include "calc/sealant_calculation.h"
#include "form/form_table.h"
#include "form/input_hint.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The units a schedule's columns may be written in, normalised: what each measures, and whether it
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

std::string TypeCaption(std::size_t type) { return StructureTypeCaption(static_cast<int>(type)); }

std::string DriftLimit(std::size_t type) { return "1/" + ConstantText(DriftLimitTable[type]); }

const std::array<std::string, 5>& DriftLimits() {
    static const std::array<std::string, 5> limits = {DriftLimit(0), DriftLimit(1), DriftLimit(2),
                                                      DriftLimit(3), DriftLimit(4)};
    return limits;
}

// The types by their whole captions, then by their names without the drift limits, longest first,
// as a cell is compared: a caption may hold a separator ("多、高层钢结构(1/300)").
const std::vector<std::pair<std::string, std::size_t>>& WholeTypeNames() {
    static const std::vector<std::pair<std::string, std::size_t>> names = [] {
        std::vector<std::pair<std::string, std::size_t>> all;
        for (std::size_t type = 0; type < 5; ++type) {
            const std::string caption = Normalised(TypeCaption(type), true);
            all.push_back({caption, type});
            all.push_back({caption.substr(0, caption.rfind('(')), type});
        }
        std::stable_sort(all.begin(), all.end(),
                         [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return all;
    }();
    return names;
}

// "1/550、1/800、1/1000、1/300": each drift limit once.
std::string DriftLimitList() {
    std::string list;
    for (std::size_t type = 0; type < 5; ++type)
        if (std::find(DriftLimits().begin(), DriftLimits().begin() + static_cast<std::ptrdiff_t>(type),
                      DriftLimits()[type]) == DriftLimits().begin() + static_cast<std::ptrdiff_t>(type))
            list += (list.empty() ? "" : "、") + DriftLimits()[type];
    return list;
}

// The types that share a drift limit with another.
bool SharesItsDriftLimit(std::size_t type) {
    return std::count(DriftLimitTable.begin(), DriftLimitTable.end(), DriftLimitTable[type]) > 1;
}

}  // namespace

const char* UnitName(Unit unit) {
    switch (unit) {
    case Unit::Load: return "kN/m²";
    case Unit::Length: return "mm";
    case Unit::Height: return "m";
    }
    return "";
}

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
    while (at < rest.size() && (IsDigit(rest[at]) || rest[at] == ',')) ++at;
    const std::string_view integer = rest.substr(integerStart, at - integerStart);
    std::string_view fraction;
    const bool point = at < rest.size() && rest[at] == '.';
    if (point) {
        const std::size_t fractionStart = ++at;
        while (at < rest.size() && IsDigit(rest[at])) ++at;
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
        if (match == UnitMatch::Other) return notANumber(std::string("（单位应为 ") + UnitName(unit) + "）");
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

PanelHeightCell ReadPanelHeight(std::string_view cell) {
    const std::string value = Normalised(cell, false);
    if (value.empty()) return {};
    for (const std::string_view la : {"la", "短边", "玻璃短边", "玻璃短边la", "面板高度为la"})
        if (value == la) return {true, ""};
    for (const std::string_view lb : {"lb", "长边", "玻璃长边", "玻璃长边lb", "面板高度为lb"})
        if (value == lb) return {false, ""};
    return {std::nullopt, "“" + std::string(cell) + "”不是面板高度，应为 La 或 Lb"};
}

StructureTypesCell ReadStructureTypes(std::string_view cell) {
    std::string rest = Normalised(cell, true);
    if (rest.find_first_not_of(' ') == std::string::npos) return {};
    std::array<int, 5> Check1{};
    StructureTypesCell read;
    // Most cells name one type by its drift limit.
    for (std::size_t type = 0; type < 5; ++type)
        if (rest == DriftLimits()[type] && !SharesItsDriftLimit(type)) {
            Check1[type] = 1;
            read.Check1 = Check1;
            return read;
        }

    for (const auto& [whole, type] : WholeTypeNames())
        for (std::size_t at = rest.find(whole); at != std::string::npos; at = rest.find(whole)) {
            Check1[type] = 1;
            rest.replace(at, whole.size(), " ");
        }

    for (const std::string_view separator : {"、", ",", ";"})
        for (std::size_t at = rest.find(separator); at != std::string::npos; at = rest.find(separator))
            rest.replace(at, separator.size(), " ");
    std::size_t start = 0;
    while ((start = rest.find_first_not_of(' ', start)) != std::string::npos) {
        const std::size_t end = std::min(rest.find(' ', start), rest.size());
        const std::string token = rest.substr(start, end - start);
        start = end;
        if (token == "无" || token == "none" || token == "-") continue;
        std::optional<std::size_t> found;
        for (std::size_t type = 0; type < 5 && !found; ++type)
            if (token == DriftLimits()[type]) found = type;
        if (!found) {
            read.error = "“" + token + "”不是结构类型，应为 " + DriftLimitList() + " 或结构类型的名称";
            return read;
        }
        Check1[*found] = 1;
        if (SharesItsDriftLimit(*found) && read.hint.empty()) {
            std::string others;
            for (std::size_t type = *found + 1; type < 5; ++type)
                if (DriftLimitTable[type] == DriftLimitTable[*found])
                    others += (others.empty() ? "" : "、") + TypeCaption(type);
            read.hint = "“" + token + "”按" + TypeCaption(*found) + "计算；" + others + "请写出名称";
        }
    }
    read.Check1 = Check1;
    return read;
}

std::string StructureTypesText(const std::array<int, 5>& Check1) {
    std::string text;
    for (std::size_t type = 0; type < 5; ++type)
        if (Check1[type] == 1)
            text += (text.empty() ? "" : "、") +
                    (SharesItsDriftLimit(type) ? TypeCaption(type) : DriftLimit(type));
    return text.empty() ? "无" : text;
}
