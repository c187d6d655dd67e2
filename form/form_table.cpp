#include "form_table.h"

#include <algorithm>
#include <iterator>

#include "calc/sealant_calculation.h"
#include "form/release.h"
#include "sheet_fields.h"

namespace {

using enum ControlKind;
using enum Face;

// Text boxes, options and check boxes take their initial texts and states from a new SealantSheet;
// results start empty.
// clang-format off
const Control kControls[] = {
    // name         kind      parent    caption                                 left   top  width height
    {"Frame1",     Frame,    "",       "基本信息",                                   360,   240,  3135, 2175},
    {"Label1",     Label,    "Frame1", "风荷载设计值",                               120,   360,  1215,  255},
    {"Text1",      TextBox,  "Frame1", "",                                          1440,   360,   735,  270},
    {"Label2",     Label,    "Frame1", "KN/m2",                                     2400,   360,   615,  255},
    {"Label3",     Label,    "Frame1", "玻璃短边La",                                 120,   840,  1095,  375},
    {"Text2",      TextBox,  "Frame1", "",                                          1440,   840,   735,  270},
    {"Label5",     Label,    "Frame1", "mm",                                        2400,   840,   495,  255},
    {"Label4",     Label,    "Frame1", "玻璃长边Lb",                                 120,  1320,  1095,  375},
    {"Text3",      TextBox,  "Frame1", "",                                          1440,  1320,   735,  270},
    {"Label6",     Label,    "Frame1", "mm",                                        2400,  1320,   375,  255},
    {"Label12",    Label,    "Frame1", "自重qG",                                     120,  1800,   975,  255},
    {"Text4",      TextBox,  "Frame1", "",                                          1440,  1800,   735,  270},
    {"Label13",    Label,    "Frame1", "KN/m2",                                     2400,  1800,   495,  255},
    {"Frame2",     Frame,    "",       "相关说明",                                  3840,   360,  2775, 1815},
    {"Label21",    Label,    "Frame2", "本程序根据《玻璃幕墙工程技术规范》(JGJ102-2003)编制。",   120,   360,  2535,  615},
    {"Label22",    Label,    "Frame2", "程序设计：Morvantis",                        120,   960,  2535,  255},
    // What is true of this program, not a contact: its version, and where its commands are.
    {"Label40",    Label,    "Frame2", kProgramTitle,                               120,  1200,  2175,  255},
    {"Label41",    Label,    "Frame2", "菜单：窗口空白处单击右键",                   120,  1440,  2535,  255},
    {"Command1",   Button,   "",       "计算",                                      3840,  2400,  1215,  375},
    {"Label15",    Label,    "",       "结构胶宽度:",                                360,  2760,  1335,  255, SongBold},
    {"Label7",     Label,    "",       "1.在风荷载与地震作用下,结构胶宽度Cs：",      360,  3240,  3375,  375},
    {"Label8",     Result,   "",       "",                                          3840,  3240,  1095,  255},
    {"Label9",     Label,    "",       "mm",                                        5040,  3240,   375,  255},
    {"Label10",    Label,    "",       "2.在永久荷载作用下,结构胶粘接宽度Cs：",      360,  3600,  3375,  255},
    {"Label11",    Result,   "",       "",                                          3840,  3600,  1095,  255},
    {"Label14",    Label,    "",       "mm",                                        5040,  3600,   375,  255},
    {"Label26",    Label,    "",       "(横料承重时不考虑)",                        5280,  3600,  1695,  255},
    {"Label16",    Label,    "",       "结构胶厚度:",                                360,  4080,  1455,  255, SongBold},
    {"Option1",    Option,   "",       "面板高度为La",                              2520,  4080,  1455,  255},
    {"Option2",    Option,   "",       "面板高度为Lb",                              4080,  4080,  1575,  255},
    {"Label20",    Label,    "",       "本工程结构胶厚度ts为：",                     480,  4680,  2055,  255},
    {"Label27",    Result,   "",       "",                                          2520,  4680,  1335,  255},
    {"Label28",    Label,    "",       "mm",                                        3960,  4680,   375,  255},
    {"Label30",    Label,    "",       "（ts不小于6mm，不大于12mm）",               4200,  4680,  2535,  255},
    {"Label17",    Label,    "",       "1.温度应力作用下，结构胶厚度ts：",           360,  5160,  3255,  375, SongUnderlined},
    {"Label18",    Result,   "",       "",                                          5040,  5160,  1095,  255},
    {"Label19",    Label,    "",       "mm",                                        6240,  5160,   495,  255},
    {"Label25",    Label,    "",       "2.地震作用下，根据楼层弹性层间位移角限值(结构类型)，结构胶厚度ts：",   360,  5520,  6255,  255, SongUnderlined},
    {"Check1(0)",  CheckBox, "",       "钢筋混凝土框架(1/550)",                      360,  5880,  4455,  255},
    {"Label23(0)", Result,   "",       "",                                          5040,  5880,  1095,  255},
    {"Label24",    Label,    "",       "mm",                                        6240,  5880,   495,  255},
    {"Check1(1)",  CheckBox, "",       "钢砼框架-剪力墙，框架-核心筒，板柱-剪力墙(1/800)",   360,  6240,  4695,  255},
    {"Label23(1)", Result,   "",       "",                                          5040,  6240,  1095,  255},
    {"Label29",    Label,    "",       "mm",                                        6240,  6240,   495,  255},
    {"Check1(2)",  CheckBox, "",       "钢砼筒中筒，剪力墙(1/1000)",                 360,  6600,  4695,  255},
    {"Label23(2)", Result,   "",       "",                                          5040,  6600,  1095,  255},
    {"Label33",    Label,    "",       "mm",                                        6240,  6600,   495,  255},
    {"Check1(3)",  CheckBox, "",       "钢砼框支层(1/1000)",                         360,  6960,  4695,  255},
    {"Label23(3)", Result,   "",       "",                                          5040,  6960,  1095,  255},
    {"Label35",    Label,    "",       "mm",                                        6240,  6960,   375,  255},
    {"Check1(4)",  CheckBox, "",       "多、高层钢结构(1/300)",                      360,  7320,  4695,  255},
    {"Label23(4)", Result,   "",       "",                                          5040,  7320,  1095,  255},
    {"Label39",    Label,    "",       "mm",                                        6240,  7320,   495,  255},
    {"Label43",    Label,    "",       "胶缝取用:",                                  360,  7800,  1335,  255, SongBold},
    {"Label44",    Label,    "",       "宽度Cs",                                    1800,  7800,   615,  255},
    {"Text5",      TextBox,  "",       "",                                          2460,  7800,   735,  270},
    {"Label45",    Label,    "",       "厚度ts",                                    3300,  7800,   615,  255},
    {"Text6",      TextBox,  "",       "",                                          3960,  7800,   735,  270},
    {"Label46",    Label,    "",       "mm",                                        4800,  7800,   375,  255},
    {"Check2",     CheckBox, "",       "横料承重",                                  5280,  7800,  1455,  255},
    {"Label42",    Label,    "",       "",                                           360,  8160,  6375,  495},
};
// clang-format on

const char* const kFocusOrder[] = {"Text1",     "Text2",     "Text3",     "Command1",  "Text4",
                                   "Option1",   "Option2",   "Check1(0)", "Check1(1)", "Check1(2)",
                                   "Check1(4)", "Check1(3)", "Text5",     "Text6",     "Check2"};

// Each input and result with the caption and unit beside it.
struct Described {
    const char* control;
    const char* caption;
    const char* unit;
};

const Described kDescriptions[] = {
    {"Text1", "Label1", "Label2"},          {"Text2", "Label3", "Label5"},
    {"Text3", "Label4", "Label6"},          {"Text4", "Label12", "Label13"},
    {"Label8", "Label7", "Label9"},         {"Label11", "Label10", "Label14"},
    {"Label27", "Label20", "Label28"},      {"Label18", "Label17", "Label19"},
    {"Label23(0)", "Check1(0)", "Label24"}, {"Label23(1)", "Check1(1)", "Label29"},
    {"Label23(2)", "Check1(2)", "Label33"}, {"Label23(3)", "Check1(3)", "Label35"},
    {"Label23(4)", "Check1(4)", "Label39"}, {"Text5", "Label44", "Label46"},
    {"Text6", "Label45", "Label46"},        {"Label42", "Label43", ""},
};

constexpr int kGB2312 = 134;

}  // namespace

