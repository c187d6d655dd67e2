#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "form/messages.h"
#include "form/release.h"
#include "schedule/schedule_cells.h"
#include "tables/text_encoding.h"
#include "tables/workbook.h"

namespace {

struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    bool qt;  // whether the program passes Qt's options on to Qt
    CommandLine::Action action;
    std::string input, output, error, open = "";
};

// Named in the tests' names by its name alone.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class Options : public testing::TestWithParam<LineCase> {};

TEST_P(Options, AreReadAsTheyAreMeant) {
    const CommandLine line = ReadCommandLine(GetParam().arguments, GetParam().qt);
    EXPECT_EQ(line.action, GetParam().action);
    EXPECT_EQ(line.input, GetParam().input);
    EXPECT_EQ(line.output, GetParam().output);
    EXPECT_EQ(line.error, GetParam().error);
    EXPECT_EQ(line.open, GetParam().open);
}

using enum CommandLine::Action;
const LineCase kOptionsCases[] = {
    LineCase{"None", {}, true, OpenWindow, "", "", ""},
    LineCase{"QtsOwn", {"-platform", "xcb", "--style=fusion", "-reverse"}, true, OpenWindow, "", "", ""},
    LineCase{"QtsOwnWithoutQt", {"-platform", "xcb"}, false, Wrong, "", "", "不认识的选项“-platform”"},
    LineCase{"QtsOwnWithoutItsValue", {"-platform"}, true, Wrong, "", "", "-platform 后面应写出它的值"},
    LineCase{"Version", {"--version"}, true, Version, "", "", ""},
    LineCase{"Help", {"--schedule", "a.csv", "--help"}, true, Help, "a.csv", "", ""},
    LineCase{"Schedule", {"--schedule", "面板表.csv"}, true, Schedule, "面板表.csv", "", ""},
    LineCase{"FromStandardInputToAFile",
             {"--output=out.csv", "--schedule=-"},
             false,
             Schedule,
             "-",
             "out.csv",
             ""},
    LineCase{"NoFile",
             {"--schedule"},
             true,
             Wrong,
             "",
             "",
             "--schedule 后面应写出文件名（--schedule 可用 - 表示标准输入）"},
    LineCase{
        "OutputAlone", {"--output", "x.csv"}, true, Wrong, "", "x.csv", "--output 只能和 --schedule 一起用"},
    LineCase{"AMistypedOption",
             {"--schedule", "a.csv", "--ouput", "x.csv"},
             true,
             Wrong,
             "a.csv",
             "",
             "不认识的选项“--ouput”"},
    LineCase{"AFileToOpenInTheWindow", {"立面A.csv"}, false, OpenWindow, "", "", "", "立面A.csv"},
    LineCase{"AFileToOpenAmongQtsOptions",
             {"-style", "fusion", "立面A.csv"},
             true,
             OpenWindow,
             "",
             "",
             "",
             "立面A.csv"},
    LineCase{"TwoFilesToOpen",
             {"a.csv", "b.csv"},
             true,
             Wrong,
             "",
             "",
             "只能打开一个面板表，却给出了“a.csv”和“b.csv”",
             "a.csv"},
    LineCase{"AFileBesideTheSchedule",
             {"--schedule", "a.csv", "b.csv"},
             true,
             Wrong,
             "a.csv",
             "",
             "--schedule 之外又给出了文件“b.csv”",
             "b.csv"}};

INSTANTIATE_TEST_SUITE_P(Arguments, Options, testing::ValuesIn(kOptionsCases),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

std::FILE* Open(const std::string& name, const char* mode) { return std::fopen(name.c_str(), mode); }

std::string Contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char piece[4096];
    for (std::size_t read; (read = std::fread(piece, 1, sizeof piece, file)) > 0;) text.append(piece, read);
    return text;
}

