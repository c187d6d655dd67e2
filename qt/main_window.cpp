/*
 * Builds the calculator window from the shared control table and lets the shared form and schedule
 * code read and drive it by control name. The constructor runs six setup steps in a fixed order,
 * and every step after BuildControls looks up widgets it created by their object names. Every
 * command goes through Run, which keeps the last calculation record. UpdateAvailability enables
 * the commands that need a record only while one is held. Text, SetText, Selected, TickState,
 * Active and SetActive find their control by name on each call, and Ask and ShowMessage show modal
 * boxes over the window.
 */
#include "main_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <algorithm>

#include "controls.h"
#include "form/daily_use.h"
#include "form/form_table.h"
#include "form/input_hint.h"
#include "form/messages.h"
#include "form/print_layout.h"
#include "form/release.h"
#include "form/twips.h"
#include "loads_dialog.h"
#include "record_printer.h"
#include "schedule/schedule_files.h"
#include "tick_state.h"

namespace {

// Turns a control name from the shared table into the QString that findChild matches against
// object names.
QString Named(const std::string& control) { return QString::fromStdString(control); }

// Text and HTML on the clipboard, which word processors and spreadsheets paste as tables.
// A file dialog's choices: the kind given, then any file. "面板表 (*.csv *.txt *.tsv);;所有文件 (*)".
QString DialogFilter(const FileKind& kind) {
    QStringList patterns;
    for (const std::string& extension : kind.extensions) patterns << "*." + QString::fromStdString(extension);
    // Qt's file dialogs read ";;" as the separator between filters, so the kind's own filter comes
    // first and the any-file filter second.
    return QString::fromStdString(kind.name) + " (" + patterns.join(' ') + ");;" +
           QString::fromUtf8(kAnyFile) + " (*)";
}

void PutOnClipboard(const std::string& text, const std::string& html) {
    // The clipboard takes ownership of the QMimeData given to setMimeData, so it is allocated here
    // and never deleted. Setting both text and HTML lets each target pick the form it pastes.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setHtml(QString::fromStdString(html));
    QGuiApplication::clipboard()->setMimeData(data);
}

// The mark beside a text box, shown while its text is not wholly a number, with the hint as its
// tooltip; the box describes itself by the hint to a screen reader too.
void AddHintMark(QWidget* form, const Control& control) {
    // Finds the text box by the control's name, so the box must already have been built with that
    // object name. The mark's place is given in twips and converted to pixels.
    auto* box = form->findChild<QLineEdit*>(control.name);
    auto* mark = new QLabel(QString::fromUtf8(kHintMark), form);
    mark->setObjectName(QString(control.name) + "Hint");
    mark->setGeometry(PixelsOf(HintMarkTwips(control)));
    mark->setAlignment(Qt::AlignCenter);
    QFont bold = mark->font();
    bold.setBold(true);
    mark->setFont(bold);
    const QString name = QString::fromStdString(DescriptionOf(control.name));
    // The lambda captures pointers and names by value. Connecting it with the mark as context ends
    // the connection once the mark is destroyed.
    const auto update = [box, mark, name, controlName = control.name] {
        const std::string text = box->text().toStdString();
        const QString hint = QString::fromStdString(InputHint(controlName, text));
        mark->setVisible(!hint.isEmpty());
        mark->setToolTip(hint);
        mark->setAccessibleName(hint);
        box->setToolTip(QString::fromStdString(BoxTooltip(controlName, text)));
        box->setAccessibleDescription(hint);
    };
    QObject::connect(box, &QLineEdit::textChanged, mark, update);
    // Runs once now, so the mark and tooltips match the box's initial text before any edit.
    update();
}

// Greyed results stay readable: the greyed text colour keeps its contrast on the background.
void SetGreyedColour(QLabel* result) {
    // Only the Disabled colour group changes, so the colour applies only while the result is
    // greyed. Both the WindowText and Text roles are set, so the colour holds whichever role the
    // label paints with.
    QPalette palette = result->palette();
    const QColor greyed = QColor::fromRgb(kGreyedTextRgb);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, greyed);
    palette.setColor(QPalette::Disabled, QPalette::Text, greyed);
    result->setPalette(palette);
}

// Selection indices count UTF-16 units, as QString::size does, so this covers the whole text.
void SelectAll(QLabel* result) { result->setSelection(0, static_cast<int>(result->text().size())); }

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    SetUpWindow();
    BuildControls();
    // Must follow BuildControls, because the members are found by object name. SetUpFocus and
    // BindCommands then dereference Option1, Option2 and Command1.
    FindNamedControls();
    SetUpResultsAndHints();
    SetUpFocus();
    BindCommands();
}

