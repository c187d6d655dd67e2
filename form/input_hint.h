#pragma once

// What the window tells the user about an input as it is typed: the calculation reads the number
// at the start of each input and ignores the rest, so "1,500" counts as 1 and full-width digits as
// 0. Where the text is not wholly a number, a hint says how it will be read. The reading itself
// does not change.

#include <string>
#include <string_view>

#include "calc/typed_text.h"

// The hint for an input's text, or "" when the text, less the blanks the reading removes, is a
// plain number: "“1,500”将按 1 计算", "空白，将按 0 计算".
std::string InputHint(std::string_view text);

// What a text box should hold where its caption alone does not say it, or "": the self weight box
// takes the weight's design value qG = γG·Gk, as the bonding width under permanent load does.
std::string InputPurpose(std::string_view control);

// A text box's tooltip: the hint for its text, then what it should hold.
std::string BoxTooltip(std::string_view control, std::string_view text);
