#pragma once

// A workbook's rows, their cells' looks and the sheet's layout as the page's script carries them
// between its two modules: the workbook module reads them and writes the results, the core
// calculates. Each cell's look is [kind, bold, format]; a flaw is [row, flaw, column].

#include <emscripten/val.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tables/delimited_text.h"
#include "tables/workbook.h"

namespace sheet_binding {

using emscripten::val;

inline val LooksObject(const std::vector<CellLook>& looks) {
    val row = val::array();
    for (const CellLook& look : looks) {
        val each = val::array();
        each.call<void>("push", static_cast<int>(look.kind));
        each.call<void>("push", look.bold);
        each.call<void>("push", look.format);
        row.call<void>("push", each);
    }
    return row;
}

inline std::vector<CellLook> LooksOf(const val& row) {
    std::vector<CellLook> looks;
    const int count = row["length"].as<int>();
    looks.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        looks.push_back(
            {static_cast<CellKind>(row[i][0].as<int>()), row[i][1].as<bool>(), row[i][2].as<std::string>()});
    return looks;
}

// Rows into `read`: "rows" (their cells), "looks" and "flaws".
inline void PutRows(val& read, const std::vector<TableRow>& rows) {
    val cells = val::array(), looks = val::array(), flaws = val::array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        cells.call<void>("push", val::array(rows[i].cells.begin(), rows[i].cells.end()));
        looks.call<void>("push", LooksObject(rows[i].looks));
        if (rows[i].flaw == RowFlaw::None) continue;
        val flaw = val::array();
        flaw.call<void>("push", static_cast<int>(i));
        flaw.call<void>("push", static_cast<int>(rows[i].flaw));
        flaw.call<void>("push", static_cast<int>(rows[i].flawColumn));
        flaws.call<void>("push", flaw);
    }
    read.set("rows", cells);
    read.set("looks", looks);
    read.set("flaws", flaws);
}

inline std::vector<TableRow> RowsOf(const val& read) {
    std::vector<TableRow> rows;
    const val cells = read["rows"], looks = read["looks"], flaws = read["flaws"];
    const int count = cells["length"].as<int>();
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        rows.push_back({emscripten::vecFromJSArray<std::string>(cells[i]), LooksOf(looks[i])});
    for (int i = 0; i < flaws["length"].as<int>(); ++i) {
        TableRow& row = rows.at(flaws[i][0].as<std::size_t>());
        row.flaw = static_cast<RowFlaw>(flaws[i][1].as<int>());
        row.flawColumn = flaws[i][2].as<std::size_t>();
    }
    return rows;
}

// { merges: [[firstRow, firstColumn, lastRow, lastColumn], …], widths: [characters, …] }
inline val LayoutObject(const SheetLayout& layout) {
    val merges = val::array();
    for (const CellRange& range : layout.merges) {
        val each = val::array();
        for (const std::size_t at : {range.firstRow, range.firstColumn, range.lastRow, range.lastColumn})
            each.call<void>("push", static_cast<double>(at));
        merges.call<void>("push", each);
    }
    val object = val::object();
    object.set("merges", merges);
    object.set("widths", val::array(layout.widths.begin(), layout.widths.end()));
    return object;
}

inline SheetLayout LayoutOf(const val& object) {
    SheetLayout layout;
    if (object.isUndefined() || object.isNull()) return layout;
    const val merges = object["merges"];
    for (int i = 0; i < merges["length"].as<int>(); ++i)
        layout.merges.push_back({merges[i][0].as<std::size_t>(), merges[i][1].as<std::size_t>(),
                                 merges[i][2].as<std::size_t>(), merges[i][3].as<std::size_t>()});
    layout.widths = emscripten::vecFromJSArray<double>(object["widths"]);
    return layout;
}

}  // namespace sheet_binding
