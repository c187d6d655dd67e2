#pragma once

// A schedule from one stream of bytes to another, as the command line runs it: read in pieces,
// calculated row by row as it is read and written at once, so that memory stays flat whatever the
// rows, their length or their line ends. The input may be in any encoding spreadsheets save in; the
// results are UTF-8 comma-separated values with a byte-order mark, written only once a table is
// found.

#include <cstdio>
#include <string>

#include "schedule.h"
#include "tables/results_file.h"
#include "tables/workbook.h"

// The exit codes: every row calculated; some row not (a fault, a cell that cannot be read, a
// header without a needed column, no table at all); the command line or a file is wrong.
constexpr int kEveryRowCalculated = 0;
constexpr int kSomeRowNotCalculated = 1;
constexpr int kCannotRun = 2;

// Where the messages go: a file, and on a terminal its width in columns, to which each message's
// lines are broken where a reader pauses; 0 leaves each message on one line, for a script to read.
struct MessageStream {
    MessageStream(std::FILE* file, int columns = 0) : file(file), columns(columns) {}
    std::FILE* file;
    int columns;
};

// Calculates the schedule read from `in`, named `inputName`, into `out`; tells on `messages` each
// row not calculated as it goes, then the summary, saying the results went to `whereTheResultsGo`.
// `out` is committed before the summary is said. `workbookResults` writes them as a workbook (.xlsx),
// not as CSV.
int RunSchedule(std::FILE* in, ResultsFile& out, const MessageStream& messages,
                const ScheduleDefaults& defaults, const std::string& inputName,
                const std::string& whereTheResultsGo, bool workbookResults = false);

// The same from a workbook `in` of `format`: the sheet named `sheet`, or the first with a panel
// table, streamed row by row.
int RunWorkbookSchedule(std::FILE* in, WorkbookFormat format, const std::string& sheet, ResultsFile& out,
                        const MessageStream& messages, const ScheduleDefaults& defaults,
                        const std::string& inputName, const std::string& whereTheResultsGo,
                        bool workbookResults = false);

// The files a command line names: the schedule ("-" for standard input), the results ("" for
// standard output; a name ending .xlsx takes a workbook, any other CSV) and a workbook's sheet (""
// for the first with a panel table).
struct ScheduleFileNames {
    std::string input, output, sheet;
};

// Opens a file by its UTF-8 name, as the platform does ("rb", "wb"); nullptr when it cannot.
using FileOpener = std::FILE* (*)(const std::string& name, const char* mode);

// Calculates the schedule in those files, `in` and `out` standing for standard input and output,
// and tells on `messages` how it went; the exit code. Results are never written over the schedule.
int RunScheduleFiles(const ScheduleFileNames& names, const ScheduleDefaults& defaults, std::FILE* in,
                     std::FILE* out, const MessageStream& messages, FileOpener open);
