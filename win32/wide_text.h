#pragma once

// The form speaks UTF-8, the Windows API UTF-16.

#include <windows.h>

#include <string>
#include <string_view>

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// A window's text: a control's caption or what is typed in it.
std::wstring WindowText(HWND window);
