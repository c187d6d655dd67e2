#pragma once

// The calculation record on paper from the Qt window: the shared print layout, measured in the
// printer's faces and drawn with QPainter.

class QPrinter;
struct CalculationRecord;
struct PrintedRecord;

// Prints the record on a printer already set up (by the print dialog, or to a PDF file), on A4.
// Returns the layout it printed.
PrintedRecord PrintRecordOn(QPrinter& printer, const CalculationRecord& record);
