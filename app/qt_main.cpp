// The program: the calculator's one window and the event loop; closing the window ends it.
// "--version" and "--help" answer on the terminal without opening it.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstring>

#include "qt/main_window.h"
#include "form/release.h"

namespace {

constexpr char kUsage[] =
    "用法：vardelin [选项]\n"
    "Usage: vardelin [option]\n"
    "\n"
    "结构胶计算：按 JGJ 102-2003 计算玻璃幕墙结构硅酮密封胶的宽度与厚度。\n"
    "Structural silicone sealant joint of a glass curtain wall panel, after JGJ 102-2003.\n"
    "\n"
    "  --version  显示版本后退出 / print the version and exit\n"
    "  --help     显示本说明后退出 / print this help and exit\n"
    "\n"
    "其余选项交给 Qt，例如 -platform、-style。\n"
    "Other options go to Qt, e.g. -platform, -style.\n";

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Vardelin %s\n", kVersion);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Vardelin");
    QApplication::setApplicationVersion(kVersion);
    // Docks and task switchers match the window to its desktop entry by this id.
    QGuiApplication::setDesktopFileName(VARDELIN_APP_ID);

    // Qt's own texts (a text box's context menu, say) in Simplified Chinese, where installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    Form1 form;
    form.show();
    return QApplication::exec();
}
