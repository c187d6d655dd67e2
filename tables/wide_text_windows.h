#pragma once

// The program speaks UTF-8, the Windows API UTF-16: the one conversion between them, for the
// windows, the files and the encodings alike.

#include <string>
#include <string_view>

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
