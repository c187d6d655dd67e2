// What the page's script gets from the form: the window's table in CSS pixels, the texts of its
// daily use, the input hints, the calculate command over the page's own elements, the print
// layout, the panel schedule, and the loads dialog.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <utility>

#include "form/calculate_command.h"
#include "form/commands.h"
#include "form/daily_use.h"
#include "form/form_table.h"
#include "form/input_hint.h"
#include "form/loads_dialog.h"
#include "form/messages.h"
#include "form/print_layout.h"
#include "form/twips.h"
#include "schedule/schedule_commands.h"
#include "schedule/schedule_job.h"
#include "schedule/schedule_messages.h"
#include "schedule/schedule_workbook.h"
#include "sheet_binding.h"
#include "tables/piece.h"

using emscripten::val;

namespace {

const char* KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Frame: return "frame";
    case ControlKind::Label: return "label";
    case ControlKind::Result: return "result";
    case ControlKind::TextBox: return "textBox";
    case ControlKind::Option: return "option";
    case ControlKind::CheckBox: return "checkBox";
    case ControlKind::Button: return "button";
    case ControlKind::ComboBox: return "comboBox";
    }
    return "";
}

const char* IconName(Message::Icon icon) {
    switch (icon) {
    case Message::Icon::Warning: return "warning";
    case Message::Icon::Error: return "error";
    case Message::Icon::Information: return "information";
    }
    return "";
}

// A CSS pixel is a pixel at 96 DPI: 15 twips.
val Pixels(const TwipsRect& twips) {
    val rect = val::object();
    rect.set("left", TwipsToPixels(twips.left));
    rect.set("top", TwipsToPixels(twips.top));
    rect.set("width", TwipsToPixels(twips.width));
    rect.set("height", TwipsToPixels(twips.height));
    return rect;
}

val FontObject(Face face) {
    const FontFace wanted = FontOf(face);
    val font = val::object();
    font.set("family", std::string(wanted.family));
    font.set("points", wanted.points);
    font.set("bold", wanted.bold);
    font.set("underline", wanted.underline);
    return font;
}

val MessageObject(const Message& message) {
    val object = val::object();
    object.set("icon", std::string(IconName(message.icon)));
    object.set("title", message.title);
    object.set("text", message.text);
    return object;
}

// Every control with its place in the window's client area, its starting caption and state, and
// the caption and unit that describe it.
val Controls() {
    val controls = val::array();
    for (const Control& control : Form1Controls()) {
        val object = Pixels(WindowTwips(control));
        object.set("name", std::string(control.name));
        object.set("kind", std::string(KindName(control.kind)));
        object.set("caption", InitialText(control));
        object.set("state", InitialState(control));
        object.set("font", FontObject(control.face));
        object.set("description", DescriptionOf(control.name));
        if (control.kind == ControlKind::TextBox) object.set("hintMark", Pixels(HintMarkTwips(control)));
        controls.call<void>("push", object);
    }
    return controls;
}

val Window() {
    val window = val::object();
    window.set("width", TwipsToPixels(kClientWidth));
    window.set("height", TwipsToPixels(kClientHeight));
    window.set("font", FontObject(Face::Default));
    val focus = val::array();
    for (const char* name : FocusOrder()) focus.call<void>("push", std::string(name));
    window.set("focusOrder", focus);
    return window;
}

std::string Colour(unsigned rgb) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string colour = "#";
    for (int shift = 20; shift >= 0; shift -= 4) colour += kHex[(rgb >> shift) & 0xF];
    return colour;
}

