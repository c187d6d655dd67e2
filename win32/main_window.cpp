#include "main_window.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clipboard.h"
#include "common_dialogs.h"
#include "controls.h"
#include "form/calculate_command.h"
#include "form/commands.h"
#include "form/daily_use.h"
#include "form/form_table.h"
#include "form/loads_dialog.h"
#include "form/messages.h"
#include "form/release.h"
#include "form/twips.h"
#include "greek_labels.h"
#include "greek_text.h"
#include "input_hints.h"
#include "loads_dialog.h"
#include "message_box.h"
#include "record_output.h"
#include "result_field.h"
#include "schedule/schedule_files.h"
#include "wide_text.h"

namespace {

constexpr wchar_t kClassName[] = L"VardelinForm1";
constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, which the dialog keys send
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kExStyle = 0;
// A command's id is its place in the command table plus this: below the controls' ids and clear of
// IDOK and IDCANCEL.
constexpr int kFirstCommandId = 50;

using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// Places the window with its client area the table's size at that DPI. The frame is first sized
// as Windows says it is at that DPI, then by what it measures, which is what counts where the two
// differ (older Windows, or a DPI change that the frame has not followed).
void PlaceWindow(HWND form, UINT dpi, const POINT* topLeft) {
    const int width = TwipsToPixels(kClientWidth, static_cast<int>(dpi));
    const int height = TwipsToPixels(kClientHeight, static_cast<int>(dpi));
    RECT rect{0, 0, width, height};
    static const auto adjustForDpi = User32Function<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
    if (adjustForDpi)
        adjustForDpi(&rect, kStyle, FALSE, kExStyle, dpi);
    else
        AdjustWindowRectEx(&rect, kStyle, FALSE, kExStyle);
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (topLeft ? 0 : SWP_NOMOVE);
    const int x = topLeft ? topLeft->x : 0;
    const int y = topLeft ? topLeft->y : 0;
    SetWindowPos(form, nullptr, x, y, rect.right - rect.left, rect.bottom - rect.top, flags);

    RECT window, client;
    GetWindowRect(form, &window);
    GetClientRect(form, &client);
    if (client.right != width || client.bottom != height)
        SetWindowPos(form, nullptr, 0, 0, window.right - window.left + width - client.right,
                     window.bottom - window.top + height - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// What the window keeps beside its controls: the fonts of the DPI it is laid out for, and the
// control that had the focus when the window was last deactivated.
struct FormState {
    UINT dpi = 96;
    std::array<HFONT, 3> fonts{};  // by Face
    HFONT markFont = nullptr;      // the default face in bold, for the input hint marks
    HWND focus = nullptr;
    // The record of the last successful calculation; none before the first or after a fault.
    std::optional<CalculationRecord> record;
    // The loads the dialog last put into the text boxes.
    std::optional<DerivedLoads> derivedLoads;

    ~FormState() { DeleteFonts(); }
    void DeleteFonts() {
        for (HFONT& font : fonts) {
            if (font) DeleteObject(font);
            font = nullptr;
        }
        if (markFont) DeleteObject(markFont);
        markFont = nullptr;
    }
};

FormState* StateOf(HWND form) { return reinterpret_cast<FormState*>(GetWindowLongPtrW(form, GWLP_USERDATA)); }

void CreateControls(HWND form, HINSTANCE instance) {
    const auto controls = Form1Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        const WindowsControl windows = WindowsControlOf(control);
        // Every control starts a group but an option that follows another: the arrow keys move only
        // between the options.
        const bool continuesOptions =
            control.kind == ControlKind::Option && i > 0 && controls[i - 1].kind == ControlKind::Option;
        const DWORD group = continuesOptions ? 0 : WS_GROUP;
        const DWORD style = control.kind == ControlKind::Label && DrawnWithGreek(InitialText(control))
                                ? SS_OWNERDRAW | SS_NOPREFIX
                                : windows.style;
        const HWND hwnd = CreateWindowExW(
            windows.exStyle, windows.className, Wide(InitialText(control)).c_str(),
            WS_CHILD | WS_VISIBLE | group | style, 0, 0, 0, 0, form,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i)), instance, nullptr);
        if (control.kind == ControlKind::Option || control.kind == ControlKind::CheckBox)
            SendMessageW(hwnd, BM_SETCHECK, static_cast<WPARAM>(InitialState(control)), 0);
        if (control.kind == ControlKind::Result) MakeResultField(hwnd);
    }
    // Tab follows the order of the windows: put the focusable controls in the focus order.
    const auto focus = FocusOrder();
    for (std::size_t i = 1; i < focus.size(); ++i)
        SetWindowPos(ControlOf(form, focus[i]), ControlOf(form, focus[i - 1]), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CreateHintMarks(form, instance);

    // "计算" tells of F9 and of the window's menu.
    std::wstring tip = Wide(CalculateTooltip());
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = form;
    tool.uId = reinterpret_cast<UINT_PTR>(ControlOf(form, "Command1"));
    tool.lpszText = tip.data();
    SendMessageW(HintTooltipOf(form), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Places every control and sets every font for the DPI: positions and sizes from twips, font
// heights from points.
void LayOut(HWND form, UINT dpi) {
    FormState& state = *StateOf(form);
    state.DeleteFonts();
    state.dpi = dpi;
    for (std::size_t face = 0; face < state.fonts.size(); ++face)
        state.fonts[face] = CreateFaceFont(static_cast<Face>(face), dpi);
    state.markFont = CreateFaceFont(Face::Default, dpi, true);

    const int perInch = static_cast<int>(dpi);
    for (const Control& control : Form1Controls()) {
        const HWND hwnd = ControlOf(form, control.name);
        const TwipsRect twips = WindowTwips(control);
        MoveWindow(hwnd, TwipsToPixels(twips.left, perInch), TwipsToPixels(twips.top, perInch),
                   TwipsToPixels(twips.width, perInch), TwipsToPixels(twips.height, perInch), FALSE);
        SendMessageW(hwnd, WM_SETFONT,
                     reinterpret_cast<WPARAM>(state.fonts[static_cast<std::size_t>(control.face)]), FALSE);
    }
    LayOutHintMarks(form, dpi, state.markFont);
    InvalidateRect(form, nullptr, TRUE);
}

// The title bar's and the task switcher's icons at the sizes for the DPI; without a DPI the
// window's own icons are only released.
void SetIcons(HWND form, UINT dpi) {
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form, GWLP_HINSTANCE));
    const int small = MulDiv(16, static_cast<int>(dpi), 96);
    for (const auto& [which, pixels] : {std::pair{ICON_SMALL, small}, std::pair{ICON_BIG, 2 * small}}) {
        const HANDLE icon =
            dpi ? LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON, pixels, pixels, LR_DEFAULTCOLOR) : nullptr;
        const auto previous = reinterpret_cast<HICON>(
            SendMessageW(form, WM_SETICON, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(icon)));
        if (previous) DestroyIcon(previous);
    }
}

