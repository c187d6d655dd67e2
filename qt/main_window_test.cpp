/*
 * Checks the built window against the expected control table and its visible behaviour. The checks
 * cover each control's class, parent, pixel rectangle and caption, the window's title, size, icons
 * and font, captions fitting their boxes, chosen labels' faces, initial values, the Tab chain,
 * accessible texts and fixed places under resizing. Data-driven cases use the control name as the
 * row tag, so the test finds its widget through currentDataTag. Each test builds its own Form1, so
 * no test depends on another's state. RunMainWindowTest runs them all with the given arguments.
 */
#include "qt/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <map>

#include "form/expected_window.h"
#include "qt/window_tests.h"

// Each _data slot supplies the rows that QTest feeds, one at a time, into the slot of the same
// name.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlPlaces_data();
    void controlPlaces();
    void windowItself();
    void captionsFitTheirBoxes();
    void songFaces_data();
    void songFaces();
    void initialState();
    void focusOrder();
    void accessibleNamesAndDescriptions();
    void resizingKeepsPlaces();
};

// The Qt class of each kind of control in the window's table.
QString QtClassOf(const std::string& kind) {
    // Labels and results are both plain QLabels. at throws for a kind not listed here.
    const std::map<std::string, QString> classes = {{"frame", "QGroupBox"},     {"label", "QLabel"},
                                                    {"result", "QLabel"},       {"textBox", "QLineEdit"},
                                                    {"option", "QRadioButton"}, {"checkBox", "QCheckBox"},
                                                    {"button", "QPushButton"}};
    return classes.at(kind);
}

void MainWindowTest::controlPlaces_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("pixels");

    // Positions relative to the parent: a frame's children are offset by their frame.
    for (const ExpectedControl& control : ExpectedControls()) {
        QRect pixels(control.left, control.top, control.width, control.height);
        QString parent = "Form1";
        if (*control.parent) {
            parent = control.parent;
            // Subtracts the frame's own offset: a control at left 120 inside a frame at left 100
            // is expected at 20.
            for (const ExpectedControl& frame : ExpectedControls())
                if (parent == frame.name) pixels.translate(-frame.left, -frame.top);
        }
        // The row tag is the control's name, which the test then looks up as an object name.
        QTest::newRow(control.name) << QtClassOf(control.kind) << parent << QString::fromUtf8(control.caption)
                                    << pixels;
    }
}

QString CaptionOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
    return {};
}

void MainWindowTest::controlPlaces() {
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, pixels);

    Form1 form;
    const auto* widget = form.findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(widget);
    // Compares the widget's actual class name, so a widget that is merely a subclass would fail
    // here.
    QCOMPARE(widget->metaObject()->className(), kind);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), pixels);
    // For a text box the table's caption column holds its initial text.
    if (kind == "QLineEdit")
        QCOMPARE(qobject_cast<const QLineEdit*>(widget)->text(), caption);
    else
        QCOMPARE(CaptionOf(widget), caption);
}

void MainWindowTest::windowItself() {
    Form1 form;
    QCOMPARE(form.windowTitle(), QString("Vardelin"));
    QCOMPARE(form.size(), QSize(466, 588));
    const QList<QSize> iconSizes = form.windowIcon().availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) QVERIFY(iconSizes.contains(QSize(size, size)));
    QCOMPARE(form.font().pointSizeF(), 9.0);
    QVERIFY(!form.Command1->isDefault());
    QVERIFY(!form.Command1->autoDefault());
}

// Measured with each control's own font: a caption may take more lines only where the box is tall
// enough for them.
void MainWindowTest::captionsFitTheirBoxes() {
    Form1 form;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        const QString caption = CaptionOf(widget);
        if (caption.isEmpty()) continue;
        const QFontMetrics metrics(widget->font());
        const QRect box = widget->rect();
        QSize needed;
        if (qobject_cast<QLabel*>(widget)) {
            // Labels wrap within their own width. The height of 1000 only bounds the measurement,
            // and the wrapped height must fit the box.
            needed = metrics.boundingRect(QRect(0, 0, box.width(), 1000), Qt::TextWordWrap, caption).size();
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            // A frame's title is measured as one unwrapped line.
            needed = QSize(metrics.horizontalAdvance(frame->title()), metrics.height());
        } else {
            needed = widget->sizeHint();  // indicator or bevel, spacing and text, as the style draws them
            // Only the width comes from sizeHint; the height must fit one line of the control's
            // font.
            needed.setHeight(metrics.height());
        }
        QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(),
                 qPrintable(QString("%1 \"%2\" needs %3x%4, has %5x%6")
                                .arg(widget->objectName(), caption)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(box.width())
                                .arg(box.height())));
    }
}

void MainWindowTest::songFaces_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    // Each row gives a label's point size, bold and underline.
    QTest::newRow("Label15") << 10.5 << true << false;
    QTest::newRow("Label16") << 10.5 << true << false;
    QTest::newRow("Label17") << 9.0 << false << true;
    QTest::newRow("Label25") << 9.0 << false << true;
    QTest::newRow("Label1") << 9.0 << false << false;
}

