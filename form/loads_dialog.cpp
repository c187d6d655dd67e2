#include "loads_dialog.h"

#include <iterator>

#include "calc/number_text.h"
#include "calc/typed_text.h"
#include "commands.h"

namespace {

using enum ControlKind;

// clang-format off
const Control kControls[] = {
    // name        kind      parent    caption                  left   top  width height
    {"Frame1",    Frame,    "",       "建筑参数",                 120,   120,  3480, 3720},
    {"Label1",    Label,    "Frame1", "基本风压 w0",              120,   390,  1200,  255},
    {"Text1",     TextBox,  "Frame1", "",                        1320,   360,  1200,  300},
    {"Label2",    Label,    "Frame1", "kN/m²",                   2580,   390,   660,  255},
    {"Label3",    Label,    "Frame1", "计算高度 z",               120,   810,  1200,  255},
    {"Text2",     TextBox,  "Frame1", "",                        1320,   780,  1200,  300},
    {"Label4",    Label,    "Frame1", "m",                       2580,   810,   660,  255},
    {"Label5",    Label,    "Frame1", "地面粗糙度",               120,  1230,  1200,  255},
    {"Combo1",    ComboBox, "Frame1", "",                        1320,  1200,  1200,  330},
    {"Label6",    Label,    "Frame1", "分区",                     120,  1650,  1200,  255},
    {"Combo2",    ComboBox, "Frame1", "",                        1320,  1620,  1200,  330},
    {"Label7",    Label,    "Frame1", "抗震设防烈度",             120,  2070,  1200,  255},
    {"Combo3",    ComboBox, "Frame1", "",                        1320,  2040,  1200,  330},
    {"Label8",    Label,    "Frame1", "玻璃配置",                 120,  2490,  1200,  255},
    {"Text3",     TextBox,  "Frame1", "",                        1320,  2460,  2040,  300},
    {"Label9",    Label,    "Frame1", "分项系数",                 120,  2910,  1200,  255},
    {"Combo4",    ComboBox, "Frame1", "",                         120,  3240,  3240,  330},
    {"Frame2",    Frame,    "",       "荷载",                    3720,   120,  3360, 3720},
    {"Label10",   Label,    "Frame2", "高度变化系数 μz",          120,   390,  1740,  255},
    {"Label11",   Result,   "Frame2", "",                        1920,   390,   780,  255},
    {"Label12",   Label,    "Frame2", "阵风系数 βgz",             120,   810,  1740,  255},
    {"Label13",   Result,   "Frame2", "",                        1920,   810,   780,  255},
    {"Label14",   Label,    "Frame2", "局部体型系数 μsl",         120,  1230,  1740,  255},
    {"Label15",   Result,   "Frame2", "",                        1920,  1230,   780,  255},
    {"Label16",   Label,    "Frame2", "风荷载标准值 wk",          120,  1650,  1740,  255},
    {"Label17",   Result,   "Frame2", "",                        1920,  1650,   780,  255},
    {"Label18",   Label,    "Frame2", "kN/m²",                   2760,  1650,   540,  255},
    {"Label19",   Label,    "Frame2", "地震作用标准值 qEk",       120,  2070,  1740,  255},
    {"Label20",   Result,   "Frame2", "",                        1920,  2070,   780,  255},
    {"Label21",   Label,    "Frame2", "kN/m²",                   2760,  2070,   540,  255},
    {"Label22",   Label,    "Frame2", "自重 Gk",                  120,  2490,  1740,  255},
    {"Label23",   Result,   "Frame2", "",                        1920,  2490,   780,  255},
    {"Label24",   Label,    "Frame2", "kN/m²",                   2760,  2490,   540,  255},
    {"Label29",   Label,    "Frame2", "自重设计值 qG",            120,  2910,  1740,  255},
    {"Label30",   Result,   "Frame2", "",                        1920,  2910,   780,  255},
    {"Label31",   Label,    "Frame2", "kN/m²",                   2760,  2910,   540,  255},
    {"Label25",   Label,    "Frame2", "设计值 w",                 120,  3330,  1740,  255},
    {"Label26",   Result,   "Frame2", "",                        1920,  3330,   780,  255},
    {"Label27",   Label,    "Frame2", "kN/m²",                   2760,  3330,   540,  255},
    {"Label28",   Label,    "",       "",                         120,  3960,  6960,  720},
    {"Command1",  Button,   "",       "确定",                    4560,  4800,  1200,  375},
    {"Command2",  Button,   "",       "取消",                    5880,  4800,  1200,  375},
};
// clang-format on

const char* const kFocusOrder[] = {"Text1", "Text2",  "Combo1",   "Combo2",  "Combo3",
                                   "Text3", "Combo4", "Command1", "Command2"};

// Each result with the load it shows.
const std::pair<const char*, LoadResult> kResults[] = {
    {"Label11", LoadResult::Muz}, {"Label13", LoadResult::BetaGz}, {"Label15", LoadResult::Musl},
    {"Label17", LoadResult::Wk},  {"Label20", LoadResult::QEk},    {"Label23", LoadResult::Gk},
    {"Label30", LoadResult::QG},  {"Label26", LoadResult::W},
};

std::vector<std::string> Names(const auto& table) {
    std::vector<std::string> names;
    for (const auto& each : table) names.push_back(each.name);
    return names;
}

const std::vector<ComboList>& Combos() {
    static const std::vector<ComboList> combos = {
        {"Combo1", Names(Terrains()), false},
        {"Combo2", {"大面", "角部"}, true},
        {"Combo3", Names(Intensities()), false},
        {"Combo4", Names(PartialFactors()), true},
    };
    return combos;
}

}  // namespace

