// The dialog "由建筑参数计算荷载…": opened from the window's menu, its coefficients shown as the
// inputs are typed, "确定" putting the loads into the window, and the record opening with them.

#include "qt/loads_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include "form/expected_window.h"
#include "qt/controls.h"
#include "qt/main_window.h"
#include "qt/message_box_answer.h"
#include "qt/window_tests.h"

class LoadsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheLoadsAsTheInputsAreTypedAndFillsTheWindow();
    void cancelledLeavesTheWindowAsItWas();
    void greekLettersStandWholeBesideTheNext();
};

namespace {

// Runs the dialog from the window's menu and, once it is open, `inside` on it.
template <typename Inside>
void WithDialog(Form1& form, Inside inside) {
    bool opened = false;
    QTimer::singleShot(0, &form, [&] {
        auto* dialog = dynamic_cast<LoadsDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        opened = true;
        inside(*dialog);
    });
    form.Action(CommandId::DeriveLoads)->trigger();
    QVERIFY(opened);
}

QString Shown(LoadsDialog& dialog, const char* name) { return dialog.findChild<QLabel*>(name)->text(); }

}  // namespace

void LoadsDialogTest::showsTheLoadsAsTheInputsAreTypedAndFillsTheWindow() {
    Form1 form;
    form.show();
    WithDialog(form, [](LoadsDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QString("由建筑参数计算荷载"));
        auto* ok = dialog.findChild<QPushButton*>("OkButton");
        QVERIFY(!ok->isEnabled());  // nothing to work out yet
        QVERIFY(Shown(dialog, "NoteLabel").contains("基本风压空白"));
        const ExpectedLoads& corner = CornerLoads();  // terrain and intensity the dialog's own
        QTest::keyClicks(dialog.findChild<QLineEdit*>("BasicPressureBox"), corner.w0);
        QTest::keyClicks(dialog.findChild<QLineEdit*>("HeightBox"), corner.z);
        dialog.findChild<QComboBox*>("ZoneList")->setCurrentText(corner.zone);
        QTest::keyClicks(dialog.findChild<QLineEdit*>("GlassBox"), corner.glass);
        for (const LoadResult result : LoadResults())
            QCOMPARE(Shown(dialog, LoadsDialogResultControl(result)), QString(corner.Shown(result)));
        QVERIFY(ok->isEnabled());
        ok->click();
    });
    QCOMPARE(form.Text1->text(), QString(CornerLoads().Shown(LoadResult::W)));
    QCOMPARE(form.Text4->text(), QString(CornerLoads().Shown(LoadResult::QG)));
    AnswerBox(form, [&form] { form.Command1->click(); });
    QVERIFY(form.record);
    QCOMPARE(QString::fromStdString(HeadingText(form.record->tables.front())),
             QString("一、由建筑参数计算荷载"));
}

void LoadsDialogTest::cancelledLeavesTheWindowAsItWas() {
    Form1 form;
    form.show();
    WithDialog(form, [](LoadsDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>("BasicPressureBox"), "0.55");
        QTest::keyClicks(dialog.findChild<QLineEdit*>("HeightBox"), "50");
        dialog.findChild<QPushButton*>("CancelButton")->click();
    });
    QCOMPARE(form.Text1->text(), QString("2.5"));
    QCOMPARE(form.Text4->text(), QString("0.4"));
    QVERIFY(!form.derivedLoads);
}

// The Greek letters of the dialog's captions ("μz", "βgz", "η") come from their own face, upright
// and a letter wide; the Song face would draw them italic and a full square wide.
void LoadsDialogTest::greekLettersStandWholeBesideTheNext() {
    Form1 form;
    form.show();
    WithDialog(form, [](LoadsDialog& dialog) {
        int letters = 0;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            for (const QChar letter : label->text()) {
                if (letter.script() != QChar::Script_Greek) continue;
                ++letters;
                QTextLayout layout(QString(letter), label->font());
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
                const QList<QGlyphRun> runs = layout.glyphRuns();
                QVERIFY(!runs.isEmpty());
                QCOMPARE(runs.front().rawFont().familyName(), QString(kGreekFamily));
                const QFontMetricsF metrics(label->font());
                QVERIFY2(metrics.horizontalAdvance(letter) < 0.75 * metrics.height(),
                         qPrintable(QString(letter) + " is as wide as a Chinese character"));
            }
        }
        QVERIFY(letters >= 3);
        dialog.findChild<QPushButton*>("CancelButton")->click();
    });
}

int RunLoadsDialogTest(int argc, char** argv) {
    LoadsDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "loads_dialog_test.moc"
