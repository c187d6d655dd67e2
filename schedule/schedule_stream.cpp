#include "schedule_stream.h"

#include <optional>
#include <vector>

#include "text_encoding.h"

namespace {

// The size of a piece read, converted and written at once.
constexpr std::size_t kPiece = 1 << 16;

}  // namespace

int RunSchedule(std::FILE* in, ResultsFile& out, std::FILE* messages, const ScheduleDefaults& defaults,
                const std::string& inputName, const std::string& whereTheResultsGo) {
    ScheduleCalculator calculator(defaults);
    std::string bytes, text;
    std::string pending = kUtf8ByteOrderMark;  // results not yet written, the mark before the first
    bool anyResult = false, writeFailed = false;
    std::vector<TableRow> rows;
    std::vector<Cells> results;
    std::optional<TextEncoding> encoding;
    std::optional<DelimitedReader> reader;

    // The rows read so far through the calculation, the rows not calculated named as they go, the
    // results written a piece at a time: nothing at all until the table is found.
    const auto calculate = [&](bool last) {
        for (TableRow& row : rows) calculator.Add(std::move(row), results);
        rows.clear();
        if (last) calculator.Finish(results);
        for (const std::string& report : calculator.TakeRowReports())
            std::fprintf(messages, "%s\n", report.c_str());
        for (const Cells& result : results) pending += DelimitedLine(result, ',', "\r\n");
        anyResult = anyResult || !results.empty();
        results.clear();
        if (anyResult && (pending.size() >= kPiece || last)) {
            writeFailed = !out.Write(pending);
            pending.clear();
        }
    };

    std::vector<char> piece(kPiece);
    for (bool end = false; !end && !writeFailed && calculator.Summary().error.empty();) {
        const std::size_t read = std::fread(piece.data(), 1, piece.size(), in);
        bytes.append(piece.data(), read);
        end = read < piece.size();
        if (!encoding) {
            if (bytes.size() < kPiece && !end) continue;
            encoding = DetectEncoding(bytes);
            bytes.erase(0, ByteOrderMarkLength(bytes, *encoding));
        }
        const std::size_t whole = end ? bytes.size() : WholeCharactersEnd(bytes, *encoding);
        text += ToUtf8(std::string_view(bytes).substr(0, whole), *encoding);
        bytes.erase(0, whole);
        if (!reader) {
            // The separator from the first lines, titles perhaps among them.
            if (text.size() < kPiece && !end) continue;
            reader.emplace(DetectSeparator(text));
        }
        reader->Feed(text, rows);
        text.clear();
        if (end) reader->Finish(rows);
        calculate(end);
    }
    if (std::ferror(in)) {
        std::fprintf(messages, "无法读取面板表“%s”。\n", inputName.c_str());
        return kCannotRun;
    }
    if (writeFailed) {
        std::fprintf(messages, "无法写出结果到%s：%s。\n", whereTheResultsGo.c_str(), out.Error().c_str());
        return kCannotRun;
    }
    const ScheduleSummary& summary = calculator.Summary();
    if (!summary.tableFound) {
        std::fprintf(messages, "%s\n", NoScheduleMessage(true, inputName, summary.error).text.c_str());
        return kSomeRowNotCalculated;
    }
    std::fprintf(messages, "%s\n",
                 ScheduleMessage(summary, "结果已写到" + whereTheResultsGo + "。").text.c_str());
    return summary.AllCalculated() ? kEveryRowCalculated : kSomeRowNotCalculated;
}
