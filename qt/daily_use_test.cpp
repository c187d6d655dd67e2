// The window in daily use: hints on inputs that are not plain numbers, F9, copying results and
// readable greyed results.

#include "form/daily_use.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "form/input_hint.h"
#include "qt/main_window.h"
#include "qt/message_box_answer.h"
#include "qt/window_tests.h"

class DailyUseTest : public QObject {
    Q_OBJECT

private slots:
    void hintsOnInputs_data();
    void hintsOnInputs();
    void f9CalculatesEnterDoesNot();
    void doubleClickAndContextMenuCopyAWholeResult_data();
    void doubleClickAndContextMenuCopyAWholeResult();
    void greyedResultsStayReadable();
    void resultBordersOneDevicePixelAtEveryScale_data();
    void resultBordersOneDevicePixelAtEveryScale();
    void qtsOwnDialogsSpeakChinese();
};

void DailyUseTest::hintsOnInputs_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("Label8");
    QTest::newRow("plain") << "Text2"
                           << "1500"
                           << ""
                           << "9.375";
    QTest::newRow("grouped") << "Text2"
                             << "1,500.00"
                             << "“1,500.00”将按 1500 计算"
                             << "9.375";
    QTest::newRow("full-width") << "Text2"
                                << "１５００"
                                << "“１５００”将按 1500 计算"
                                << "9.375";
    QTest::newRow("no one number") << "Text2"
                                   << "1,5"
                                   << "“1,5”将按 1 计算"
                                   << "7";
    QTest::newRow("self weight") << "Text4"
                                 << "0,4"
                                 << "“0,4”将按 0 计算"
                                 << "9.375";
    QTest::newRow("empty") << "Text1"
                           << ""
                           << "空白，将按 0 计算"
                           << "7";
    QTest::newRow("blanks removed") << "Text1"
                                    << " 2 .5"
                                    << ""
                                    << "9.375";
}

// The mark appears while the text is not wholly a number and tells how it is read; the results are
// those of that reading.
void DailyUseTest::hintsOnInputs() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(QString, Label8);
    Form1 form;
    form.show();
    auto* input = form.findChild<QLineEdit*>(box);
    auto* mark = form.findChild<QLabel*>(box + "Hint");
    QVERIFY(mark);
    QVERIFY(!mark->isVisible());

    input->setText(text);
    QCOMPARE(mark->isVisible(), !hint.isEmpty());
    QCOMPARE(mark->text(), QString("！"));
    QCOMPARE(mark->toolTip(), hint);
    QCOMPARE(input->accessibleDescription(), hint);
    form.Command1->click();
    QCOMPARE(form.Label8->text(), Label8);

    input->setText("2");
    QVERIFY(!mark->isVisible());
    QCOMPARE(input->accessibleDescription(), QString());
    QCOMPARE(input->toolTip(), QString::fromStdString(InputPurpose(box.toStdString())));
}

void DailyUseTest::f9CalculatesEnterDoesNot() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Text3->setFocus();
    QTest::keyClick(form.Text3, Qt::Key_Return);
    QVERIFY(form.Label8->text().isEmpty());
    for (QWidget* from : std::initializer_list<QWidget*>{form.Text3, form.Check1[2]}) {
        form.Label8->clear();
        from->setFocus();
        QTest::keyClick(from, Qt::Key_F9);
        QCOMPARE(form.Label8->text(), QString("9.375"));
    }
}

void DailyUseTest::doubleClickAndContextMenuCopyAWholeResult_data() {
    QTest::addColumn<bool>("steelOnly");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("width") << false << "Label8"
                           << "9.375";
    QTest::newRow("governing with its blank") << true << "Label27"
                                              << " 14.616";
}

void DailyUseTest::doubleClickAndContextMenuCopyAWholeResult() {
    QFETCH(bool, steelOnly);
    QFETCH(QString, result);
    QFETCH(QString, text);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (steelOnly) {
        form.Check1[1]->setChecked(false);
        form.Check1[4]->setChecked(true);
    }
    QCOMPARE(AnswerBox(form, [&form] { form.Command1->click(); }).shown, steelOnly);  // the warning
    auto* label = form.findChild<QLabel*>(result);
    QCOMPARE(label->text(), text);

    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(label->width() / 3, label->height() / 2));
    QCOMPARE(label->selectedText(), text);

    // Right-click: the menu offers 复制 and 全选; 复制 puts the whole result on the clipboard.
    label->setSelection(0, 0);
    QGuiApplication::clipboard()->clear();
    QStringList captions;
    QTimer::singleShot(0, [&captions] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) captions << action->text();
        menu->actions().front()->trigger();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(label, &event);
    QCOMPARE(captions, (QStringList{"复制", "全选"}));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

