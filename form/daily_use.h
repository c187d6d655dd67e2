#pragma once

// What the window shows beyond its table for daily use, whatever toolkit draws it: the mark beside
// an input whose text the calculation reads differently from how it looks, and the colour of greyed
// results. Its commands and menus are in commands.h.

#include "form_table.h"

// The mark shown beside an input while its text is not wholly a number; its tooltip and accessible
// description carry InputHint's text.
constexpr char kHintMark[] = "！";

// The mark's place, in the gap between a text box and its unit, in twips from the window's client
// area.
TwipsRect HintMarkTwips(const Control& textBox);

// Greyed results keep a contrast well above 4.5:1 on the window's background: 7:1 on #F0F0F0 and
// #EFEFEF, so that the lightest core of a thin smoothed stroke stays above it too (about 5.2:1
// measured on X), and they stay clearly apart from active results drawn in black (21:1).
constexpr unsigned kGreyedTextRgb = 0x505050;

// The contrast ratio of two sRGB colours 0xRRGGBB, from 1:1 to 21:1, as accessibility guidelines
// measure it.
double ContrastRatio(unsigned rgb, unsigned otherRgb);

// The Song face's thin strokes blur when smoothed at small sizes: up to this many pixels high it is
// drawn unsmoothed, from its hinting or embedded bitmaps, as Windows draws SimSun there.
constexpr double kLargestUnsmoothedPixels = 16;
