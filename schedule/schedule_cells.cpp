#include "schedule_cells.h"

#include <algorithm>
#include <vector>

#include "calc/sealant_calculation.h"
#include "form/form_table.h"
#include "form/input_hint.h"

namespace {

std::string TypeCaption(std::size_t type) { return StructureTypeCaption(static_cast<int>(type)); }

std::string DriftLimit(std::size_t type) { return DriftLimitOf(static_cast<int>(type)); }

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

std::string DriftLimitOf(int type) {
    return "1/" + ConstantText(DriftLimitTable[static_cast<std::size_t>(type)]);
}

PanelHeightCell ReadPanelHeight(std::string_view cell) {
    // Most cells are written as the program writes them.
    if (cell == "La" || cell == "Lb") return {cell == "La", ""};
    const std::string value = Normalised(cell, false);
    if (value.empty()) return {};
    // The names of each side, the options' own captions among them.
    static const std::array<std::vector<std::string>, 2> kSides = {
        std::vector<std::string>{"la", "短边", "玻璃短边", "玻璃短边la",
                                 Normalised(FindControl("Option1")->caption, false)},
        std::vector<std::string>{"lb", "长边", "玻璃长边", "玻璃长边lb",
                                 Normalised(FindControl("Option2")->caption, false)}};
    for (std::size_t side = 0; side < kSides.size(); ++side)
        for (const std::string& name : kSides[side])
            if (value == name) return {side == 0, ""};
    return {std::nullopt, "“" + std::string(cell) + "”不是面板高度，应为 La 或 Lb"};
}

StructureTypesCell ReadStructureTypes(std::string_view cell) {
    // Most cells name one type by its drift limit, as the program writes it.
    for (std::size_t type = 0; type < 5; ++type)
        if (cell == DriftLimits()[type] && !SharesItsDriftLimit(type)) {
            StructureTypesCell read;
            read.Check1 = std::array<int, 5>{};
            (*read.Check1)[type] = 1;
            return read;
        }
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
