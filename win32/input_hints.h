#pragma once

// The mark beside each text box of the window, shown while its text is not wholly a number, and
// the tooltip that tells how the text will be read, on the mark and on the box; a screen reader
// has it as the box's description.

#include <windows.h>

// Creates the marks, hidden, and the tooltip.
void CreateHintMarks(HWND form, HINSTANCE instance);

// Places the marks for the DPI and gives them the font.
void LayOutHintMarks(HWND form, UINT dpi, HFONT font);

// Shows or hides a text box's mark after its text changed, and updates its hint.
void UpdateHintMark(HWND form, HWND textBox);

// Takes the hints back from the screen readers' view of the text boxes, as the window closes.
void ClearHintDescriptions(HWND form);

// The mark beside a text box.
HWND HintMarkOf(HWND form, HWND textBox);

// The tooltip control of the window's hints.
HWND HintTooltipOf(HWND form);
