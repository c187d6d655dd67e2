#pragma once

// The printed calculation record, laid out once for every window: A4 pages with their margins, the
// faces and sizes, each table with its columns, lines broken within a cell and pages broken only
// between rows. A window measures texts in its printer's faces and draws what the layout places:
// texts and the rules of the tables, in twips from the corner of each page.

#include <string>
#include <string_view>
#include <vector>

#include "calculation_record.h"

enum class PrintStyle { Title, Heading, Cell };

struct PrintFace {
    const char* family;
    double points;
    bool bold;
};

PrintFace PrintFaceOf(PrintStyle style);

// A4, with margins of 20 mm all round, in twips.
constexpr int kPrintPageWidth = 11906;
constexpr int kPrintPageHeight = 16838;
constexpr int kPrintMargin = 1134;
// A rule of a table: one pixel at 96 DPI.
constexpr int kPrintRuleWidth = 15;

// From the top of one line to the top of the next: 1.2 times the size, whatever the printer, so
// that every window's pages break alike. A window draws a line's text centred in that height.
int PrintLineHeight(PrintStyle style);

// How a window's printer measures a text in a style, in twips.
class PrintMeasure {
public:
    virtual ~PrintMeasure() = default;
    virtual int Width(std::string_view text, PrintStyle style) const = 0;
};

struct PrintedText {
    int page;  // from 0
    PrintStyle style;
    int left, top;  // the top left of the line, in twips from the page's corner
    std::string text;
};

// A rule of a table, from one point to another.
struct PrintedRule {
    int page;
    int left, top, right, bottom;
};

struct PrintedRecord {
    int pages = 0;
    std::vector<PrintedText> texts;
    std::vector<PrintedRule> rules;
};

// Every column but the last as wide as its widest text, so that no item caption wraps; the last
// takes the rest of the width and wraps, between formulas and words, never inside a formula. Where
// the last column would break a formula so, the other columns give way and wrap instead. A row is
// never split: one that does not fit goes to the next page, a heading with it, and a table's column
// captions come again above it there.
PrintedRecord LayOutForPrint(const CalculationRecord& record, const PrintMeasure& measure);

// The text broken into lines no wider than `width`: between formulas, words and Chinese characters,
// never inside a formula ("ts = (2400.000 / 550) = 7.972 mm"), a number or a word unless it is
// wider than a line itself.
std::vector<std::string> BreakLines(std::string_view text, int width, PrintStyle style,
                                    const PrintMeasure& measure);
