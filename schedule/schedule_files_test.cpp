#include "schedule/schedule_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tables/results_file.h"

namespace {

namespace fs = std::filesystem;

// A window that answers from a script: the button it presses when asked, the file it chooses when
// the system's dialog opens ("" for cancelling it); and what it was asked and given.
class ScriptedWindow : public ScheduleFileWindow {
public:
    int answer = 0;
    std::string chosen;
    std::vector<Question> asked;
    std::optional<ScheduleDone> done;

    SealantSheet Choices() const override { return {}; }
    int Ask(const Question& question) override {
        asked.push_back(question);
        return answer;
    }
    std::string ChooseResultsFile(const std::string&) override { return chosen; }
    void Finish(ScheduleDone finished) override { done = std::move(finished); }
};

// A file's name as the flow takes it, in UTF-8 on every system.
std::string Utf8(const fs::path& file) {
    const std::u8string name = file.u8string();
    return {reinterpret_cast<const char*>(name.data()), name.size()};
}

// Read and written as the program reads and writes them, by their UTF-8 names.
std::string Contents(const fs::path& file) { return ReadWhole(Utf8(file)).value_or("(none)"); }

void Write(const fs::path& file, const std::string& text) { ASSERT_FALSE(SaveWhole(Utf8(file), text)); }

constexpr char kSchedule[] = "编号,w,La,Lb,qG\r\nA1,2.5,1500,2400,0.4\r\n";

enum class Earlier { None, There };
enum class Chosen { Nothing, Other, TheSchedule, Unwritable };

struct FlowCase {
    const char* name;
    Earlier earlier;
    int answer;  // 0 替换, 1 另存为…, 2 取消
    Chosen chosen;
    bool asked;
    const char* said;      // in the message given at the end; "" where none is given
    bool resultsReplaced;  // the earlier results file holds the new results
    bool otherWritten;     // the other file chosen holds them
};

void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class ScheduleFileFlow : public testing::TestWithParam<FlowCase> {};

// Open, ask before an earlier results file is replaced, save as, cancel: each answer leaves every
// file as the user meant it, the schedule itself never written over, a failed save keeping the
// earlier file whole.
TEST_P(ScheduleFileFlow, LeavesEveryFileAsTheUserMeantIt) {
    const FlowCase& c = GetParam();
    const fs::path folder = fs::current_path() / ("schedule_files_test_" + std::string(c.name));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Names of UTF-8 text, which a narrow literal is not on Windows.
    const fs::path schedule = folder / u8"立面A.csv", results = folder / u8"立面A_计算结果.csv",
                   other = folder / u8"另存.csv";
    Write(schedule, kSchedule);
    if (c.earlier == Earlier::There) Write(results, "earlier results");

    ScriptedWindow window;
    window.answer = c.answer;
    switch (c.chosen) {
    case Chosen::Nothing: break;
    case Chosen::Other: window.chosen = Utf8(other); break;
    case Chosen::TheSchedule: window.chosen = Utf8(schedule); break;
    case Chosen::Unwritable: window.chosen = Utf8(folder / u8"没有的文件夹" / u8"结果.csv"); break;
    }
    OpenScheduleFile(window, Utf8(schedule));

    ASSERT_EQ(window.asked.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(window.asked[0].buttons, (std::vector<std::string>{"替换", "另存为…", "取消"}));
    }
    ASSERT_EQ(window.done.has_value(), *c.said != '\0');
    if (window.done) {
        EXPECT_NE(window.done->message.text.find(c.said), std::string::npos) << window.done->message.text;
    }
    EXPECT_EQ(Contents(schedule), kSchedule);
    const std::string resultsNow = Contents(results);
    if (c.resultsReplaced) {
        EXPECT_NE(resultsNow.find("A1,2.5,1500,2400,0.4,9.375,"), std::string::npos) << resultsNow;
    } else {
        EXPECT_EQ(resultsNow, c.earlier == Earlier::There ? "earlier results" : "(none)");
    }
    EXPECT_EQ(Contents(other).find("A1,2.5,1500,2400,0.4,9.375,") != std::string::npos, c.otherWritten);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ScheduleFileFlow,
    testing::Values(
        FlowCase{"NoEarlierResults", Earlier::None, 0, Chosen::Nothing, false, "结果已保存到", true, false},
        FlowCase{"Replace", Earlier::There, 0, Chosen::Nothing, true, "结果已保存到", true, false},
        FlowCase{"SaveAs", Earlier::There, 1, Chosen::Other, true, "结果已保存到", false, true},
        FlowCase{"SaveAsCancelled", Earlier::There, 1, Chosen::Nothing, true, "", false, false},
        FlowCase{"Cancel", Earlier::There, 2, Chosen::Other, true, "", false, false},
        FlowCase{"SaveAsOverTheSchedule", Earlier::There, 1, Chosen::TheSchedule, true, "不能", false, false},
        FlowCase{"AFailedSave", Earlier::There, 1, Chosen::Unwritable, true, "原有的文件没有改动", false,
                 false}),
    [](const testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

}  // namespace
