#pragma once

// A façade's panel schedule calculated row by row, as it is read: each row through the window's own
// calculation, its results beside it as the window shows them, and below the rows the envelope,
// the largest of each result and the row it comes from. Memory does not grow with the rows unless
// the schedule's record is asked for.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/sealant_calculation.h"
#include "delimited_text.h"
#include "form/calculation_record.h"
#include "form/messages.h"
#include "schedule_columns.h"

// What a row takes from the window when the schedule has no column for it, or a blank cell there.
struct ScheduleDefaults {
    bool Option1 = false;
    bool Option2 = true;
    std::array<int, 5> Check1 = {0, 1, 0, 0, 0};
};

// The window's current choice of panel height and structure types.
ScheduleDefaults DefaultsOf(const SealantSheet& window);

// Rows by their number in the table as the spreadsheet counts them, the header being row 1.
struct ScheduleSummary {
    int calculated = 0;  // rows whose every result was reached, those that warn among them
    std::vector<int> warned, faulted, unreadable;
    std::string error;  // why the table as a whole cannot be calculated, or ""
    bool AllCalculated() const { return error.empty() && faulted.empty() && unreadable.empty(); }
};

class ScheduleCalculator {
public:
    // `keepRecord` keeps every row's summary for the schedule's record.
    explicit ScheduleCalculator(const ScheduleDefaults& defaults, bool keepRecord = false);

    // The table's next record; the records of the results it gives are appended to `out`: with the
    // first record, the results' header. After an error in the header nothing more is given.
    void Add(const Record& record, std::vector<Record>& out);
    // After the last record: a blank row and the envelope, when any row was calculated.
    void Finish(std::vector<Record>& out);

    const ScheduleSummary& Summary() const { return summary_; }

    // The schedule's record: a summary of every row with its governing results, then the full
    // record of each row that governs a width or the thickness. Only with `keepRecord`.
    CalculationRecord RecordOfSchedule() const;

private:
    // The largest value of a result so far, and the row it comes from.
    struct Largest {
        bool set = false;
        double value = 0;
        int row = 0;
        std::string shown;
    };
    // A row that governs, with all the record needs of it.
    struct GoverningRow {
        int row = 0;
        SealantSheet sheet;
        SealantWorking working;
    };

    void AddRow(const Record& record, std::vector<Record>& out);
    void KeepForRecord(const Record& record, const Record& result);
    std::string ColumnName(ScheduleField field) const;

    ScheduleDefaults defaults_;
    bool keepRecord_;
    ScheduleColumns columns_;
    Record header_;
    std::size_t width_ = 0;                  // the cells of the table's own columns in every result row
    std::vector<std::size_t> otherColumns_;  // those the calculation does not read: a mark, a zone
    int row_ = 0;
    ScheduleSummary summary_;
    std::array<Largest, 9> largest_{};
    std::array<GoverningRow, 3> governing_{};  // the width, the bonding width, the thickness
    std::vector<Record> summaryRows_;
};

// Every record of a table given as a whole: its results and the envelope.
struct ScheduleOutcome {
    bool table = false;  // whether the text held a table at all
    std::vector<Record> results;
    ScheduleSummary summary;
    CalculationRecord record;
};
ScheduleOutcome CalculateSchedule(std::string_view utf8, const ScheduleDefaults& defaults);

// The same, a slice of rows at a time, so that a window can show how far it has come between them.
class ScheduleJob {
public:
    ScheduleJob(std::string_view utf8, const ScheduleDefaults& defaults);
    std::size_t Rows() const { return records_.size(); }
    std::size_t Done() const { return done_; }
    // Calculates up to `rows` more rows; false when every row is done.
    bool Step(std::size_t rows);
    // The rows left, the envelope and the record.
    ScheduleOutcome Finish();

private:
    std::vector<Record> records_;
    std::size_t done_ = 0;
    ScheduleCalculator calculator_;
    ScheduleOutcome outcome_;
};

// The results as the clipboard carries them: tab-separated text, and an HTML table that keeps every
// cell as it stands (a drift limit is not taken for a date).
std::string ScheduleText(const std::vector<Record>& results);
std::string ScheduleHtml(const std::vector<Record>& results);
// The results as a file: UTF-8 comma-separated values with a byte-order mark.
std::string ScheduleCsv(const std::vector<Record>& results);

// A template for the clipboard: the header of every column the schedule reads and the window's
// current inputs as its first row.
std::vector<Record> ScheduleTemplate(const SealantSheet& window);

// What the window says after a schedule: how many rows were calculated, which rows warn, fault or
// could not be read, and where the results went.
Message ScheduleMessage(const ScheduleSummary& summary, const std::string& whereTheResultsWent);
// What it says when the clipboard, or a file, holds no table, and how to make one.
Message NoScheduleMessage(bool fromFile, const std::string& file = "");
// What the page says when the browser does not let it read the clipboard: paste it instead.
Message PasteScheduleMessage();