void Form1::SetUpWindow() {
    setObjectName("Form1");
    setAcceptDrops(true);
    setWindowTitle(kProgramName);
    // Every size drawn, so that title bars, docks and task switchers are sharp at any scale.
    QIcon icon;
    // One file per listed size from the resources; the window test checks that every one of these
    // sizes is present.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/vardelin-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    // Runs before the window's font is set and before any control is built.
    SubstituteSongFace();
    setFont(FontFor(Face::Default, devicePixelRatioF()));
    // The client size is kept in twips; the window test expects 466 by 588 pixels.
    resize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
}

void Form1::BuildControls() {
    for (const Control& control : Form1Controls()) {
        // An empty parent name means the window itself. Otherwise the named parent must already
        // exist, so a frame has to come before its children in the table.
        QWidget* parentWidget = *control.parent ? findChild<QWidget*>(control.parent) : this;
        QWidget* widget = BuildControl(control, InitialText(control), parentWidget);
        // A screen reader names a text box, and describes a result, by the caption and unit beside it.
        const QString description = QString::fromStdString(DescriptionOf(control.name));
        // Results get a description rather than a name, because their accessible name is the text
        // they show.
        if (control.kind == ControlKind::TextBox)
            widget->setAccessibleName(description);
        else if (control.kind == ControlKind::Result)
            widget->setAccessibleDescription(description);
    }
}

void Form1::FindNamedControls() {
    Text1 = findChild<QLineEdit*>("Text1");
    Text2 = findChild<QLineEdit*>("Text2");
    Text3 = findChild<QLineEdit*>("Text3");
    Text4 = findChild<QLineEdit*>("Text4");
    Option1 = findChild<QRadioButton*>("Option1");
    Option2 = findChild<QRadioButton*>("Option2");
    Command1 = findChild<QPushButton*>("Command1");
    Label8 = findChild<QLabel*>("Label8");
    Label11 = findChild<QLabel*>("Label11");
    Label18 = findChild<QLabel*>("Label18");
    Label27 = findChild<QLabel*>("Label27");
    // One check box and one result per structure type, named by index, for example "Check1(0)".
    for (int i = 0; i < static_cast<int>(kStructureTypes); ++i) {
        Check1[i] = findChild<QCheckBox*>(Named(IndexedName("Check1", i)));
        Label23[i] = findChild<QLabel*>(Named(IndexedName("Label23", i)));
    }
}

void Form1::SetUpResultsAndHints() {
    for (const Control& control : Form1Controls()) {
        // Installing the window as event filter on each result lets eventFilter handle its
        // double-click and context menu.
        if (control.kind == ControlKind::TextBox) AddHintMark(this, control);
        if (control.kind == ControlKind::Result) {
            auto* result = findChild<QLabel*>(control.name);
            SetGreyedColour(result);
            result->installEventFilter(this);
        }
    }
}

void Form1::SetUpFocus() {
    // The options are one Tab stop, on the selected one; the arrow keys move between them.
    const auto optionTabStop = [this] {
        for (QRadioButton* option : {Option1, Option2})
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton* option : {Option1, Option2})
        connect(option, &QRadioButton::toggled, this, optionTabStop);
    // Runs once now, because the initial selection was set before these connections existed.
    optionTabStop();

    const auto focus = FocusOrder();
    // Links each consecutive pair of names, so the chain follows FocusOrder, and every name must
    // name a built widget.
    for (std::size_t i = 1; i < focus.size(); ++i)
        setTabOrder(findChild<QWidget*>(focus[i - 1]), findChild<QWidget*>(focus[i]));
    // The first name in the order takes the initial focus.
    findChild<QWidget*>(focus.front())->setFocus();
}

// Every command of the window's menu and keys as an action of the window; a command's button runs
// it too.
void Form1::BindCommands() {
    for (const Command& command : Commands()) {
        // Result-menu commands get no window action, so actions_ never holds them.
        if (command.menu == MenuOf::Result) continue;  // on each result's own menu
        auto* action = new QAction(QString::fromUtf8(command.caption), this);
        // An empty key means the command has no shortcut.
        if (*command.shortcut.key)
            action->setShortcut(QKeySequence(QString::fromStdString(ShortcutText(command.shortcut)),
                                             QKeySequence::PortableText));
        connect(action, &QAction::triggered, this, [this, id = command.id] { Run(id); });
        addAction(action);
        actions_[command.id] = action;
        // The button calls Run directly rather than triggering the action, so it runs the command
        // whatever the action's enabled state.
        if (*command.button)
            connect(findChild<QPushButton*>(command.button), &QPushButton::clicked, this,
                    [this, id = command.id] { Run(id); });
    }
    // No record exists yet, so only the commands marked Always start enabled.
    UpdateAvailability();
    Command1->setToolTip(QString::fromStdString(CalculateTooltip()));
}

