#pragma once

// The calculation record leaving the Windows program: on the clipboard, and on paper.

#include <windows.h>

struct CalculationRecord;

// Puts the record on the clipboard as Unicode text and as "HTML Format", which word processors
// paste as tables.
void CopyRecord(HWND owner, const CalculationRecord& record);

// Asks for a printer with the system's print dialog and prints the record on it in the shared
// print layout; does nothing when the user cancels or no printer is there.
void PrintRecord(HWND owner, const CalculationRecord& record);