// Runs the options with `input` on standard input: the exit code, standard output and standard error.
struct Ran {
    int status;
    std::string out, err;
};
Ran RunWith(const std::vector<std::string>& arguments, const std::string& input) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    const int status = RunCommandLine(ReadCommandLine(arguments, false), false, in, out, err, Open);
    Ran run{status, Contents(out), Contents(err)};
    for (std::FILE* file : {in, out, err}) std::fclose(file);
    return run;
}

const std::string kSchedule = "面板,w,La,Lb,qG\r\nA1,2.5,1500,2400,0.4\r\nA2,2.5,1500,4000,0.4\r\n";

TEST(CommandLine, AScheduleFromStandardInputToStandardOutput) {
    const Ran run = RunWith({"--schedule", "-"}, kSchedule);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("\xEF\xBB\xBF面板,w,La,Lb,qG,风荷载和地震作用下的结构胶宽度Cs(mm),"))
        << run.out;
    EXPECT_NE(run.out.find("\r\nA1,2.5,1500,2400,0.4,9.375,18.462,5.029,7.972（未选）,5.481,"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\r\nA2,2.5,1500,4000,0.4,9.375,21.818,8.382,"), std::string::npos) << run.out;
    EXPECT_EQ(run.err,
              "已计算 2 行。\n各项取自：\n风荷载设计值 ← 第 2 列“w”\n玻璃短边La ← 第 3 列“La”\n"
              "玻璃长边Lb ← 第 4 列“Lb”\n自重qG ← 第 5 列“qG”\n结果已写到标准输出。\n");
}

// GB18030, as Excel saves CSV on Chinese Windows, and UTF-16 with its mark, as it saves
// "Unicode text", give what UTF-8 gives.
TEST(CommandLine, EveryEncodingGivesTheSameResults) {
    for (const TextEncoding encoding : {TextEncoding::Utf16LE, TextEncoding::Gb18030})
        if (!CanConvert(encoding))
            GTEST_SKIP() << "this C library has no converter for " << EncodingName(encoding)
                         << " (a cross toolchain's, without its gconv modules)";
    const std::string utf8 = RunWith({"--schedule", "-"}, kSchedule).out;
    const std::string gb18030 = "\xC3\xE6\xB0\xE5" + kSchedule.substr(6);  // "面板" in GB18030
    EXPECT_EQ(RunWith({"--schedule", "-"}, gb18030).out, utf8);
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("w\tLa\tLb\tqG\r\n2.5\t1500\t2400\t0.4\r\n"))
        utf16 += std::string{c, '\0'};
    const Ran tabs = RunWith({"--schedule", "-"}, utf16);
    EXPECT_EQ(tabs.status, 0);
    EXPECT_NE(tabs.out.find("\r\n2.5,1500,2400,0.4,9.375,18.462,"), std::string::npos) << tabs.out;
}

// A second byte-order mark after the file's own, as a pasted text brings one, is no part of the
// first cell: the header is read as the windows read it.
TEST(CommandLine, ASecondByteOrderMarkIsNotACellsText) {
    EXPECT_EQ(RunWith({"--schedule", "-"}, "\xEF\xBB\xBF\xEF\xBB\xBF" + kSchedule).out,
              RunWith({"--schedule", "-"}, kSchedule).out);
}

