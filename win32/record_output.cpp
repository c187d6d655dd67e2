#include "record_output.h"

#include <commdlg.h>

#include <string>

#include "clipboard.h"
#include "form/calculation_record.h"
#include "form/print_layout.h"
#include "record_printer.h"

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

    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"Vardelin 结构胶计算书";
    if (StartDocW(printer, &document) > 0) {
        const PrintedRecord printed = LayOutRecordOn(printer, record);
        for (int page = 0; page < printed.pages; ++page) {
            StartPage(printer);
            DrawRecordPage(printer, printed, page);
            EndPage(printer);
        }
        EndDoc(printer);
    }
    DeleteDC(printer);
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
}
