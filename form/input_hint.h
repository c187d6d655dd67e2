#pragma once

// What the window tells the user about an input as it is typed: a text a person reads as one number
// ("1,500.00", "1500mm") is calculated as that number; any other text as the number at its start,
// the rest ignored, so "1,5" counts as 1. Where the text is not written as a plain number, a hint
// says how it will be read.

#include <string>
#include <string_view>

#include "calc/typed_text.h"

// The hint for a text box's text, or "" when the text, less the blanks the reading removes, is a
// plain number: "“1,500.00”将按 1500 计算", "“1,5”将按 1 计算", "空白，将按 0 计算".
std::string InputHint(std::string_view control, std::string_view text);

// What a text box should hold where its caption alone does not say it, or "": the self weight box
// takes the weight's design value qG = γG·Gk, as the bonding width under permanent load does.
std::string InputPurpose(std::string_view control);

// A text box's tooltip: the hint for its text, then what it should hold.
std::string BoxTooltip(std::string_view control, std::string_view text);
