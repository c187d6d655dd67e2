#pragma once

// How a schedule reads a cell, as a person reads it or not at all: an input as a number, perhaps
// with thousands separators and its column's unit; the side that is the panel height; the
// structure types it ticks. Unlike the window's text boxes, a cell that is not wholly a number is
// never read as its leading digits: "1,5" is neither 1 nor 1.5 nor 15, and is said so.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/typed_text.h"

// The units of a schedule's inputs: loads in kN/m², the glass's sides in mm, heights above the
// ground in m.
enum class Unit { Load, Length, Height };
const char* UnitName(Unit unit);

// What a unit, written after a number or in a header, means for a column in `unit`: the same unit
// by another name ("kPa", "KN/m2"), a unit of another size or kind ("m", "kg"), or no unit known.
enum class UnitMatch { Same, Other, Unknown };
UnitMatch MatchUnit(std::string_view text, Unit unit);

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

// Whether a panel-height cell names La ("La", "短边", "面板高度为La") or Lb; none for a blank cell;
// an error text for anything else.
struct PanelHeightCell {
    std::optional<bool> isLa;
    std::string error;
};
PanelHeightCell ReadPanelHeight(std::string_view cell);

// The tick states a structure-type cell gives: types written as their drift limits ("1/800") or
// their captions, several separated by "、", ",", ";" or blanks, a whole caption recognised before
// the cell is split. A drift limit two types share ticks the first of them, with a hint that says
// so. None for a blank cell; an error text naming what is not a structure type.
struct StructureTypesCell {
    std::optional<std::array<int, 5>> Check1;
    std::string hint;
    std::string error;
};
StructureTypesCell ReadStructureTypes(std::string_view cell);

// How the window's current ticks are written in a template's cell: a drift limit where it names
// one type, the caption where two share it.
std::string StructureTypesText(const std::array<int, 5>& Check1);
