#pragma once

// Texts on and off the Windows clipboard: plain text (CR LF at the ends of lines) and, where given, the
// "HTML Format" that word processors and spreadsheets paste as tables.

#include <windows.h>

#include <string>

// Replaces what the clipboard holds; false when another program keeps it open.
bool PutOnClipboard(HWND owner, const std::string& text, const std::string& html = "");

// The clipboard's text, as UTF-8; "" when it holds none.
std::string ClipboardText(HWND owner);
