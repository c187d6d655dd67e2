#pragma once

// The calculator's one window on the Windows API: every control of the shared window table as a
// standard Windows control, laid out from twips at the window's own DPI and laid out again when
// the DPI changes, with "计算" bound to the shared calculate command.

#include <windows.h>

#include <string>
#include <string_view>

#include "form/commands.h"

// Creates Form1 with every control in its initial state and the focus in Text1, and shows it.
// Returns nullptr when Windows refuses to create it.
HWND CreateForm1(HINSTANCE instance, int show);

// A control of the window by its name in the window table ("Text1", "Check1(4)"), or nullptr.
HWND ControlOf(HWND form, std::string_view name);

// Carries out a command of the window as its menu entry, key or button does.
void RunCommand(HWND form, CommandId id);

// Calculates the schedule in a file and saves its results beside it; the open command asks for
// the file first.
void OpenScheduleFile(HWND form, const std::wstring& path);

// What the message loop does with a message before dispatching it: F9 presses "计算", then the
// dialog keys. True when the message was handled.
bool HandleFormKeys(HWND form, MSG& message);

// The message loop, with F9 and the dialog keys (Tab, Shift+Tab, arrows, Space) of the window, until the
// window is closed; returns the program's exit code.
int RunForm1(HWND form);
