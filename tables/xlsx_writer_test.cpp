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
        EXPECT_FALSE(InflateZipEntry(source, *entry, [&part](std::string_view piece) {
            part += piece;
            return true;
        }));
    }
    return part;
}

// The number format code of a written cell ("0.000"), "General" for the general one, or "" where the
// cell is not there.
std::string FormatOf(const std::string& workbook, const std::string& cell) {
    const std::string sheet = Part(workbook, "xl/worksheets/sheet1.xml"),
                      styles = Part(workbook, "xl/styles.xml");
    const std::size_t at = sheet.find("<c r=\"" + cell + "\"");
    if (at == std::string::npos) return "";
    const std::size_t s = sheet.find(" s=\"", at);
    const std::size_t end = sheet.find('>', at);
    const int style = s != std::string::npos && s < end ? std::stoi(sheet.substr(s + 4)) : 0;
    std::size_t xf = styles.find("<cellXfs");
    for (int i = 0; i <= style; ++i) xf = styles.find("<xf ", xf + 1);
    const int id = std::stoi(styles.substr(styles.find("numFmtId=\"", xf) + 10));
    if (id == 0) return "General";
    if (id == 49) return "@";
    const std::string defined = "numFmtId=\"" + std::to_string(id) + "\" formatCode=\"";
    const std::size_t code = styles.find(defined);
    return code == std::string::npos
               ? "?"
               : styles.substr(code + defined.size(),
                               styles.find('"', code + defined.size()) - code - defined.size());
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
    EXPECT_FALSE(sheets.problem);
    EXPECT_EQ(sheets.names, (std::vector<std::string>{"面板表 & 结果", "说明"}));
    const SheetTable table = ReadSheetTable(source, WorkbookFormat::Xlsx, 0);
    EXPECT_FALSE(table.problem);
    std::vector<Cells> rows;
    for (const TableRow& row : table.rows) rows.push_back(row.cells);
    EXPECT_EQ(rows, (std::vector<Cells>{{"立面A 面板表"},
                                        {"编号", "Cs(mm)", "ts(mm)", "注意"},
                                        {"001", "9.375", "14.616", "<1 & \"2\">"},
                                        {"A2", "7", "7.972（未选）", "计算出错：溢出"}}));
    const std::string sheet = Part(bytes, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<v>9.375</v>"), std::string::npos) << sheet;
    EXPECT_EQ(FormatOf(bytes, "B3"), "0.000");
    EXPECT_EQ(FormatOf(bytes, "C3"), "0.000");
    EXPECT_EQ(FormatOf(bytes, "B4"), "0");
    EXPECT_NE(sheet.find("<c r=\"A3\" t=\"inlineStr\">"), std::string::npos) << sheet;  // "001" stays text
    EXPECT_NE(sheet.find("state=\"frozen\""), std::string::npos);
}

// A cell keeps the number format it is given, the general one or its own; merges, widths and the
// columns and rows printed on every page are the sheet's; the print is landscape A4 at a legible
// scale, never fitted down to one page.
TEST(XlsxWriter, KeepsFormatsMergesWidthsAndPrintTitles) {
    std::string bytes;
    XlsxWriter writer([&bytes](std::string_view piece) {
        bytes += piece;
        return true;
    });
    writer.StartSheet("计算结果", 2, true, 1, {18.5, 0, 9});
    writer.Row({{"立面A 面板表", false, true}});
    writer.Row({{"编号", false, true},
                {"w", false, true},
                {"系数", false, true},
                {"宽度Cs(mm)", false, true, true}});
    writer.Row({{"12345678901234567"},
                {"1.8", true, false, false, "0.000"},
                {"0.1234567", true, false, false, "0.0000000"},
                {"9.375", true},
                {"1500", true, false, false, kGeneralFormat},
                {"1500", true, false, false, "#,##0.00"}});
    writer.Merge(0, 0, 0, 3);
    writer.EndSheet();
    ASSERT_TRUE(writer.Finish());
    EXPECT_EQ(FormatOf(bytes, "B3"), "0.000");
    EXPECT_EQ(FormatOf(bytes, "C3"), "0.0000000");
    EXPECT_EQ(FormatOf(bytes, "D3"), "0.000");
    EXPECT_EQ(FormatOf(bytes, "E3"), "General");
    EXPECT_EQ(FormatOf(bytes, "F3"), "#,##0.00");
    const std::string sheet = Part(bytes, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<c r=\"A3\" t=\"inlineStr\"><is><t xml:space=\"preserve\">12345678901234567</t>"),
              std::string::npos);
    EXPECT_NE(sheet.find("<mergeCell ref=\"A1:D1\"/>"), std::string::npos) << sheet;
    // As every number the program writes: shortest, and "." whatever the locale (never "18,500000").
    EXPECT_NE(sheet.find("<col min=\"1\" max=\"1\" width=\"18.5\""), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("<col min=\"2\" max=\"2\""), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<row r=\"2\" ht=\"60\" customHeight=\"1\">"), std::string::npos);
    EXPECT_NE(sheet.find("orientation=\"landscape\" scale=\"80\""), std::string::npos);
    EXPECT_EQ(sheet.find("fitToPage"), std::string::npos);
    EXPECT_NE(Part(bytes, "xl/workbook.xml")
                  .find("<definedName name=\"_xlnm.Print_Titles\" "
                        "localSheetId=\"0\">'计算结果'!$A:$A,'计算结果'!$1:$2"
                        "</definedName>"),
              std::string::npos);
}

TEST(XlsxWriter, APlainDecimalIsWhatTheProgramWrites) {
    for (const char* number : {"9.375", "7", "0.4", " 14.616", "-0.5", "1500"})
        EXPECT_TRUE(IsPlainDecimal(number)) << number;
    for (const char* text : {"", "001", "1,500", "1e5", "7.", ".5", "7.972（未选）", "inf", "2024-01-05"})
        EXPECT_FALSE(IsPlainDecimal(text)) << text;
}

}  // namespace