val DailyUse() {
    val texts = val::object();
    texts.set("hintMark", std::string(kHintMark));
    texts.set("greyedColour", Colour(kGreyedTextRgb));
    texts.set("ok", std::string(kOkCaption));
    texts.set("calculateTooltip", CalculateTooltip());
    texts.set("aboutMessage", MessageObject(AboutMessage()));
    texts.set("pasteScheduleMessage", MessageObject(PasteScheduleMessage()));
    // The file chooser's kinds: the schedules' extensions, and the types browsers give such files.
    std::string accept;
    for (const std::string& extension : ScheduleFiles().extensions) accept += "." + extension + ",";
    texts.set("scheduleFileTypes", accept +
                                       "text/csv,text/tab-separated-values,text/plain,"
                                       "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet,"
                                       "application/vnd.oasis.opendocument.spreadsheet");
    // How much of a file's start tells its encoding.
    texts.set("readPiece", static_cast<double>(kPieceBytes));
    return texts;
}

const char* CommandName(CommandId id) {
    switch (id) {
    case CommandId::Calculate: return "calculate";
    case CommandId::CopyRecord: return "copyRecord";
    case CommandId::PrintRecord: return "printRecord";
    case CommandId::About: return "about";
    case CommandId::CopyResult: return "copyResult";
    case CommandId::SelectResult: return "selectResult";
    case CommandId::CopyScheduleTemplate: return "copyScheduleTemplate";
    case CommandId::CalculateClipboardSchedule: return "calculateClipboardSchedule";
    case CommandId::OpenSchedule: return "openSchedule";
    case CommandId::DeriveLoads: return "deriveLoads";
    }
    return "";
}

const char* MenuName(MenuOf menu) {
    switch (menu) {
    case MenuOf::None: return "none";
    case MenuOf::Window: return "window";
    case MenuOf::Result: return "result";
    }
    return "";
}

// The window's commands in the order of their menus, each with its key.
val CommandTable() {
    val commands = val::array();
    for (const Command& command : Commands()) {
        val object = val::object();
        object.set("id", std::string(CommandName(command.id)));
        object.set("caption", std::string(command.caption));
        val key = val::object();
        key.set("ctrl", command.shortcut.ctrl);
        key.set("shift", command.shortcut.shift);
        key.set("key", std::string(command.shortcut.key));
        object.set("shortcut", key);
        object.set("menu", std::string(MenuName(command.menu)));
        object.set("withRecord", command.available == Available::WithRecord);
        object.set("separatorBefore", command.separatorBefore);
        object.set("button", std::string(command.button));
        commands.call<void>("push", object);
    }
    return commands;
}

// The loads last put into the window by the dialog, which the record then opens with while the
// text boxes still hold them.
std::optional<DerivedLoads> derivedLoads;
// What the dialog shows now, which "确定" puts into the window.
std::optional<DerivedLoads> shownLoads;

// The loads dialog: its title, client size and focus order, and every control with its place in
// the dialog's client area, its starting text, and a drop-down box's items.
val LoadsDialog() {
    val dialog = val::object();
    dialog.set("title", LoadsDialogTitle());
    dialog.set("width", TwipsToPixels(kLoadsDialogWidth));
    dialog.set("height", TwipsToPixels(kLoadsDialogHeight));
    val focus = val::array();
    for (const char* name : LoadsDialogFocusOrder()) focus.call<void>("push", std::string(name));
    dialog.set("focusOrder", focus);
    val controls = val::array();
    for (const Control& control : LoadsDialogControls()) {
        val object = Pixels(LoadsDialogTwips(control));
        object.set("name", std::string(control.name));
        object.set("kind", std::string(KindName(control.kind)));
        object.set("caption", LoadsDialogInitialText(control));
        object.set("font", FontObject(control.face));
        if (const ComboList* list = ComboListOf(control.name)) {
            val items = val::array();
            for (const std::string& item : list->items) items.call<void>("push", item);
            object.set("items", items);
            object.set("editable", list->editable);
        }
        controls.call<void>("push", object);
    }
    dialog.set("controls", controls);
    return dialog;
}