TEST(CommandLine, TheExitCodeSaysWhetherEveryRowWasCalculated) {
    const Ran faults =
        RunWith({"--schedule", "-"}, "w,La,Lb,qG\n2.5,0,0,0.4\n2.5,1500,2400,0.4\n2.5,\"1,5\",2400,0.4\n");
    EXPECT_EQ(faults.status, 1);
    EXPECT_TRUE(faults.err.starts_with("第 2 行：计算出错：溢出\n第 4 行：无法读取：“La”列的“1,5”不是数值"))
        << faults.err;
    EXPECT_NE(faults.err.find("已计算 1 行。\n第 2 行计算出错，见该行结果：\n  第 2 行：计算出错：溢出\n第 4 行无法读取"),
              std::string::npos)
        << faults.err;
    const Ran noColumn = RunWith({"--schedule", "-"}, "w,La,Lb\n2.5,1500,2400\n");
    EXPECT_EQ(noColumn.status, 1);
    EXPECT_TRUE(
        noColumn.err.starts_with("第 1 行是表头，但表头中没有“自重qG”列（可写作 自重qG、自重设计值、"))
        << noColumn.err;
    EXPECT_TRUE(noColumn.err.ends_with("或“玻璃配置”列。\n没有计算任何一行，也没有写出结果。\n"))
        << noColumn.err;
    EXPECT_EQ(noColumn.out, "");
    const Ran noTable = RunWith({"--schedule", "-"}, "A1,2.5,1500,2400,0.4\n");
    EXPECT_EQ(noTable.status, 1);
    EXPECT_TRUE(noTable.err.starts_with("“标准输入”中没有找到面板表。\n")) << noTable.err;
    EXPECT_EQ(noTable.out, "");
    EXPECT_EQ(RunWith({"--schedule", "no such file.csv"}, "").status, 2);
    EXPECT_EQ(RunWith({"--schedule"}, "").status, 2);
}

// On a terminal, each message's lines broken where a reader pauses, to the terminal's width; to a file
// or a pipe, each message on one line, for a script to read.
TEST(CommandLine, OnATerminalMessagesBreakBetweenPhrases) {
    const std::string schedule = "w,La,Lb\n2.5,1500,2400\n";
    std::string said[2];
    for (const int columns : {0, 40}) {
        std::FILE* in = std::tmpfile();
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        std::fwrite(schedule.data(), 1, schedule.size(), in);
        std::rewind(in);
        EXPECT_EQ(RunScheduleFiles({"-", "", ""}, DefaultsOf(SealantSheet{}), in, out,
                                   MessageStream(err, columns), Open),
                  1);
        said[columns == 0 ? 0 : 1] = Contents(err);
        for (std::FILE* file : {in, out, err}) std::fclose(file);
    }
    std::string broken;
    for (std::size_t at = 0, end; (end = said[0].find('\n', at)) != std::string::npos; at = end + 1)
        broken += BreakAtPhrases(said[0].substr(at, end - at), 40) + "\n";
    EXPECT_EQ(said[1], broken);
    EXPECT_NE(said[1], said[0]);
    EXPECT_TRUE(said[1].starts_with("第 1 行是表头，但表头中没有“自重qG”列\n（可写作 自重qG、")) << said[1];
}

