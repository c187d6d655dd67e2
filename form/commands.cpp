#include "commands.h"

#include <algorithm>

#include "form/release.h"
#include "form_table.h"

namespace {

using enum CommandId;
using enum MenuOf;
using enum Available;

// Function-local, as the About caption is made from the program's name.
std::span<const Command> CommandTable() {
    static const std::string kAboutCaption = std::string("关于 ") + kProgramName;
    // clang-format off
    // F9 calculates from anywhere in the window, as in a spreadsheet; Enter does not.
    static const Command kCommands[] = {
        // id           caption          key                     menu    available   line   button
        {Calculate,    "",              {false, false, "F9"},   None,   Always,     false, "Command1"},
        {CopyRecord,   "复制计算书",    {true, true, "C"},      Window, WithRecord, false, ""},
        {PrintRecord,  "打印计算书…",   {true, false, "P"},     Window, WithRecord, false, ""},
        // A façade's whole panel schedule: a template to fill in, then the schedule from the clipboard
        // or from a file, each row calculated with the window's choices where it has none of its own.
        {CopyScheduleTemplate,       "复制面板表模板",       {},                Window, Always, true,  ""},
        {CalculateClipboardSchedule, "计算剪贴板中的面板表", {},                Window, Always, false, ""},
        {OpenSchedule,               "打开面板表文件…",      {true, false, "O"}, Window, Always, false, ""},
        // The wind load and the self weight worked out from the building's data, into the text boxes.
        {DeriveLoads,  "由建筑参数计算荷载…", {true, false, "L"},  Window, Always,     true,  ""},
        {About,        kAboutCaption.c_str(), {},               Window, Always,     true,  ""},
        {CopyResult,   "复制",          {},                     Result, Always,     false, ""},
        {SelectResult, "全选",          {},                     Result, Always,     false, ""},
    };
    // clang-format on
    return kCommands;
}

}  // namespace

std::span<const Command> Commands() { return CommandTable(); }

const Command& CommandOf(CommandId id) {
    return *std::find_if(CommandTable().begin(), CommandTable().end(),
                         [id](const Command& command) { return command.id == id; });
}

std::string ShortcutText(const Shortcut& shortcut) {
    if (!*shortcut.key) return "";
    return std::string(shortcut.ctrl ? "Ctrl+" : "") + (shortcut.shift ? "Shift+" : "") + shortcut.key;
}

std::string CalculateTooltip() {
    const Command& calculate = CommandOf(Calculate);
    const auto key = [](CommandId id) { return ShortcutText(CommandOf(id).shortcut); };
    return std::string(FindControl(calculate.button)->caption) + "（" + key(Calculate) +
           "）\n计算后在窗口空白处单击右键，可复制（" + key(CopyRecord) + "）或打印（" + key(PrintRecord) +
           "）计算书";
}

std::string_view ResultToCopy(std::string_view whole, std::string_view selected) {
    return selected.empty() ? whole : selected;
}
