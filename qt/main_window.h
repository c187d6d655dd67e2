#pragma once

// The calculator's one window on Qt: the four inputs, the panel-height choice, the five structure
// types, the "计算" button and every result, built from the shared window table and named as the
// calculation's sheet names them.

#include <QWidget>
#include <array>
#include <map>
#include <optional>

#include "form/calculate_command.h"
#include "form/commands.h"
#include "schedule/schedule_commands.h"
#include "schedule/schedule_files.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QCheckBox;
class QPrinter;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A message box's text as the message has it, before its lines were set where a reader pauses: a
// property of the box, for whoever reads it as one text.
inline constexpr char kMessageProperty[] = "vardelinMessage";

class Form1 : public QWidget, public SealantForm, public ScheduleFileWindow {
public:
    explicit Form1(QWidget* parent = nullptr);

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QRadioButton* Option1;
    QRadioButton* Option2;
    std::array<QCheckBox*, kStructureTypes> Check1;
    QPushButton* Command1;

    QLabel* Label8;
    QLabel* Label11;
    QLabel* Label18;
    std::array<QLabel*, kStructureTypes> Label23;
    QLabel* Label27;

    // The record of the last successful calculation, none before the first or after a fault; the
    // window's menu copies and prints it.
    std::optional<CalculationRecord> record;
    // The loads the dialog last put into the text boxes, for the record while they are still there.
    std::optional<DerivedLoads> derivedLoads;

    // The action of a command of the window's menu or keys, with its caption, key and availability.
    QAction* Action(CommandId id) const;
    // Carries out a command of the window as its menu entry, key or button does.
    void Run(CommandId id);

    // Calculates the schedule in a file and saves its results beside it; the open command asks for
    // the file first.
    void OpenScheduleFile(const QString& path);

    // Puts the record on the clipboard as text and HTML.
    void CopyRecord() const;
    // Prints the record on a printer already set up (by the print dialog, or to a PDF file).
    void PrintRecord(QPrinter& printer) const;

    std::string Text(const std::string& control) const override;
    void SetText(const std::string& control, const std::string& text) override;
    bool Selected(const std::string& control) const override;
    int TickState(const std::string& control) const override;
    bool Active(const std::string& control) const override;
    void SetActive(const std::string& control, bool active) override;
    void ShowMessage(const Message& message) override;
    // Asks a question modal over the window; the index of the button pressed.
    int Ask(const Question& question) override;
    SealantSheet Choices() const override;
    std::string ChooseResultsFile(const std::string& suggested) override;
    // Keeps a schedule's record and says how the schedule went.
    void Finish(ScheduleDone done) override;

private:
    std::map<CommandId, QAction*> actions_;
    // The window's title, icon, face and size; its controls from the table, each with what a screen
    // reader says of it; the members that name them; the results' look and the inputs' hint marks;
    // the Tab order; the commands as actions and buttons.
    void SetUpWindow();
    void BuildControls();
    void FindNamedControls();
    void SetUpResultsAndHints();
    void SetUpFocus();
    void BindCommands();
    // Each command enabled or not, as its availability and the record say.
    void UpdateAvailability();

protected:
    // The window's menu, outside the text boxes and the results.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A file dropped on the window opens as "打开面板表文件…" opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A result's double-click selects all of it; its context menu offers "复制" and "全选".
    bool eventFilter(QObject* watched, QEvent* event) override;
};
