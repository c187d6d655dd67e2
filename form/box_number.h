#pragma once

// A text box's number as a person reads it: "1,500.00", "１５００", "1500mm" and "2.5 kN/m²" are
// one number each, read as a schedule's cell is, so that a text means the same in the window and in
// a schedule. A text no person reads as one number ("1,5", "12abc", "") is left to the window's own
// reading of its leading number, and its faults.

#include <optional>
#include <string>
#include <string_view>

#include "calc/number_cell.h"

// The unit of a text box's number: kN/m² for the loads, mm for the sides.
Unit BoxUnit(std::string_view control);

// The number a box's text holds, as the calculation then takes it ("1500.00"); none where the text
// is written plainly, or is no one number.
std::optional<std::string> BoxNumber(std::string_view control, std::string_view text);

// The text the calculation takes: the number a person reads in it, else the text itself.
std::string BoxText(std::string_view control, std::string_view text);