void MainWindowTest::songFaces() {
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    Form1 form;
    const QFont font = form.findChild<QLabel*>(QTest::currentDataTag())->font();
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
    // The face a Chinese character is drawn in: the Song face itself or its Simplified Chinese
    // stand-in (Greek letters come from a face of their own, asked for first).
    QTextLayout layout(QString("宋"), font);
    // Laying out a single character shows which font the text engine actually drew it in, after
    // any fallback.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // With no glyph run, value(0) yields an empty family, which then fails and is printed.
    const QString family = layout.glyphRuns().value(0).rawFont().familyName();
    QVERIFY2(QStringList({"宋体", "SimSun", "AR PL UMing CN"}).contains(family, Qt::CaseInsensitive),
             qPrintable(family));
}

void MainWindowTest::initialState() {
    Form1 form;
    // The boxes start with their default inputs, and the second option and the second structure
    // type are chosen.
    QCOMPARE(form.Text1->text(), QString("2.5"));
    QCOMPARE(form.Text2->text(), QString("1500"));
    QCOMPARE(form.Text3->text(), QString("2400"));
    QCOMPARE(form.Text4->text(), QString("0.4"));
    QVERIFY(!form.Option1->isChecked());
    QVERIFY(form.Option2->isChecked());
    for (int i = 0; i < static_cast<int>(kStructureTypes); ++i)
        QCOMPARE(form.Check1[i]->checkState(), i == 1 ? Qt::Checked : Qt::Unchecked);

    // Every result empty and active, selectable but not editable (its border: daily_use_test).
    for (QLabel* result : {form.Label8, form.Label11, form.Label18, form.Label23[0], form.Label23[1],
                           form.Label23[2], form.Label23[3], form.Label23[4], form.Label27}) {
        QVERIFY(result->text().isEmpty());
        QVERIFY(result->isEnabled());
        QCOMPARE(result->textInteractionFlags(), Qt::TextSelectableByMouse);
    }

    // The options form one exclusive group.
    form.Option1->click();
    // Clicking the first option unchecks the second, which proves they share one exclusive group.
    QVERIFY(form.Option1->isChecked());
    QVERIFY(!form.Option2->isChecked());
}

void MainWindowTest::focusOrder() {
    Form1 form;
    form.show();
    // Waits until the window is active, so the focus widget reported below is real.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Text1);

    // The chain the window sets; the two options are one Tab stop, on the selected one.
    const auto tabChain = [&form] {
        // Follows nextInFocusChain from Text1, skipping widgets that take no Tab focus, until the
        // walk returns to Text1.
        QStringList visited;
        QWidget* widget = form.Text1;
        do {
            do widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus));
            visited << widget->objectName();
        } while (widget != form.Text1);
        return visited;
    };
    QCOMPARE(tabChain(),
             (QStringList{"Text2", "Text3", "Command1", "Text4", "Option2", "Check1(0)", "Check1(1)",
                          "Check1(2)", "Check1(4)", "Check1(3)", "Text5", "Text6", "Check2", "Text1"}));

    // Tab itself, with either option selected.
    for (QRadioButton* selected : {form.Option2, form.Option1}) {
        // Selecting the option fires toggled, which moves the single Tab stop to it.
        selected->click();
        form.Text4->setFocus();
        // Tab from Text4 lands on the selected option, then on the first check box. Backtab
        // returns to the same option, never to the unselected one.
        QTest::keyClick(form.Text4, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), selected);
        QTest::keyClick(selected, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Check1[0]);
        QTest::keyClick(form.Check1[0], Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), selected);
    }
}

void MainWindowTest::accessibleNamesAndDescriptions() {
    Form1 form;
    QCOMPARE(form.Text1->accessibleName(), QString("风荷载设计值 KN/m2"));
    QCOMPARE(form.Text2->accessibleName(), QString("玻璃短边La mm"));
    QCOMPARE(form.Text3->accessibleName(), QString("玻璃长边Lb mm"));
    QCOMPARE(form.Text4->accessibleName(), QString("自重qG KN/m2"));
    QCOMPARE(form.Label8->accessibleDescription(), QString("1.在风荷载与地震作用下,结构胶宽度Cs： mm"));
    QCOMPARE(form.Label27->accessibleDescription(), QString("本工程结构胶厚度ts为： mm"));
    QCOMPARE(form.Label23[4]->accessibleDescription(), QString("多、高层钢结构(1/300) mm"));

    // A result's accessible name is the text it shows, whatever that is at the time.
    form.Label18->setText("5.029");
    // Qt's accessibility interface reports what a screen reader receives, including the name taken
    // from the label's current text.
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(form.Label18);
    QVERIFY(result);
    QCOMPARE(result->text(QAccessible::Name), QString("5.029"));
    QCOMPARE(result->text(QAccessible::Description), QString("1.温度应力作用下，结构胶厚度ts： mm"));
}

void MainWindowTest::resizingKeepsPlaces() {
    Form1 form;
    form.show();
    const QRect before = form.Label27->geometry();
    // Each resize is processed before comparing, so any layout would have had its chance to move
    // the result.
    form.resize(800, 700);
    QCoreApplication::processEvents();
    QCOMPARE(form.Label27->geometry(), before);
    form.resize(300, 300);
    QCoreApplication::processEvents();
    QCOMPARE(form.Label27->geometry(), before);
}

// Runs every slot of the test object through QTest with the command-line arguments and returns
// QTest's exit code.
int RunMainWindowTest(int argc, char** argv) {
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
