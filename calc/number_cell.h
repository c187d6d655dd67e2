#pragma once

// A number as a person types it into a cell or a box, read as the person reads it or not at all:
// perhaps grouped by thousands, perhaps followed by its unit. Unlike the window's own text boxes,
// which read the number at the start of a text, a text that is not wholly a number is never read
// as its leading digits: "1,5" is neither 1 nor 1.5 nor 15, and is said so.

#include <string>
#include <string_view>

// The units of the inputs: loads in kN/m², the glass's sides in mm, heights above the ground in m;
// a coefficient has none.
enum class Unit { Load, Length, Height, Coefficient };
constexpr const char* UnitName(Unit unit) {
    switch (unit) {
    case Unit::Load: return "kN/m²";
    case Unit::Length: return "mm";
    case Unit::Height: return "m";
    case Unit::Coefficient: break;
    }
    return "";
}

// What follows a value in a text: " kN/m²".
inline std::string UnitAfter(Unit unit) { return std::string(" ") + UnitName(unit); }

// What a unit, written after a number or in a header, means for a column in `unit`: the same unit
// by another name ("kPa", "KN/m2"), a unit of another size or kind ("m", "kg"), or no unit known.
enum class UnitMatch { Same, Other, Unknown };
UnitMatch MatchUnit(std::string_view text, Unit unit);

// A number's text without the zeros that do not change it, as a hint names it: "1500.00" as "1500",
// "2.50" as "2.5".
std::string ShortestNumber(std::string number);

// Whether a cell holds what a spreadsheet shows for a formula that failed: "#N/A", "#REF!",
// "#VALUE!", "#DIV/0!"… A panel's input, however it came to be there, never a note.
bool IsErrorValue(std::string_view text);

// An input cell: the number it holds as the calculation reads it, or why it holds none.
struct NumberCell {
    bool blank = false;
    std::string number;  // "1500", "0.40"; "" when the cell is not a number
    std::string hint;    // how it was read, where it is not written plainly: "“1,500”按 1500 计算"
    std::string error;   // why it is not a number: "“1,5”不是数值……"
};
// A number is plain ("1500", ".40", "+2.5") or grouped by thousands ("1,500", "12,345.6"), and may
// be followed by its column's unit ("1500mm", "2.5 kN/m²", "2.5kPa"). No exponent, no other
// separator, no negative value: the inputs of a panel are never below zero.
NumberCell ReadNumberCell(std::string_view cell, Unit unit);
