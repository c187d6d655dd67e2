#include "loads_dialog.h"

#include <algorithm>
#include <array>
#include <vector>

#include "controls.h"
#include "form/loads_dialog.h"
#include "form/twips.h"
#include "greek_labels.h"
#include "wide_text.h"

namespace {

constexpr int kFirstDialogControlId = 100;  // clear of IDOK and IDCANCEL, which "确定" and "取消" take
// Rows a drop-down list shows before it scrolls.
constexpr int kListRows = 8;

struct DialogState {
    std::string windowQG;
    std::optional<DerivedLoads> shown, accepted;
    std::array<HFONT, 3> fonts{};  // by Face

    ~DialogState() {
        for (HFONT font : fonts)
            if (font) DeleteObject(font);
    }
};

DialogState* DialogStateOf(HWND dialog) {
    return reinterpret_cast<DialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

int IdOf(const Control& control) {
    if (control.name == std::string_view("OkButton")) return IDOK;
    if (control.name == std::string_view("CancelButton")) return IDCANCEL;
    return kFirstDialogControlId + static_cast<int>(&control - LoadsDialogControls().data());
}

// A text box the user types in, not a result box that the update itself writes to.
bool IsInput(int id) {
    const std::size_t index = static_cast<std::size_t>(id - kFirstDialogControlId);
    return id >= kFirstDialogControlId && index < LoadsDialogControls().size() &&
           LoadsDialogControls()[index].kind == ControlKind::TextBox;
}

class Win32Dialog : public LoadsDialogForm {
public:
    explicit Win32Dialog(HWND dialog) : dialog_(dialog) {}
    std::string Text(const std::string& control) const override {
        return Utf8(WindowText(LoadsDialogControlOf(dialog_, control)));
    }
    void SetText(const std::string& control, const std::string& text) override {
        SetWindowTextW(LoadsDialogControlOf(dialog_, control), Wide(text).c_str());
    }
    void SetEnabled(const std::string& control, bool enabled) override {
        EnableWindow(LoadsDialogControlOf(dialog_, control), enabled);
    }

private:
    HWND dialog_;
};

void UpdateLoadsDialogControls(HWND dialog) {
    Win32Dialog bound(dialog);
    DialogStateOf(dialog)->shown = UpdateLoadsDialog(bound, DialogStateOf(dialog)->windowQG);
}

void CreateLoadsDialogControls(HWND dialog, UINT dpi) {
    DialogState& state = *DialogStateOf(dialog);
    for (std::size_t face = 0; face < state.fonts.size(); ++face)
        state.fonts[face] = CreateFaceFont(static_cast<Face>(face), dpi);
    const int perInch = static_cast<int>(dpi);
    for (const Control& control : LoadsDialogControls()) {
        const WindowsControl windows = WindowsControlOf(control);
        const bool ok = control.name == std::string_view("OkButton");
        const TwipsRect twips = LoadsDialogTwips(control);
        // A drop-down box's height is its list's, opened.
        const int height = TwipsToPixels(twips.height, perInch) *
                           (control.kind == ControlKind::ComboBox ? kListRows + 1 : 1);
        const HWND hwnd = CreateWindowExW(
            windows.exStyle, windows.className, nullptr,
            WS_CHILD | WS_VISIBLE | WS_GROUP |
                (control.kind == ControlKind::Label && DrawnWithGreek(LoadsDialogInitialText(control))
                     ? SS_OWNERDRAW | SS_NOPREFIX
                     : windows.style) |
                (ok ? BS_DEFPUSHBUTTON : 0),
            TwipsToPixels(twips.left, perInch), TwipsToPixels(twips.top, perInch),
            TwipsToPixels(twips.width, perInch), height, dialog,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(control))),
            reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE)), nullptr);
        SendMessageW(hwnd, WM_SETFONT,
                     reinterpret_cast<WPARAM>(state.fonts[static_cast<std::size_t>(control.face)]), FALSE);
        if (const ComboList* list = ComboListOf(control.name))
            for (const std::string& item : list->items)
                SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
        const std::wstring text = Wide(LoadsDialogInitialText(control));
        if (control.kind == ControlKind::ComboBox)
            SendMessageW(hwnd, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(text.c_str()));
        else
            SetWindowTextW(hwnd, text.c_str());
    }
    // Tab follows the order of the windows.
    const auto focus = LoadsDialogFocusOrder();
    for (std::size_t i = 1; i < focus.size(); ++i)
        SetWindowPos(LoadsDialogControlOf(dialog, focus[i]), LoadsDialogControlOf(dialog, focus[i - 1]), 0, 0,
                     0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Sizes the dialog to the table's client area at the DPI, centred over its owner.
void PlaceLoadsDialog(HWND dialog, UINT dpi) {
    RECT rect{0, 0, TwipsToPixels(kLoadsDialogWidth, static_cast<int>(dpi)),
              TwipsToPixels(kLoadsDialogHeight, static_cast<int>(dpi))};
    AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    RECT owner{};
    GetWindowRect(GetWindow(dialog, GW_OWNER), &owner);
    // Centred over the window, wider than it, but kept whole on the window's screen.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const int left = std::clamp<int>((owner.left + owner.right - width) / 2, work.left,
                                     std::max<int>(work.left, work.right - width));
    const int top = std::clamp<int>((owner.top + owner.bottom - height) / 2, work.top,
                                    std::max<int>(work.top, work.bottom - height));
    SetWindowPos(dialog, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK LoadsDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetWindowTextW(dialog, Wide(LoadsDialogTitle()).c_str());
        const UINT dpi = DpiOf(dialog);
        PlaceLoadsDialog(dialog, dpi);
        CreateLoadsDialogControls(dialog, dpi);
        UpdateLoadsDialogControls(dialog);
        SetFocus(LoadsDialogControlOf(dialog, LoadsDialogFocusOrder().front()));
        return FALSE;  // the focus is set
    }
    case WM_DRAWITEM: return DrawGreekLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int notification = HIWORD(wParam);
        const HWND control = reinterpret_cast<HWND>(lParam);
        if (id == IDOK) {
            // Enter presses "确定" only while it can be pressed.
            if (!DialogStateOf(dialog)->shown) return TRUE;
            DialogStateOf(dialog)->accepted = DialogStateOf(dialog)->shown;
            EndDialog(dialog, IDOK);
        } else if (id == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
        } else if (notification == CBN_SELCHANGE) {
            // The edit part of a drop-down box shows the chosen item only after this notice.
            const LRESULT chosen = SendMessageW(control, CB_GETCURSEL, 0, 0);
            if (chosen != CB_ERR) {
                std::wstring item(static_cast<std::size_t>(SendMessageW(control, CB_GETLBTEXTLEN, chosen, 0)),
                                  L'\0');
                SendMessageW(control, CB_GETLBTEXT, chosen, reinterpret_cast<LPARAM>(item.data()));
                SetWindowTextW(control, item.c_str());
            }
            UpdateLoadsDialogControls(dialog);
        } else if ((notification == EN_CHANGE && IsInput(id)) || notification == CBN_EDITCHANGE) {
            UpdateLoadsDialogControls(dialog);
        }
        return TRUE;
    }
    default: return FALSE;
    }
}

}  // namespace

std::optional<DerivedLoads> RunLoadsDialog(HWND owner, const std::string& windowQG) {
    // A template without controls: the table builds them, as the window's are built.
    std::vector<WORD> form(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
    auto& header = *reinterpret_cast<DLGTEMPLATE*>(form.data());
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    DialogState state;
    state.windowQG = windowQG;
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    DialogBoxIndirectParamW(instance, &header, owner, LoadsDialogProcedure, reinterpret_cast<LPARAM>(&state));
    return state.accepted;
}

HWND LoadsDialogControlOf(HWND dialog, std::string_view name) {
    const Control* control = FindLoadsDialogControl(name);
    return control ? GetDlgItem(dialog, IdOf(*control)) : nullptr;
}
