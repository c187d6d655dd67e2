// The Windows program: the calculator's one window and its message loop; closing the window ends it.
// "--version", "--help" and "--schedule" answer on the terminal it was started from instead; a file
// named alone is opened in the window as a schedule.

#include <windows.h>
// The headers below build on windows.h.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "win32/main_window.h"
#include "win32/wide_text.h"

namespace {

std::vector<std::string> Arguments() {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

// A program of the windows subsystem has no console of its own: it writes to what its standard
// handles were redirected to, else to the console of the terminal that started it, in UTF-8.
void UseTheTerminal() {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((output == nullptr || output == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
        std::freopen("CONIN$", "r", stdin);
        SetConsoleOutputCP(CP_UTF8);
    }
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

std::FILE* OpenWide(const std::string& name, const char* mode) {
    return _wfopen(Wide(name).c_str(), Wide(mode).c_str());
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const CommandLine line = ReadCommandLine(Arguments(), false);
    if (line.action != CommandLine::Action::OpenWindow) {
        UseTheTerminal();
        return RunCommandLine(line, false, stdin, stdout, stderr, OpenWide);
    }
    const HWND form = CreateForm1(instance, show);
    if (!form) return 1;
    // Once the window is up, as "打开面板表文件…" does.
    if (!line.open.empty()) OpenScheduleFile(form, Wide(line.open));
    return RunForm1(form);
}
