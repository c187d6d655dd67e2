#pragma once

// A result field of the window, a read-only edit: a double-click selects the whole result, its
// context menu offers "复制" and "全选", and greyed it is drawn in the readable greyed colour.

#include <windows.h>

void MakeResultField(HWND result);