// at throws std::out_of_range for an id with no action, which is the case for the result-menu
// commands.
QAction* Form1::Action(CommandId id) const { return actions_.at(id); }

void Form1::UpdateAvailability() {
    // A command is enabled if it is always available, or if a record is held.
    for (const auto& [id, action] : actions_)
        action->setEnabled(CommandOf(id).available == Available::Always || record.has_value());
}

void Form1::Run(CommandId id) {
    switch (id) {
    case CommandId::Calculate:
        // The derived loads go along only if the loads dialog has filled them. The returned record
        // replaces the old one, and may be empty.
        record = CalculateCommand(*this, derivedLoads ? &*derivedLoads : nullptr);
        UpdateAvailability();
        break;
    case CommandId::CopyRecord: CopyRecord(); break;
    case CommandId::PrintRecord: {
        // Checked here as well, since Run can be called while the print action is disabled.
        if (!record) break;
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) PrintRecord(printer);
        break;
    }
    case CommandId::CopyScheduleTemplate: {
        // The template comes from the window's current choices and is copied with no result
        // columns.
        const std::vector<Cells> table = ScheduleTemplate(CaptureSheet(*this));
        PutOnClipboard(ScheduleText(table), ScheduleHtml(table, {}));
        break;
    }
    case CommandId::CalculateClipboardSchedule: {
        ScheduleDone done =
            ScheduleFromClipboard(QGuiApplication::clipboard()->text().toStdString(), CaptureSheet(*this));
        // The clipboard is replaced only when there are results, so a run that yields none leaves
        // the pasted schedule on it.
        if (!done.results.empty())
            PutOnClipboard(ScheduleText(done.results), ScheduleHtml(done.results, done.resultColumns));
        Finish(std::move(done));
        break;
    }
    case CommandId::OpenSchedule: {
        const QString path = QFileDialog::getOpenFileName(this, QString::fromUtf8(CommandOf(id).caption),
                                                          QString(), DialogFilter(ScheduleFiles()));
        // An empty path means the dialog was cancelled.
        if (!path.isEmpty()) OpenScheduleFile(path);
        break;
    }
    case CommandId::DeriveLoads: {
        LoadsDialog dialog(Text4->text().toStdString(), this);
        // Both an accepted dialog and a value are needed. The loads are written into the text
        // boxes first, then kept for the record.
        if (dialog.exec() == QDialog::Accepted && dialog.accepted) {
            ApplyLoads(*this, *dialog.accepted);
            derivedLoads = dialog.accepted;
        }
        break;
    }
    case CommandId::About: ShowMessage(AboutMessage()); break;
    case CommandId::CopyResult:
    case CommandId::SelectResult: break;  // on a result's own menu, which knows the result
    }
}

// The leading "::" calls the free function of the same name rather than this member, which would
// recurse.
void Form1::OpenScheduleFile(const QString& path) { ::OpenScheduleFile(*this, path.toStdString()); }

SealantSheet Form1::Choices() const { return CaptureSheet(*this); }

// getSaveFileName returns an empty string when the user cancels, so the caller gets "" in that
// case.
std::string Form1::ChooseResultsFile(const std::string& suggested) {
    return QFileDialog::getSaveFileName(this, QString::fromUtf8(kSaveResultsTitle),
                                        QString::fromStdString(suggested), DialogFilter(ResultsFiles()))
        .toStdString();
}

void Form1::Finish(ScheduleDone done) {
    // A schedule that produced no record leaves the previous record and the enabled commands
    // unchanged. The message is shown in either case.
    if (done.record) {
        record = std::move(done.record);
        UpdateAvailability();
    }
    ShowMessage(done.message);
}

void Form1::CopyRecord() const {
    if (record) PutOnClipboard(RecordText(*record), RecordHtml(*record));
}

