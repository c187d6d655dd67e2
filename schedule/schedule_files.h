#pragma once

// A schedule file as the desktop windows open it: its bytes decoded from whatever encoding the
// spreadsheet saved it in, calculated with the window's choices, and its results saved beside it
// whole or not at all, once the window has asked before replacing an earlier results file. The
// window only reads the bytes, asks and shows what it is given.

#include <string>
#include <string_view>

#include "form/messages.h"
#include "schedule_commands.h"

struct OpenedSchedule {
    ScheduleOutcome outcome;
    std::string file;         // the schedule's
    std::string resultsFile;  // where its results go unless the user chooses another file
    bool HasResults() const { return !outcome.results.empty(); }
};
OpenedSchedule OpenSchedule(std::string_view bytes, const SealantSheet& window, const std::string& file);

// What the window says of a schedule without results: it holds no table, or its header was refused.
ScheduleDone WithoutResults(const OpenedSchedule& opened);

// Asked before an earlier results file is replaced; its answers in the order of the buttons.
enum class ReplaceAnswer { Replace, SaveAs, Cancel };
Question ReplaceResultsQuestion(const std::string& resultsFile);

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
// asked before an earlier results file is replaced: "替换", "另存为…" or "取消".
void OpenScheduleFile(ScheduleFileWindow& window, const std::string& file);

// Saves the results to `resultsFile`; what the window then says: how the schedule went and where
// its results are, or why they could not be saved, every file as it was. The record only when saved.
ScheduleDone SaveResults(OpenedSchedule opened, const std::string& resultsFile);
