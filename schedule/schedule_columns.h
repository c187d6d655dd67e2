#pragma once

// How a schedule's columns and cells are read: which column holds which input of the window, found
// by its header in Chinese or English, in any order; which side a cell names as the panel height;
// and which structure types a cell ticks.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "delimited_text.h"

// The inputs of the window a schedule gives row by row: the four text boxes in their order, then
// the panel height and the structure types.
enum class ScheduleField { WindLoad, ShortSide, LongSide, SelfWeight, PanelHeight, StructureTypes };
constexpr std::size_t kScheduleFields = 6;
constexpr int kNoColumn = -1;

struct ScheduleColumns {
    bool header = false;                    // whether the first row names the columns
    std::array<int, kScheduleFields> of{};  // the column of each field, or kNoColumn
    std::string error;                      // a header that lacks a column the calculation needs
};

// The columns of a table from its first row. A row that names a field and holds no number is the
// header; otherwise the columns are the window's four inputs in its order, and the first row data.
ScheduleColumns FindColumns(const Record& firstRow);

// The header a field has in a template and in the results: the caption beside it in the window.
std::string FieldCaption(ScheduleField field);

// Whether a panel-height cell names La ("La", "短边", "面板高度为La") or Lb; none for a blank cell;
// an error text for anything else.
struct PanelHeightCell {
    std::optional<bool> isLa;
    std::string error;
};
PanelHeightCell ReadPanelHeight(std::string_view cell);

// The tick states a structure-type cell gives: types written as their drift limits ("1/800") or
// their captions, several separated by "、", ",", ";" or blanks, a whole caption recognised before
// the cell is split. A drift limit two types share ticks the first of them, with a hint that says
// so. None for a blank cell; an error text naming what is not a structure type.
struct StructureTypesCell {
    std::optional<std::array<int, 5>> Check1;
    std::string hint;
    std::string error;
};
StructureTypesCell ReadStructureTypes(std::string_view cell);

// How the window's current ticks are written in a template's cell: a drift limit where it names
// one type, the caption where two share it.
std::string StructureTypesText(const std::array<int, 5>& Check1);
