// The window's panel schedule: a template copied, a schedule pasted from a spreadsheet and one
// opened from a file, each row's results what the window shows for the same inputs.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "form/expected_window.h"
#include "form/messages.h"
#include "qt/main_window.h"
#include "qt/message_box_answer.h"
#include "qt/window_tests.h"
#include "tables/delimited_text.h"
#include "tables/workbook.h"

namespace {

// The window's choices as the schedule is calculated.
void Choose(Form1& form, bool Option1, const std::array<bool, kStructureTypes>& ticks) {
    (Option1 ? form.Option1 : form.Option2)->setChecked(true);
    for (std::size_t i = 0; i < kStructureTypes; ++i) form.Check1[i]->setChecked(ticks[i]);
}

// What the window shows after typing a row's inputs and pressing "计算", a greyed earthquake
// result marked as the schedule marks it.
QStringList WindowShows(Form1& form, const ExpectedScheduleRow& row) {
    form.Text1->setText(row.w);
    form.Text2->setText(row.La);
    form.Text3->setText(row.Lb);
    form.Text4->setText("0.4");
    Choose(form, row.Option1, row.ticks);
    AnswerBox(form, [&form] { form.Command1->click(); });
    QStringList shown = {form.Label8->text(), form.Label11->text(), form.Label18->text()};
    for (QLabel* label : form.Label23) shown << label->text() + (label->isEnabled() ? "" : "（未选）");
    // A table gives the governing thickness without the window's blank for a sign.
    return shown << form.Label27->text().trimmed();
}

std::vector<Cells> ClipboardTable() {
    return ReadDelimited(QGuiApplication::clipboard()->text().toStdString(), '\t');
}

}  // namespace

class ScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void pastedScheduleGivesEachRowTheWindowsResults();
    void openedScheduleInGb18030SavesItsResultsBesideIt();
    void aFileThatCannotBeOpenedIsSaidSo();
    void aWorkbookDroppedOnTheWindowOpensAsAFileDoes();
    void earlierResultsAreReplacedOnlyWhenTheUserSaysSo();
    void saveAsPutsTheResultsInAnotherFileAndKeepsTheEarlierOnes();
    void templateCarriesTheWindowsInputs();
    void clipboardWithoutATableSaysHowToMakeOne();
};

void ScheduleTest::pastedScheduleGivesEachRowTheWindowsResults() {
    const ExpectedSchedule& schedule = PastedSchedule();
    Form1 form;
    form.show();
    Choose(form, schedule.Option1, schedule.ticks);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(schedule.text));
    const SeenBox box =
        AnswerBox(form, [&form] { form.Action(CommandId::CalculateClipboardSchedule)->trigger(); });
    QVERIFY(box.shown);
    QCOMPARE(box.title, QString("面板表"));
    QVERIFY2(box.text.startsWith(QString::fromUtf8(schedule.message) + "\n结果已复制到剪贴板"),
             qPrintable(box.text));
    QCOMPARE(box.icon, QMessageBox::Warning);

    const std::vector<Cells> results = ClipboardTable();
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
    // A result that is a number pastes as a number; the row's own cells as text.
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    QVERIFY2(html.contains("x:num=\"24.359\"") && html.contains("<td>转角区</td>"), qPrintable(html));
    QCOMPARE(results.size(), std::size_t{11});  // the eight rows, a blank one and the envelope
    QVERIFY(form.record.has_value());
    QVERIFY(form.Action(CommandId::CopyRecord)->isEnabled());
    QVERIFY(form.record->title.find("面板表计算书") != std::string::npos);

    for (const ExpectedScheduleRow& row : schedule.calculated) {
        const Cells& result = results[static_cast<std::size_t>(row.row - 1)];
        QStringList scheduled;
        for (std::size_t i = 8; i < 17; ++i) scheduled << QString::fromStdString(result[i]);
        QCOMPARE(scheduled, WindowShows(form, row));
    }
}

