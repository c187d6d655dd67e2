// The dialog "由建筑参数计算荷载…": opened from the window's menu, its coefficients shown as the
// inputs are typed, "确定" putting the loads into the window, and the record opening with them.

#include "qt/loads_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt/main_window.h"
#include "qt/message_box_answer.h"
#include "qt/window_tests.h"

class LoadsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheLoadsAsTheInputsAreTypedAndFillsTheWindow();
    void cancelledLeavesTheWindowAsItWas();
};

namespace {

// Runs the dialog from the window's menu and, once it is open, `inside` on it.
template <typename Inside>
void WithDialog(Form1& form, Inside inside) {
    bool opened = false;
    QTimer::singleShot(0, &form, [&] {
        auto* dialog = dynamic_cast<Form2*>(QApplication::activeModalWidget());
        if (!dialog) return;
        opened = true;
        inside(*dialog);
    });
    form.Action(CommandId::DeriveLoads)->trigger();
    QVERIFY(opened);
}

QString Shown(Form2& dialog, const char* name) { return dialog.findChild<QLabel*>(name)->text(); }

}  // namespace

void LoadsDialogTest::showsTheLoadsAsTheInputsAreTypedAndFillsTheWindow() {
    Form1 form;
    form.show();
    WithDialog(form, [](Form2& dialog) {
        QCOMPARE(dialog.windowTitle(), QString("由建筑参数计算荷载"));
        auto* ok = dialog.findChild<QPushButton*>("Command1");
        QVERIFY(!ok->isEnabled());  // nothing to work out yet
        QVERIFY(Shown(dialog, "Label28").contains("基本风压空白"));
        QTest::keyClicks(dialog.findChild<QLineEdit*>("Text1"), "0.55");
        QTest::keyClicks(dialog.findChild<QLineEdit*>("Text2"), "50");
        dialog.findChild<QComboBox*>("Combo2")->setCurrentText("角部");
        QTest::keyClicks(dialog.findChild<QLineEdit*>("Text3"), "6+12A+6");
        for (const auto& [label, shown] :
             {std::pair{"Label11", "1.621"}, std::pair{"Label13", "1.550"}, std::pair{"Label15", "1.600"},
              std::pair{"Label17", "2.211"}, std::pair{"Label20", "0.123"}, std::pair{"Label23", "0.307"},
              std::pair{"Label30", "0.399"}, std::pair{"Label26", "3.403"}})
            QCOMPARE(Shown(dialog, label), QString(shown));
        QVERIFY(ok->isEnabled());
        ok->click();
    });
    QCOMPARE(form.Text1->text(), QString("3.403"));
    QCOMPARE(form.Text4->text(), QString("0.399"));  // qG = 1.3 × 0.307
    AnswerBox(form, [&form] { form.Command1->click(); });
    QVERIFY(form.record);
    QCOMPARE(QString::fromStdString(form.record->tables.front().heading), QString("一、由建筑参数计算荷载"));
}

void LoadsDialogTest::cancelledLeavesTheWindowAsItWas() {
    Form1 form;
    form.show();
    WithDialog(form, [](Form2& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>("Text1"), "0.55");
        QTest::keyClicks(dialog.findChild<QLineEdit*>("Text2"), "50");
        dialog.findChild<QPushButton*>("Command2")->click();
    });
    QCOMPARE(form.Text1->text(), QString("2.5"));
    QCOMPARE(form.Text4->text(), QString("0.4"));
    QVERIFY(!form.derivedLoads);
}

int RunLoadsDialogTest(int argc, char** argv) {
    LoadsDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "loads_dialog_test.moc"
