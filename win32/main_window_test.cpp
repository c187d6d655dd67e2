// The Windows window driven as a Windows GUI test drives one: through window messages to controls
// found by their names, with the boxes answered from a hook when Windows activates them.

#include "win32/main_window.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "calc/sealant_calculation.h"
#include "form/calculation_record.h"
#include "form/daily_use.h"
#include "form/expected_window.h"
#include "form/input_hint.h"
#include "form/loads_dialog.h"
#include "form/messages.h"
#include "form/print_layout.h"
#include "form/release.h"
#include "form/twips.h"
#include "schedule/schedule_commands.h"
#include "tables/delimited_text.h"
#include "tables/file_source.h"
#include "tables/workbook.h"
#include "win32/clipboard.h"
#include "win32/input_hints.h"
#include "win32/loads_dialog.h"
#include "win32/message_box.h"
#include "win32/record_printer.h"
#include "win32/wide_text.h"

namespace {

std::string TextOf(HWND hwnd) {
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    return Utf8(text);
}

std::string ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return Utf8(name);
}

RECT RectInClient(HWND form, HWND hwnd) {
    RECT rect;
    GetWindowRect(hwnd, &rect);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

LOGFONTW FontOf(HWND hwnd) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

LONG StyleOf(HWND hwnd) { return GetWindowLongW(hwnd, GWL_STYLE); }

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// What a message box showed, and what the window showed beneath it while it was open.
struct SeenBox {
    bool shown = false;
    std::string title, text;  // the text as the message has it
    std::string drawn;        // as the box shows it, its lines set where a reader pauses
    std::string icon;  // "warning", "error" or what else was found
    std::vector<std::string> buttons;
    bool ownedByForm = false;
    bool formDisabled = false;
    std::string governingBeneath;
};

struct BoxWatch {
    HHOOK hook = nullptr;
    HWND form = nullptr;
    SeenBox seen;              // the first box
    std::vector<SeenBox> all;  // every box, in turn
    std::vector<int> answers;  // the button pressed in each box in turn, IDOK beyond them
    std::vector<HWND> answered;
    std::wstring fileName;  // what a file dialog is given before its IDOK; "" cancels it
    std::string suggested;  // the name a file dialog opened with
    std::vector<std::string> dialogButtons;  // a file dialog's title, IDOK's and IDCANCEL's captions
} watch;

// A file dialog's name box, by the ids of the common dialogs: edt1 in the old style, cmb13 in the
// explorer's.
HWND FileNameBox(HWND dialog) {
    for (const int id : {0x480, 0x47C})
        if (const HWND box = GetDlgItem(dialog, id)) return box;
    return nullptr;
}

BOOL CALLBACK ReadBoxChild(HWND child, LPARAM into) {
    SeenBox& seen = *reinterpret_cast<SeenBox*>(into);
    const std::string className = ClassOf(child);
    if (className == "Button") {
        seen.buttons.push_back(TextOf(child));
    } else if (className == "Static" && (StyleOf(child) & SS_TYPEMASK) == SS_ICON) {
        const HICON icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        seen.icon = icon == LoadIconW(nullptr, IDI_WARNING)    ? "warning"
                    : icon == LoadIconW(nullptr, IDI_ERROR)    ? "error"
                    : icon == LoadIconW(nullptr, IDI_QUESTION) ? "question"
                                                               : "other";
    } else if (className == "Static" && !TextOf(child).empty()) {
        seen.text = TextOf(child);
    }
    return TRUE;
}

// Reads the box when Windows activates it, then presses its button as a user would; a file dialog's
// captions as it closes, since it sets some once it stands.
LRESULT CALLBACK AnswerBox(int code, WPARAM wParam, LPARAM lParam) {
    const HWND box = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_DESTROYWND && ClassOf(box) == "#32770" && FileNameBox(box))
        watch.dialogButtons = {TextOf(box), TextOf(GetDlgItem(box, IDOK)), TextOf(GetDlgItem(box, IDCANCEL))};
    if (code == HCBT_ACTIVATE && ClassOf(box) == "#32770" &&
        std::find(watch.answered.begin(), watch.answered.end(), box) == watch.answered.end()) {
        watch.answered.push_back(box);
        if (const HWND name = FileNameBox(box)) {
            // Typed into as a user types a name, then its own button pressed.
            watch.suggested = TextOf(name);
            SetWindowTextW(name, watch.fileName.c_str());
            const int answer = watch.fileName.empty() ? IDCANCEL : IDOK;
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
            return CallNextHookEx(watch.hook, code, wParam, lParam);
        }
        SeenBox seen;
        seen.shown = true;
        seen.title = TextOf(box);
        EnumChildWindows(box, ReadBoxChild, reinterpret_cast<LPARAM>(&seen));
        seen.drawn = seen.text;
        if (const auto* text = static_cast<const wchar_t*>(GetPropW(box, kMessageProperty)))
            seen.text = Utf8(text);
        seen.ownedByForm = GetWindow(box, GW_OWNER) == watch.form;
        seen.formDisabled = !IsWindowEnabled(watch.form);
        seen.governingBeneath = TextOf(ControlOf(watch.form, "Label27"));
        if (watch.all.empty()) watch.seen = seen;
        watch.all.push_back(seen);
        const int answer =
            watch.all.size() <= watch.answers.size() ? watch.answers[watch.all.size() - 1] : IDOK;
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
    }
    return CallNextHookEx(watch.hook, code, wParam, lParam);
}

// Why Windows makes no window: the error, whether there is a desktop to make it on (Wine starts its
// desktop, explorer.exe, with the first window of a session), and the X display Wine draws on.
std::string WhyNoWindow(DWORD error) {
    wchar_t text[256] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, 256,
                   nullptr);
    std::string message = Utf8(text);
    message.erase(message.find_last_not_of(" .\r\n") + 1);
    char display[128] = {};
    GetEnvironmentVariableA("DISPLAY", display, sizeof display);
    return "error " + std::to_string(error) + " (" + message + "), desktop window " +
           (GetDesktopWindow() ? "present" : "missing") + ", DISPLAY " + (*display ? display : "not set");
}

// The first window of a session waits for Wine's desktop and its X11 driver, which a busy machine
// can take a while to start: the tests wait for them once, for up to 30 s, instead of failing.
class WindowsCanBeMade : public testing::Environment {
public:
    void SetUp() override {
        DWORD error = 0;
        for (int attempt = 0; attempt < 300; ++attempt) {
            const HWND probe =
                CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
            if (probe) {
                DestroyWindow(probe);
                return;
            }
            error = GetLastError();
            Sleep(100);
        }
        FAIL() << "no window could be made in 30 s: " << WhyNoWindow(error);
    }
};
const auto* const windowsCanBeMade = testing::AddGlobalTestEnvironment(new WindowsCanBeMade);