void ScheduleTest::openedScheduleInGb18030SavesItsResultsBesideIt() {
    QTemporaryDir folder;
    const QString path = folder.filePath("立面A.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // "面板,w,La,Lb,qG" in GB18030, as Excel saves CSV on Chinese Windows.
    file.write("\xC3\xE6\xB0\xE5,w,La,Lb,qG\r\nA1,2.5,1500,2400,0.4\r\n");
    file.close();

    Form1 form;
    form.show();
    const SeenBox box = AnswerBox(form, [&] { form.OpenScheduleFile(path); });
    const QString results = folder.filePath("立面A_计算结果.csv");
    QVERIFY2(box.text.endsWith("结果已保存到“" + results + "”。"), qPrintable(box.text));
    QFile saved(results);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray csv = saved.readAll();
    QVERIFY(csv.startsWith("\xEF\xBB\xBF面板,w,La,Lb,qG,"));
    QVERIFY2(csv.contains("\r\nA1,2.5,1500,2400,0.4,9.375,18.462,5.029,"), csv.constData());
}

// LibreOffice's workbook dragged from a file manager: its panel sheet found behind the cover,
// calculated, its results saved beside it, as "打开面板表文件…" would. Its "自重Gk" column holds
// the standard value: the bonding width takes qG = 1.3 × 0.4.
void ScheduleTest::aWorkbookDroppedOnTheWindowOpensAsAFileDoes() {
    QTemporaryDir folder;
    const QString path = folder.filePath("立面A.ods");
    QVERIFY(QFile::copy(QStringLiteral(VARDELIN_FIXTURES "/panels.ods"), path));
    Form1 form;
    form.show();
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    const SeenBox box = AnswerBox(form, [&] { QApplication::sendEvent(&form, &drop); });
    QVERIFY2(box.text.contains("各项取自工作表“面板表”（未取：工作表“封面”没有面板表的表头）："),
             qPrintable(box.text));
    // Beside a workbook the results are a workbook, its rows read back as they were written.
    QFile saved(folder.filePath("立面A_计算结果.xlsx"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    MemorySource source(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    const SheetTable table = ReadSheetTable(source, WorkbookFormat::Xlsx, 0);
    QVERIFY(!table.problem);
    QVERIFY(table.rows.size() > 3);
    const Cells first(table.rows[2].cells.begin(), table.rows[2].cells.begin() + 10);
    QVERIFY(first == (Cells{"A-01", "2.5", "1500", "2400", "0.4", "", "转角  区", "9.375", "24", "5.029"}));
}

void ScheduleTest::aFileThatCannotBeOpenedIsSaidSo() {
    Form1 form;
    form.show();
    const SeenBox box = AnswerBox(form, [&form] { form.OpenScheduleFile("/nonexistent/立面.csv"); });
    QCOMPARE(box.text, QString("无法打开“/nonexistent/立面.csv”。\n请检查该文件是否存在、是否可读。"));
    QCOMPARE(box.icon, QMessageBox::Critical);
}

// An earlier results file beside the schedule: the window asks, and keeps it unless told to replace it.
void ScheduleTest::earlierResultsAreReplacedOnlyWhenTheUserSaysSo() {
    QTemporaryDir folder;
    const QString path = folder.filePath("立面A.csv"), results = folder.filePath("立面A_计算结果.csv");
    for (const auto& [name, text] : {std::pair{path, QByteArray("w,La,Lb,qG\r\n2.5,1500,2400,0.4\r\n")},
                                     std::pair{results, QByteArray("earlier results")}}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const auto contents = [&results] {
        QFile file(results);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    Form1 form;
    form.show();

    const std::vector<SeenBox> cancelled = AnswerBoxes(form, [&] { form.OpenScheduleFile(path); }, {"取消"});
    QCOMPARE(cancelled.size(), std::size_t{1});
    QCOMPARE(cancelled[0].icon, QMessageBox::Question);
    QVERIFY2(cancelled[0].text.startsWith("“" + results + "”已经存在"), qPrintable(cancelled[0].text));
    QCOMPARE(cancelled[0].buttons.size(), 3);
    for (const char* caption : {"替换", "另存为…", "取消"}) QVERIFY(cancelled[0].buttons.contains(caption));
    QCOMPARE(contents(), QByteArray("earlier results"));
    QVERIFY(!form.record.has_value());

    const std::vector<SeenBox> replaced = AnswerBoxes(form, [&] { form.OpenScheduleFile(path); }, {"替换"});
    QCOMPARE(replaced.size(), std::size_t{2});
    QVERIFY2(replaced[1].text.endsWith("结果已保存到“" + results + "”。"), qPrintable(replaced[1].text));
    QVERIFY(contents().startsWith("\xEF\xBB\xBFw,La,Lb,qG,"));
    QVERIFY(form.record.has_value());
}

// "另存为…": the results go to the file chosen in the save dialog, the earlier ones stay as they were;
// a save dialog cancelled writes nothing.
void ScheduleTest::saveAsPutsTheResultsInAnotherFileAndKeepsTheEarlierOnes() {
    QTemporaryDir folder;
    const QString path = folder.filePath("立面A.csv"), results = folder.filePath("立面A_计算结果.csv"),
                  other = folder.filePath("立面A_第二次.csv");
    for (const auto& [name, text] : {std::pair{path, QByteArray("w,La,Lb,qG\r\n2.5,1500,2400,0.4\r\n")},
                                     std::pair{results, QByteArray("earlier results")}}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const auto contents = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    Form1 form;
    form.show();
    for (const bool cancel : {true, false}) {
        QString suggested, title;
        QTimer dialogs;
        QObject::connect(&dialogs, &QTimer::timeout, &form, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            suggested = dialog->selectedFiles().value(0);
            title = dialog->windowTitle();
            if (cancel) return dialog->reject();
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->setText(other);
            QTest::keyClick(name, Qt::Key_Return);
        });
        dialogs.start(10);
        const std::vector<SeenBox> boxes =
            AnswerBoxes(form, [&] { form.OpenScheduleFile(path); }, {"另存为…"});
        QCOMPARE(suggested, results);  // the dialog opens on the name it asked about
        QCOMPARE(title, QString::fromUtf8(kSaveResultsTitle));
        QCOMPARE(boxes.size(), cancel ? std::size_t{1} : std::size_t{2});
        QCOMPARE(contents(results), QByteArray("earlier results"));
        if (cancel) {
            QVERIFY(!QFile::exists(other));
            QVERIFY(!form.record.has_value());
            continue;
        }
        QVERIFY2(boxes[1].text.endsWith("结果已保存到“" + other + "”。"), qPrintable(boxes[1].text));
        QVERIFY(contents(other).startsWith("\xEF\xBB\xBFw,La,Lb,qG,"));
        QVERIFY(form.record.has_value());
    }
}

void ScheduleTest::templateCarriesTheWindowsInputs() {
    const ExpectedTemplate& expected = TemplateOfTheWindow();
    Form1 form;
    form.show();
    form.Text3->setText(expected.Text3);
    (expected.Option1 ? form.Option1 : form.Option2)->setChecked(true);
    for (std::size_t i = 0; i < kStructureTypes; ++i) form.Check1[i]->setChecked(expected.ticks[i]);
    form.Action(CommandId::CopyScheduleTemplate)->trigger();
    QCOMPARE(ClipboardTable(), expected.table);
}

void ScheduleTest::clipboardWithoutATableSaysHowToMakeOne() {
    Form1 form;
    form.show();
    QGuiApplication::clipboard()->setText("一段文字");
    const SeenBox box =
        AnswerBox(form, [&form] { form.Action(CommandId::CalculateClipboardSchedule)->trigger(); });
    QVERIFY2(
        box.text.startsWith("剪贴板中没有找到面板表。\n请在 Excel、WPS 或 LibreOffice 中选中面板表的各行"),
        qPrintable(box.text));
    // Drawn with its lines set where a reader pauses, none wider than the box: each phrase whole on
    // its line, never "选/中".
    QCOMPARE(box.drawn, QString::fromStdString(BreakAtPhrases(box.text.toStdString())));
    QVERIFY2(box.drawn.contains("中选中面板表的各行\n（可连同表头），复制后再选此项。\n"),
             qPrintable(box.drawn));
    QVERIFY(!form.record.has_value());
}

int RunScheduleTest(int argc, char** argv) {
    ScheduleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "schedule_test.moc"
