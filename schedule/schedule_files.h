#pragma once

// A schedule file as the desktop windows open it: its bytes decoded from whatever encoding the
// spreadsheet saved it in, or read from a workbook, calculated with the window's choices, and its
// results saved beside it whole or not at all, once the window has asked before replacing an
// earlier results file. The window only answers what the flow asks of it.

#include <string>

#include "form/messages.h"
#include "schedule_commands.h"

// What a desktop window answers while one of its schedule files is opened: the window's choices, a
// question, the file the results go to where the user would rather choose it, and the end: its
// record and its message.
class ScheduleFileWindow {
public:
    virtual ~ScheduleFileWindow() = default;
    virtual SealantSheet Choices() const = 0;
    // The index of the button pressed.
    virtual int Ask(const Question& question) = 0;
    // The system's dialog for saving, opened on `suggested`; "" when the user cancels.
    virtual std::string ChooseResultsFile(const std::string& suggested) = 0;
    virtual void Finish(ScheduleDone done) = 0;
};

// The schedule in a file, by its UTF-8 name, calculated and its results saved beside it, the window
// asked before an earlier results file is replaced: "替换", "另存为…" or "取消". What the window is
// then given says how the schedule went and where its results are, or why they could not be saved,
// every file as it was; the record only when they were saved.
void OpenScheduleFile(ScheduleFileWindow& window, const std::string& file);
