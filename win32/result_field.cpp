#include "result_field.h"

#include <commctrl.h>
#include <windowsx.h>

#include <string>

#include "clipboard.h"
#include "form/commands.h"
#include "form/daily_use.h"
#include "wide_text.h"

namespace {

void SelectAll(HWND result) { SendMessageW(result, EM_SETSEL, 0, -1); }

COLORREF ColourOf(unsigned rgb) { return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

// The result's own menu, from the commands of results; a command's id is its place in the table
// plus one.
void ShowMenu(HWND result, LPARAM where) {
    POINT point{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (where == -1) {  // from the keyboard: below the field's top left
        point = {0, 0};
        ClientToScreen(result, &point);
    }
    const auto commands = Commands();
    const HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].menu != MenuOf::Result) continue;
        if (commands[i].separatorBefore) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, i + 1, Wide(commands[i].caption).c_str());
    }
    SetFocus(result);
    const int chosen =
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, result, nullptr);
    DestroyMenu(menu);
    if (chosen <= 0) return;
    switch (commands[static_cast<std::size_t>(chosen - 1)].id) {
    case CommandId::SelectResult: SelectAll(result); break;
    case CommandId::CopyResult: {
        DWORD start = 0, end = 0;
        SendMessageW(result, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const std::wstring whole = WindowText(result);
        const std::string selected = Utf8(std::wstring_view(whole).substr(start, end - start));
        PutOnClipboard(GetParent(result), std::string(ResultToCopy(Utf8(whole), selected)));
        break;
    }
    default: break;
    }
}

// A greyed edit would draw its text in the system's greyed colour, which can be all but
// unreadable; this draws it as the enabled field is drawn, in the readable greyed colour.
void PaintGreyed(HWND result) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(result, &paint);
    RECT client;
    GetClientRect(result, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
    FrameRect(dc, &client, GetSysColorBrush(COLOR_3DSHADOW));  // a border no stronger than an active one's

    RECT text;
    SendMessageW(result, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(result, WM_GETFONT, 0, 0)));
    SetTextColor(dc, ColourOf(kGreyedTextRgb));
    SetBkMode(dc, TRANSPARENT);
    const std::wstring caption = WindowText(result);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    EndPaint(result, &paint);
}

LRESULT CALLBACK ResultProcedure(HWND result, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR) {
    switch (message) {
    case WM_LBUTTONDBLCLK: SelectAll(result); return 0;
    case WM_CONTEXTMENU: ShowMenu(result, lParam); return 0;
    case WM_PAINT:
        if (IsWindowEnabled(result)) break;
        PaintGreyed(result);
        return 0;
    case WM_ENABLE: InvalidateRect(result, nullptr, TRUE); break;
    case WM_NCDESTROY: RemoveWindowSubclass(result, ResultProcedure, 1); break;
    default: break;
    }
    return DefSubclassProc(result, message, wParam, lParam);
}

}  // namespace

void MakeResultField(HWND result) { SetWindowSubclass(result, ResultProcedure, 1, 0); }
