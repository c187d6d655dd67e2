#pragma once

// A panel list kept in a workbook: the sheet that holds it (the first whose rows show a header, or
// rows of numbers, as a text's would; or the one asked for by name), and what is said of a workbook
// this program does not read.

#include <string>
#include <vector>

#include "schedule_job.h"
#include "tables/workbook.h"

struct PanelSheet {
    std::size_t index = 0;
    std::string name;
    std::string error;     // the workbook cannot be read, no sheet holds a panel table, or none is so named
    bool noTable = false;  // the error is that no sheet holds a panel table
    bool hidden = false;   // the sheet asked for by name is one the workbook does not show
    std::vector<std::string> passedOver;  // the sheets before it not taken, and why: "隐藏的工作表“旧版”"
};
// `wanted`, where given, is the sheet's name, hidden or not; otherwise the first sheet the workbook
// shows that holds a panel table: a header that names every input a row needs, or rows of four
// numbers under none. A sheet of design data or a quantity summary is passed over, and so is every
// hidden sheet.
PanelSheet FindPanelSheet(ByteSource& source, WorkbookFormat format, const std::string& wanted = "");

// What is said of an .xls or .et file: how to save it as .xlsx.
std::string OldWorkbookText(const std::string& file);

// "工作表“面板表”": where the rows were read, and the sheets passed over, for the message.
std::string SheetRead(const PanelSheet& sheet);

// A workbook's panel sheet read whole, as the windows and the page read one: its rows, its layout
// and where they were read ("工作表“面板表”"); or why none could be, `tableFound` false where no sheet
// holds a panel table.
struct PanelRows {
    std::vector<TableRow> rows;
    SheetLayout layout;
    std::string sheet;
    std::string error;
    bool tableFound = true;
};
PanelRows ReadPanelRows(ByteSource& source, WorkbookFormat format, const std::string& file);

// Those rows calculated with the window's choices; where none were read, the summary's error says why.
ScheduleOutcome CalculatePanelRows(PanelRows read, const ScheduleDefaults& defaults);

// A workbook's panel list read and calculated whole, as a window opens one.
ScheduleOutcome CalculateWorkbook(ByteSource& source, WorkbookFormat format, const ScheduleDefaults& defaults,
                                  const std::string& file);