// Darkest pixel of the rendered greyed text against the background, and the palette itself.
void DailyUseTest::greyedResultsStayReadable() {
    Form1 form;
    form.show();
    form.Command1->click();
    QLabel* greyed = form.Label23[0];
    QVERIFY(!greyed->isEnabled());
    const QColor background = form.palette().color(QPalette::Window);
    const QColor text = greyed->palette().color(QPalette::Disabled, QPalette::WindowText);
    QVERIFY(ContrastRatio(text.rgb() & 0xFFFFFF, background.rgb() & 0xFFFFFF) >= 4.5);

    const QImage pixels = greyed->grab(greyed->rect().adjusted(2, 2, -2, -2)).toImage();
    unsigned darkest = 0xFFFFFF;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (qGray(pixels.pixel(x, y)) < qGray(darkest)) darkest = pixels.pixel(x, y) & 0xFFFFFF;
    const double contrast = ContrastRatio(darkest, background.rgb() & 0xFFFFFF);
    QVERIFY2(contrast >= 4.5, qPrintable(QString("greyed text contrast %1:1").arg(contrast)));
    // Still clearly apart from an active result, drawn in the full text colour.
    QVERIFY(ContrastRatio(
                form.Label23[1]->palette().color(QPalette::Active, QPalette::WindowText).rgb() & 0xFFFFFF,
                background.rgb() & 0xFFFFFF) > contrast * 2);
}

void DailyUseTest::resultBordersOneDevicePixelAtEveryScale_data() {
    QTest::addColumn<qreal>("scale");
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0})
        QTest::newRow(qPrintable(QString::number(scale))) << scale;
}

// The result as the screen draws it at that scale; each side's line measured across its middle.
void DailyUseTest::resultBordersOneDevicePixelAtEveryScale() {
    QFETCH(qreal, scale);
    Form1 form;
    for (QLabel* result : {form.Label8, form.Label23[0]}) {
        result->setEnabled(result == form.Label8);
        QImage image((QSizeF(result->size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        result->render(&image);
        const auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 200; };
        // A fractional scale may leave the field's last device pixel partly outside it: the line
        // may stand one pixel in from the image's edge.
        const auto run = [&dark](QPoint from, QPoint step) {
            if (!dark(from.x(), from.y())) from += step;
            int length = 0;
            for (QPoint p = from; dark(p.x(), p.y()); p += step) ++length;
            return length;
        };
        const int w = image.width(), h = image.height();
        const QList<int> sides = {run({w / 2, 0}, {0, 1}), run({w / 2, h - 1}, {0, -1}),
                                  run({0, h / 2}, {1, 0}), run({w - 1, h / 2}, {-1, 0})};
        QCOMPARE(sides, (QList<int>{1, 1, 1, 1}));
    }
}

// The file dialog's list as Qt draws it, run where the system speaks German (the test's own
// environment): each column's words Chinese, a folder a 文件夹, sizes in 字节, dates as 2026/12/14.
void DailyUseTest::qtsOwnDialogsSpeakChinese() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("立面A"));
    QFile file(folder.filePath("面板表.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("w\n");
    file.close();
    QFileSystemModel model;
    QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
    const QModelIndex root = model.setRootPath(folder.path());
    QVERIFY(loaded.wait(5000) || model.rowCount(root) == 2);
    QTRY_COMPARE(model.rowCount(root), 2);
    const QModelIndex sub = model.index(folder.filePath("立面A")), csv = model.index(file.fileName());
    QStringList headers;
    for (int column = 0; column < 4; ++column) headers << model.headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"名称", "体积", "类型", "修改日期"}));
    QCOMPARE(model.data(sub.siblingAtColumn(2)).toString(), QString("文件夹"));
    QCOMPARE(model.data(csv.siblingAtColumn(1)).toString(), QString("2 字节"));
    const QString date = model.data(csv.siblingAtColumn(3)).toString();
    QVERIFY2(QRegularExpression("^\\d{4}/\\d{1,2}/\\d{1,2} \\d{1,2}:\\d{2}$").match(date).hasMatch(),
             qPrintable(date));
}

int RunDailyUseTest(int argc, char** argv) {
    DailyUseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "daily_use_test.moc"
