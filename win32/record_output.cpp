#include "record_output.h"

#include <commdlg.h>

#include <cmath>
#include <cstring>
#include <string>

#include "form/calculation_record.h"
#include "form/form_table.h"
#include "wide_text.h"

namespace {

void PutOnClipboard(UINT format, const void* data, std::size_t size) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return;
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    if (!SetClipboardData(format, memory)) GlobalFree(memory);
}

// Windows' text with CR LF at the ends of lines.
std::wstring WindowsLines(const std::string& text) {
    std::wstring lines;
    for (const wchar_t c : Wide(text)) {
        if (c == L'\n') lines += L'\r';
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

void CopyRecord(HWND owner, const CalculationRecord& record) {
    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    const std::wstring text = WindowsLines(RecordText(record));
    PutOnClipboard(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    const std::string html = ClipboardHtml(RecordHtml(record));
    PutOnClipboard(RegisterClipboardFormatW(L"HTML Format"), html.c_str(), html.size() + 1);
    CloseClipboard();
}

void PrintRecord(HWND owner, const CalculationRecord& record) {
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
    if (!PrintDlgW(&dialog) || !dialog.hDC) return;
    const HDC printer = dialog.hDC;

    // The window's face at 10.5 pt, with margins of 2 cm.
    const int dpiX = GetDeviceCaps(printer, LOGPIXELSX), dpiY = GetDeviceCaps(printer, LOGPIXELSY);
    const FontSpec wanted = FontOf(Face::Default);
    const HFONT font =
        CreateFontW(-static_cast<int>(std::lround(10.5 * dpiY / 72)), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                    static_cast<BYTE>(wanted.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(wanted.family).c_str());
    const RECT page{MulDiv(dpiX, 20, 254), MulDiv(dpiY, 20, 254),
                    GetDeviceCaps(printer, HORZRES) - MulDiv(dpiX, 20, 254),
                    GetDeviceCaps(printer, VERTRES) - MulDiv(dpiY, 20, 254)};

    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"Vardelin 结构胶计算书";
    if (StartDocW(printer, &document) > 0) {
        const HGDIOBJ previous = SelectObject(printer, font);
        const std::wstring text = Wide(RecordText(record));
        int top = page.bottom;  // no page started yet
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find(L'\n', start);
            if (end == std::wstring::npos) end = text.size();
            const std::wstring line = text.substr(start, end - start);
            RECT box{page.left, 0, page.right, 0};
            DrawTextW(printer, line.empty() ? L" " : line.c_str(), -1, &box,
                      DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
            const int height = box.bottom - box.top;
            if (top + height > page.bottom) {
                if (top != page.bottom || start != 0) EndPage(printer);
                StartPage(printer);
                SelectObject(printer, font);
                top = page.top;
            }
            box = {page.left, top, page.right, top + height};
            DrawTextW(printer, line.c_str(), -1, &box, DT_WORDBREAK | DT_NOPREFIX);
            top += height;
            start = end + 1;
        }
        EndPage(printer);
        EndDoc(printer);
        SelectObject(printer, previous);
    }
    DeleteObject(font);
    DeleteDC(printer);
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
}
