#include "message_box.h"

#include <cwchar>

#include "form/messages.h"
#include "wide_text.h"

namespace {

HHOOK relabelHook = nullptr;

// Windows labels the box's button in its own language; the window is Chinese whatever that is.
LRESULT CALLBACK RelabelOk(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(box, className, 16);
        if (std::wcscmp(className, L"#32770") == 0) SetDlgItemTextW(box, IDOK, Wide(kOkCaption).c_str());
    }
    return CallNextHookEx(relabelHook, code, wParam, lParam);
}

}  // namespace

void ShowMessageBox(HWND owner, const Message& message) {
    const UINT icon = message.icon == Message::Icon::Warning ? MB_ICONWARNING
                      : message.icon == Message::Icon::Error ? MB_ICONERROR
                                                             : MB_ICONINFORMATION;
    relabelHook = SetWindowsHookExW(WH_CBT, RelabelOk, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, Wide(message.text).c_str(), Wide(message.title).c_str(), MB_OK | icon);
    UnhookWindowsHookEx(relabelHook);
    relabelHook = nullptr;
}
