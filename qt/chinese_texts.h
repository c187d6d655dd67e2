#pragma once

// Qt's own dialogs and texts (the file dialog, the print dialog, a text box's context menu) in
// Simplified Chinese whatever the system's locale, with dates and sizes as a Chinese system
// writes them: "2026/12/14 09:30", "3 字节".

#include <QTranslator>

// Before the application is made, which reads the system's locale once: Qt's view of it becomes
// Chinese for dates, sizes and messages. The characters and numbers the system uses stay its own.
void ChineseSystemLocaleForQt();

// With the application: Qt's Chinese catalogue, where installed, and the few texts it lacks.
class ChineseTexts {
public:
    ChineseTexts();

private:
    // What Qt's catalogue of its own version does not translate.
    class Missing : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char* disambiguation,
                          int n) const override;
    };
    QTranslator catalogue_;
    Missing missing_;
};