// The window as the calculate command sees it.
class Win32Form : public SealantForm {
public:
    explicit Win32Form(HWND form) : form_(form) {}

    std::string Text(const std::string& control) const override {
        return Utf8(WindowText(ControlOf(form_, control)));
    }
    void SetText(const std::string& control, const std::string& text) override {
        SetWindowTextW(ControlOf(form_, control), Wide(text).c_str());
    }
    bool Selected(const std::string& control) const override {
        return SendMessageW(ControlOf(form_, control), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE are the tick states 0, 1 and 2.
    int TickState(const std::string& control) const override {
        return static_cast<int>(SendMessageW(ControlOf(form_, control), BM_GETCHECK, 0, 0));
    }
    bool Active(const std::string& control) const override {
        return IsWindowEnabled(ControlOf(form_, control));
    }
    void SetActive(const std::string& control, bool active) override {
        EnableWindow(ControlOf(form_, control), active);
    }
    void ShowMessage(const Message& message) override { ShowMessageBox(form_, message); }

private:
    HWND form_;
};

// Keeps a schedule's record and says how the schedule went.
void Finish(HWND form, ScheduleDone done) {
    if (done.record) StateOf(form)->record = std::move(done.record);
    ShowMessageBox(form, done.message);
}

// A file by the system's dialog, to open a schedule or to save its results (asking before one is
// replaced); "" when the user cancels.
enum class FileDialog { OpenSchedule, SaveResults };
std::wstring AskForFile(HWND form, FileDialog purpose, const std::wstring& suggested = L"") {
    std::vector<wchar_t> path(32768, L'\0');
    suggested.copy(path.data(), std::min(suggested.size(), path.size() - 1));
    const bool open = purpose == FileDialog::OpenSchedule;
    const std::wstring title = Wide(open ? CommandOf(CommandId::OpenSchedule).caption : kSaveResultsTitle);
    // "面板表 (*.csv;*.txt;*.tsv)", its patterns, "所有文件 (*.*)", "*.*", each ending in a NUL.
    const FileKind kind = open ? ScheduleFiles() : ResultsFiles();
    std::string patterns;
    for (const std::string& extension : kind.extensions)
        patterns += (patterns.empty() ? "*." : ";*.") + extension;
    const std::string any = kAnyFile;
    std::wstring filter = Wide(kind.name + " (" + patterns + ")");
    for (const std::string& part : {patterns, any + " (*.*)", std::string("*.*")})
        filter += L'\0' + Wide(part);
    filter += L'\0';
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = form;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = open ? nullptr : L"csv";
    dialog.Flags = (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT) | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    return (open ? ShowOpenDialog(dialog) : ShowSaveDialog(dialog)) ? path.data() : L"";
}

bool AvailableNow(HWND form, const Command& command) {
    return command.available == Available::Always || StateOf(form)->record.has_value();
}

// The window's menu, on a right-click outside the text boxes and results, or Shift+F10.
void ShowWindowMenu(HWND form, LPARAM where) {
    POINT point{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (where == -1) {
        point = {0, 0};
        ClientToScreen(form, &point);
    }
    const auto commands = Commands();
    const HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& command = commands[i];
        if (command.menu != MenuOf::Window) continue;
        if (command.separatorBefore) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        const std::string key = ShortcutText(command.shortcut);
        AppendMenuW(menu, MF_STRING | (AvailableNow(form, command) ? MF_ENABLED : MF_GRAYED),
                    kFirstCommandId + i, Wide(command.caption + (key.empty() ? "" : "\t" + key)).c_str());
    }
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, point.x, point.y, 0, form, nullptr);
    DestroyMenu(menu);
}

void OnCommand(HWND form, int id, int notification, HWND control) {
    const auto commands = Commands();
    if (id >= kFirstCommandId && id < kFirstCommandId + static_cast<int>(commands.size())) {
        const Command& command = commands[static_cast<std::size_t>(id - kFirstCommandId)];
        if (AvailableNow(form, command)) RunCommand(form, command.id);
        return;
    }
    const auto controls = Form1Controls();
    const int index = id - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(controls.size())) return;
    const Control& clicked = controls[static_cast<std::size_t>(index)];
    switch (clicked.kind) {
    case ControlKind::Button:
        if (notification != BN_CLICKED) break;
        for (const Command& command : commands)
            if (std::string_view(command.button) == clicked.name) RunCommand(form, command.id);
        break;
    case ControlKind::TextBox:
        if (notification == EN_CHANGE) UpdateHintMark(form, control);
        break;
    case ControlKind::CheckBox: {
        if (notification != BN_CLICKED) break;
        // As a two-state box: greyed or not ticked becomes ticked, ticked becomes not ticked.
        const bool ticked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
        SendMessageW(control, BM_SETCHECK, ticked ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    }
    default: break;
    }
}

LRESULT CALLBACK Form1Procedure(HWND form, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(form, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new FormState));
        break;
    case WM_CREATE: {
        CreateControls(form, reinterpret_cast<CREATESTRUCTW*>(lParam)->hInstance);
        const UINT dpi = DpiOf(form);
        LayOut(form, dpi);
        SetIcons(form, dpi);
        PlaceWindow(form, dpi, nullptr);
        DragAcceptFiles(form, TRUE);
        return 0;
    }
    // A file dropped on the window opens as "打开面板表文件…" opens it; several are one too many.
    case WM_DRAWITEM:
        if (DrawGreekLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
        break;
    case WM_DROPFILES: {
        const auto drop = reinterpret_cast<HDROP>(wParam);
        std::wstring path;
        if (DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) == 1) {
            path.resize(DragQueryFileW(drop, 0, nullptr, 0) + 1);
            path.resize(DragQueryFileW(drop, 0, path.data(), static_cast<UINT>(path.size())));
        }
        DragFinish(drop);
        if (!path.empty()) OpenScheduleFile(form, path);
        return 0;
    }
    case WM_DPICHANGED: {
        const UINT dpi = HIWORD(wParam);
        LayOut(form, dpi);
        SetIcons(form, dpi);
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        const POINT topLeft{suggested->left, suggested->top};
        PlaceWindow(form, dpi, &topLeft);
        return 0;
    }
    case WM_CONTEXTMENU: ShowWindowMenu(form, lParam); return 0;
    case WM_COMMAND:
        OnCommand(form, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    // A window that is not a dialog keeps its focused control itself across deactivation.
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            StateOf(form)->focus = GetFocus();
        } else if (const HWND focus = StateOf(form)->focus; focus && IsChild(form, focus)) {
            SetFocus(focus);
            return 0;
        }
        break;
    case WM_DESTROY:
        ClearHintDescriptions(form);
        SetIcons(form, 0);
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        delete StateOf(form);
        SetWindowLongPtrW(form, GWLP_USERDATA, 0);
        break;
    default: break;
    }
    return DefWindowProcW(form, message, wParam, lParam);
}

}  // namespace

