#include "schedule_stream.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "text_encoding.h"

namespace {

constexpr std::size_t kPiece = 1 << 16;

bool Written(std::FILE* out, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

}  // namespace

int RunSchedule(std::FILE* in, std::FILE* out, std::FILE* messages, const ScheduleDefaults& defaults,
                const std::string& whereTheResultsGo) {
    ScheduleCalculator calculator(defaults);
    std::setvbuf(out, nullptr, _IOFBF, kPiece);  // the results are written a line at a time
    std::string bytes, line;
    std::vector<Record> records, results;
    std::optional<TextEncoding> encoding;
    std::optional<DelimitedReader> reader;
    bool any = false, writeFailed = !Written(out, kUtf8ByteOrderMark);

    const auto calculate = [&](const std::vector<Record>& read) {
        for (const Record& record : read) {
            any = true;
            const ScheduleSummary& summary = calculator.Summary();
            const std::size_t faulted = summary.faulted.size(), unreadable = summary.unreadable.size();
            calculator.Add(record, results);
            // A row not calculated, in its own words: its fault in place of a result, or why it
            // cannot be read.
            const bool faults = summary.faulted.size() > faulted;
            if (faults || summary.unreadable.size() > unreadable) {
                const Record& result = results.back();
                const auto said =
                    std::find_if(result.begin(), result.end(), [faults](const std::string& cell) {
                        return cell.starts_with(faults ? "计算出错" : "无法读取");
                    });
                const int row = faults ? summary.faulted.back() : summary.unreadable.back();
                std::fprintf(messages, "第 %d 行：%s\n", row, said == result.end() ? "" : said->c_str());
            }
        }
        for (const Record& result : results)
            writeFailed = writeFailed || !Written(out, DelimitedLine(result, ',', "\r\n"));
        results.clear();
    };

    for (bool end = false; !end;) {
        char piece[kPiece];
        const std::size_t read = std::fread(piece, 1, sizeof piece, in);
        bytes.append(piece, read);
        end = read < sizeof piece;
        if (!encoding) {
            if (bytes.size() < kPiece && !end) continue;
            encoding = DetectEncoding(bytes);
            bytes.erase(0, ByteOrderMarkLength(bytes, *encoding));
        }
        const std::size_t whole = end ? bytes.size() : WholeLinesEnd(bytes, *encoding);
        line += ToUtf8(std::string_view(bytes).substr(0, whole), *encoding);
        bytes.erase(0, whole);
        if (!reader) {
            // The separator from the first line: wait until it is whole.
            if (line.find('\n') == std::string::npos && !end) continue;
            reader.emplace(DetectSeparator(line));
        }
        reader->Feed(line, records);
        line.clear();
        if (end) reader->Finish(records);
        calculate(records);
        records.clear();
        if (!calculator.Summary().error.empty()) break;
    }
    if (std::ferror(in)) {
        std::fprintf(messages, "无法读取面板表。\n");
        return kCannotRun;
    }
    calculator.Finish(results);
    calculate({});
    if (std::fflush(out) != 0 || writeFailed) {
        std::fprintf(messages, "无法写出结果：%s。\n", whereTheResultsGo.c_str());
        return kCannotRun;
    }
    if (!any) {
        std::fprintf(messages, "没有面板表：输入是空的。\n");
        return kSomeRowNotCalculated;
    }
    std::fprintf(messages, "%s\n",
                 ScheduleMessage(calculator.Summary(), "结果已写到" + whereTheResultsGo + "。").text.c_str());
    return calculator.Summary().AllCalculated() ? kEveryRowCalculated : kSomeRowNotCalculated;
}
