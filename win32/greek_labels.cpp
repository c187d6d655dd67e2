#include "greek_labels.h"

#include <cwchar>
#include <string>

#include "wide_text.h"

namespace {

constexpr wchar_t kGreekFamily[] = L"Formula Greek";

bool IsGreek(wchar_t c) { return c >= 0x370 && c < 0x400; }

}  // namespace

void AddGreekFace() {
    static bool added = false;
    if (added) return;
    added = true;
    const HRSRC found = FindResourceW(nullptr, L"GREEKFACE", MAKEINTRESOURCEW(10));  // RT_RCDATA
    const HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    if (!loaded) return;
    DWORD faces = 0;
    AddFontMemResourceEx(LockResource(loaded), SizeofResource(nullptr, found), nullptr, &faces);
}

bool HasGreek(std::string_view caption) {
    for (const wchar_t c : Wide(std::string(caption)))
        if (IsGreek(c)) return true;
    return false;
}

bool DrawGreekLabel(const DRAWITEMSTRUCT& item) {
    if (item.CtlType != ODT_STATIC) return false;
    const HWND label = item.hwndItem;
    const HDC dc = item.hDC;
    const std::wstring text = WindowText(label);
    // The background the parent gives its labels, else the dialog's face.
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
    FillRect(dc, &item.rcItem, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    const auto song = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    LOGFONTW greekFace{};
    GetObjectW(song, sizeof greekFace, &greekFace);
    std::wcsncpy(greekFace.lfFaceName, kGreekFamily, LF_FACESIZE - 1);
    greekFace.lfCharSet = DEFAULT_CHARSET;
    const HFONT greek = CreateFontIndirectW(&greekFace);
    const HGDIOBJ was = SelectObject(dc, song);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(label) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetTextAlign(dc, TA_BASELINE | TA_LEFT);
    int x = item.rcItem.left;
    const int baseline = item.rcItem.top + metrics.tmAscent;
    for (std::size_t at = 0; at < text.size();) {
        const bool inGreek = IsGreek(text[at]);
        std::size_t end = at;
        while (end < text.size() && IsGreek(text[end]) == inGreek) ++end;
        SelectObject(dc, inGreek ? static_cast<HGDIOBJ>(greek) : static_cast<HGDIOBJ>(song));
        const int length = static_cast<int>(end - at);
        TextOutW(dc, x, baseline, text.data() + at, length);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.data() + at, length, &size);
        // A pixel after a Greek letter, at the window's scale: the face's small sizes set the next
        // letter right against it.
        x += size.cx + (inGreek ? MulDiv(1, GetDeviceCaps(dc, LOGPIXELSX), 96) : 0);
        at = end;
    }
    SelectObject(dc, was);
    DeleteObject(greek);
    return true;
}
