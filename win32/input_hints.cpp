#include "input_hints.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

#include "form/daily_use.h"
#include "form/form_table.h"
#include "form/input_hint.h"
#include "form/twips.h"
#include "main_window.h"
#include "wide_text.h"

namespace {

constexpr int kMarkIdOffset = 500;  // a mark's id is its text box's id plus this
constexpr wchar_t kTooltipProperty[] = L"VardelinHintTooltip";

TOOLINFOW ToolFor(HWND form, HWND window, std::wstring& text) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = form;
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = text.data();
    return tool;
}

// Screen readers take the hint as the text box's description, through Windows' accessibility
// annotations; where they cannot be had, the tooltip alone tells it.
// Made on the first hint, so that a window whose inputs are all plain numbers never starts COM.
IAccPropServices* Annotations() {
    static IAccPropServices* const services = [] {
        IAccPropServices* created = nullptr;
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&created))))
            return static_cast<IAccPropServices*>(nullptr);
        return created;
    }();
    return services;
}

bool described = false;  // whether any text box has been given a hint yet

void Describe(HWND textBox, const std::wstring& hint) {
    if (hint.empty() && !described) return;  // nothing to take back
    IAccPropServices* const services = Annotations();
    if (!services) return;
    described = true;
    MSAAPROPID description = PROPID_ACC_DESCRIPTION;
    if (hint.empty())
        services->ClearHwndProps(textBox, OBJID_CLIENT, CHILDID_SELF, &description, 1);
    else
        services->SetHwndPropStr(textBox, OBJID_CLIENT, CHILDID_SELF, description, hint.c_str());
}

}  // namespace

HWND HintMarkOf(HWND form, HWND textBox) { return GetDlgItem(form, GetDlgCtrlID(textBox) + kMarkIdOffset); }

HWND HintTooltipOf(HWND form) { return static_cast<HWND>(GetPropW(form, kTooltipProperty)); }

void CreateHintMarks(HWND form, HINSTANCE instance) {
    const HWND tooltip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                         0, 0, 0, 0, form, nullptr, instance, nullptr);
    SetPropW(form, kTooltipProperty, tooltip);
    SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, 400);
    for (const Control& control : Form1Controls()) {
        if (control.kind != ControlKind::TextBox) continue;
        const HWND box = ControlOf(form, control.name);
        const HWND mark = CreateWindowExW(
            0, L"STATIC", Wide(kHintMark).c_str(), WS_CHILD | SS_CENTER | SS_NOPREFIX | SS_NOTIFY, 0, 0, 0, 0,
            form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(box) + kMarkIdOffset)), instance,
            nullptr);
        // Just after its box, so that a screen reader meets the mark after the box it speaks of.
        SetWindowPos(mark, box, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        std::wstring none;
        for (const HWND window : {box, mark}) {
            TOOLINFOW tool = ToolFor(form, window, none);
            SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
        UpdateHintMark(form, box);
    }
}

void LayOutHintMarks(HWND form, UINT dpi, HFONT font) {
    const int perInch = static_cast<int>(dpi);
    for (const Control& control : Form1Controls()) {
        if (control.kind != ControlKind::TextBox) continue;
        const HWND mark = HintMarkOf(form, ControlOf(form, control.name));
        const TwipsRect twips = HintMarkTwips(control);
        MoveWindow(mark, TwipsToPixels(twips.left, perInch), TwipsToPixels(twips.top, perInch),
                   TwipsToPixels(twips.width, perInch), TwipsToPixels(twips.height, perInch), FALSE);
        SendMessageW(mark, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

void UpdateHintMark(HWND form, HWND textBox) {
    const std::string text = Utf8(WindowText(textBox));
    std::string name;
    for (const Control& control : Form1Controls())
        if (control.kind == ControlKind::TextBox && ControlOf(form, control.name) == textBox)
            name = control.name;
    std::wstring hint = Wide(InputHint(name, text));
    std::wstring boxTip = Wide(BoxTooltip(name, text));

    const HWND mark = HintMarkOf(form, textBox);
    ShowWindow(mark, hint.empty() ? SW_HIDE : SW_SHOWNA);
    Describe(textBox, hint);
    const HWND tooltip = HintTooltipOf(form);
    for (const auto& [window, tip] : {std::pair{textBox, &boxTip}, std::pair{mark, &hint}}) {
        TOOLINFOW tool = ToolFor(form, window, *tip);
        SendMessageW(tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void ClearHintDescriptions(HWND form) {
    for (const Control& control : Form1Controls())
        if (control.kind == ControlKind::TextBox) Describe(ControlOf(form, control.name), L"");
}