HWND CreateForm1(HINSTANCE instance, int show) {
    AddGreekFace();
    UseChineseDialogs();
    const INITCOMMONCONTROLSEX common{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&common);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Form1Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"IDI_ICON1");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    if (!GetClassInfoExW(instance, kClassName, &windowClass) && !RegisterClassExW(&windowClass))
        return nullptr;

    const HWND form =
        CreateWindowExW(kExStyle, kClassName, Wide(kProgramName).c_str(), kStyle, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!form) return nullptr;
    ShowWindow(form, show);
    UpdateWindow(form);
    SetFocus(ControlOf(form, FocusOrder().front()));
    return form;
}

void RunCommand(HWND form, CommandId id) {
    std::optional<CalculationRecord>& record = StateOf(form)->record;
    Win32Form bound(form);
    switch (id) {
    case CommandId::Calculate: {
        const std::optional<DerivedLoads>& derived = StateOf(form)->derivedLoads;
        record = CalculateCommand(bound, derived ? &*derived : nullptr);
        break;
    }
    case CommandId::CopyRecord:
        if (record) CopyRecord(form, *record);
        break;
    case CommandId::PrintRecord:
        if (record) PrintRecord(form, *record);
        break;
    case CommandId::CopyScheduleTemplate: {
        const std::vector<Cells> table = ScheduleTemplate(CaptureSheet(bound));
        PutOnClipboard(form, ScheduleText(table), ScheduleHtml(table, {}));
        break;
    }
    case CommandId::CalculateClipboardSchedule: {
        ScheduleDone done = ScheduleFromClipboard(ClipboardText(form), CaptureSheet(bound));
        if (!done.results.empty())
            PutOnClipboard(form, ScheduleText(done.results), ScheduleHtml(done.results, done.resultColumns));
        Finish(form, std::move(done));
        break;
    }
    case CommandId::OpenSchedule:
        if (const std::wstring path = AskForFile(form, FileDialog::OpenSchedule); !path.empty())
            OpenScheduleFile(form, path);
        break;
    case CommandId::DeriveLoads:
        if (std::optional<DerivedLoads> loads = RunLoadsDialog(form, bound.Text("Text4"))) {
            ApplyLoads(bound, *loads);
            StateOf(form)->derivedLoads = std::move(loads);
        }
        break;
    case CommandId::About: ShowMessageBox(form, AboutMessage()); break;
    case CommandId::CopyResult:
    case CommandId::SelectResult: break;  // on a result's own menu, which knows the result
    }
}