class Form1Window : public testing::Test {
protected:
    void SetUp() override {
        form = CreateForm1(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
        ASSERT_NE(form, nullptr) << "CreateForm1 failed: " << WhyNoWindow(GetLastError());
        Pump();
    }
    void TearDown() override {
        DestroyWindow(form);
        Pump();
    }

    HWND Named(const std::string& name) const { return ControlOf(form, name); }
    std::string Text(const std::string& name) const { return TextOf(Named(name)); }
    void Type(const std::string& name, const std::string& text) {
        SendMessageW(Named(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
    }
    LRESULT Check(const std::string& name) const { return SendMessageW(Named(name), BM_GETCHECK, 0, 0); }

    // Presses "计算" and answers the box it may open.
    SeenBox ClickCalculate() {
        return Answering([this] { SendMessageW(Named("Command1"), BM_CLICK, 0, 0); });
    }

    // Takes a step that may open a message box, and answers the box.
    template <typename Step>
    SeenBox Answering(Step step) {
        return AnsweringEach(step, {}).empty() ? SeenBox{} : watch.seen;
    }
    // Takes a step that may open one box after another, and answers each with the button given for
    // it in turn, with IDOK beyond them.
    template <typename Step>
    std::vector<SeenBox> AnsweringEach(Step step, std::vector<int> answers) {
        watch = {};
        watch.form = form;
        watch.answers = std::move(answers);
        watch.hook = SetWindowsHookExW(WH_CBT, AnswerBox, nullptr, GetCurrentThreadId());
        step();
        UnhookWindowsHookEx(watch.hook);
        Pump();
        return watch.all;
    }

    std::vector<std::string> Thicknesses() const {
        std::vector<std::string> texts;
        for (int i = 0; i < static_cast<int>(kStructureTypes); ++i)
            texts.push_back(Text("Label23(" + std::to_string(i) + ")"));
        return texts;
    }
    std::vector<bool> Active() const {
        std::vector<bool> flags;
        for (int i = 0; i < static_cast<int>(kStructureTypes); ++i)
            flags.push_back(IsWindowEnabled(Named("Label23(" + std::to_string(i) + ")")));
        return flags;
    }

    HWND form = nullptr;
};

// A result's single-line border: the edit takes WS_BORDER from its style and draws the line itself.
const LONG kResult = ES_READONLY | ES_AUTOHSCROLL;
const LONG kTextBox = ES_AUTOHSCROLL | WS_TABSTOP;

// The Windows class of each kind of control, and the style bits it must have.
struct WindowsKind {
    const char* kind;
    const char* className;
    LONG style;
};
const WindowsKind kKinds[] = {
    {"frame", "Button", BS_GROUPBOX},
    {"label", "Static", SS_LEFT},
    {"result", "Edit", kResult},
    {"textBox", "Edit", kTextBox},
    {"option", "Button", BS_AUTORADIOBUTTON},
    {"checkBox", "Button", BS_3STATE | WS_TABSTOP},
    {"button", "Button", BS_PUSHBUTTON | WS_TABSTOP},
};

// The arrow keys move only between the options: the first option and the control after the last
// start a group.
LONG GroupStyle(const std::string& name) { return name == "Option1" || name == "Check1(0)" ? WS_GROUP : 0; }

const WindowsKind& WindowsKindOf(const std::string& kind) {
    return *std::find_if(std::begin(kKinds), std::end(kKinds),
                         [&kind](const WindowsKind& windows) { return windows.kind == kind; });
}

TEST_F(Form1Window, EveryControlStandsAtItsPlaceWithItsCaption) {
    int children = 0;
    EnumChildWindows(
        form, [](HWND, LPARAM count) { return ++*reinterpret_cast<int*>(count), TRUE; },
        reinterpret_cast<LPARAM>(&children));
    // All children of the window itself, and the hint mark of each text box.
    const auto boxes =
        std::count_if(ExpectedControls().begin(), ExpectedControls().end(),
                      [](const ExpectedControl& c) { return c.kind == std::string_view("textBox"); });
    EXPECT_EQ(children, static_cast<int>(ExpectedControls().size() + boxes));

    for (const ExpectedControl& expected : ExpectedControls()) {
        SCOPED_TRACE(expected.name);
        const HWND hwnd = Named(expected.name);
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(GetParent(hwnd), form);
        const WindowsKind& windows = WindowsKindOf(expected.kind);
        EXPECT_EQ(ClassOf(hwnd), windows.className);
        const LONG style = StyleOf(hwnd), wanted = windows.style | GroupStyle(expected.name);
        if (std::string(windows.className) == "Button") {
            EXPECT_EQ(style & BS_TYPEMASK, wanted & BS_TYPEMASK);
        }
        EXPECT_EQ(style & wanted, wanted);
        const bool sunken = GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE;
        EXPECT_EQ(sunken, wanted == kTextBox) << "only text boxes have the sunken edge";
        EXPECT_EQ(TextOf(hwnd), expected.caption);
        const RECT rect = RectInClient(form, hwnd);
        EXPECT_EQ(rect.left, expected.left);
        EXPECT_EQ(rect.top, expected.top);
        EXPECT_EQ(rect.right, expected.left + expected.width);
        EXPECT_EQ(rect.bottom, expected.top + expected.height);
    }
}

TEST_F(Form1Window, WindowCaptionIconSizeAndFonts) {
    EXPECT_EQ(TextOf(form), "Vardelin");
    RECT client;
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, 466);
    EXPECT_EQ(client.bottom, 588);
    EXPECT_NE(SendMessageW(form, WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_NE(SendMessageW(form, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_EQ(StyleOf(form) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);

    struct Expected {
        const char* name;
        LONG height;
        LONG weight;
        bool underline;
    };
    for (const Expected& e :
         {Expected{"Label15", -14, FW_BOLD, false}, Expected{"Label16", -14, FW_BOLD, false},
          Expected{"Label17", -12, FW_NORMAL, true}, Expected{"Label25", -12, FW_NORMAL, true},
          Expected{"Label1", -12, FW_NORMAL, false}, Expected{"Text1", -12, FW_NORMAL, false},
          Expected{"Check1(1)", -12, FW_NORMAL, false}}) {
        SCOPED_TRACE(e.name);
        const LOGFONTW font = FontOf(Named(e.name));
        EXPECT_EQ(Utf8(font.lfFaceName), "宋体");
        EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
        EXPECT_EQ(font.lfHeight, e.height);
        EXPECT_EQ(font.lfWeight, e.weight);
        EXPECT_EQ(font.lfUnderline != 0, e.underline);
    }
}

TEST_F(Form1Window, StartsInTheInitialStateWithTheFocusInText1) {
    EXPECT_EQ(Check("Option1"), BST_UNCHECKED);
    EXPECT_EQ(Check("Option2"), BST_CHECKED);
    for (int i = 0; i < static_cast<int>(kStructureTypes); ++i)
        EXPECT_EQ(Check("Check1(" + std::to_string(i) + ")"), i == 1 ? BST_CHECKED : BST_UNCHECKED);
    for (const char* result : {"Label8", "Label11", "Label18", "Label23(0)", "Label23(1)", "Label23(2)",
                               "Label23(3)", "Label23(4)", "Label27"}) {
        EXPECT_EQ(Text(result), "") << result;
        EXPECT_TRUE(IsWindowEnabled(Named(result))) << result;
    }
    EXPECT_EQ(GetFocus(), Named("Text1"));

    // The options are one group; a tick state of 2 shows greyed, and a click ticks it.
    SendMessageW(Named("Option1"), BM_CLICK, 0, 0);
    EXPECT_EQ(Check("Option1"), BST_CHECKED);
    EXPECT_EQ(Check("Option2"), BST_UNCHECKED);
    SendMessageW(Named("Check1(4)"), BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(Check("Check1(4)"), BST_INDETERMINATE);
    SendMessageW(Named("Check1(4)"), BM_CLICK, 0, 0);
    EXPECT_EQ(Check("Check1(4)"), BST_CHECKED);
    SendMessageW(Named("Check1(4)"), BM_CLICK, 0, 0);
    EXPECT_EQ(Check("Check1(4)"), BST_UNCHECKED);
}

std::vector<std::string> TabChain(HWND form, HWND from, bool backwards, std::size_t steps) {
    std::vector<std::string> names;
    for (HWND hwnd = from; names.size() < steps;) {
        hwnd = GetNextDlgTabItem(form, hwnd, backwards);
        const int id = GetDlgCtrlID(hwnd);
        std::string name;
        for (const ExpectedControl& control : ExpectedControls())
            if (ControlOf(form, control.name) == hwnd) name = control.name;
        names.push_back(name.empty() ? "id " + std::to_string(id) : name);
    }
    return names;
}

TEST_F(Form1Window, TabFollowsTheFocusOrderAndStopsOnceOnTheSelectedOption) {
    const std::vector<std::string> forward = {"Text2",     "Text3",     "Command1",  "Text4",     "Option2",
                                              "Check1(0)", "Check1(1)", "Check1(2)", "Check1(4)", "Check1(3)",
                                              "Text5",     "Text6",     "Check2",    "Text1"};
    EXPECT_EQ(TabChain(form, Named("Text1"), false, forward.size()), forward);
    const std::vector<std::string> backward = {
        "Check2",    "Text6",   "Text5", "Check1(3)", "Check1(4)", "Check1(2)", "Check1(1)",
        "Check1(0)", "Option2", "Text4", "Command1",  "Text3",     "Text2",     "Text1"};
    EXPECT_EQ(TabChain(form, Named("Text1"), true, backward.size()), backward);

    SendMessageW(Named("Option1"), BM_CLICK, 0, 0);
    EXPECT_EQ(TabChain(form, Named("Text4"), false, 2), (std::vector<std::string>{"Option1", "Check1(0)"}));

    // Tab itself, as the message loop hands it to the window's dialog keys.
    SetFocus(Named("Text3"));
    MSG tab{Named("Text3"), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(IsDialogMessageW(form, &tab));
    EXPECT_EQ(GetFocus(), Named("Command1"));
}

TEST_F(Form1Window, EnterInATextBoxDoesNotCalculate) {
    for (const char* box : {"Text1", "Text4"}) {
        SetFocus(Named(box));
        MSG enter{Named(box), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
        IsDialogMessageW(form, &enter);
        MSG character{Named(box), WM_CHAR, L'\r', 0, 0, {}};
        IsDialogMessageW(form, &character);
        Pump();
    }
    EXPECT_EQ(Text("Label8"), "");
    EXPECT_EQ(Text("Label27"), "");
    EXPECT_EQ(StyleOf(Named("Command1")) & BS_TYPEMASK, BS_PUSHBUTTON);
}

class Form1Calculates : public Form1Window, public testing::WithParamInterface<ExpectedCalculation> {};

TEST_P(Form1Calculates, ShowsEveryResultGreysAndWarns) {
    const ExpectedCalculation& c = GetParam();
    Type("Text3", c.Text3);
    if (c.Option1) SendMessageW(Named("Option1"), BM_CLICK, 0, 0);
    for (int i = 0; i < static_cast<int>(kStructureTypes); ++i)
        SendMessageW(Named("Check1(" + std::to_string(i) + ")"), BM_SETCHECK,
                     c.ticks[i] ? BST_CHECKED : BST_UNCHECKED, 0);

    const SeenBox box = ClickCalculate();

    EXPECT_EQ(Text("Label8"), c.shown[0]);
    EXPECT_EQ(Text("Label11"), c.shown[1]);
    EXPECT_EQ(Text("Label18"), c.shown[2]);
    EXPECT_EQ(Thicknesses(), std::vector<std::string>(c.shown.begin() + 3, c.shown.begin() + 8));
    EXPECT_EQ(Active(), std::vector<bool>(c.ticks.begin(), c.ticks.end()));
    EXPECT_EQ(Text("Label27"), c.shown[8]);

    EXPECT_EQ(box.shown, c.warning);
    if (c.warning) {
        EXPECT_EQ(box.title, "注意");
        EXPECT_EQ(box.text, "硅酮结构胶采用的粘接厚度不应小于6mm，且不应大于12mm！");
        EXPECT_EQ(box.icon, "warning");
        EXPECT_EQ(box.buttons, std::vector<std::string>{"确定"});
        EXPECT_TRUE(box.ownedByForm);
        EXPECT_TRUE(box.formDisabled);                // modal to the window
        EXPECT_EQ(box.governingBeneath, c.shown[8]);  // the results were on screen under the box
    }
    EXPECT_TRUE(IsWindowEnabled(form));
}

INSTANTIATE_TEST_SUITE_P(Cases, Form1Calculates,
                         testing::ValuesIn(ExpectedCalculations().begin(), ExpectedCalculations().end()),
                         [](const testing::TestParamInfo<ExpectedCalculation>& info) {
                             return info.param.name;
                         });

TEST_F(Form1Window, FaultShowsWhatWasComputedThenReportsAndTheNextCalculationWorks) {
    ClickCalculate();
    const std::vector<std::string> thicknesses = Thicknesses();

    Type("Text2", "");
    Type("Text3", "");
    SendMessageW(Named("Check1(0)"), BM_SETCHECK, BST_CHECKED, 0);
    const SeenBox box = ClickCalculate();

    EXPECT_EQ(Text("Label8"), "7");
    EXPECT_EQ(Text("Label11"), "18.462");
    EXPECT_EQ(Text("Label18"), "5.029");
    EXPECT_EQ(Thicknesses(), thicknesses);
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(Text("Label27"), "6.000");

    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, "错误");
    EXPECT_EQ(box.icon, "error");
    EXPECT_NE(box.text.find("溢出"), std::string::npos) << box.text;
    EXPECT_EQ(box.buttons, std::vector<std::string>{"确定"});
    EXPECT_TRUE(box.ownedByForm);
    EXPECT_TRUE(box.formDisabled);

    Type("Text2", "1500");
    Type("Text3", "2400");
    EXPECT_FALSE(ClickCalculate().shown);
    EXPECT_EQ(Text("Label8"), "9.375");
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(Form1Window, LaysOutAgainWhenTheDpiChanges) {
    struct AtDpi {
        UINT dpi;
        LONG clientWidth, clientHeight;
        RECT Text4, Label27, Check1_1;
        LONG songHeight, boldHeight;
    };
    for (const AtDpi& at :
         {AtDpi{192, 932, 1176, {240, 272, 338, 308}, {336, 624, 514, 658}, {48, 832, 674, 866}, -24, -28},
          AtDpi{144, 699, 882, {180, 204, 254, 231}, {252, 468, 386, 494}, {36, 624, 506, 650}, -18, -21},
          AtDpi{96, 466, 588, {120, 136, 169, 154}, {168, 312, 257, 329}, {24, 416, 337, 433}, -12, -14}}) {
        SCOPED_TRACE(at.dpi);
        RECT window;
        GetWindowRect(form, &window);
        SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(at.dpi, at.dpi), reinterpret_cast<LPARAM>(&window));
        RECT client;
        GetClientRect(form, &client);
        EXPECT_EQ(client.right, at.clientWidth);
        EXPECT_EQ(client.bottom, at.clientHeight);
        for (const auto& [name, expected] : {std::pair{"Text4", at.Text4}, std::pair{"Label27", at.Label27},
                                             std::pair{"Check1(1)", at.Check1_1}}) {
            const RECT rect = RectInClient(form, Named(name));
            EXPECT_EQ(rect.left, expected.left) << name;
            EXPECT_EQ(rect.top, expected.top) << name;
            EXPECT_EQ(rect.right, expected.right) << name;
            EXPECT_EQ(rect.bottom, expected.bottom) << name;
        }
        EXPECT_EQ(FontOf(Named("Text1")).lfHeight, at.songHeight);
        EXPECT_EQ(FontOf(Named("Label15")).lfHeight, at.boldHeight);
    }
}

struct HintCase {
    const char* box;
    const char* text;
    const char* hint;
    const char* Label8;
    RECT mark;  // in the window's client area at 96 DPI
};

class Form1Hints : public Form1Window, public testing::WithParamInterface<HintCase> {};

std::string TooltipText(HWND form, HWND window) {
    wchar_t text[256] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form;
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = text;
    SendMessageW(HintTooltipOf(form), TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    return Utf8(text);
}

// The mark beside the box appears while its text is not wholly a number and tells how it is read;
// the results are those of that reading.
TEST_P(Form1Hints, MarkTheInputAndTellHowItIsRead) {
    const HintCase& c = GetParam();
    const HWND box = Named(c.box);
    const HWND mark = HintMarkOf(form, box);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(IsWindowVisible(mark));
    const RECT rect = RectInClient(form, mark);
    EXPECT_EQ(rect.left, c.mark.left);
    EXPECT_EQ(rect.top, c.mark.top);
    EXPECT_EQ(rect.right, c.mark.right);
    EXPECT_EQ(rect.bottom, c.mark.bottom);

    Type(c.box, c.text);
    EXPECT_EQ(IsWindowVisible(mark) != FALSE, *c.hint != 0);
    EXPECT_EQ(TextOf(mark), "！");
    EXPECT_EQ(TooltipText(form, mark), c.hint);
    // The box's own tooltip adds what it should hold, where its caption does not say.
    const std::string purpose = InputPurpose(c.box);
    EXPECT_EQ(TooltipText(form, box),
              *c.hint ? std::string(c.hint) + (purpose.empty() ? "" : "\n" + purpose) : purpose);
    ClickCalculate();
    EXPECT_EQ(Text("Label8"), c.Label8);

    Type(c.box, "2");
    EXPECT_FALSE(IsWindowVisible(mark));
}

const HintCase kForm1HintsCases[] = {
    HintCase{"Text2", "1500", "", "9.375", {170, 72, 183, 90}},
    HintCase{"Text2", "1,500.00", "“1,500.00”将按 1500 计算", "9.375", {170, 72, 183, 90}},
    HintCase{"Text2", "１５００", "“１５００”将按 1500 计算", "9.375", {170, 72, 183, 90}},
    HintCase{"Text2", "1,5", "“1,5”将按 1 计算", "7", {170, 72, 183, 90}},
    HintCase{"Text1", "", "空白，将按 0 计算", "7", {170, 40, 183, 58}},
    HintCase{"Text4", " 0 .4", "", "9.375", {170, 136, 183, 154}},
    HintCase{"Text4", "0,4", "“0,4”将按 0 计算", "9.375", {170, 136, 183, 154}}};

INSTANTIATE_TEST_SUITE_P(Cases, Form1Hints, testing::ValuesIn(kForm1HintsCases));

// Whether this Windows keeps accessibility annotations; Wine 8 answers E_NOTIMPL.
bool AnnotationsWork() {
    IAccPropServices* services = nullptr;
    const GUID servicesClass = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
    const GUID servicesInterface = {
        0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
    if (FAILED(CoCreateInstance(servicesClass, nullptr, CLSCTX_INPROC_SERVER, servicesInterface,
                                reinterpret_cast<void**>(&services))))
        return false;
    const HWND probe =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    const HRESULT set =
        services->SetHwndPropStr(probe, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_DESCRIPTION, L"?");
    MSAAPROPID description = PROPID_ACC_DESCRIPTION;
    services->ClearHwndProps(probe, OBJID_CLIENT, CHILDID_SELF, &description, 1);
    DestroyWindow(probe);
    services->Release();
    return SUCCEEDED(set);
}

std::string AccessibleDescription(HWND hwnd) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return "(no accessible object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR description = nullptr;
    std::string text;
    if (accessible->get_accDescription(self, &description) == S_OK && description) {
        text = Utf8(description);
        SysFreeString(description);
    }
    accessible->Release();
    return text;
}

TEST_F(Form1Window, AScreenReaderHasTheHintAsTheTextBoxsDescription) {
    if (!AnnotationsWork())
        GTEST_SKIP() << "this Windows keeps no accessibility annotations (Wine 8 has none)";
    Type("Text2", "1,500");
    EXPECT_EQ(AccessibleDescription(Named("Text2")), "“1,500”将按 1500 计算");
    Type("Text2", "1500");
    EXPECT_EQ(AccessibleDescription(Named("Text2")), "");
}

TEST_F(Form1Window, F9CalculatesFromAnywhereInTheWindow) {
    for (const char* from : {"Text3", "Check1(2)", "Label8"}) {
        SCOPED_TRACE(from);
        Type("Label8", "");
        SetFocus(Named(from));
        MSG f9{Named(from), WM_KEYDOWN, VK_F9, 0, 0, {}};
        EXPECT_TRUE(HandleFormKeys(form, f9));
        EXPECT_EQ(Text("Label8"), "9.375");
    }
}

struct MenuWatch {
    HHOOK hook = nullptr;
    std::vector<std::string> captions;
} menuWatch;

// Reads the captions of the popup menu as it opens.
LRESULT CALLBACK ReadMenu(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITMENUPOPUP) {
        const HMENU menu = reinterpret_cast<HMENU>(call->wParam);
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            wchar_t caption[64] = {};
            if (!GetMenuStringW(menu, static_cast<UINT>(i), caption, 64, MF_BYPOSITION))
                continue;  // a separator
            const bool off = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED;
            menuWatch.captions.push_back(Utf8(caption) + (off ? " (off)" : ""));
        }
    }
    return CallNextHookEx(menuWatch.hook, code, wParam, lParam);
}

TEST_F(Form1Window, DoubleClickAndContextMenuCopyAWholeResult) {
    for (const int i : {1, 4}) SendMessageW(Named("Check1(" + std::to_string(i) + ")"), BM_CLICK, 0, 0);
    ClickCalculate();  // only the steel structure: the governing thickness with its blank
    for (const auto& [name, expected] : {std::pair{"Label8", "9.375"}, std::pair{"Label27", " 14.616"}}) {
        SCOPED_TRACE(name);
        const HWND result = Named(name);
        EXPECT_EQ(TextOf(result), expected);

        SendMessageW(result, EM_SETSEL, 0, 0);
        SendMessageW(result, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 5));
        DWORD start = 0, end = 0;
        SendMessageW(result, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, std::string(expected).size());

        // Right-click, then the first entry by keyboard, as the menu's own loop reads the keys.
        SendMessageW(result, EM_SETSEL, 0, 0);
        OpenClipboard(nullptr);
        EmptyClipboard();
        CloseClipboard();
        menuWatch = {};
        menuWatch.hook = SetWindowsHookExW(WH_CALLWNDPROC, ReadMenu, nullptr, GetCurrentThreadId());
        PostMessageW(result, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageW(result, WM_KEYDOWN, VK_RETURN, 0);
        POINT point{5, 5};
        ClientToScreen(result, &point);
        SendMessageW(result, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(result), MAKELPARAM(point.x, point.y));
        UnhookWindowsHookEx(menuWatch.hook);
        EXPECT_EQ(menuWatch.captions, (std::vector<std::string>{"复制", "全选"}));
        EXPECT_EQ(ClipboardText(nullptr), expected);
    }
}

// The window's own menu as a right-click on a label opens it; `keys` then choose from it, or Esc.
std::vector<std::string> WindowMenu(HWND form, std::initializer_list<WPARAM> keys = {VK_ESCAPE}) {
    menuWatch = {};
    menuWatch.hook = SetWindowsHookExW(WH_CALLWNDPROC, ReadMenu, nullptr, GetCurrentThreadId());
    for (const WPARAM key : keys) PostMessageW(form, WM_KEYDOWN, key, 0);
    const HWND label = ControlOf(form, "Label20");
    POINT point{5, 5};
    ClientToScreen(label, &point);
    SendMessageW(label, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(label), MAKELPARAM(point.x, point.y));
    UnhookWindowsHookEx(menuWatch.hook);
    return menuWatch.captions;
}

TEST_F(Form1Window, WindowMenuOffersTheRecordOnlyAfterASuccessfulCalculation) {
    const std::vector<std::string> schedule = {"复制面板表模板", "计算剪贴板中的面板表",
                                               "打开面板表文件…\tCtrl+O", "由建筑参数计算荷载…\tCtrl+L",
                                               "关于 Vardelin"};
    std::vector<std::string> off = {"复制计算书\tCtrl+Shift+C (off)", "打印计算书…\tCtrl+P (off)"};
    off.insert(off.end(), schedule.begin(), schedule.end());
    EXPECT_EQ(WindowMenu(form), off);
    EXPECT_NE(TooltipText(form, Named("Command1")).find("Ctrl+Shift+C"),
              std::string::npos);  // where it is told
    ClickCalculate();
    std::vector<std::string> on = {"复制计算书\tCtrl+Shift+C", "打印计算书…\tCtrl+P"};
    on.insert(on.end(), schedule.begin(), schedule.end());
    EXPECT_EQ(WindowMenu(form), on);
    Type("Text2", "");
    Type("Text3", "");
    EXPECT_TRUE(ClickCalculate().shown);  // the fault
    EXPECT_EQ(WindowMenu(form), off);
}

std::string ClipboardHtml() {
    std::string html;
    if (!OpenClipboard(nullptr)) return html;
    if (const HANDLE data = GetClipboardData(RegisterClipboardFormatW(L"HTML Format"))) {
        html = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return html;
}

TEST_F(Form1Window, CtrlShiftCCopiesTheRecordAsTextAndHtml) {
    for (const int i : {1, 4}) SendMessageW(Named("Check1(" + std::to_string(i) + ")"), BM_CLICK, 0, 0);
    ClickCalculate();  // only the steel structure, with the warning
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();

    // Ctrl and Shift held, as the accelerator reads them, while C goes down in a text box.
    BYTE keys[256];
    GetKeyboardState(keys);
    BYTE held[256];
    std::copy(std::begin(keys), std::end(keys), std::begin(held));
    held[VK_CONTROL] = held[VK_SHIFT] = 0x80;
    SetKeyboardState(held);
    MSG copy{Named("Text1"), WM_KEYDOWN, 'C', 0, 0, {}};
    EXPECT_TRUE(HandleFormKeys(form, copy));
    SetKeyboardState(keys);
    Pump();

    const std::string text = ClipboardText(nullptr);
    for (const char* line : {"结果：Cs = 9.375 mm\r\n", "结果：ts = 14.616 mm\r\n",
                             "注意：硅酮结构胶采用的粘接厚度不应小于6mm，且不应大于12mm！\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    const std::string html = ClipboardHtml();
    EXPECT_EQ(html.rfind("Version:0.9\r\nStartHTML:", 0), 0u);
    const auto offset = [&html](const char* field) {
        return std::stoul(html.substr(html.find(field) + std::strlen(field), 10));
    };
    EXPECT_EQ(html.substr(offset("StartHTML:"), 6), "<html>");
    EXPECT_EQ(html.substr(offset("StartFragment:"), 4), "\n<h1");
    EXPECT_EQ(html.substr(offset("EndFragment:"), 18), "<!--EndFragment-->");
    EXPECT_NE(html.find("<td>ts = 14.616 mm</td>"), std::string::npos);
}

// What the test does inside the loads dialog once its modal loop runs, from a thread timer that
// loop dispatches.
std::function<void(HWND)> insideDialog;
HWND dialogOwner = nullptr;

BOOL CALLBACK FindOwnedDialog(HWND hwnd, LPARAM found) {
    if (GetWindow(hwnd, GW_OWNER) != dialogOwner || ClassOf(hwnd) != "#32770") return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
}

// Acts once the dialog stands; until then the timer keeps coming.
void CALLBACK ActInDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindOwnedDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) return;
    KillTimer(nullptr, timer);
    insideDialog(dialog);
}

// Runs the dialog from the window's command and `inside` on it.
void WithLoadsDialog(HWND form, std::function<void(HWND)> inside) {
    insideDialog = std::move(inside);
    dialogOwner = form;
    SetTimer(nullptr, 0, 0, ActInDialog);
    RunCommand(form, CommandId::DeriveLoads);
    Pump();
}

void Choose(HWND dialog, const std::string& combo, const std::string& item) {
    const HWND box = LoadsDialogControlOf(dialog, combo);
    SendMessageW(box, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Wide(item).c_str()));
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box));
}

void TypeIn(HWND dialog, const std::string& name, const std::string& text) {
    SendMessageW(LoadsDialogControlOf(dialog, name), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

TEST_F(Form1Window, TheLoadsDialogShowsEachLoadAsTheInputsChangeAndFillsTheWindow) {
    // The window at the screen's left edge: the dialog, wider than it, still stands whole on screen.
    SetWindowPos(form, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    bool opened = false;
    WithLoadsDialog(form, [&](HWND dialog) {
        opened = true;
        EXPECT_EQ(TextOf(dialog), "由建筑参数计算荷载");
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), form);
        RECT placed{};
        GetWindowRect(dialog, &placed);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
        EXPECT_GE(placed.left, monitor.rcWork.left);
        EXPECT_GE(placed.top, monitor.rcWork.top);
        EXPECT_FALSE(IsWindowEnabled(form));  // modal
        RECT client;
        GetClientRect(dialog, &client);
        EXPECT_EQ(client.right, TwipsToPixels(kLoadsDialogWidth));
        EXPECT_EQ(client.bottom, TwipsToPixels(kLoadsDialogHeight));
        const RECT text3 = RectInClient(dialog, LoadsDialogControlOf(dialog, "GlassBox"));
        const TwipsRect twips = LoadsDialogTwips(*FindLoadsDialogControl("GlassBox"));
        EXPECT_EQ(text3.left, TwipsToPixels(twips.left));
        EXPECT_EQ(text3.top, TwipsToPixels(twips.top));
        EXPECT_EQ(GetFocus(), LoadsDialogControlOf(dialog, "BasicPressureBox"));
        EXPECT_EQ(ClassOf(LoadsDialogControlOf(dialog, "TerrainList")), "ComboBox");
        EXPECT_EQ(StyleOf(LoadsDialogControlOf(dialog, "TerrainList")) & 3,
                  CBS_DROPDOWNLIST);                                                     // one of the four
        EXPECT_EQ(StyleOf(LoadsDialogControlOf(dialog, "ZoneList")) & 3, CBS_DROPDOWN);  // or |μsl| typed
        EXPECT_EQ(TextOf(LoadsDialogControlOf(dialog, "TerrainList")), "B");
        const HWND ok = LoadsDialogControlOf(dialog, "OkButton");
        EXPECT_FALSE(IsWindowEnabled(ok));
        EXPECT_NE(TextOf(LoadsDialogControlOf(dialog, "NoteLabel")).find("基本风压空白"), std::string::npos);

        const ExpectedLoads& corner = CornerLoads();  // terrain and intensity the dialog's own
        TypeIn(dialog, "BasicPressureBox", corner.w0);
        TypeIn(dialog, "HeightBox", corner.z);
        Choose(dialog, "ZoneList", corner.zone);
        TypeIn(dialog, "GlassBox", corner.glass);
        for (const LoadResult result : LoadResults())
            EXPECT_EQ(TextOf(LoadsDialogControlOf(dialog, LoadsDialogResultControl(result))),
                      corner.Shown(result))
                << LoadsDialogResultControl(result);
        Choose(dialog, "FactorsList", "JGJ 102-2003");
        EXPECT_EQ(TextOf(LoadsDialogControlOf(dialog, "WResult")), corner.wByJgj102);
        Choose(dialog, "FactorsList", "GB 55001-2021");
        EXPECT_TRUE(IsWindowEnabled(ok));
        SendMessageW(ok, BM_CLICK, 0, 0);
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(Text("Text1"), CornerLoads().Shown(LoadResult::W));
    EXPECT_EQ(Text("Text4"), CornerLoads().Shown(LoadResult::QG));
    ClickCalculate();
    RunCommand(form, CommandId::CopyRecord);
    const std::string record = ClipboardText(nullptr);
    // The loads come first, under the title.
    EXPECT_EQ(record.find("、"), record.find("一、由建筑参数计算荷载") + std::string("一").size())
        << record.substr(0, 200);

    // A w typed over the derived one: the record no longer opens with the loads.
    Type("Text1", "3.5");
    ClickCalculate();
    RunCommand(form, CommandId::CopyRecord);
    EXPECT_EQ(ClipboardText(nullptr).find("由建筑参数计算荷载"), std::string::npos);
}

// The columns of a label's picture that hold ink, drawn as the label draws itself.
// Which of a label's pixels are ink, as it draws itself: rows of columns.
std::vector<std::vector<bool>> InkOf(HWND label) {
    RECT client{};
    GetClientRect(label, &client);
    const HDC screen = GetDC(label);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ was = SelectObject(memory, bitmap);
    SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    GdiFlush();
    std::vector<std::vector<bool>> ink(static_cast<std::size_t>(client.bottom),
                                       std::vector<bool>(static_cast<std::size_t>(client.right)));
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) {
            const std::uint32_t pixel = pixels[y * client.right + x];
            const int grey = ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3;
            ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = grey < 100;
        }
    SelectObject(memory, was);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(label, screen);
    return ink;
}

std::vector<bool> InkColumns(HWND label) {
    const auto ink = InkOf(label);
    std::vector<bool> columns(ink.empty() ? 0 : ink.front().size());
    for (const auto& row : ink)
        for (std::size_t x = 0; x < row.size(); ++x) columns[x] = columns[x] || row[x];
    return columns;
}

// The runs of columns with ink, from the right: the last letter's, then the one before it.
std::vector<std::pair<int, int>> InkRunsFromTheRight(const std::vector<bool>& ink) {
    std::vector<std::pair<int, int>> runs;
    for (int x = static_cast<int>(ink.size()) - 1; x >= 0; --x) {
        if (!ink[static_cast<std::size_t>(x)]) continue;
        int from = x;
        while (from > 0 && ink[static_cast<std::size_t>(from - 1)]) --from;
        runs.push_back({from, x});
        x = from;
    }
    return runs;
}

// How many lines of text a label draws: its bands of rows with ink.
int InkLines(HWND label) {
    int lines = 0;
    bool inLine = false;
    for (const auto& row : InkOf(label)) {
        const bool inked = std::find(row.begin(), row.end(), true) != row.end();
        if (inked && !inLine) ++lines;
        inLine = inked;
    }
    return lines;
}

BOOL CALLBACK CollectLabels(HWND child, LPARAM into) {
    if (ClassOf(child) == "Static") reinterpret_cast<std::vector<HWND>*>(into)->push_back(child);
    return TRUE;
}

// "风压高度变化系数 μz", "阵风系数 βgz": each Greek letter stands whole beside the next, its ink apart
// from the next letter's, where the Song face's italic μ ran into the z ("/z").
TEST_F(Form1Window, TheLoadsDialogsGreekLettersStandApartFromTheNext) {
    WithLoadsDialog(form, [](HWND dialog) {
        std::vector<HWND> labels;
        EnumChildWindows(dialog, CollectLabels, reinterpret_cast<LPARAM>(&labels));
        int checked = 0;
        for (const HWND label : labels) {
            const std::string text = TextOf(label);
            // The Latin letters after the caption's Greek one.
            const std::size_t latin = text.ends_with("μz") ? 1 : text.ends_with("βgz") ? 2 : 0;
            if (latin == 0) continue;
            ++checked;
            const auto runs = InkRunsFromTheRight(InkColumns(label));
            ASSERT_GT(runs.size(), latin) << text;
            // Each Latin letter's ink a letter wide on its own: had the Greek letter met it, the two
            // would be one run.
            for (std::size_t i = 0; i < latin; ++i)
                EXPECT_LE(runs[i].second - runs[i].first, 6) << text << ": the letters meet";
        }
        EXPECT_EQ(checked, 2);
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
}

// The texts the program sets with Greek letters in them, the joint's verdict ("σ2 = 0.0123 > f2") and
// the loads dialog's note ("Gk = qG/γG"), drawn as the captions are: the verdict's two lines, and a
// Greek letter apart from the figure after it.
TEST_F(Form1Window, TextsSetWithGreekLettersStandApartAndWrap) {
    Type("Text1", "2.5");
    Type("Text2", "1500");
    Type("Text3", "2400");
    Type("Text4", "0.4");
    Type("Text5", "15");
    Type("Text6", "8");
    ClickCalculate();
    const HWND verdict = Named("Label42");
    ASSERT_NE(Text("Label42").find("σ2 = 0.0123"), std::string::npos) << Text("Label42");
    EXPECT_EQ(InkLines(verdict), 2) << Text("Label42");
    WithLoadsDialog(form, [](HWND dialog) {
        TypeIn(dialog, "BasicPressureBox", "0.55");
        TypeIn(dialog, "HeightBox", "50");
        const HWND note = LoadsDialogControlOf(dialog, "NoteLabel");
        EXPECT_NE(TextOf(note).find("qG/γG"), std::string::npos) << TextOf(note);
        // A Greek letter and the figure after it, as the verdict and the note set them; the dialog
        // closed whatever is found, so that the test goes on.
        for (const char* pair : {"σ2", "γG"}) {
            SetWindowTextW(note, Wide(pair).c_str());
            const auto runs = InkRunsFromTheRight(InkColumns(note));
            EXPECT_GE(runs.size(), 2u) << pair << ": the letters meet";
            if (!runs.empty()) {
                EXPECT_LE(runs[0].second - runs[0].first, 7) << pair << ": the letters meet";
            }
        }
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
}

TEST_F(Form1Window, TheLoadsDialogCancelledOrWithoutGlassLeavesTheSelfWeight) {
    for (const bool cancel : {true, false}) {
        WithLoadsDialog(form, [cancel](HWND dialog) {
            TypeIn(dialog, "BasicPressureBox", "0.55");
            TypeIn(dialog, "HeightBox", "50");
            EXPECT_NE(
                TextOf(LoadsDialogControlOf(dialog, "NoteLabel")).find("Gk = qG/γG = 0.4 / 1.3 = 0.308"),
                std::string::npos);
            EXPECT_EQ(TextOf(LoadsDialogControlOf(dialog, "GkResult")), "");
            SendMessageW(LoadsDialogControlOf(dialog, cancel ? "CancelButton" : "OkButton"), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(Text("Text1"), cancel ? "2.5" : "2.573");
        EXPECT_EQ(Text("Text4"), "0.4");
    }
}

TEST_F(Form1Window, AboutTellsNameVersionCodeAndLicence) {
    watch = {};
    watch.form = form;
    watch.hook = SetWindowsHookExW(WH_CBT, AnswerBox, nullptr, GetCurrentThreadId());
    WindowMenu(form, {VK_UP, VK_RETURN});  // the last entry
    Pump();
    UnhookWindowsHookEx(watch.hook);
    ASSERT_TRUE(watch.seen.shown);
    EXPECT_EQ(watch.seen.title, "关于 Vardelin");
    for (const std::string& part :
         {std::string(kProgramName) + " " + kVersion, std::string("JGJ 102-2003"), std::string("许可")})
        EXPECT_NE(watch.seen.text.find(part), std::string::npos) << part;
    EXPECT_EQ(watch.seen.buttons, std::vector<std::string>{"确定"});
}

// The darkest pixel of a greyed result's text against the window's background.
TEST_F(Form1Window, GreyedResultsStayReadable) {
    ClickCalculate();
    const HWND greyed = Named("Label23(0)");
    ASSERT_FALSE(IsWindowEnabled(greyed));
    ASSERT_EQ(Text("Label23(0)"), "7.972");
    RedrawWindow(greyed, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client;
    GetClientRect(greyed, &client);
    const HDC dc = GetDC(greyed);
    COLORREF darkest = RGB(255, 255, 255);
    const auto grey = [](COLORREF c) { return GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114; };
    for (int y = 2; y < client.bottom - 2; ++y)
        for (int x = 2; x < client.right - 2; ++x)
            if (const COLORREF pixel = GetPixel(dc, x, y);
                pixel != CLR_INVALID && grey(pixel) < grey(darkest))
                darkest = pixel;
    ReleaseDC(greyed, dc);
    const auto rgb = [](COLORREF c) {
        return static_cast<unsigned>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
    };
    const double contrast = ContrastRatio(rgb(darkest), rgb(GetSysColor(COLOR_3DFACE)));
    EXPECT_GE(contrast, 4.5) << "darkest greyed pixel " << std::hex << rgb(darkest);
    EXPECT_LT(contrast, 21.0 / 2);  // clearly apart from an active result's black text
}

// The window's choices as a schedule is calculated.
void Choose(HWND form, bool Option1, const std::array<bool, kStructureTypes>& ticks) {
    SendMessageW(ControlOf(form, Option1 ? "Option1" : "Option2"), BM_CLICK, 0, 0);
    for (std::size_t i = 0; i < kStructureTypes; ++i)
        SendMessageW(ControlOf(form, IndexedName("Check1", static_cast<int>(i))), BM_SETCHECK,
                     ticks[i] ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::vector<Cells> ClipboardTable() { return ReadDelimited(ClipboardText(nullptr), '\t'); }

// A schedule pasted from a spreadsheet: each row's results what the window shows for the row's
// inputs, back on the clipboard as text and HTML; the window's record is the schedule's.
TEST_F(Form1Window, ThePastedScheduleGivesEachRowTheWindowsResults) {
    const ExpectedSchedule& schedule = PastedSchedule();
    Choose(form, schedule.Option1, schedule.ticks);
    ASSERT_TRUE(PutOnClipboard(form, schedule.text));
    const SeenBox box = Answering([this] { RunCommand(form, CommandId::CalculateClipboardSchedule); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, "面板表");
    EXPECT_EQ(box.text.rfind(std::string(schedule.message) + "\n结果已复制到剪贴板", 0), 0u) << box.text;
    EXPECT_EQ(box.icon, "warning");
    const std::vector<Cells> results = ClipboardTable();
    ASSERT_EQ(results.size(), 11u);
    EXPECT_NE(ClipboardHtml().find("<td>转角区</td>"), std::string::npos);
    EXPECT_NE(ClipboardHtml().find("x:num=\"24.359\""), std::string::npos);  // a result pastes as a number
    EXPECT_EQ(WindowMenu(form).front().find("(off)"), std::string::npos);    // its record can be copied

    for (const ExpectedScheduleRow& row : schedule.calculated) {
        SCOPED_TRACE(row.row);
        Type("Text1", row.w);
        Type("Text2", row.La);
        Type("Text3", row.Lb);
        Type("Text4", "0.4");
        Choose(form, row.Option1, row.ticks);
        ClickCalculate();
        std::vector<std::string> shown = {Text("Label8"), Text("Label11"), Text("Label18")};
        for (int i = 0; i < static_cast<int>(kStructureTypes); ++i) {
            const std::string name = IndexedName("Label23", i);
            shown.push_back(Text(name) + (IsWindowEnabled(Named(name)) ? "" : "（未选）"));
        }
        // A table gives the governing thickness without the window's blank for a sign.
        const std::string governing = Text("Label27");
        shown.push_back(governing.starts_with(' ') ? governing.substr(1) : governing);
        const Cells& result = results[static_cast<std::size_t>(row.row - 1)];
        EXPECT_EQ(std::vector<std::string>(result.begin() + 8, result.begin() + 17), shown);
    }
}

TEST_F(Form1Window, AScheduleFileInGbkHasItsResultsSavedBesideIt) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"立面A.csv";
    std::FILE* file = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    std::fputs("\xC3\xE6\xB0\xE5,w,La,Lb,qG\r\nA1,2.5,1500,2400,0.4\r\n", file);  // "面板" in GBK
    std::fclose(file);
    const std::wstring results = std::wstring(folder) + L"立面A_计算结果.csv";
    DeleteFileW(results.c_str());  // none from an earlier run, which the window would ask about

    const SeenBox box = Answering([&] { OpenScheduleFile(form, path); });
    EXPECT_NE(box.text.find("结果已保存到“" + Utf8(results) + "”。"), std::string::npos) << box.text;
    std::string csv;
    if (std::FILE* saved = _wfopen(results.c_str(), L"rb")) {
        char piece[4096];
        for (std::size_t read; (read = std::fread(piece, 1, sizeof piece, saved)) > 0;)
            csv.append(piece, read);
        std::fclose(saved);
    }
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF面板,w,La,Lb,qG,", 0), 0u);
    EXPECT_NE(csv.find("\r\nA1,2.5,1500,2400,0.4,9.375,18.462,5.029,"), std::string::npos) << csv;
    DeleteFileW(path.c_str());
    DeleteFileW(results.c_str());
}

// A workbook dragged from Explorer onto the window: its panel sheet found behind the cover, its
// results saved beside it as a workbook, as "打开面板表文件…" would.
TEST_F(Form1Window, AWorkbookDroppedOnTheWindowOpensAsAFileDoes) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"立面C.xlsx";
    const std::wstring results = std::wstring(folder) + L"立面C_计算结果.xlsx";
    ASSERT_TRUE(CopyFileW(Wide(VARDELIN_FIXTURES "/panels.xlsx").c_str(), path.c_str(), FALSE));
    DeleteFileW(results.c_str());
    // What Explorer hands over: DROPFILES, then the path, then an empty one.
    const std::size_t bytes = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
    const HGLOBAL drop = GlobalAlloc(GHND, bytes);
    auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
    files->pFiles = sizeof(DROPFILES);
    files->fWide = TRUE;
    std::copy(path.begin(), path.end(), reinterpret_cast<wchar_t*>(files + 1));
    GlobalUnlock(drop);

    const SeenBox box =
        Answering([&] { SendMessageW(form, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0); });
    EXPECT_NE(box.text.find("各项取自工作表“面板表”（未取：工作表“封面”没有面板表的表头）："),
              std::string::npos)
        << box.text;
    EXPECT_NE(box.text.find("结果已保存到“" + Utf8(results) + "”。"), std::string::npos) << box.text;
    // Drawn with its lines set where a reader pauses: Windows breaks none of them inside a word.
    EXPECT_EQ(box.drawn, BreakAtPhrases(box.text));
    EXPECT_NE(box.drawn.find("\n"), std::string::npos) << box.drawn;
    std::FILE* saved = _wfopen(results.c_str(), L"rb");
    ASSERT_NE(saved, nullptr);
    FileSource source(saved);
    const SheetTable table = ReadSheetTable(source, WorkbookFormat::Xlsx, 0);
    std::fclose(saved);
    EXPECT_FALSE(table.problem);
    ASSERT_GT(table.rows.size(), 2u);
    const Cells& first = table.rows[2].cells;
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 9),
              (std::vector<std::string>{"A-01", "2.5", "1500", "2400", "0.4", "", "转角", "9.375", "24"}));
    DeleteFileW(path.c_str());
    DeleteFileW(results.c_str());
}

// An earlier results file beside the schedule: the window asks, and keeps it unless told to replace it.
TEST_F(Form1Window, EarlierResultsAreReplacedOnlyWhenTheUserSaysSo) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"立面B.csv",
                       results = std::wstring(folder) + L"立面B_计算结果.csv";
    const auto write = [](const std::wstring& name, const std::string& text) {
        std::FILE* file = _wfopen(name.c_str(), L"wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    };
    const auto contents = [&results] {
        std::string text;
        if (std::FILE* file = _wfopen(results.c_str(), L"rb")) {
            char piece[4096];
            for (std::size_t read; (read = std::fread(piece, 1, sizeof piece, file)) > 0;)
                text.append(piece, read);
            std::fclose(file);
        }
        return text;
    };
    write(path, "w,La,Lb,qG\r\n2.5,1500,2400,0.4\r\n");
    write(results, "earlier results");

    const std::vector<SeenBox> cancelled = AnsweringEach([&] { OpenScheduleFile(form, path); }, {IDCANCEL});
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].icon, "question");
    EXPECT_EQ(cancelled[0].text.rfind("“" + Utf8(results) + "”已经存在", 0), 0u) << cancelled[0].text;
    EXPECT_EQ(cancelled[0].buttons, (std::vector<std::string>{"替换", "另存为…", "取消"}));
    EXPECT_EQ(contents(), "earlier results");

    const std::vector<SeenBox> replaced = AnsweringEach([&] { OpenScheduleFile(form, path); }, {IDYES});
    ASSERT_EQ(replaced.size(), 2u);
    EXPECT_NE(replaced[1].text.find("结果已保存到“" + Utf8(results) + "”。"), std::string::npos)
        << replaced[1].text;
    EXPECT_EQ(contents().rfind("\xEF\xBB\xBFw,La,Lb,qG,", 0), 0u);
    DeleteFileW(path.c_str());
    DeleteFileW(results.c_str());
}

// "另存为…": the results go to the file named in the save dialog, the earlier ones stay as they were;
// a save dialog cancelled writes nothing.
TEST_F(Form1Window, SaveAsPutsTheResultsInAnotherFileAndKeepsTheEarlierOnes) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"立面C.csv",
                       results = std::wstring(folder) + L"立面C_计算结果.csv",
                       other = std::wstring(folder) + L"立面C_第二次.csv";
    const auto write = [](const std::wstring& name, const std::string& text) {
        std::FILE* file = _wfopen(name.c_str(), L"wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    };
    const auto contents = [](const std::wstring& name) {
        std::string text;
        if (std::FILE* file = _wfopen(name.c_str(), L"rb")) {
            char piece[4096];
            for (std::size_t read; (read = std::fread(piece, 1, sizeof piece, file)) > 0;)
                text.append(piece, read);
            std::fclose(file);
        }
        return text;
    };
    write(path, "w,La,Lb,qG\r\n2.5,1500,2400,0.4\r\n");
    write(results, "earlier results");
    DeleteFileW(other.c_str());

    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "saved");
        const std::vector<SeenBox> boxes = AnsweringEach(
            [&] {
                watch.fileName = cancel ? L"" : other;
                OpenScheduleFile(form, path);
            },
            {IDNO});
        EXPECT_EQ(watch.suggested, "立面C_计算结果.csv");  // the dialog opens on the name it asked about
        // Titled for saving, its own texts in Chinese, whatever the system's language.
        EXPECT_EQ(watch.dialogButtons, (std::vector<std::string>{kSaveResultsTitle, "保存(&S)", "取消"}));
        EXPECT_EQ(contents(results), "earlier results");
        if (cancel) {
            EXPECT_EQ(boxes.size(), 1u);
            EXPECT_EQ(GetFileAttributesW(other.c_str()), INVALID_FILE_ATTRIBUTES);
            continue;
        }
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_NE(boxes[1].text.find("结果已保存到“" + Utf8(other) + "”。"), std::string::npos)
            << boxes[1].text;
        EXPECT_EQ(contents(other).rfind("\xEF\xBB\xBFw,La,Lb,qG,", 0), 0u);
    }
    for (const std::wstring& name : {path, results, other}) DeleteFileW(name.c_str());
}

TEST_F(Form1Window, TheScheduleTemplateCarriesTheWindowsInputs) {
    const ExpectedTemplate& expected = TemplateOfTheWindow();
    Type("Text3", expected.Text3);
    Choose(form, expected.Option1, expected.ticks);
    RunCommand(form, CommandId::CopyScheduleTemplate);
    EXPECT_EQ(ClipboardTable(), expected.table);
}

class PrintedRecords : public testing::TestWithParam<ExpectedCalculation> {};

// The shared print layout in GDI's own widths, on a bitmap of A4 at 96 DPI, as a printer without a
// printer: two pages at most, every formula whole on its line, and ink on the first page only within
// its margins.
TEST_P(PrintedRecords, EachRecordOnTwoA4PagesAtMost) {
    const ExpectedCalculation& c = GetParam();
    SealantSheet sheet = SheetOf(c);
    SealantWorking working;
    CalculateSealant(sheet, working);
    const CalculationRecord record = RecordOf(sheet, working);

    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    const int width = MulDiv(kPrintPageWidth, dpi, 1440), height = MulDiv(kPrintPageHeight, dpi, 1440);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP page = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(dc, page);
    PatBlt(dc, 0, 0, width, height, WHITENESS);

    const PrintedRecord printed = LayOutRecordOn(dc, record);
    EXPECT_LE(printed.pages, 2);
    // Each earthquake thickness's formula whole on its line, however its type's caption wraps.
    const RecordTable& earthquake = record.tables[4];
    for (std::size_t type = 1; type < earthquake.rows.size(); ++type)
        EXPECT_TRUE(
            std::any_of(printed.texts.begin(), printed.texts.end(),
                        [&](const PrintedText& text) { return text.text == earthquake.rows[type].back(); }))
            << earthquake.rows[type].back() << " is broken";
    DrawRecordPage(dc, printed, 0);
    GdiFlush();

    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    const int margin = MulDiv(kPrintMargin, dpi, 1440) - 1;
    int ink = 0, outside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF) {
                ++ink;
                if (x < margin || y < margin || x >= width - margin || y >= height - margin) ++outside;
            }
    EXPECT_GT(ink, 10000);
    EXPECT_EQ(outside, 0);
    SelectObject(dc, previous);
    DeleteObject(page);
    DeleteDC(dc);
}

// What a page of the record draws, as a printer's driver receives it: every run of text with its face.
struct DrawnRun {
    std::wstring face;
    std::wstring text;
};

int CALLBACK CollectRuns(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM into) {
    auto& [faces, current, runs] =
        *reinterpret_cast<std::tuple<std::map<DWORD, std::wstring>, std::wstring, std::vector<DrawnRun>>*>(
            into);
    if (record->iType == EMR_EXTCREATEFONTINDIRECTW) {
        const auto* font = reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
        faces[font->ihFont] = font->elfw.elfLogFont.lfFaceName;
    } else if (record->iType == EMR_SELECTOBJECT) {
        const DWORD object = reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject;
        if (const auto face = faces.find(object); face != faces.end()) current = face->second;
    } else if (record->iType == EMR_EXTTEXTOUTW) {
        const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const auto* chars =
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text->emrtext.offString);
        runs.push_back({current, std::wstring(chars, text->emrtext.nChars)});
    }
    return 1;
}

// The printed record's Greek letters ("σ1 = w·La/(2000·Cs)", "μz") drawn in the Greek letters' own face,
// and nothing else in it.
TEST(PrintedRecord, GreekLettersInTheirOwnFace) {
    SealantSheet sheet = SheetOf(ExpectedCalculations().front());
    sheet.Text5 = "15";
    sheet.Text6 = "8";
    SealantWorking working;
    CalculateSealant(sheet, working);
    const CalculationRecord record = RecordOf(sheet, working);
    const HDC metafile = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    const PrintedRecord printed = LayOutRecordOn(metafile, record);
    for (int page = 0; page < printed.pages; ++page) DrawRecordPage(metafile, printed, page);
    const HENHMETAFILE drawn = CloseEnhMetaFile(metafile);
    std::tuple<std::map<DWORD, std::wstring>, std::wstring, std::vector<DrawnRun>> seen;
    EnumEnhMetaFile(nullptr, drawn, CollectRuns, &seen, nullptr);
    DeleteEnhMetaFile(drawn);
    int greek = 0;
    for (const DrawnRun& run : std::get<2>(seen)) {
        const bool hasGreek =
            std::any_of(run.text.begin(), run.text.end(), [](wchar_t c) { return c >= 0x370 && c < 0x400; });
        if (hasGreek) ++greek;
        EXPECT_EQ(run.face == L"Formula Greek", hasGreek) << Utf8(run.text) << " in " << Utf8(run.face);
    }
    EXPECT_GT(greek, 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintedRecords,
                         testing::ValuesIn(ExpectedCalculations().begin(), ExpectedCalculations().end()),
                         [](const testing::TestParamInfo<ExpectedCalculation>& info) {
                             return info.param.name;
                         });

// The test carries the program's resources: its version and its manifest.
TEST(ProgramResources, VersionOfTheBuildAndPerMonitorDpiAware) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    std::vector<char> info(GetFileVersionInfoSizeW(path, &ignored));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, static_cast<DWORD>(info.size()), info.data()));
    for (const auto& [key, expected] :
         {std::pair{L"ProductName", kProgramName}, std::pair{L"ProductVersion", kVersion},
          std::pair{L"FileVersion", kVersion}}) {
        wchar_t* value = nullptr;
        UINT length = 0;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\080404b0\\") + key;
        ASSERT_TRUE(VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length));
        EXPECT_EQ(Utf8(value), expected);
    }

    // Per-monitor aware from the manifest (Wine reports the V2 awareness as per-monitor, as Windows does).
    using GetContext = DPI_AWARENESS_CONTEXT(WINAPI*)();
    using AwarenessOf = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto getContext = reinterpret_cast<GetContext>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
    const auto awarenessOf = reinterpret_cast<AwarenessOf>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    ASSERT_TRUE(getContext && awarenessOf);
    EXPECT_EQ(awarenessOf(getContext()), DPI_AWARENESS_PER_MONITOR_AWARE);
}

// The icon group lists each image's width in a byte of its 14-byte entry, 0 for 256.
TEST(ProgramResources, IconAtEverySizeWindowsAsksFor) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC group = FindResourceW(module, L"IDI_ICON1", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
    const int count = directory[4] | directory[5] << 8;
    std::vector<int> widths;
    for (int i = 0; i < count; ++i) widths.push_back(directory[6 + 14 * i] ? directory[6 + 14 * i] : 256);
    for (const int size : {16, 24, 32, 48, 256})
        EXPECT_NE(std::count(widths.begin(), widths.end(), size), 0) << size;
}

}  // namespace
