#pragma once

// A finite number as its shortest text, the same for the calculation's results and for a
// workbook's stored numbers: no locale, always ".", never grouped. Below the calculation, it
// depends on nothing of it.

#include <string>

// The value correctly rounded to `significant` digits, without trailing zeros; plain decimals for
// magnitudes from 1E-5 up to 10^significant, exponent form ("1.5E+20", "1E-07") beyond.
std::string ShortestText(double finite, int significant);

// As a spreadsheet's General format shows a number: 15 significant digits, "9.37499986030162", "0".
std::string GeneralDigits(double finite);
