#pragma once

// Labels that hold Greek letters ("风压高度变化系数 μz"), or may once the program sets their text
// (the joint's verdict, the loads dialog's note), drawn by the window itself in the Song face and
// the Greek letters' own (greek_text.h), their lines broken where a reader pauses.

#include <windows.h>

#include <string_view>

// Whether a label with this caption as it starts is drawn by the window: one with Greek, or one
// without a caption of its own, whose text the program sets.
bool DrawnWithGreek(std::string_view caption);

// A label's drawing, on WM_DRAWITEM; false for any other item.
bool DrawGreekLabel(const DRAWITEMSTRUCT& item);
