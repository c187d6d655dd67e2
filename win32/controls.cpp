#include "controls.h"

#include <cmath>

#include "form/daily_use.h"
#include "form/loads_dialog.h"
#include "wide_text.h"

UINT DpiOf(HWND window) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFn>("GetDpiForWindow");
    if (getDpiForWindow) return getDpiForWindow(window);
    const HDC screen = GetDC(nullptr);
    const UINT dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return dpi;
}

HFONT CreateFaceFont(Face face, UINT dpi, bool bold) {
    const FontFace wanted = FontOf(face);
    const int height = -static_cast<int>(std::lround(wanted.points * dpi / 72.0));
    const BYTE quality = -height <= kLargestUnsmoothedPixels ? NONANTIALIASED_QUALITY : DEFAULT_QUALITY;
    return CreateFontW(height, 0, 0, 0, wanted.bold || bold ? FW_BOLD : FW_NORMAL, FALSE, wanted.underline,
                       FALSE, static_cast<BYTE>(wanted.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       quality, DEFAULT_PITCH | FF_DONTCARE, Wide(wanted.family).c_str());
}

WindowsControl WindowsControlOf(const Control& control) {
    switch (control.kind) {
    case ControlKind::Frame: return {L"BUTTON", BS_GROUPBOX, 0};
    case ControlKind::Label: return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    // A read-only edit with a single-line border: the result can be selected and copied.
    case ControlKind::Result: return {L"EDIT", ES_LEFT | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 0};
    case ControlKind::TextBox: return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    // A selected radio button is the group's Tab stop; Windows moves the stop with the selection.
    case ControlKind::Option: return {L"BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP, 0};
    // Three states, since the sheet's tick state 2 shows greyed; a click still only ticks and unticks.
    case ControlKind::CheckBox: return {L"BUTTON", BS_3STATE | WS_TABSTOP, 0};
    case ControlKind::Button: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::ComboBox: {
        const ComboList* list = ComboListOf(control.name);
        const DWORD kind = list && list->editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST;
        return {L"COMBOBOX", kind | WS_VSCROLL | WS_TABSTOP, 0};
    }
    }
    return {L"STATIC", 0, 0};
}
