#pragma once

// What the window can be told to do, whatever toolkit draws it: every command with its caption, its
// key, the menu it sits in and when it can be chosen. Each window binds this table to its own
// actions in one loop and carries each command out in one handler.

#include <span>
#include <string>
#include <string_view>

enum class CommandId {
    Calculate,
    CopyRecord,
    PrintRecord,
    CopyScheduleTemplate,
    CalculateClipboardSchedule,
    OpenSchedule,
    DeriveLoads,
    About,
    CopyResult,
    SelectResult
};

// Where a command is offered: on no menu (a button and a key), on the window's own menu (a
// right-click outside the text boxes and results, or Shift+F10), or on a result's context menu.
enum class MenuOf { None, Window, Result };

// When a command can be chosen: always, or only while there is a record of a calculation.
enum class Available { Always, WithRecord };

// A key with its modifiers: a letter "A" to "Z", or a function key "F1" to "F12".
struct Shortcut {
    bool ctrl = false;
    bool shift = false;
    const char* key = "";  // "" for none
};

struct Command {
    CommandId id;
    const char* caption;
    Shortcut shortcut;
    MenuOf menu;
    Available available;
    bool separatorBefore;  // a line above it in its menu
    const char* button;    // the window's control that runs it too, or ""
};

// Every command, in the order of their menus.
std::span<const Command> Commands();

const Command& CommandOf(CommandId id);

// "Ctrl+Shift+C", "F9"; "" for a command without a key.
std::string ShortcutText(const Shortcut& shortcut);

// The tooltip of "计算", which is where its key and the window's menu are made known.
std::string CalculateTooltip();

// What 复制 puts on the clipboard from a result: the selected part, or the whole result when
// nothing is selected.
std::string_view ResultToCopy(std::string_view whole, std::string_view selected);
