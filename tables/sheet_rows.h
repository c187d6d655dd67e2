#pragma once

// The rows of a sheet as its XML gives them, laid out for the reader of a table: cells at their
// columns with blanks before them, rows at their numbers with blank rows before them, repeats
// copied; blank rows and cells after the last value never laid out, so that a repeat of a million
// blank rows costs nothing; each cell and row within the bounds of delimited text.

#include <cstddef>
#include <functional>
#include <string>

#include "delimited_text.h"
#include "table_fault.h"

class SheetRows {
public:
    explicit SheetRows(const std::function<bool(TableRow)>& row) : row_(row) {}

    // The row numbered `index` from 0 begins: rows skipped before it are blank.
    void StartRow(std::size_t index);
    // The next row begins, right after the last.
    void StartRow() { StartRow(next_); }
    // A cell of the current row at `column` from 0, `repeat` times over.
    void Cell(std::size_t column, std::string text, std::size_t repeat = 1, const CellLook& look = {});
    // The next cell, after the last one.
    void Cell(std::string text, std::size_t repeat = 1, const CellLook& look = {}) {
        Cell(column_, std::move(text), repeat, look);
    }
    // The current row ends, `repeat` times over.
    void EndRow(std::size_t repeat = 1);

    // Whoever takes the rows asked no more, or the sheet is beyond a table's bounds.
    bool Stopped() const { return stopped_; }
    const TableProblem& Problem() const { return problem_; }

    // The most a sheet's rows hold, their cells' bytes and each cell's room counted.
    static constexpr std::size_t kMaxSheetBytes = 64 << 20;
    static constexpr std::size_t kCellRoom = sizeof(std::string) + sizeof(CellLook);

private:
    void Hand(TableRow row);
    void Fail(TableProblem problem);

    const std::function<bool(TableRow)>& row_;
    TableRow current_;
    std::size_t rowBytes_ = 0;
    std::size_t column_ = 0;      // the next cell's column
    std::size_t blankCells_ = 0;  // blank cells laid out only once a value follows them
    std::size_t next_ = 0;        // the next row's number
    std::size_t blankRows_ = 0;   // blank rows laid out only once a row with a value follows
    std::size_t handed_ = 0;
    std::size_t bytes_ = 0;
    bool stopped_ = false;
    TableProblem problem_;
};
