#pragma once

// What the windows and the command line say of a schedule: how many rows were calculated, which
// rows warn, fault or could not be read, which column each input was taken from, and where the
// results went; or why there was no table to calculate and how to make one.

#include <exception>
#include <string>

#include "form/messages.h"
#include "schedule.h"
#include "tables/table_fault.h"

// The title of every message about a schedule.
inline constexpr char kScheduleTitle[] = "面板表";

// What went wrong with a table's file, as a clause: "已损坏（“xl/worksheets/sheet1.xml”校验不符）",
// "磁盘已满".
std::string TableProblemText(const TableProblem& problem);

// What is said when reading a file failed past its bounds: memory ran out, or the reader gave up.
std::string ReadFailureText(const std::exception& failure);

// Why results are never written over the schedule they come from, which would leave nothing of it.
std::string ResultsOverScheduleText(const std::string& file);

// Each kind of refusal, fault and hint with its rows: the first few, or `every` one (for the results
// workbook's 说明 sheet).
Message ScheduleMessage(const ScheduleSummary& summary, const std::string& whereTheResultsWent,
                        bool every = false);
// `why`, where known, is the reason no table was found.
Message NoScheduleMessage(bool fromFile, const std::string& file = "", const std::string& why = "");
// What the page says when the browser does not let it read the clipboard: paste it instead.
Message PasteScheduleMessage();
