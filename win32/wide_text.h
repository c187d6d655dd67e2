#pragma once

// A window's own text, in the UTF-16 of the Windows API; Wide and Utf8 convert it.

#include <windows.h>

#include <string>

#include "tables/wide_text_windows.h"

// A window's text: a control's caption or what is typed in it.
std::wstring WindowText(HWND window);
