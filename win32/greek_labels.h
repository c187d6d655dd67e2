#pragma once

// Labels whose caption holds Greek letters ("风压高度变化系数 μz"), drawn by the window itself: the
// Song face draws Greek italic and a full square wide, so that "μz" reads as "/z", and a Windows
// control draws in one face. Each Greek letter is drawn in the Greek letters' own face, carried in
// the program, the rest in the label's face, on one baseline.

#include <windows.h>

#include <string_view>

// Makes the face carried in the program known to it; once, at its start.
void AddGreekFace();

// Whether a label's caption holds a Greek letter: such a label is drawn by the window.
bool HasGreek(std::string_view caption);

// A label's drawing, on WM_DRAWITEM; false for any other item.
bool DrawGreekLabel(const DRAWITEMSTRUCT& item);
