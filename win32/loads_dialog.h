#pragma once

// The dialog "由建筑参数计算荷载…" on the Windows API: a modal dialog with every control of the
// shared dialog table, its loads worked out again at each change of an input.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "form/calculate_command.h"

// Shows the dialog over the window and returns the loads "确定" put into it; none when cancelled.
// `windowQG` is the window's self weight qG; the earthquake takes Gk = qG/γG where no glass is given.
std::optional<DerivedLoads> RunLoadsDialog(HWND owner, const std::string& windowQG);

// A control of the dialog by its name in the dialog table, or nullptr.
HWND LoadsDialogControlOf(HWND dialog, std::string_view name);
