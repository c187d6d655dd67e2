#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "form/release.h"

namespace {

struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    CommandLine::Action action;
    std::string input, output, error;
};

class Options : public testing::TestWithParam<LineCase> {};

TEST_P(Options, AreReadAsTheyAreMeant) {
    const CommandLine line = ReadCommandLine(GetParam().arguments);
    EXPECT_EQ(line.action, GetParam().action);
    EXPECT_EQ(line.input, GetParam().input);
    EXPECT_EQ(line.output, GetParam().output);
    EXPECT_EQ(line.error, GetParam().error);
}

using enum CommandLine::Action;
INSTANTIATE_TEST_SUITE_P(
    Arguments, Options,
    testing::Values(
        LineCase{"None", {}, OpenWindow, "", "", ""},
        LineCase{"QtsOwn", {"-platform", "xcb"}, OpenWindow, "", "", ""},
        LineCase{"Version", {"--version"}, Version, "", "", ""},
        LineCase{"Help", {"--schedule", "a.csv", "--help"}, Help, "a.csv", "", ""},
        LineCase{"Schedule", {"--schedule", "面板表.csv"}, Schedule, "面板表.csv", "", ""},
        LineCase{
            "FromStandardInputToAFile", {"--output=out.csv", "--schedule=-"}, Schedule, "-", "out.csv", ""},
        LineCase{"NoFile",
                 {"--schedule"},
                 Wrong,
                 "",
                 "",
                 "--schedule 后面应写出文件名（--schedule 可用 - 表示标准输入）"},
        LineCase{
            "OutputAlone", {"--output", "x.csv"}, Wrong, "", "x.csv", "--output 只能和 --schedule 一起用"}),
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
    const int status = RunCommandLine(ReadCommandLine(arguments), false, in, out, err, Open);
    Ran run{status, Contents(out), Contents(err)};
    for (std::FILE* file : {in, out, err}) std::fclose(file);
    return run;
}

const std::string kSchedule = "面板,w,La,Lb,Gk\r\nA1,2.5,1500,2400,0.4\r\nA2,2.5,1500,4000,0.4\r\n";

TEST(CommandLine, AScheduleFromStandardInputToStandardOutput) {
    const Ran run = RunWith({"--schedule", "-"}, kSchedule);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("\xEF\xBB\xBF面板,w,La,Lb,Gk,风荷载和地震作用下的结构胶宽度Cs(mm),"))
        << run.out;
    EXPECT_NE(run.out.find("\r\nA1,2.5,1500,2400,0.4,9.375,18.462,5.029,7.972（未选）,5.481,"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\r\nA2,2.5,1500,4000,0.4,9.375,21.818,8.382,"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "已计算 2 行。\n结果已写到标准输出。\n");
}

// GB18030, as Excel saves CSV on Chinese Windows, and UTF-16 with its mark, as it saves
// "Unicode text", give what UTF-8 gives.
TEST(CommandLine, EveryEncodingGivesTheSameResults) {
    const std::string utf8 = RunWith({"--schedule", "-"}, kSchedule).out;
    const std::string gb18030 = "\xC3\xE6\xB0\xE5" + kSchedule.substr(6);  // "面板" in GB18030
    EXPECT_EQ(RunWith({"--schedule", "-"}, gb18030).out, utf8);
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("w\tLa\tLb\tGk\r\n2.5\t1500\t2400\t0.4\r\n"))
        utf16 += std::string{c, '\0'};
    const Ran tabs = RunWith({"--schedule", "-"}, utf16);
    EXPECT_EQ(tabs.status, 0);
    EXPECT_NE(tabs.out.find("\r\n2.5,1500,2400,0.4,9.375,18.462,"), std::string::npos) << tabs.out;
}

TEST(CommandLine, TheExitCodeSaysWhetherEveryRowWasCalculated) {
    const Ran faults = RunWith({"--schedule", "-"}, "w,La,Lb,Gk\n2.5,,,0.4\n2.5,1500,2400,0.4\n");
    EXPECT_EQ(faults.status, 1);
    EXPECT_TRUE(faults.err.starts_with("第 2 行：计算出错：溢出\n已计算 1 行。\n第 2 行计算出错"))
        << faults.err;
    const Ran noColumn = RunWith({"--schedule", "-"}, "w,La,Lb\n2.5,1500,2400\n");
    EXPECT_EQ(noColumn.status, 1);
    EXPECT_EQ(noColumn.err, "第 1 行是表头，但表头中没有“自重Gk”列。\n没有计算任何一行。\n");
    EXPECT_EQ(RunWith({"--schedule", "no such file.csv"}, "").status, 2);
    EXPECT_EQ(RunWith({"--schedule"}, "").status, 2);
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

    EXPECT_EQ(RunWith({"--version"}, "").out, std::string("Vardelin ") + kVersion + "\n");
    EXPECT_NE(RunWith({"--help"}, "").out.find("--schedule FILE"), std::string::npos);
}

}  // namespace
