#include "sheet_rows.h"

#include "workbook.h"

void SheetRows::StartRow(std::size_t index) {
    if (index > next_) blankRows_ += index - next_;
    next_ = index;
    current_ = TableRow{};
    rowBytes_ = 0;
    column_ = 0;
    blankCells_ = 0;
}

void SheetRows::Cell(std::size_t column, std::string text, std::size_t repeat) {
    if (stopped_ || repeat == 0) return;
    if (column > column_) blankCells_ += column - column_;
    column_ = column + repeat;
    if (text.empty()) {
        blankCells_ += repeat;
        return;
    }
    if (current_.cells.size() + blankCells_ + repeat > kMaxSheetColumns) {
        stopped_ = true;
        error_ = "第 " + std::to_string(next_ + 1) + " 行超过 " + std::to_string(kMaxSheetColumns) + " 列";
        return;
    }
    current_.cells.resize(current_.cells.size() + blankCells_);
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
    }
}

void SheetRows::EndRow(std::size_t repeat) {
    if (stopped_) return;
    if (current_.cells.empty()) {
        blankRows_ += repeat;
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
        stopped_ = true;
        error_ = "超过 " + std::to_string(kMaxSheetRows) + " 行";
        return;
    }
    ++handed_;
    if (!row_(std::move(row))) stopped_ = true;
}
