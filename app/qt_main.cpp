// The program: the calculator's one window and the event loop; closing the window ends it.
// "--version", "--help" and "--schedule" answer on the terminal without opening it; a file named
// alone is opened in the window as a schedule.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "app/command_line.h"
#include "form/release.h"
#include "qt/chinese_texts.h"
#include "qt/main_window.h"

int main(int argc, char* argv[]) {
    const CommandLine line = ReadCommandLine({argv + 1, argv + argc}, true);
    if (line.action != CommandLine::Action::OpenWindow)
        return RunCommandLine(
            line, true, stdin, stdout, stderr,
            [](const std::string& name, const char* mode) { return std::fopen(name.c_str(), mode); });

    ChineseSystemLocaleForQt();
    QApplication app(argc, argv);
    QApplication::setApplicationName(kProgramName);
    QApplication::setApplicationVersion(kVersion);
    // Docks and task switchers match the window to its desktop entry by this id.
    QGuiApplication::setDesktopFileName(VARDELIN_APP_ID);

    // Qt's own texts (its dialogs, a text box's context menu) in Simplified Chinese.
    const ChineseTexts qtTexts;

    Form1 form;
    form.show();
    // Once the window is up, as "打开面板表文件…" does.
    if (!line.open.empty())
        QTimer::singleShot(0, &form,
                           [&form, &line] { form.OpenScheduleFile(QString::fromStdString(line.open)); });
    return QApplication::exec();
}
