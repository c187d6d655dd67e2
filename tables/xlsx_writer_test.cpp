#include "tables/xlsx_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/workbook.h"

namespace {

// The part of a written workbook, inflated.
std::string Part(const std::string& workbook, const std::string& name) {
    MemorySource source(workbook);
    const ZipDirectory zip = ReadZipDirectory(source);
    std::string part;
    if (const ZipEntry* entry = zip.Find(name)) {
        EXPECT_EQ(InflateZipEntry(source, *entry,
                                  [&part](std::string_view piece) {
                                      part += piece;
                                      return true;
                                  }),
                  "");
    }
    return part;
}

// A results workbook read back: each cell as it was written, numbers stored as numbers with the
// decimals they were shown with, texts as texts, whatever they hold.
TEST(XlsxWriter, WhatIsWrittenReadsBackCellByCell) {
    std::string bytes;
    XlsxWriter writer([&bytes](std::string_view piece) {
        bytes += piece;
        return true;
    });
    writer.StartSheet("面板表 & 结果", 2);
    writer.Row({{"立面A 面板表"}});
    writer.Row(
        {{"编号", false, true}, {"Cs(mm)", false, true}, {"ts(mm)", false, true}, {"注意", false, true}});
    writer.Row({{"001"}, {"9.375", true}, {" 14.616", true}, {"<1 & \"2\">"}});
    writer.Row({{"A2"}, {"7", true}, {"7.972（未选）"}, {"计算出错：溢出"}});
    writer.EndSheet();
    writer.StartSheet("说明");
    writer.Row({{"已计算 2 行。"}});
    writer.EndSheet();
    ASSERT_TRUE(writer.Finish());

    MemorySource source(bytes);
    const WorkbookSheets sheets = ReadSheetNames(source, WorkbookFormat::Xlsx);
    EXPECT_EQ(sheets.error, "");
    EXPECT_EQ(sheets.names, (std::vector<std::string>{"面板表 & 结果", "说明"}));
    const SheetTable table = ReadSheetTable(source, WorkbookFormat::Xlsx, 0);
    EXPECT_EQ(table.error, "");
    std::vector<Cells> rows;
    for (const TableRow& row : table.rows) rows.push_back(row.cells);
    EXPECT_EQ(rows, (std::vector<Cells>{{"立面A 面板表"},
                                        {"编号", "Cs(mm)", "ts(mm)", "注意"},
                                        {"001", "9.375", "14.616", "<1 & \"2\">"},
                                        {"A2", "7", "7.972（未选）", "计算出错：溢出"}}));
    const std::string sheet = Part(bytes, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<c r=\"B3\" s=\"5\"><v>9.375</v></c>"), std::string::npos) << sheet;  // 0.000
    EXPECT_NE(sheet.find("<c r=\"B4\" s=\"2\"><v>7</v></c>"), std::string::npos) << sheet;      // 0
    EXPECT_NE(sheet.find("<c r=\"A3\" t=\"inlineStr\">"), std::string::npos) << sheet;  // "001" stays text
    EXPECT_NE(sheet.find("state=\"frozen\""), std::string::npos);
    EXPECT_NE(Part(bytes, "xl/styles.xml").find("formatCode=\"0.000\""), std::string::npos);
}

TEST(XlsxWriter, APlainDecimalIsWhatTheProgramWrites) {
    for (const char* number : {"9.375", "7", "0.4", " 14.616", "-0.5", "1500"})
        EXPECT_TRUE(IsPlainDecimal(number)) << number;
    for (const char* text : {"", "001", "1,500", "1e5", "7.", ".5", "7.972（未选）", "inf", "2024-01-05"})
        EXPECT_FALSE(IsPlainDecimal(text)) << text;
}

}  // namespace
