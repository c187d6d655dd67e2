// The page's workbook module, a second one, loaded only when a workbook is opened, so that the
// page's first visit carries neither zlib nor expat: a workbook's panel sheet read as rows for the
// core to calculate, and the results written back as a workbook.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

#include "schedule/schedule_messages.h"
#include "schedule/schedule_workbook.h"
#include "schedule/schedule_workbook_output.h"
#include "sheet_binding.h"

using emscripten::val;

namespace {

std::string BytesOf(val data) {
    const std::vector<std::uint8_t> bytes = emscripten::convertJSArrayToNumberVector<std::uint8_t>(data);
    return std::string(bytes.begin(), bytes.end());
}

// { rows, looks, flaws, layout, sheet, error, tableFound }: the sheet that holds the panel table, read
// as the windows read it, or why none could be ("tableFound" where the workbook itself is at fault
// rather than its sheets). Whatever the file holds, a failure to read it, memory run out among them,
// is said, and the page keeps what it held.
val ReadWorkbook(val data, const std::string& file) {
    val read = val::object();
    try {
        const std::string bytes = BytesOf(std::move(data));
        MemorySource source(bytes);
        const PanelRows rows =
            ReadPanelRows(source, WorkbookFormatOf(file, std::string_view(bytes).substr(0, 512)), file);
        read.set("error", rows.error);
        read.set("tableFound", rows.tableFound);
        read.set("sheet", rows.sheet);
        sheet_binding::PutRows(read, rows.rows);
        read.set("layout", sheet_binding::LayoutObject(rows.layout));
    } catch (const std::exception& failure) {
        read = val::object();
        read.set("error", "“" + file + "”" + ReadFailureText(failure));
        read.set("tableFound", true);
    }
    return read;
}

// The results as the windows save them: `done` holds their lines and the looks of the engineer's
// cells in them, the line that heads the columns, the results' columns and the message for the
// second sheet; `layout` is the engineer's sheet's, as ReadWorkbook gave it.
val WriteWorkbook(val done, val layout) {
    ScheduleOutcome outcome;
    const val lines = done["lines"], looks = done["looks"];
    const int rows = lines["length"].as<int>();
    outcome.results.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        outcome.results.push_back(emscripten::vecFromJSArray<std::string>(lines[i]));
        outcome.looks.push_back(sheet_binding::LooksOf(looks[i]));
    }
    outcome.layout = sheet_binding::LayoutOf(layout);
    outcome.headerLine = done["headerLine"].as<std::size_t>();
    outcome.resultColumns = {done["first"].as<std::size_t>(), done["count"].as<std::size_t>()};
    const std::string bytes = ScheduleXlsx(outcome, done["resultsMessage"].as<std::string>());
    return val::global("Uint8Array")
        .new_(
            emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data())))
        .call<val>("slice");
}

}  // namespace

EMSCRIPTEN_BINDINGS(vardelin_workbook) {
    emscripten::function("readWorkbook", &ReadWorkbook);
    emscripten::function("writeWorkbook", &WriteWorkbook);
}