std::span<const Control> Form1Controls() { return kControls; }

const Control* FindControlIn(std::span<const Control> table, std::string_view name) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const Control& control) { return control.name == name; });
    return found == table.end() ? nullptr : &*found;
}

const Control* FindControl(std::string_view name) { return FindControlIn(kControls, name); }

TwipsRect ClientTwipsIn(std::span<const Control> table, const Control& control) {
    TwipsRect rect{control.left, control.top, control.width, control.height};
    if (const Control* frame = FindControlIn(table, control.parent)) {
        rect.left += frame->left;
        rect.top += frame->top;
    }
    return rect;
}

TwipsRect WindowTwips(const Control& control) { return ClientTwipsIn(kControls, control); }

std::span<const char* const> FocusOrder() { return kFocusOrder; }

// "宋体" 9 pt is the window's default font, for which its layout was drawn.
FontFace FontOf(Face face) {
    switch (face) {
    case SongBold: return {"宋体", 10.5, true, false, kGB2312};
    case SongUnderlined: return {"宋体", 9, false, true, kGB2312};
    case Default: break;
    }
    return {"宋体", 9, false, false, kGB2312};
}

std::string IndexedName(std::string_view array, int index) {
    return std::string(array) + '(' + std::to_string(index) + ')';
}

std::string DescriptionOf(std::string_view control) {
    for (const Described& described : kDescriptions)
        if (control == described.control)
            return std::string(FindControl(described.caption)->caption) +
                   (*described.unit ? std::string(" ") + FindControl(described.unit)->caption : "");
    return {};
}

std::string InitialText(const Control& control) {
    SealantSheet initial;
    for (const auto& [name, text] : InputTexts(initial))
        if (name == control.name) return *text;
    return control.caption;
}

int InitialState(const Control& control) {
    SealantSheet initial;
    for (const auto& [name, selected] : Options(initial))
        if (name == control.name) return *selected ? 1 : 0;
    for (const auto& [name, tick] : TickStates(initial))
        if (name == control.name) return *tick;
    return 0;
}

std::string StructureTypeCaption(int type) { return FindControl(IndexedName("Check1", type))->caption; }
