#include "chinese_texts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <cstring>

namespace {

struct Translation {
    const char* context;
    const char* source;
    const char* chinese;
};

// Asked for by Qt 6's file and print dialogs, absent from its zh_CN catalogue.
constexpr Translation kMissing[] = {
    {"QAbstractFileIconProvider", "Folder", "文件夹"},
    {"QAbstractFileIconProvider", "Drive", "驱动器"},
    {"QAbstractFileIconProvider", "Shortcut", "快捷方式"},
    {"QAbstractFileIconProvider", "Unknown", "未知"},
    {"QPrintWidget", "...", "…"},
};

}  // namespace

void ChineseSystemLocaleForQt() {
    // Qt takes each part of the system's locale from LC_ALL, else the part's own variable, else
    // LANG. LC_ALL's value stays the system's for what is not shown in words.
    if (const QByteArray all = qgetenv("LC_ALL"); !all.isEmpty()) {
        for (const char* part : {"LC_CTYPE", "LC_NUMERIC", "LC_COLLATE", "LC_MONETARY", "LC_PAPER", "LC_MEASUREMENT"})
            if (!qEnvironmentVariableIsSet(part)) qputenv(part, all);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "zh_CN.UTF-8");
    qputenv("LC_MESSAGES", "zh_CN.UTF-8");
    qputenv("LANGUAGE", "zh_CN");
}

ChineseTexts::ChineseTexts() {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    if (catalogue_.load(chinese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&catalogue_);
    QApplication::installTranslator(&missing_);
}

QString ChineseTexts::Missing::translate(const char* context, const char* source, const char*, int) const {
    for (const Translation& each : kMissing)
        if (std::strcmp(each.context, context) == 0 && std::strcmp(each.source, source) == 0)
            return QString::fromUtf8(each.chinese);
    return {};
}