// The dialog as the loads command sees it, through the script's accessors.
class PageLoadsDialog : public LoadsDialogForm {
public:
    explicit PageLoadsDialog(val dialog) : dialog_(std::move(dialog)) {}
    std::string Text(const std::string& control) const override {
        return dialog_.call<std::string>("text", control);
    }
    void SetText(const std::string& control, const std::string& text) override {
        dialog_.call<void>("setText", control, text);
    }
    void SetEnabled(const std::string& control, bool enabled) override {
        dialog_.call<void>("setEnabled", control, enabled);
    }

private:
    val dialog_;
};

// Shows the loads worked out from the dialog's inputs.
void UpdateLoadsOnPage(val dialog, const std::string& windowQG) {
    PageLoadsDialog bound(std::move(dialog));
    shownLoads = UpdateLoadsDialog(bound, windowQG);
}

std::string CopiedFromResult(const std::string& whole, const std::string& selected) {
    return std::string(ResultToCopy(whole, selected));
}

// The page's window as the calculate command sees it: each field is the page element of that name,
// read and written through the script's accessors. The page shows a message as a modal dialog
// that stays open after the command has returned; nothing in the command follows its message.
class PageForm : public SealantForm {
public:
    explicit PageForm(val page) : page_(std::move(page)) {}

    std::string Text(const std::string& control) const override {
        return page_.call<std::string>("text", control);
    }
    void SetText(const std::string& control, const std::string& text) override {
        page_.call<void>("setText", control, text);
    }
    bool Selected(const std::string& control) const override { return page_.call<bool>("selected", control); }
    int TickState(const std::string& control) const override { return page_.call<int>("tickState", control); }
    bool Active(const std::string& control) const override { return page_.call<bool>("active", control); }
    void SetActive(const std::string& control, bool active) override {
        page_.call<void>("setActive", control, active);
    }
    void ShowMessage(const Message& message) override {
        page_.call<void>("showMessage", MessageObject(message));
    }

private:
    val page_;
};

std::string HintFor(const std::string& control, const std::string& text) { return InputHint(control, text); }
std::string TooltipFor(const std::string& control, const std::string& text) {
    return BoxTooltip(control, text);
}

const char* StyleName(PrintStyle style) {
    switch (style) {
    case PrintStyle::Title: return "title";
    case PrintStyle::Heading: return "heading";
    case PrintStyle::Cell: return "cell";
    }
    return "";
}

// The page's own widths of the print faces: its function measure(text, style), in twips.
class PageMeasure : public PrintMeasure {
public:
    explicit PageMeasure(val page) : page_(std::move(page)) {}
    int Width(std::string_view text, PrintStyle style) const override {
        return page_.call<int>("measure", std::string(text), std::string(StyleName(style)));
    }

private:
    val page_;
};

// The record laid out for print: its pages, and every text and rule on them in twips.
val Printed(const PrintedRecord& printed) {
    val object = val::object();
    object.set("pages", printed.pages);
    val texts = val::array();
    for (const PrintedText& text : printed.texts) {
        val each = val::object();
        each.set("page", text.page);
        each.set("style", std::string(StyleName(text.style)));
        each.set("left", text.left);
        each.set("top", text.top);
        each.set("text", text.text);
        texts.call<void>("push", each);
    }
    object.set("texts", texts);
    val rules = val::array();
    for (const PrintedRule& rule : printed.rules) {
        val each = val::object();
        each.set("page", rule.page);
        each.set("left", rule.left);
        each.set("top", rule.top);
        each.set("right", rule.right);
        each.set("bottom", rule.bottom);
        rules.call<void>("push", each);
    }
    object.set("rules", rules);
    return object;
}

