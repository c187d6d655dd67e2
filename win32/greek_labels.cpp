#include "greek_labels.h"

#include <string>
#include <vector>

#include "greek_text.h"
#include "wide_text.h"

namespace {

bool IsIdeograph(wchar_t c) { return c >= 0x3400 && c < 0xA000; }

// Marks after which a phrase ends.
bool EndsPhrase(wchar_t c) {
    return std::wstring_view(L"，。；：、！？）》”’").find(c) != std::wstring_view::npos;
}

// Marks no line may begin with.
bool OpensNoLine(wchar_t c) {
    return EndsPhrase(c) || std::wstring_view(L",.;:)]%").find(c) != std::wstring_view::npos;
}

// Each line's text, broken to fit the width: after the line's last mark that ends a phrase where that
// fills half the line or more, else at its last blank or between two ideographs; a word wider than the
// line stands whole.
std::vector<std::wstring_view> LinesOf(std::wstring_view text, const GreekFaces& faces, int width) {
    std::vector<std::wstring_view> lines;
    while (!text.empty()) {
        std::size_t phrase = 0, any = 0, end = 0;
        bool fits = true;
        while (end < text.size() && text[end] != L'\n') {
            const std::size_t next = end + 1;
            if (faces.Width(text.substr(0, next)) > width && end > 0) {
                fits = false;
                break;
            }
            const bool breakAfter = next < text.size() && !OpensNoLine(text[next]) &&
                                    (EndsPhrase(text[end]) || text[end] == L' ' ||
                                     (IsIdeograph(text[end]) && IsIdeograph(text[next])));
            if (breakAfter) {
                any = next;
                if (EndsPhrase(text[end])) phrase = next;
            }
            end = next;
        }
        if (!fits) {
            if (phrase > 0 && faces.Width(text.substr(0, phrase)) * 2 >= width)
                end = phrase;
            else if (any > 0)
                end = any;
        }
        std::wstring_view line = text.substr(0, end);
        while (!line.empty() && line.back() == L' ') line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end);
        if (!text.empty() && text.front() == L'\n')
            text.remove_prefix(1);
        else
            while (!text.empty() && text.front() == L' ') text.remove_prefix(1);
    }
    return lines;
}

}  // namespace

bool DrawnWithGreek(std::string_view caption) {
    if (caption.empty()) return true;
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
    // A pixel after a Greek letter, at the window's scale: the face's small sizes set the next letter
    // right against it.
    const auto song = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    const GreekFaces faces(dc, song, MulDiv(1, GetDeviceCaps(dc, LOGPIXELSX), 96));
    SelectObject(dc, song);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(label) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    int baseline = item.rcItem.top + metrics.tmAscent;
    for (const std::wstring_view line : LinesOf(text, faces, item.rcItem.right - item.rcItem.left)) {
        faces.Draw(item.rcItem.left, baseline, line);
        baseline += metrics.tmHeight;
    }
    return true;
}