TEST(CommandLine, ResultsToAFileVersionAndHelp) {
    const std::string results = "command_line_test_results.csv";
    const Ran run = RunWith({"--schedule", "-", "--output", results}, kSchedule);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    std::FILE* file = std::fopen(results.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Contents(file), RunWith({"--schedule", "-"}, kSchedule).out);
    std::fclose(file);
    std::remove(results.c_str());

    EXPECT_EQ(RunWith({"--version"}, "").out, std::string(kProgramName) + " " + kVersion + "\n");
    const std::string help = RunWith({"--help"}, "").out;
    for (const char* part :
         {"--schedule FILE", "基本风压、计算高度、地面粗糙度、分区、抗震设防烈度、玻璃配置、分项系数",
          "w0, z, terrain, zone, intensity, glass, factors"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    const Ran mistyped = RunWith({"--schedule", "-", "--ouput", results}, kSchedule);
    EXPECT_EQ(mistyped.status, 2);
    EXPECT_EQ(mistyped.out, "");
    EXPECT_TRUE(mistyped.err.starts_with("vardelin: 不认识的选项“--ouput”\n用法：")) << mistyped.err;
}

std::string FileContents(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "(none)";
    std::string text = Contents(file);
    std::fclose(file);
    return text;
}

void WriteFile(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// The schedule itself as --output, by its name or as standard input, is refused before anything
// is written: the schedule stays whole.
TEST(CommandLine, ResultsAreNeverWrittenOverTheSchedule) {
    const std::string schedule = "command_line_test_schedule.csv";
    WriteFile(schedule, kSchedule);
    const Ran byName = RunWith({"--schedule", schedule, "--output", schedule}, "");
    EXPECT_EQ(byName.status, 2);
    EXPECT_NE(byName.err.find("就是面板表本身"), std::string::npos) << byName.err;
    EXPECT_EQ(FileContents(schedule), kSchedule);

    std::FILE* in = std::fopen(schedule.c_str(), "rb");
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(RunCommandLine(ReadCommandLine({"--schedule", "-", "--output", schedule}, false), false, in,
                             stdout, err, Open),
              2);
    std::fclose(in);
    std::fclose(err);
    EXPECT_EQ(FileContents(schedule), kSchedule);
    std::remove(schedule.c_str());
}

// A schedule that cannot be calculated leaves the results of an earlier one as they were; a full
// disk is said, and exits 2.
TEST(CommandLine, EarlierResultsStayUnlessNewOnesAreWrittenWhole) {
    const std::string results = "command_line_test_earlier.csv";
    WriteFile(results, "earlier results");
    EXPECT_EQ(RunWith({"--schedule", "-", "--output", results}, "w,La,Lb\n2.5,1500,2400\n").status, 1);
    EXPECT_EQ(FileContents(results), "earlier results");
    EXPECT_EQ(RunWith({"--schedule", "-", "--output", results}, "一段文字\n").status, 1);
    EXPECT_EQ(FileContents(results), "earlier results");
    std::remove(results.c_str());
    EXPECT_EQ(RunWith({"--schedule", "-", "--output", results}, "w,La,Lb\n2.5,1500,2400\n").status, 1);
    EXPECT_EQ(FileContents(results), "(none)");
#ifndef _WIN32
    // Neither to a file nor to standard output are results said to be written that were not.
    const Ran full = RunWith({"--schedule", "-", "--output", "/dev/full"}, kSchedule);
    EXPECT_EQ(full.status, 2);
    EXPECT_NE(full.err.find("无法写出结果到“/dev/full”：磁盘已满。"), std::string::npos) << full.err;
    EXPECT_EQ(full.err.find("结果已写到"), std::string::npos) << full.err;
    std::FILE* in = std::tmpfile();
    std::FILE* fullOut = std::fopen("/dev/full", "w");
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(fullOut);
    std::fwrite(kSchedule.data(), 1, kSchedule.size(), in);
    std::rewind(in);
    EXPECT_EQ(RunCommandLine(ReadCommandLine({"--schedule", "-"}, false), false, in, fullOut, err, Open), 2);
    const std::string said = Contents(err);
    EXPECT_NE(said.find("无法写出结果到标准输出：磁盘已满。"), std::string::npos) << said;
    EXPECT_EQ(said.find("结果已写到"), std::string::npos) << said;
    for (std::FILE* file : {in, fullOut, err}) std::fclose(file);
#endif
}

}  // namespace

// A panel list as an engineer writes one: a merged title, captions over symbols and units, the
// glass's weight as Gk, the structure types by name. Every row calculated, qG = 1.3 × Gk: B-01
// 1.3 × 0.512 = 0.666, 0.666 × 1500 × 2400 / (2000 × 3900 × 0.01) = 30.738 mm.
TEST(CommandLine, AnEngineersPanelListIsCalculatedWhole) {
    const Ran run = RunWith({"--schedule", VARDELIN_FIXTURES "/engineer-panels.xlsx"}, "");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("已计算 5 行。"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("自重标准值Gk ← 第 5 列“玻璃自重Gk (kN/m²)”"), std::string::npos) << run.err;
    for (const char* row : {"\r\nB-01,2.5,1500,2400,0.512,框架-核心筒,长边,9.375,30.738,5.029,7.972（未选）,5.481,",
                            "\r\nB-02,2.1,1200,1800,0.614,剪力墙,短边,7,28.728,", ",2.192,2.192（未选）,",
                            "\r\nB-03,3,2000,3300,0.512,钢砼筒中筒,长边,15.000,41.468,"})
        EXPECT_NE(run.out.find(row), std::string::npos) << row << "\n" << run.out;
}

// Which sheet a workbook's panels are taken from, and what a shape that could read as another gets.
struct WorkbookShapeCase {
    std::vector<std::string> arguments;
    int status;
    std::vector<const char*> said;  // on standard error
    const char* row;                // in the results, where a row is calculated
};

TEST(CommandLine, AWorkbookIsReadAsTheEngineerSeesIt) {
    const std::string shapes = VARDELIN_FIXTURES;
    const WorkbookShapeCase cases[] = {
        // A superseded list on a hidden sheet is never taken by itself; named, it says it is hidden.
        {{shapes + "/shape-hidden.xlsx"},
         0,
         {"各项取自工作表“面板表”（未取：隐藏的工作表“旧版”）："},
         "A-01,2.5,"},
        {{shapes + "/shape-very-hidden.xlsx"}, 0, {"未取：隐藏的工作表“旧版”"}, "A-01,2.5,"},
        {{shapes + "/shape-hidden.ods"}, 0, {"未取：隐藏的工作表“旧版”"}, "A-01,2.5,"},
        {{shapes + "/shape-hidden.xlsx", "--sheet", "旧版"},
         0,
         {"各项取自隐藏的工作表“旧版”："},
         "A-01,1.8,"},
        // A sheet of design data before the panels is passed over, and said so.
        {{shapes + "/shape-design-data-first.xlsx"},
         0,
         {"未取：工作表“设计条件”不是面板表：表头中没有“风荷载设计值”列"},
         "A-01,2.5,"},
        // Placeholders and errors are never values: their rows are refused, naming why.
        {{shapes + "/shape-stale.xlsx"}, 1, {"“qG”列的“=1.3*25.6*0.…”不是数值，是一个公式"}, nullptr},
        {{shapes + "/shape-errors.xlsx"}, 1, {"“w”列的“#N/A”不是数值，是公式出错的结果"}, nullptr},
        {{shapes + "/shape-merged.xlsx"}, 1, {"第 3、4 行：“w”列空白"}, nullptr},
        {{shapes + "/shape-duplicate-entry.xlsx"},
         1,
         {"工作簿已损坏或无法读取：已损坏（“xl/worksheets/sheet1.xml”出现了两次）"},
         nullptr},
    };
    for (const WorkbookShapeCase& c : cases) {
        std::vector<std::string> arguments = {"--schedule"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Ran run = RunWith(arguments, "");
        SCOPED_TRACE(c.arguments.front());
        EXPECT_EQ(run.status, c.status) << run.err;
        for (const char* said : c.said) EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
        if (c.row) {
            EXPECT_NE(run.out.find(std::string("\r\n") + c.row), std::string::npos) << run.out;
        }
    }
}

// Streamed into a workbook, the engineer's sheet comes back as they see it: the mark a text, each
// number with its format, the merged title merged, the columns as wide as they were.
TEST(CommandLine, AWorkbooksResultsKeepTheEngineersCells) {
    const std::string results = "command_line_test_cells.xlsx";
    std::remove(results.c_str());
    const Ran run =
        RunWith({"--schedule", VARDELIN_FIXTURES "/engineer-cells.xlsx", "--output", results}, "");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string bytes = FileContents(results);
    MemorySource source(bytes);
    const SheetTable table = ReadSheetTable(source, WorkbookFormat::Xlsx, 0);
    ASSERT_FALSE(table.problem);
    ASSERT_GE(table.rows.size(), 3u);
    ASSERT_GE(table.rows[2].looks.size(), 7u);
    EXPECT_EQ(table.rows[2].cells[0], "12345678901234567");
    EXPECT_EQ(table.rows[2].looks[0].kind, CellKind::Text);
    EXPECT_EQ(table.rows[2].looks[6].format, "0.0000000");
    EXPECT_EQ(table.layout.merges, (std::vector<CellRange>{{0, 0, 0, 7}}));
    ASSERT_FALSE(table.layout.widths.empty());
    EXPECT_EQ(table.layout.widths[0], 20.5);
    std::remove(results.c_str());
}

TEST(CommandLine, ResultsOnlyAsAWorkbookThisProgramWritesOrAsText) {
    for (const char* output : {"结果.ods", "结果.xls", "results.XLSB"}) {
        const Ran run = RunWith({"--schedule", "-", "--output", output}, kSchedule);
        EXPECT_EQ(run.status, 2) << output;
        EXPECT_NE(run.err.find("--output 的结果只能写成 .xlsx 工作簿或 .csv、.txt 文本"), std::string::npos)
            << run.err;
    }
}

// The help and the README list the structure types' names from the same table.
TEST(CommandLine, TheHelpAndTheReadmeNameTheStructureTypesAlike) {
    const std::string help = RunWith({"--help"}, "").out;
    std::FILE* file = std::fopen(VARDELIN_FIXTURES "/../../README.md", "rb");
    ASSERT_NE(file, nullptr);
    std::string readme;
    for (int c; (c = std::fgetc(file)) != EOF;) readme += static_cast<char>(c);
    std::fclose(file);
    for (int type = 0; type < static_cast<int>(kStructureTypes); ++type) {
        const std::string names = StructureTypeNames(type);
        EXPECT_NE(help.find("  " + DriftLimitOf(type) + "  " + names + "\n"), std::string::npos) << names;
        EXPECT_NE(readme.find("| " + DriftLimitOf(type) + " | " + names + " |\n"), std::string::npos)
            << names;
    }
}

// A workbook's panel list, found on its second sheet behind a cover, each row calculated as the
// same row of text would be; a formula without its value and a date refused, each named.
TEST(CommandLine, AWorkbooksPanelList) {
    const std::string fixtures = VARDELIN_FIXTURES;
    for (const char* file : {"panels.xlsx", "panels.ods"}) {
        SCOPED_TRACE(file);
        const Ran run = RunWith({"--schedule", fixtures + "/" + file}, "");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find("\r\nA-01,2.5,1500,2400,0.4,,转角"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\r\nA-02,2.1,1200,1500,0.4,"), std::string::npos) << run.out;
        EXPECT_NE(run.err.find("行：无法读取：“风荷载设计值”列的“="), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("不是数值，是一个公式，文件中没有它算出的值"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("“玻璃短边La”列的“2024-01-05”不是数值，是日期"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("各项取自工作表“面板表”（未取：工作表“封面”没有面板表的表头）："),
                  std::string::npos)
            << run.err;
    }
    const Ran cover = RunWith({"--schedule", fixtures + "/panels.xlsx", "--sheet", "封面"}, "");
    EXPECT_EQ(cover.status, 1);
    EXPECT_NE(cover.err.find("工作表“封面”中没有表头"), std::string::npos) << cover.err;
    const Ran none = RunWith({"--schedule", fixtures + "/panels.xlsx", "--sheet=立面B"}, "");
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("没有名为“立面B”的工作表，只有“封面”、“面板表”"), std::string::npos) << none.err;
    const Ran damaged = RunWith({"--schedule", fixtures + "/truncated.xlsx"}, "");
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("工作簿已损坏"), std::string::npos) << damaged.err;
    EXPECT_EQ(RunWith({"--schedule", "-", "--sheet", "面板表"}, kSchedule).status, 2);  // text has no sheets
}
