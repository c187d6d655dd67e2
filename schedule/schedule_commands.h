#pragma once

// The window's schedule commands, whatever toolkit shows them: a schedule from the clipboard or from
// a file calculated with the window's current choices, and what the window then says and keeps.
// The window only moves text: the clipboard's, a file's bytes, the results out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "schedule.h"

struct ScheduleDone {
    Message message;
    std::vector<Record> results;              // none when there was no table to calculate
    std::optional<CalculationRecord> record;  // the schedule's record, the window's record from now on
};

// The schedule in the clipboard's text; the results go back to the clipboard.
ScheduleDone ScheduleFromClipboard(std::string_view text, const SealantSheet& window);
ScheduleDone ClipboardScheduleDone(ScheduleOutcome outcome);

// The schedule in a file, its text already read as UTF-8; the results go to `resultsFile`.
ScheduleDone ScheduleFromFile(std::string_view text, const SealantSheet& window, const std::string& file,
                              const std::string& resultsFile);
ScheduleDone FileScheduleDone(ScheduleOutcome outcome, const std::string& file,
                              const std::string& resultsFile);

// What a window shows while a long schedule is calculated.
std::string ScheduleProgress(std::size_t done, std::size_t rows);

// Where a schedule's results are saved: beside it, "立面A.csv" giving "立面A_计算结果.csv".
std::string ResultsFileName(std::string_view scheduleFile);

// What the window says when a schedule file cannot be opened, or its results not saved.
Message ScheduleNotOpened(const std::string& file);
Message ResultsNotSaved(const std::string& resultsFile);
