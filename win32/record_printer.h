#pragma once

// The calculation record on paper from the Windows program: the shared print layout, measured in
// the device's own fonts and drawn with GDI.

#include <windows.h>

struct CalculationRecord;
struct PrintedRecord;

// Lays the record out in the fonts of a printer's or a bitmap's device context, A4 from its corner.
PrintedRecord LayOutRecordOn(HDC dc, const CalculationRecord& record);

// Draws one page of the layout on the device context.
void DrawRecordPage(HDC dc, const PrintedRecord& printed, int page);
