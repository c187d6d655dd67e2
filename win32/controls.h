#pragma once

// What the window and the loads dialog build their controls from: each kind of control of the
// shared tables as a standard Windows control, the fonts of the table's faces at a DPI, and the
// DPI a window is shown at.

#include <windows.h>

#include "form/form_table.h"

// A function of user32.dll that older Windows may lack; nullptr there.
template <typename Function>
Function User32Function(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// The window's own DPI from Windows 10 on; before it, the system's.
UINT DpiOf(HWND window);

// A face of the table at the DPI, in bold where asked; the caller deletes it.
HFONT CreateFaceFont(Face face, UINT dpi, bool bold = false);

// The class, style and extended style of a control of the tables.
struct WindowsControl {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};
WindowsControl WindowsControlOf(const Control& control);
