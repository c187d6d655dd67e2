#pragma once

// The window's schedule commands, whatever toolkit shows them: a schedule from the clipboard or from
// a file calculated with the window's current choices, and what the window then says and keeps.
// The window only moves bytes and text: the clipboard's, a file's, the results out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "schedule_job.h"
#include "schedule_messages.h"
#include "schedule_output.h"

struct ScheduleDone {
    Message message;
    std::vector<Cells> results;  // none when nothing was calculated
    ResultColumns resultColumns;
    std::optional<CalculationRecord> record;  // the schedule's record, the window's record from now on
};

// The schedule in the clipboard's text; the results go back to the clipboard as ScheduleText and
// ScheduleHtml give them.
ScheduleDone ScheduleFromClipboard(std::string_view text, const SealantSheet& window);
ScheduleDone ClipboardScheduleDone(ScheduleOutcome outcome);

// The schedule in a file, its text already read as UTF-8; the results go to `resultsFile`, as the
// page's download.
ScheduleDone FileScheduleDone(ScheduleOutcome outcome, const std::string& file,
                              const std::string& resultsFile);

// What a window shows while a long schedule is calculated.
std::string ScheduleProgress(std::size_t done, std::size_t rows);

// Where a schedule's results are saved: beside it, "立面A.csv" giving "立面A_计算结果.csv".
std::string ResultsFileName(std::string_view scheduleFile);

// The kinds of file a window's dialogs offer: the schedules it opens, and the results it saves; and
// the name of the choice of any file.
struct FileKind {
    std::string name;
    std::vector<std::string> extensions;  // "csv", without the dot
};
FileKind ScheduleFiles();
FileKind ResultsFiles();
constexpr char kAnyFile[] = "所有文件";
// The title of the dialog in which the results are saved under another name.
constexpr char kSaveResultsTitle[] = "计算结果另存为";

// How a schedule file's bytes are read, from its name and first bytes: as a workbook, or as text in
// the encoding they show (by the name the browser's TextDecoder knows), after a byte-order mark of
// `mark` bytes.
struct ScheduleFileReading {
    bool workbook = false;
    std::string encoding;
    std::size_t mark = 0;
};
ScheduleFileReading ReadingOf(const std::string& file, std::string_view head);

// What the window says when a schedule file cannot be opened.
Message ScheduleNotOpened(const std::string& file);
