#include "greek_labels.h"

#include <string>
#include <vector>

#include "form/messages.h"
#include "greek_text.h"
#include "wide_text.h"

namespace {

// Each line's text, broken where a reader pauses as the window's boxes break their messages, to the
// label's width as the two faces draw it.
std::vector<std::wstring> LinesOf(const std::wstring& text, const GreekFaces& faces, int width) {
    const std::string broken = BreakAtPhrases(
        Utf8(text), width, [&faces](std::string_view line) { return faces.Width(Wide(line)); });
    std::vector<std::wstring> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = broken.find('\n', start);
        lines.push_back(
            Wide(broken.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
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
    for (const std::wstring& line : LinesOf(text, faces, item.rcItem.right - item.rcItem.left)) {
        faces.Draw(item.rcItem.left, baseline, line);
        baseline += metrics.tmHeight;
    }
    return true;
}
