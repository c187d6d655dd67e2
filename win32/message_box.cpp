#include "message_box.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "form/messages.h"
#include "wide_text.h"

namespace {

HHOOK relabelHook = nullptr;
// The captions of the box's buttons by their ids, for the hook to put on them.
std::vector<std::pair<int, std::wstring>> captions;
// The text of the box shown, as the message has it.
std::wstring messageText;

// Windows labels the box's buttons in its own language; the window is Chinese whatever that is.
LRESULT CALLBACK Relabel(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(box, className, 16);
        if (std::wcscmp(className, L"#32770") == 0) {
            for (const auto& [id, caption] : captions) SetDlgItemTextW(box, id, caption.c_str());
            SetPropW(box, kMessageProperty, messageText.data());
        }
    }
    return CallNextHookEx(relabelHook, code, wParam, lParam);
}

// Shows a box with its buttons captioned as given; the id of the button pressed.
int ShowRelabelled(HWND owner, const std::string& text, const std::string& title, UINT style,
                   std::vector<std::pair<int, std::wstring>> buttons) {
    captions = std::move(buttons);
    messageText = Wide(text);
    relabelHook = SetWindowsHookExW(WH_CBT, Relabel, nullptr, GetCurrentThreadId());
    // Its lines set where a reader pauses: Windows would break them wherever the box ends.
    const int pressed = MessageBoxW(owner, Wide(BreakAtPhrases(text)).c_str(), Wide(title).c_str(), style);
    UnhookWindowsHookEx(relabelHook);
    relabelHook = nullptr;
    captions.clear();
    return pressed;
}

}  // namespace

void ShowMessageBox(HWND owner, const Message& message) {
    const UINT icon = message.icon == Message::Icon::Warning ? MB_ICONWARNING
                      : message.icon == Message::Icon::Error ? MB_ICONERROR
                                                             : MB_ICONINFORMATION;
    ShowRelabelled(owner, message.text, message.title, MB_OK | icon, {{IDOK, Wide(kOkCaption)}});
}

int AskQuestion(HWND owner, const Question& question) {
    const bool three = question.buttons.size() == 3;
    const std::vector<int> ids =
        three ? std::vector<int>{IDYES, IDNO, IDCANCEL} : std::vector<int>{IDOK, IDCANCEL};
    std::vector<std::pair<int, std::wstring>> buttons;
    for (std::size_t i = 0; i < ids.size() && i < question.buttons.size(); ++i)
        buttons.push_back({ids[i], Wide(question.buttons[i])});
    const int pressed = ShowRelabelled(owner, question.text, question.title,
                                       (three ? MB_YESNOCANCEL : MB_OKCANCEL) | MB_ICONQUESTION, buttons);
    const auto at = std::find(ids.begin(), ids.end(), pressed);
    return at == ids.end() ? static_cast<int>(ids.size()) - 1 : static_cast<int>(at - ids.begin());
}
