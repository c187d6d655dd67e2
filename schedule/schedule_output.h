#pragma once

// A schedule's results as they leave the program: tab-separated text and an HTML table for the
// clipboard, comma-separated values for a file; and the template the window puts on the clipboard.

#include <optional>
#include <string>
#include <vector>

#include "calc/sealant_calculation.h"
#include "tables/delimited_text.h"

// Tab-separated text, as spreadsheets paste it.
std::string ScheduleText(const std::vector<Cells>& results);
// Where the results stand in each row, and how many there are; none in a table without results.
struct ResultColumns {
    std::size_t first = 0, count = 0;
};
// An HTML table in which each result that is a number is a number, shown with the window's digits,
// and every other cell text as it stands (a drift limit is not taken for a date).
std::string ScheduleHtml(const std::vector<Cells>& results, ResultColumns resultColumns);
// UTF-8 comma-separated values with a byte-order mark, which Excel opens with its Chinese intact.
std::string ScheduleCsv(const std::vector<Cells>& results);

// A template: the header of every column the schedule reads and the window's current inputs as its
// first row, the building's data blank.
std::vector<Cells> ScheduleTemplate(const SealantSheet& window);
