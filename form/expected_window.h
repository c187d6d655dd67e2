#pragma once

// What the tests of every window expect of it, written once: every control with its kind, frame,
// caption (a text box's initial text) and place in the client area at 96 DPI, the twips of the
// window's table over 15; and five calculations with every result as shown. The Qt and Windows
// tests read it here, the page's tests as JSON made from it.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "calc/sealant_calculation.h"
#include "loads/load_names.h"

struct ExpectedControl {
    const char* name;
    const char* kind;    // frame, label, result, textBox, option, checkBox, button
    const char* parent;  // "" for the window itself
    const char* caption;
    int left, top, width, height;  // pixels from the client area's corner at 96 DPI
};

struct ExpectedCalculation {
    const char* name;
    const char* Text3;  // the other inputs as the window starts
    bool Option1;       // the panel height is La, not Lb
    std::array<bool, kStructureTypes> ticks;
    // Label8, Label11, Label18, Label23(0) to Label23(4), Label27.
    std::array<const char*, 9> shown;
    bool warning;
};

std::span<const ExpectedControl> ExpectedControls();
std::span<const ExpectedCalculation> ExpectedCalculations();

// The sheet of a calculation: the window's initial inputs with its Text3, option and ticks.
SealantSheet SheetOf(const ExpectedCalculation& calculation);

// A panel schedule as an engineer copies it from a spreadsheet, tab-separated, with a header in
// Chinese: a panel mark, a row that warns, a side written "1,500", a blank row, a row that faults
// (both sides 0), a row that takes the window's choices, a structure type that does not exist, and
// notes.
struct ExpectedScheduleRow {
    int row;  // as the spreadsheet counts rows, the header being row 1
    const char* w;
    const char* La;
    const char* Lb;
    bool Option1;  // the panel height the row gives, or the window's
    std::array<bool, kStructureTypes> ticks;
};
struct ExpectedSchedule {
    const char* text;
    // The window's choices while it is calculated: La, only the steel structure ticked.
    bool Option1;
    std::array<bool, kStructureTypes> ticks;
    // The rows calculated whole, with the inputs that give the window the same results (Gk 0.4).
    std::array<ExpectedScheduleRow, 4> calculated;
    const char* message;  // what the window then says, but for where the results went
};
const ExpectedSchedule& PastedSchedule();

// The loads of a corner panel 50 m above terrain B, worked out from the building's data, as the
// loads, the dialog, the record, a schedule and each window show them: the inputs, the dialog's own
// choices among them, and each result as shown.
struct ExpectedLoads {
    const char *w0, *z, *terrain, *zone, *intensity, *glass;
    std::array<const char*, kLoadResults> shown;  // in the order of LoadResult
    const char* wByJgj102;                        // w by JGJ 102-2003's code set
    const char* Shown(LoadResult result) const { return shown[static_cast<std::size_t>(result)]; }
};
const ExpectedLoads& CornerLoads();

// The template a window puts on the clipboard: the header of every column a schedule reads, and the
// window's inputs as they stand (Lb 4000, the panel height La, two structure types ticked).
struct ExpectedTemplate {
    const char* Text3;
    bool Option1;
    std::array<bool, kStructureTypes> ticks;
    std::vector<std::vector<std::string>> table;
};
const ExpectedTemplate& TemplateOfTheWindow();
