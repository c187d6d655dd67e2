#include "record_output.h"

#include <string>

#include "clipboard.h"
#include "common_dialogs.h"
#include "form/calculation_record.h"
#include "form/print_layout.h"
#include "record_printer.h"
#include "wide_text.h"

void CopyRecord(HWND owner, const CalculationRecord& record) {
    PutOnClipboard(owner, RecordText(record), RecordHtml(record));
}

void PrintRecord(HWND owner, const CalculationRecord& record) {
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
    if (!ShowPrintDialog(dialog) || !dialog.hDC) return;
    const HDC printer = dialog.hDC;

    // The print job by the record's own title: a panel's calculation, or a schedule's.
    const std::wstring title = Wide(record.title);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = title.c_str();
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
