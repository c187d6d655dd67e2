#include "schedule_columns.h"

#include <algorithm>
#include <vector>

#include "calc/number_text.h"
#include "calc/sealant_calculation.h"
#include "form/form_table.h"

namespace {

// A cell as it is compared: full-width letters, digits and signs (U+FF01 to U+FF5E) as their ASCII
// forms, ASCII letters in lower case, "²" as "2", and blanks kept only where `keepBlanks` asks.
std::string Normalised(std::string_view text, bool keepBlanks) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0xEF && i + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[i + 1]),
                       third = static_cast<unsigned char>(text[i + 2]);
            const unsigned code = 0xF000u | (second & 0x3Fu) << 6 | (third & 0x3Fu);
            if (code >= 0xFF01 && code <= 0xFF5E) {
                const char ascii = static_cast<char>(code - 0xFF01 + 0x21);
                out += ascii >= 'A' && ascii <= 'Z' ? static_cast<char>(ascii - 'A' + 'a') : ascii;
                i += 3;
                continue;
            }
        }
        if (text.substr(i, 3) == "\u3000" || byte == ' ' ||
            byte == '\t') {  // blanks, the ideographic one too
            if (keepBlanks) out += ' ';
            i += byte == ' ' || byte == '\t' ? 1 : 3;
            continue;
        }
        if (text.substr(i, 2) == "²") {
            out += '2';
            i += 2;
            continue;
        }
        out += byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : static_cast<char>(byte);
        ++i;
    }
    return out;
}

// A header as it is recognised: normalised, without blanks, units in brackets or after the name.
std::string HeaderName(std::string_view cell) {
    std::string name = Normalised(cell, false);
    const std::size_t unit = std::min(name.find('('), name.find('['));
    if (unit != std::string::npos) name.erase(unit);
    for (const std::string_view unit : {"kn/m2", "mm"})
        if (name.size() > unit.size() && name.ends_with(unit)) name.erase(name.size() - unit.size());
    return name;
}

// The names each field's column may have, normalised; the window's own captions among them.
const std::array<std::vector<std::string>, kScheduleFields>& FieldNames() {
    static const std::array<std::vector<std::string>, kScheduleFields> names = [] {
        std::array<std::vector<std::string>, kScheduleFields> all = {{
            {"风荷载设计值", "风荷载", "w", "windload", "wind"},
            {"玻璃短边", "短边", "la", "shortside"},
            {"玻璃长边", "长边", "lb", "longside"},
            {"自重", "gk", "selfweight"},
            {"面板高度", "panelheight", "height"},
            {"结构类型", "structuretype", "structuretypes", "types", "type"},
        }};
        for (std::size_t field = 0; field < 4; ++field)
            all[field].push_back(HeaderName(FieldCaption(static_cast<ScheduleField>(field))));
        return all;
    }();
    return names;
}

std::optional<ScheduleField> FieldNamed(std::string_view cell) {
    const std::string name = HeaderName(cell);
    for (std::size_t field = 0; field < kScheduleFields; ++field)
        for (const std::string& known : FieldNames()[field])
            if (name == known) return static_cast<ScheduleField>(field);
    return std::nullopt;
}

bool IsNumber(std::string_view cell) {
    try {
        StrictNumber(WithoutBlanks(cell));
        return true;
    } catch (const ArithmeticFault&) {
        return false;
    }
}

std::string TypeCaption(std::size_t type) {
    return FindControl(IndexedName("Check1", static_cast<int>(type)))->caption;
}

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

// The types that share a drift limit with another.
bool SharesItsDriftLimit(std::size_t type) {
    return std::count(DriftLimitTable.begin(), DriftLimitTable.end(), DriftLimitTable[type]) > 1;
}

}  // namespace

std::string FieldCaption(ScheduleField field) {
    switch (field) {
    case ScheduleField::WindLoad: return FindControl("Label1")->caption;
    case ScheduleField::ShortSide: return FindControl("Label3")->caption;
    case ScheduleField::LongSide: return FindControl("Label4")->caption;
    case ScheduleField::SelfWeight: return FindControl("Label12")->caption;
    case ScheduleField::PanelHeight: return "面板高度";
    case ScheduleField::StructureTypes: return "结构类型";
    }
    return "";
}

ScheduleColumns FindColumns(const Record& firstRow) {
    ScheduleColumns columns;
    columns.of.fill(kNoColumn);
    bool named = false, numbers = false;
    for (const std::string& cell : firstRow) {
        named = named || FieldNamed(cell).has_value();
        numbers = numbers || IsNumber(cell);
    }
    if (!named || numbers) {
        for (int field = 0; field < 4; ++field) columns.of[static_cast<std::size_t>(field)] = field;
        return columns;
    }
    columns.header = true;
    for (std::size_t column = 0; column < firstRow.size(); ++column) {
        const std::optional<ScheduleField> field = FieldNamed(firstRow[column]);
        if (!field) continue;
        int& at = columns.of[static_cast<std::size_t>(*field)];
        if (at != kNoColumn && columns.error.empty())
            columns.error = "表头中“" + FieldCaption(*field) + "”有两列：第 " + IntegerText(at + 1) + " 列“" +
                            firstRow[static_cast<std::size_t>(at)] + "”和第 " +
                            IntegerText(static_cast<int>(column) + 1) + " 列“" + firstRow[column] + "”";
        if (at == kNoColumn) at = static_cast<int>(column);
    }
    for (std::size_t field = 0; field < 4 && columns.error.empty(); ++field)
        if (columns.of[field] == kNoColumn)
            columns.error = "表头中没有“" + FieldCaption(static_cast<ScheduleField>(field)) + "”列";
    return columns;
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
            read.error = "“" + token + "”不是结构类型，应为 1/550、1/800、1/1000、1/300 或结构类型的名称";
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
