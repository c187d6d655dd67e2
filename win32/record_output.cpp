#include "record_output.h"

#include <commdlg.h>

#include <cmath>
#include <string>

#include "clipboard.h"
#include "form/calculation_record.h"
#include "form/form_table.h"
#include "wide_text.h"

void CopyRecord(HWND owner, const CalculationRecord& record) {
    PutOnClipboard(owner, RecordText(record), RecordHtml(record));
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