std::string Form2Title() {
    std::string title = CommandOf(CommandId::DeriveLoads).caption;
    if (title.ends_with("…")) title.resize(title.size() - std::string_view("…").size());
    return title;
}

std::span<const Control> Form2Controls() { return kControls; }

const Control* FindForm2Control(std::string_view name) { return FindControlIn(kControls, name); }

TwipsRect Form2Twips(const Control& control) { return ClientTwipsIn(kControls, control); }

std::span<const char* const> Form2FocusOrder() { return kFocusOrder; }

const ComboList* ComboListOf(std::string_view control) {
    for (const ComboList& combo : Combos())
        if (control == combo.control) return &combo;
    return nullptr;
}

// Terrain B, the general zone, intensity 7 and the factors that prevail: the common case, each in
// sight before "确定"; the pressure, the height and the glass are the panel's own, to be typed.
std::string Form2InitialText(const Control& control) {
    if (control.name == std::string_view("Combo1")) return "B";
    if (control.name == std::string_view("Combo2")) return "大面";
    if (control.name == std::string_view("Combo3")) return "7";
    if (control.name == std::string_view("Combo4")) return PartialFactors()[0].name;
    return control.kind == TextBox ? "" : control.caption;
}

std::optional<DerivedLoads> UpdateLoadsDialog(LoadsDialogForm& dialog, const std::string& windowGk) {
    DerivedLoads derived;
    LoadsSheet& sheet = derived.sheet;
    sheet.w0 = dialog.Text("Text1");
    sheet.z = dialog.Text("Text2");
    sheet.terrain = dialog.Text("Combo1");
    sheet.zone = dialog.Text("Combo2");
    sheet.intensity = dialog.Text("Combo3");
    sheet.glass = dialog.Text("Text3");
    sheet.factors = dialog.Text("Combo4");
    const bool glass = !IsBlankText(sheet.glass);
    sheet.Gk = glass ? "" : windowGk;
    const LoadsOutcome outcome = CalculateLoads(sheet, true, glass);
    derived.working = outcome.working;

    std::vector<std::string> notes = outcome.problems;
    if (outcome.problems.empty()) {
        const bool earthquake = outcome.working.intensity && outcome.working.intensity->alphaMax > 0;
        if (!glass && earthquake)
            notes.push_back("未填玻璃配置：地震作用取窗口中的自重 " + windowGk +
                            " kN/m² 为 Gk（它若是设计值 qG，则偏于安全），确定后自重不变");
        else if (!glass)
            notes.push_back("未填玻璃配置：确定后自重不变");
        if (outcome.working.betaFromFloor) notes.push_back("βgz 取下限 1 + 0.7/√μz");
        if (outcome.working.w0Raised) notes.push_back("w0 小于 0.30 kN/m²，按 0.30 计");
        if (outcome.working.zUsed != outcome.working.z)
            notes.push_back("z 按 " + GeneralText(outcome.working.zUsed) + " m 计");
        if (outcome.working.wkRaised) notes.push_back("wk 小于 1.0 kN/m²，取 1.0");
    }
    std::string note;
    for (const std::string& each : notes) note += (note.empty() ? "" : "；") + each;
    dialog.SetText("Label28", note);
    // Gk and qG show only where the glass gave them, so the window's own self weight never looks
    // derived.
    for (const auto& [control, result] : kResults) {
        const bool weight = result == LoadResult::Gk || result == LoadResult::QG;
        const bool shown = weight ? outcome.working.weight : outcome.problems.empty();
        dialog.SetText(control, shown ? LoadShown(sheet, result) : "");
    }
    dialog.SetEnabled("Command1", outcome.problems.empty());
    if (!outcome.problems.empty()) return std::nullopt;
    return derived;
}

void ApplyLoads(SealantForm& window, const DerivedLoads& loads) {
    if (loads.working.wind) window.SetText("Text1", loads.sheet.w);
    if (loads.working.weight) window.SetText("Text4", loads.sheet.qG);
}
