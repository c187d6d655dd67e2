#include <QApplication>
#include <cstdio>
#include <cstring>

#include "qt/chinese_texts.h"
#include "qt/window_tests.h"

namespace {

struct WindowTest {
    const char* file;
    int (*run)(int argc, char** argv);
};

constexpr WindowTest kWindowTests[] = {
    {"calculate_command_test", RunCalculateCommandTest},
    {"daily_use_test", RunDailyUseTest},
    {"loads_dialog_test", RunLoadsDialogTest},
    {"main_window_test", RunMainWindowTest},
    {"record_menu_test", RunRecordMenuTest},
    {"schedule_test", RunScheduleTest},
};

}  // namespace

// As QTest's own main for widgets, with the class chosen by its first argument; the arguments after
// it are QTest's, the class's file name standing in for the program's.
int main(int argc, char** argv) {
    for (const WindowTest& test : kWindowTests) {
        if (argc >= 2 && std::strcmp(argv[1], test.file) == 0) {
            // As the program starts, whatever the locale the test runs in.
            ChineseSystemLocaleForQt();
            QApplication app(argc, argv);
            app.setAttribute(Qt::AA_Use96Dpi, true);
            const ChineseTexts qtTexts;
            return test.run(argc - 1, argv + 1);
        }
    }
    std::fputs("usage: qt_window_tests TEST [QTest's options], TEST one of:\n", stderr);
    for (const WindowTest& test : kWindowTests) {
        std::fprintf(stderr, "  %s\n", test.file);
    }
    return 2;
}
