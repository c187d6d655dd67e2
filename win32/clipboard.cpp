#include "clipboard.h"

#include <cstring>

#include "wide_text.h"

namespace {

void PutFormat(UINT format, const void* data, std::size_t size) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return;
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    if (!SetClipboardData(format, memory)) GlobalFree(memory);
}

// Windows' text with CR LF at the ends of lines, where a line ends in LF alone.
std::wstring WindowsLines(const std::string& text) {
    std::wstring lines;
    for (const wchar_t c : Wide(text)) {
        if (c == L'\n' && (lines.empty() || lines.back() != L'\r')) lines += L'\r';
        lines += c;
    }
    return lines;
}

// The clipboard's HTML format: a header of byte offsets into the UTF-8 that follows it.
std::string ClipboardHtml(const std::string& html) {
    const std::string before = "<!--StartFragment-->", after = "<!--EndFragment-->";
    const std::size_t bodyStart = html.find("<body>") + 6, bodyEnd = html.rfind("</body>");
    const std::string document = html.substr(0, bodyStart) + before +
                                 html.substr(bodyStart, bodyEnd - bodyStart) + after + html.substr(bodyEnd);
    const auto header = [&](std::size_t headerSize) {
        const auto number = [](std::size_t value) {
            std::string digits = std::to_string(value);
            return std::string(10 - digits.size(), '0') + digits;
        };
        const std::size_t start = headerSize;
        const std::size_t fragmentStart = start + document.find(before) + before.size();
        const std::size_t fragmentEnd = start + document.find(after);
        return "Version:0.9\r\nStartHTML:" + number(start) +
               "\r\nEndHTML:" + number(start + document.size()) +
               "\r\nStartFragment:" + number(fragmentStart) + "\r\nEndFragment:" + number(fragmentEnd) +
               "\r\n";
    };
    return header(header(0).size()) + document;
}

}  // namespace

bool PutOnClipboard(HWND owner, const std::string& text, const std::string& html) {
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    const std::wstring lines = WindowsLines(text);
    PutFormat(CF_UNICODETEXT, lines.c_str(), (lines.size() + 1) * sizeof(wchar_t));
    if (!html.empty()) {
        const std::string formatted = ClipboardHtml(html);
        PutFormat(RegisterClipboardFormatW(L"HTML Format"), formatted.c_str(), formatted.size() + 1);
    }
    CloseClipboard();
    return true;
}

std::string ClipboardText(HWND owner) {
    std::string text;
    if (!OpenClipboard(owner)) return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = Utf8(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}