// The window as a schedule file's flow sees it.
class ScheduleFileForm : public ScheduleFileWindow {
public:
    explicit ScheduleFileForm(HWND form) : form_(form) {}
    SealantSheet Choices() const override {
        const Win32Form bound(form_);
        return CaptureSheet(bound);
    }
    int Ask(const Question& question) override { return AskQuestion(form_, question); }
    std::string ChooseResultsFile(const std::string& suggested) override {
        return Utf8(AskForFile(form_, FileDialog::SaveResults, Wide(suggested)));
    }
    void Finish(ScheduleDone done) override { ::Finish(form_, std::move(done)); }

private:
    HWND form_;
};

void OpenScheduleFile(HWND form, const std::wstring& path) {
    ScheduleFileForm window(form);
    OpenScheduleFile(window, Utf8(path));
}

HWND ControlOf(HWND form, std::string_view name) {
    const Control* control = FindControl(name);
    if (!control) return nullptr;
    return GetDlgItem(form, kFirstControlId + static_cast<int>(control - Form1Controls().data()));
}

bool HandleFormKeys(HWND form, MSG& message) {
    // The keys of the command table, each sending its command's id.
    static const HACCEL keys = [] {
        std::vector<ACCEL> table;
        const auto commands = Commands();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const Shortcut& key = commands[i].shortcut;
            if (!*key.key) continue;
            const WORD virtualKey = key.key[0] == 'F' && key.key[1]
                                        ? static_cast<WORD>(VK_F1 + std::atoi(key.key + 1) - 1)
                                        : static_cast<WORD>(key.key[0]);
            const BYTE modifiers = FVIRTKEY | (key.ctrl ? FCONTROL : 0) | (key.shift ? FSHIFT : 0);
            table.push_back({modifiers, virtualKey, static_cast<WORD>(kFirstCommandId + i)});
        }
        return CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
    }();
    return TranslateAcceleratorW(form, keys, &message) || IsDialogMessageW(form, &message);
}

int RunForm1(HWND form) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (HandleFormKeys(form, message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