// The print faces, their line heights and the page, in twips, for the page's measure and drawing.
val PrintSetup() {
    val setup = val::object();
    val faces = val::object();
    for (const PrintStyle style : {PrintStyle::Title, PrintStyle::Heading, PrintStyle::Cell}) {
        const PrintFace face = PrintFaceOf(style);
        val each = val::object();
        each.set("family", std::string(face.family));
        each.set("points", face.points);
        each.set("bold", face.bold);
        each.set("lineHeight", PrintLineHeight(style));
        faces.set(StyleName(style), each);
    }
    setup.set("faces", faces);
    setup.set("pageWidth", kPrintPageWidth);
    setup.set("pageHeight", kPrintPageHeight);
    setup.set("ruleWidth", kPrintRuleWidth);
    return setup;
}

// The record the page shows, kept to be laid out for print only when it is printed: a schedule's
// record may run to many pages.
std::optional<CalculationRecord> shownRecord;

// A record as text and HTML; it becomes the record the page shows.
val RecordObject(CalculationRecord record) {
    val object = val::object();
    object.set("text", RecordText(record));
    object.set("html", RecordHtml(record));
    shownRecord = std::move(record);
    return object;
}

// The shown record laid out for print in the page's own widths.
val PrintedRecordOf(val page) {
    return shownRecord ? Printed(LayOutForPrint(*shownRecord, PageMeasure(std::move(page)))) : val::null();
}

// The calculation record, or null after a fault.
val CalculateOnPage(val page) {
    PageForm form(page);
    auto record = CalculateCommand(form, derivedLoads ? &*derivedLoads : nullptr);
    if (!record) {
        shownRecord.reset();
        return val::null();
    }
    return RecordObject(std::move(*record));
}

val TableObject(const std::vector<Cells>& table, ResultColumns resultColumns) {
    val object = val::object();
    object.set("text", ScheduleText(table));
    object.set("html", ScheduleHtml(table, resultColumns));
    object.set("csv", ScheduleCsv(table));
    return object;
}

// "确定": the loads the dialog shows go into the window; false while it shows none.
bool ApplyLoadsOnPage(val page) {
    if (!shownLoads) return false;
    PageForm form(std::move(page));
    ApplyLoads(form, *shownLoads);
    derivedLoads = shownLoads;
    return true;
}

// The window's inputs as a schedule's template.
val ScheduleTemplateOf(val page) {
    const PageForm form(std::move(page));
    return TableObject(ScheduleTemplate(CaptureSheet(form)), {});
}

// A schedule calculated with the window's choices: the message, the results (null when there was
// no table) and the schedule's record (null when there is none).
val ScheduleObject(ScheduleDone done) {
    val object = val::object();
    object.set("message", MessageObject(done.message));
    object.set("results", done.results.empty() ? val::null() : TableObject(done.results, done.resultColumns));
    object.set("record", done.record ? RecordObject(std::move(*done.record)) : val::null());
    return object;
}

// A schedule calculated a slice of rows at a time with the window's choices, so that the page stays
// responsive and can show how far it has come.
class PageSchedule {
public:
    PageSchedule(val page, const std::string& text)
        : job_(text, DefaultsOf(CaptureSheet(PageForm(std::move(page))))) {}

    bool Step(int rows) { return job_.Step(static_cast<std::size_t>(rows)); }
    std::string Progress() const { return ScheduleProgress(job_.Done(), job_.Rows()); }
    // The results go back to the clipboard.
    val FromClipboard() { return ScheduleObject(ClipboardScheduleDone(job_.Finish())); }
    // The results are offered for download by the name ResultsFileName gives.
    val FromFile(const std::string& file) {
        const std::string results = ResultsFileName(file);
        val object = ScheduleObject(FileScheduleDone(job_.Finish(), file, results));
        object.set("resultsFile", results);
        return object;
    }

private:
    ScheduleJob job_;
};

// The encoding of a file from its first bytes, by the name the browser's TextDecoder knows, and the
// bytes of its byte-order mark.
val EncodingOf(val head) {
    const std::vector<std::uint8_t> bytes = emscripten::convertJSArrayToNumberVector<std::uint8_t>(head);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const ScheduleFileReading reading = ReadingOf("", text);
    val object = val::object();
    object.set("name", reading.encoding);
    object.set("mark", static_cast<int>(reading.mark));
    return object;
}

