#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "schedule/schedule_workbook.h"
#include "schedule/schedule_workbook_output.h"
#include "tables/workbook.h"

namespace {

std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(VARDELIN_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The engineer's own cells come back in the results workbook as they were: a 17-digit mark and an
// element code that are texts stay texts, never numbers rounded to 15 digits, and a mark stored as a
// number of 17 digits stays a number, to the 15 digits a spreadsheet shows of it; the texts "1.10" and
// "0.5000" stay texts; each number keeps its number format (w "0.000", the sides "#,##0.00", a
// coefficient of seven decimals, the rest general) and the header its bold; the merged title stays
// merged and the columns keep their widths.
TEST(ResultsWorkbook, KeepsTheEngineersCellsAsTheyWere) {
    const std::string given = Fixture("engineer-cells.xlsx");
    MemorySource source(given);
    const ScheduleOutcome outcome =
        CalculateWorkbook(source, WorkbookFormat::Xlsx, {}, "engineer-cells.xlsx");
    ASSERT_TRUE(outcome.summary.AllCalculated()) << outcome.summary.error;
    const std::string results = ScheduleXlsx(outcome, "已计算 2 行。");
    MemorySource written(results);
    const SheetTable table = ReadSheetTable(written, WorkbookFormat::Xlsx, 0);
    ASSERT_FALSE(table.problem);
    ASSERT_GE(table.rows.size(), 4u);
    struct Expected {
        std::size_t row, column;
        const char* text;
        CellLook look;
    };
    using enum CellKind;
    for (const Expected& e :
         {Expected{2, 0, "12345678901234567", {Text, false, "@"}},
          Expected{2, 1, "11010500100200300", {Text, false, "@"}},
          Expected{2, 2, "1.8", {Number, false, "0.000"}},
          Expected{2, 3, "1200", {Number, false, "#,##0.00"}}, Expected{2, 5, "0.4", {Number, false, ""}},
          Expected{2, 6, "0.1234567", {Number, false, "0.0000000"}},
          Expected{2, 7, "1.10", {Text, false, ""}},
          Expected{3, 0, "1.23456789012346E+16", {Number, false, ""}},
          Expected{3, 1, "0.5000", {Text, false, "@"}}, Expected{1, 0, "编号", {Text, true, ""}}}) {
        const TableRow& row = table.rows[e.row];
        ASSERT_LT(e.column, row.cells.size());
        EXPECT_EQ(row.cells[e.column], e.text) << e.row << "," << e.column;
        ASSERT_LT(e.column, row.looks.size());
        EXPECT_EQ(row.looks[e.column].kind, e.look.kind) << e.text;
        EXPECT_EQ(row.looks[e.column].format, e.look.format) << e.text;
        EXPECT_EQ(row.looks[e.column].bold, e.look.bold) << e.text;
    }
    EXPECT_EQ(table.layout.merges, (std::vector<CellRange>{{0, 0, 0, 7}}));
    ASSERT_GE(table.layout.widths.size(), 2u);
    EXPECT_EQ(table.layout.widths[0], 20.5);
    EXPECT_EQ(table.layout.widths[1], 19);
    // The results as numbers with the window's digits, no blank for a sign.
    const TableRow& first = table.rows[2];
    ASSERT_GT(first.cells.size(), 9u);
    EXPECT_EQ(first.cells[8], "7");  // 1.8 × 1200 / 400 = 5.4, shown as the least width
    EXPECT_EQ(first.looks[8].format, "0");
    EXPECT_EQ(first.cells[9], "14.4");  // 0.4 × 1200 × 1800 / (2000 × 3000 × 0.01), shown 14.400
    EXPECT_EQ(first.looks[9].format, "0.000");
}

}  // namespace
