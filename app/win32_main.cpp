// The Windows program: the calculator's one window and its message loop; closing the window ends it.

#include "win32/main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const HWND form = CreateForm1(instance, show);
    return form ? RunForm1(form) : 1;
}
