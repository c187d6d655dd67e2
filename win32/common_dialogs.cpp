#include "common_dialogs.h"

namespace {

// A function of comdlg32 by its name, the library loaded once, on the first call; none where it
// cannot be loaded.
template <typename Function>
Function Dialog(const char* name) {
    static const HMODULE dialogs = LoadLibraryW(L"comdlg32.dll");
    return dialogs ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(dialogs, name))) : nullptr;
}

}  // namespace

void UseChineseDialogs() {
    const LANGID chinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
    // Windows takes its dialogs' texts in the thread's languages for its interface; Wine, in the
    // thread's locale.
    ULONG languages = 0;
    SetThreadPreferredUILanguages(MUI_LANGUAGE_NAME, L"zh-CN\0", &languages);
    SetThreadUILanguage(chinese);
    SetThreadLocale(MAKELCID(chinese, SORT_DEFAULT));
}

bool ShowOpenDialog(OPENFILENAMEW& dialog) {
    static const auto open = Dialog<BOOL(WINAPI*)(OPENFILENAMEW*)>("GetOpenFileNameW");
    return open && open(&dialog);
}

bool ShowSaveDialog(OPENFILENAMEW& dialog) {
    static const auto save = Dialog<BOOL(WINAPI*)(OPENFILENAMEW*)>("GetSaveFileNameW");
    return save && save(&dialog);
}

bool ShowPrintDialog(PRINTDLGW& dialog) {
    static const auto print = Dialog<BOOL(WINAPI*)(PRINTDLGW*)>("PrintDlgW");
    return print && print(&dialog);
}