// Whether a file is a workbook, by its name and first bytes.
bool IsWorkbook(const std::string& file, val head) {
    const std::vector<std::uint8_t> bytes = emscripten::convertJSArrayToNumberVector<std::uint8_t>(head);
    return ReadingOf(file, std::string(bytes.begin(), bytes.end())).workbook;
}

// A workbook's panel sheet, as the workbook module read it, calculated with the window's choices:
// the message and the record as a text's give them, and the results' lines for the workbook module
// to write, downloaded by the name ResultsFileName gives.
val ScheduleFromWorkbook(val page, val read, const std::string& file) {
    PanelRows rows{.rows = sheet_binding::RowsOf(read),
                   .sheet = read["sheet"].as<std::string>(),
                   .error = read["error"].as<std::string>(),
                   .tableFound = read["tableFound"].as<bool>()};
    ScheduleOutcome outcome =
        CalculatePanelRows(std::move(rows), DefaultsOf(CaptureSheet(PageForm(std::move(page)))));
    const std::string results = ResultsFileName(file);
    val lines = val::array(), looks = val::array();
    for (std::size_t i = 0; i < outcome.results.size(); ++i) {
        lines.call<void>("push", val::array(outcome.results[i].begin(), outcome.results[i].end()));
        looks.call<void>("push", sheet_binding::LooksObject(
                                     i < outcome.looks.size() ? outcome.looks[i] : std::vector<CellLook>{}));
    }
    const std::string message = outcome.summary.tableFound && outcome.summary.error.empty()
                                    ? ScheduleMessage(outcome.summary, "", true).text
                                    : std::string();
    const std::size_t headerLine = outcome.headerLine;
    const ResultColumns columns = outcome.resultColumns;
    val object =
        outcome.summary.tableFound
            ? ScheduleObject(FileScheduleDone(std::move(outcome), file, results))
            : ScheduleObject({NoScheduleMessage(true, file, outcome.summary.error), {}, {}, std::nullopt});
    object.set("resultsFile", results);
    object.set("lines", lines);
    object.set("looks", looks);
    object.set("headerLine", static_cast<int>(headerLine));
    object.set("first", static_cast<int>(columns.first));
    object.set("count", static_cast<int>(columns.count));
    object.set("resultsMessage", message);
    return object;
}

}  // namespace

EMSCRIPTEN_BINDINGS(vardelin) {
    emscripten::function("controls", &Controls);
    emscripten::function("window", &Window);
    emscripten::function("dailyUse", &DailyUse);
    emscripten::function("commands", &CommandTable);
    emscripten::function("resultToCopy", &CopiedFromResult);
    emscripten::function("inputHint", &HintFor);
    emscripten::function("boxTooltip", &TooltipFor);
    emscripten::function("calculate", &CalculateOnPage);
    emscripten::function("printSetup", &PrintSetup);
    emscripten::function("loadsDialog", &LoadsDialog);
    emscripten::function("updateLoads", &UpdateLoadsOnPage);
    emscripten::function("applyLoads", &ApplyLoadsOnPage);
    emscripten::function("printedRecord", &PrintedRecordOf);
    emscripten::function("scheduleTemplate", &ScheduleTemplateOf);
    emscripten::class_<PageSchedule>("PageSchedule")
        .constructor<val, std::string>()
        .function("step", &PageSchedule::Step)
        .function("progress", &PageSchedule::Progress)
        .function("fromClipboard", &PageSchedule::FromClipboard)
        .function("fromFile", &PageSchedule::FromFile);
    emscripten::function("encodingOf", &EncodingOf);
    emscripten::function("isWorkbook", &IsWorkbook);
    emscripten::function("scheduleFromWorkbook", &ScheduleFromWorkbook);
}
