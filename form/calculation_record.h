#pragma once

// The calculation record (计算书) of a successful calculation: the inputs as the calculation read
// them, each formula of JGJ 102-2003 with the values put into it, every result as the window shows
// it, and where the governing thickness came from. As plain text, and as simple HTML, a table a
// section, that word processors keep as it is when it is pasted.

#include <string>

struct SealantSheet;

struct CalculationRecord {
    std::string text;
    std::string html;
};

// The record of a sheet just calculated without a fault; `warning` is what the calculation returned.
CalculationRecord RecordOf(const SealantSheet& sheet, bool warning);
