#include "sheet_rows.h"

#include <algorithm>

#include "workbook.h"

void SheetRows::Fail(TableProblem problem) {
    if (stopped_) return;
    stopped_ = true;
    problem_ = std::move(problem);
}

void SheetRows::StartRow(std::size_t index) {
    // A row stated before the last, or twice: where it goes is anyone's guess.
    if (index < next_) Fail({.what = TableFault::RowOutOfOrder, .row = index + 1});
    if (index > next_) blankRows_ += index - next_;
    next_ = index;
    current_ = TableRow{};
    rowBytes_ = 0;
    column_ = 0;
    blankCells_ = 0;
}

void SheetRows::Cell(std::size_t column, std::string text, std::size_t repeat, const CellLook& look) {
    if (stopped_ || repeat == 0) return;
    if (column < column_)
        return Fail({.what = TableFault::CellOutOfOrder, .row = next_ + 1, .column = column + 1});
    // Counts past a sheet's bound say no more than the bound, and never wrap.
    repeat = std::min(repeat, kMaxSheetColumns + 1);
    column = std::min(column, kMaxSheetColumns + 1);
    if (column > column_) blankCells_ += column - column_;
    column_ = column + repeat;
    blankCells_ = std::min(blankCells_, kMaxSheetColumns + 1);
    if (text.empty()) {
        blankCells_ = std::min(blankCells_ + repeat, kMaxSheetColumns + 1);
        return;
    }
    if (current_.cells.size() + blankCells_ + repeat > kMaxSheetColumns) {
        return Fail({.what = TableFault::TooManyColumns, .row = next_ + 1, .number = kMaxSheetColumns});
    }
    current_.cells.resize(current_.cells.size() + blankCells_);
    current_.looks.resize(current_.cells.size());
    blankCells_ = 0;
    for (std::size_t i = 0; i < repeat && current_.flaw == RowFlaw::None; ++i) {
        if (text.size() > kMaxCellBytes) {
            current_.flaw = RowFlaw::CellTooLong;
            current_.flawColumn = current_.cells.size();
            current_.cells.emplace_back();
        } else if (rowBytes_ + text.size() > kMaxRowBytes) {
            current_.flaw = RowFlaw::RowTooLong;
            current_.flawColumn = current_.cells.size();
        } else {
            rowBytes_ += text.size();
            current_.cells.push_back(text);
        }
        current_.looks.resize(current_.cells.size(), look);
    }
}

void SheetRows::EndRow(std::size_t repeat) {
    if (stopped_) return;
    repeat = std::min(repeat, kMaxSheetRows + 1);
    if (current_.cells.empty()) {
        blankRows_ = std::min(blankRows_ + repeat, kMaxSheetRows + 1);
    } else {
        for (; blankRows_ > 0 && !stopped_; --blankRows_) Hand(TableRow{});
        for (std::size_t i = 0; i < repeat && !stopped_; ++i) Hand(current_);
    }
    next_ += repeat;
    current_ = TableRow{};
    column_ = 0;
    blankCells_ = 0;
}

void SheetRows::Hand(TableRow row) {
    if (handed_ >= kMaxSheetRows) {
        return Fail({.what = TableFault::TooManyRows, .number = kMaxSheetRows});
    }
    // What the rows hold, each cell with its own room: repeats make a small file a large sheet.
    for (const std::string& cell : row.cells) bytes_ += cell.size() + kCellRoom;
    for (const CellLook& look : row.looks) bytes_ += look.format.size();
    if (bytes_ > kMaxSheetBytes) {
        return Fail({.what = TableFault::TooManyBytes, .number = kMaxSheetBytes});
    }
    ++handed_;
    if (!row_(std::move(row))) stopped_ = true;
}