void Form1::PrintRecord(QPrinter& printer) const {
    if (record) PrintRecordOn(printer, *record);
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Accepts only a drag carrying exactly one local file. Two files, or a web URL, show as not
    // droppable.
    if (urls.size() == 1 && urls.front().isLocalFile()) event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Checked again on drop, so only a single local file is ever opened.
    if (urls.size() != 1 || !urls.front().isLocalFile()) return;
    event->acceptProposedAction();
    OpenScheduleFile(urls.front().toLocalFile());
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // The menu reuses the window's actions, so each entry shows that action's current enabled
    // state and shortcut.
    for (const Command& command : Commands()) {
        if (command.menu != MenuOf::Window) continue;
        if (command.separatorBefore) menu.addSeparator();
        menu.addAction(Action(command.id));
    }
    menu.exec(event->globalPos());
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    auto* result = qobject_cast<QLabel*>(watched);
    // The filter is installed only on results, so any object that is not a label goes to the
    // default handling.
    if (!result) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        SelectAll(result);
        // Returning true consumes the event, so the label's own double-click handling never runs.
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        QMenu menu(result);
        for (const Command& command : Commands()) {
            if (command.menu != MenuOf::Result) continue;
            if (command.separatorBefore) menu.addSeparator();
            // Each entry is built for this one label. Copy lets ResultToCopy choose between the
            // whole text and the selected part.
            menu.addAction(QString::fromUtf8(command.caption), result, [result, id = command.id] {
                if (id == CommandId::SelectResult) return SelectAll(result);
                const std::string whole = result->text().toStdString(),
                                  selected = result->selectedText().toStdString();
                QGuiApplication::clipboard()->setText(
                    QString::fromStdString(std::string(ResultToCopy(whole, selected))));
            });
        }
        // The cast holds because the event's type was checked as ContextMenu. Returning true keeps
        // the label's standard menu from opening.
        menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

std::string Form1::Text(const std::string& control) const {
    const QWidget* widget = findChild<QWidget*>(Named(control));
    if (auto* box = qobject_cast<const QLineEdit*>(widget)) return box->text().toStdString();
    // Any control that is not a text box is read as a label.
    return qobject_cast<const QLabel*>(widget)->text().toStdString();
}

void Form1::SetText(const std::string& control, const std::string& text) {
    QWidget* widget = findChild<QWidget*>(Named(control));
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->setText(QString::fromStdString(text));
    qobject_cast<QLabel*>(widget)->setText(QString::fromStdString(text));
}

bool Form1::Selected(const std::string& control) const {
    return findChild<QRadioButton*>(Named(control))->isChecked();
}

int Form1::TickState(const std::string& control) const {
    // The leading "::" calls the free function rather than this member.
    return ::TickState(findChild<QCheckBox*>(Named(control)));
}

bool Form1::Active(const std::string& control) const {
    return findChild<QWidget*>(Named(control))->isEnabled();
}

void Form1::SetActive(const std::string& control, bool active) {
    findChild<QWidget*>(Named(control))->setEnabled(active);
}

// A modal box over the window with one button reading "确定", whatever the system's language.
int Form1::Ask(const Question& question) {
    // The shown text has breaks inserted by BreakAtPhrases. The property keeps the unbroken text.
    QMessageBox box(QMessageBox::Question, QString::fromStdString(question.title),
                    QString::fromStdString(BreakAtPhrases(question.text)), QMessageBox::NoButton, this);
    box.setProperty(kMessageProperty, QString::fromStdString(question.text));
    box.setFont(font());
    std::vector<QPushButton*> buttons;
    for (const std::string& caption : question.buttons)
        buttons.push_back(box.addButton(QString::fromStdString(caption), QMessageBox::ActionRole));
    // Both front and back are taken, so question.buttons must not be empty. The first button
    // answers Enter and the last answers Escape.
    box.setDefaultButton(buttons.front());
    box.setEscapeButton(buttons.back());
    box.exec();
    const auto pressed = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    // A close that matches no button counts as the last one, the same as Escape. With three
    // buttons, Escape returns 2.
    return pressed == buttons.end() ? static_cast<int>(buttons.size()) - 1
                                    : static_cast<int>(pressed - buttons.begin());
}

void Form1::ShowMessage(const Message& message) {
    // Warning maps to Warning and Error to Critical; every other icon shows as Information.
    const auto icon = message.icon == Message::Icon::Warning ? QMessageBox::Warning
                      : message.icon == Message::Icon::Error ? QMessageBox::Critical
                                                             : QMessageBox::Information;
    QMessageBox box(icon, QString::fromStdString(message.title),
                    QString::fromStdString(BreakAtPhrases(message.text)), QMessageBox::Ok, this);
    box.setProperty(kMessageProperty, QString::fromStdString(message.text));
    box.setFont(font());
    // The OK button is relabelled with the fixed caption, so it does not follow the system's
    // language.
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8(kOkCaption));
    box.exec();
}
