#include "schedule/schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/calculate_command.h"
#include "form/expected_window.h"

namespace {

const std::string kPasted = PastedSchedule().text;

constexpr std::size_t kWidth = 8;  // the pasted table's own columns
enum Result { Cs1 = kWidth, Cs2, TsT, Ts0, Ts1, Ts2, Ts3, Ts4, Ts, Note, Hints };

// The window's choices the rows without their own take.
const ScheduleDefaults kWindow = [] {
    ScheduleDefaults window{PastedSchedule().Option1, !PastedSchedule().Option1, {}};
    for (std::size_t i = 0; i < 5; ++i) window.Check1[i] = PastedSchedule().ticks[i] ? 1 : 0;
    return window;
}();

// What the window shows for the same inputs, as the schedule writes it.
std::vector<std::string> WindowShows(const char* w, const char* La, const char* Lb, bool Option1,
                                     std::array<int, 5> Check1) {
    SealantSheet sheet;
    sheet.Text1 = w;
    sheet.Text2 = La;
    sheet.Text3 = Lb;
    sheet.Option1 = Option1;
    sheet.Option2 = !Option1;
    sheet.Check1 = Check1;
    Calculate(sheet);
    std::vector<std::string> shown = {sheet.Label8, sheet.Label11, sheet.Label18};
    for (std::size_t i = 0; i < 5; ++i)
        shown.push_back(sheet.Label23[i] + (Check1[i] == 1 ? "" : "（未选）"));
    shown.push_back(sheet.Label27);
    return shown;
}

std::vector<std::string> ResultsOf(const Record& row) { return {row.begin() + Cs1, row.begin() + Note}; }

class PastedTable : public testing::Test {
protected:
    ScheduleOutcome outcome = CalculateSchedule(kPasted, kWindow);
    const Record& Row(int row) const { return outcome.results.at(static_cast<std::size_t>(row - 1)); }
};

TEST_F(PastedTable, EveryRowShowsWhatTheWindowShowsForItsInputs) {
    ASSERT_TRUE(outcome.table);
    for (const ExpectedScheduleRow& e : PastedSchedule().calculated) {
        SCOPED_TRACE(e.row);
        std::array<int, 5> ticks{};
        for (std::size_t i = 0; i < 5; ++i) ticks[i] = e.ticks[i] ? 1 : 0;
        EXPECT_EQ(ResultsOf(Row(e.row)), WindowShows(e.w, e.La, e.Lb, e.Option1, ticks));
    }
    EXPECT_EQ(Row(3)[Ts], " 24.359");
    EXPECT_EQ(Row(3)[Note], "硅酮结构胶采用的粘接厚度不应小于6mm，且不应大于12mm！");
    EXPECT_EQ(Row(2)[Note], "");
}

TEST_F(PastedTable, EveryCellTheUserGaveComesBackAsItWas) {
    const std::vector<Record> pasted = ReadDelimited(kPasted, '\t');
    ASSERT_EQ(outcome.results.size(), pasted.size() + 3);  // and a blank row and the envelope
    for (std::size_t i = 0; i < pasted.size(); ++i)
        EXPECT_EQ(Record(outcome.results[i].begin(), outcome.results[i].begin() + kWidth), pasted[i])
            << i + 1;
    EXPECT_EQ(Row(1)[Cs1], "风荷载和地震作用下的结构胶宽度Cs(mm)");
    EXPECT_EQ(Row(1)[Ts4], "地震作用下的结构胶厚度ts(mm)：多、高层钢结构(1/300)");
    EXPECT_EQ(Row(1)[Hints], "提示");
    EXPECT_EQ(Row(5), Record(kWidth + 11));  // the blank row is passed over
}

TEST_F(PastedTable, HintsFaultsAndUnreadableRowsNameTheirColumn) {
    EXPECT_EQ(Row(4)[Hints], "“玻璃短边La”“1,500”将按 1 计算");
    EXPECT_EQ(Row(6)[Hints], "“玻璃短边La”空白，将按 0 计算；“玻璃长边Lb”空白，将按 0 计算");
    // The fault in place of the first result it could not reach, the results before it as shown.
    EXPECT_EQ(Row(6)[Cs1], "7");
    EXPECT_EQ(Row(6)[Cs2], "计算出错：溢出");
    for (int result = TsT; result <= Ts; ++result)
        EXPECT_EQ(Row(6)[static_cast<std::size_t>(result)], "") << result;
    EXPECT_EQ(
        Row(8)[Note],
        "无法读取：“结构类型”列的“1/900”不是结构类型，应为 1/550、1/800、1/1000、1/300 或结构类型的名称");
    for (int result = Cs1; result <= Ts; ++result)
        EXPECT_EQ(Row(8)[static_cast<std::size_t>(result)], "") << result;
}

// The largest of each result over the rows calculated whole, of the earthquake thicknesses only the
// ticked ones, and the row it comes from; a tie keeps the earlier row.
TEST_F(PastedTable, TheEnvelopeBelowTheRows) {
    const Record& blank = outcome.results[outcome.results.size() - 3];
    const Record& largest = outcome.results[outcome.results.size() - 2];
    const Record& rows = outcome.results.back();
    EXPECT_EQ(blank, Record(kWidth + 11));
    EXPECT_EQ(largest[0], "最大值");
    EXPECT_EQ(rows[0], "所在行");
    EXPECT_EQ(ResultsOf(largest), (std::vector<std::string>{"11.250", "21.818", "8.382", Row(4)[Ts0], "5.481",
                                                            "", "", "24.359", " 24.359"}));
    EXPECT_EQ(ResultsOf(rows), (std::vector<std::string>{"第 7 行", "第 3 行", "第 3 行", "第 4 行",
                                                         "第 2 行", "", "", "第 3 行", "第 3 行"}));
}

TEST_F(PastedTable, TheMessageCountsTheRowsAndNamesThoseToLookAt) {
    EXPECT_EQ(outcome.summary.calculated, 4);
    EXPECT_EQ(outcome.summary.warned, std::vector<int>{3});
    EXPECT_EQ(outcome.summary.faulted, std::vector<int>{6});
    EXPECT_EQ(outcome.summary.unreadable, std::vector<int>{8});
    EXPECT_FALSE(outcome.summary.AllCalculated());
    const Message message = ScheduleMessage(outcome.summary, "结果已复制到剪贴板。");
    EXPECT_EQ(message.icon, Message::Icon::Warning);
    EXPECT_EQ(message.text, std::string(PastedSchedule().message) + "\n结果已复制到剪贴板。");
}

// A summary of every row, then the full record of the rows that govern: row 7 the width, row 3
// the bonding width and the thickness.
TEST_F(PastedTable, TheRecordSumsUpAndShowsTheGoverningRowsInFull) {
    const CalculationRecord& record = outcome.record;
    ASSERT_GE(record.tables.size(), 2u);
    const RecordTable& summary = record.tables[0];
    EXPECT_EQ(summary.columns.front(), "行");
    EXPECT_EQ(summary.columns[1], "面板编号");
    EXPECT_EQ(summary.columns[2], "备注");
    ASSERT_EQ(summary.rows.size(), 6u);  // every row but the header and the blank one
    EXPECT_EQ(summary.rows[1], (Record{"3", "A2", "转角区", "9.375", "21.818", " 24.359",
                                       "硅酮结构胶采用的粘接厚度不应小于6mm，且不应大于12mm！"}));
    std::vector<std::string> headings;
    for (const RecordTable& table : record.tables) headings.push_back(table.heading);
    EXPECT_EQ(std::count_if(headings.begin(), headings.end(),
                            [](const std::string& h) { return h.starts_with("第 7 行："); }),
              6);
    EXPECT_EQ(std::count_if(headings.begin(), headings.end(),
                            [](const std::string& h) { return h.starts_with("第 3 行："); }),
              6);
    EXPECT_NE(RecordText(record).find("第 3 行：六、本工程结构胶厚度\n取值"), std::string::npos);
}

// Row by row as a file streams, with nothing kept: the same results.
TEST_F(PastedTable, StreamingGivesTheSameResults) {
    ScheduleCalculator calculator(kWindow);
    std::vector<Record> streamed;
    DelimitedReader reader('\t');
    std::vector<Record> records;
    for (std::size_t at = 0; at < kPasted.size(); at += 7) {
        reader.Feed(std::string_view(kPasted).substr(at, 7), records);
        for (const Record& record : records) calculator.Add(record, streamed);
        records.clear();
    }
    reader.Finish(records);
    for (const Record& record : records) calculator.Add(record, streamed);
    calculator.Finish(streamed);
    EXPECT_EQ(streamed, outcome.results);
}

TEST(Schedule, WithoutAHeaderTheColumnsAreTheWindowsFourInputs) {
    const ScheduleOutcome outcome = CalculateSchedule("2.5,1500,2400,0.4,A1\n2.5,1500,4000,0.4,A2\n", {});
    ASSERT_TRUE(outcome.table);
    EXPECT_EQ(Record(outcome.results[0].begin(), outcome.results[0].begin() + 5),
              (Record{"风荷载设计值", "玻璃短边La", "玻璃长边Lb", "自重Gk", ""}));
    EXPECT_EQ(outcome.results[1][4], "A1");
    EXPECT_EQ(outcome.results[1][5], "9.375");
    // The window's initial choice: Lb, 1/800.
    EXPECT_EQ(outcome.results[1][5 + 8], "6.000");
    EXPECT_EQ(outcome.results[2][5 + 8], " 9.135");
    EXPECT_EQ(outcome.summary.calculated, 2);
}

// Cells beyond the header's columns come back too, after the results, and the row says so.
TEST(Schedule, CellsBeyondTheHeaderComeBackAfterTheResults) {
    const ScheduleOutcome outcome =
        CalculateSchedule("w,La,Lb,Gk\n2.5,1500,2400,0.4,多出,一格\n2.5,1500,2400,0.4,,\n", {});
    const Record& longer = outcome.results[1];
    ASSERT_EQ(longer.size(), 4u + 11 + 2);
    EXPECT_EQ(longer[4], "9.375");
    EXPECT_EQ(Record(longer.end() - 2, longer.end()), (Record{"多出", "一格"}));
    EXPECT_EQ(longer[4 + 10], "本行比表头多出的格放在结果之后");
    EXPECT_EQ(outcome.results[2].size(), 4u + 11);  // empty cells beyond are nothing to keep
}

TEST(Schedule, AHeaderWithoutANeededColumnCalculatesNothingAndSaysWhy) {
    const ScheduleOutcome outcome = CalculateSchedule("w,La,Lb,备注\n2.5,1500,2400,x\n", {});
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_EQ(outcome.summary.error, "第 1 行是表头，但表头中没有“自重Gk”列。");
    EXPECT_EQ(ScheduleMessage(outcome.summary, "").text,
              "第 1 行是表头，但表头中没有“自重Gk”列。\n没有计算任何一行。");
}

TEST(Schedule, TextThatIsNoTableIsSaidToBeNone) {
    for (const char* text : {"", "一段文字", "2.5\t1500\n"})
        EXPECT_FALSE(CalculateSchedule(text, {}).table) << text;
}

// The template carries the window's inputs and choices; calculated as a schedule, its row shows
// what the window shows, whatever choices the schedule would otherwise take.
TEST(Schedule, TheTemplateCalculatesAsTheWindowItCameFrom) {
    SealantSheet window;
    window.Text3 = "4000";
    window.Option1 = true;
    window.Option2 = false;
    window.Check1 = {1, 0, 0, 1, 0};
    const ScheduleOutcome outcome = CalculateSchedule(ScheduleText(ScheduleTemplate(window)), {});
    ASSERT_EQ(outcome.summary.calculated, 1);
    const std::size_t columns = 6;  // the template's: the four inputs, the panel height, the types
    const Record& row = outcome.results[1];
    EXPECT_EQ(std::vector<std::string>(row.begin() + columns, row.begin() + columns + 9),
              WindowShows("2.5", "1500", "4000", true, {1, 0, 0, 1, 0}));
}

TEST(Schedule, ResultsLeaveAsTextHtmlAndCsvWithEveryCellAsItStands) {
    const std::vector<Record> results = {{"面板", "ts"}, {"A<1>", " 14.616"}, {"1,5", "say \"x\""}};
    EXPECT_EQ(ScheduleText(results), "面板\tts\nA<1>\t 14.616\n1,5\t\"say \"\"x\"\"\"\n");
    EXPECT_EQ(ScheduleCsv(results), "\xEF\xBB\xBF面板,ts\r\nA<1>, 14.616\r\n\"1,5\",\"say \"\"x\"\"\"\r\n");
    const std::string html = ScheduleHtml(results);
    EXPECT_NE(html.find("td { mso-number-format: \"\\@\"; }"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>A&lt;1&gt;</td><td> 14.616</td></tr>"), std::string::npos);
}

}  // namespace
