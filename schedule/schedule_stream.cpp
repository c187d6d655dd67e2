#include "schedule_stream.h"

#include <vector>

#include "schedule_messages.h"
#include "tables/table_decoder.h"
#include "tables/text_encoding.h"

namespace {

// The results as they are written: a piece at a time, the byte-order mark before the first of
// them, nothing at all until the table is found.
class ResultsWriter {
public:
    explicit ResultsWriter(ResultsFile& out) : out_(out) {}
    bool Add(const std::vector<Cells>& results, bool last) {
        for (const Cells& cells : results) pending_ += DelimitedLine(cells, ',', "\r\n");
        started_ = started_ || !results.empty();
        if (!started_ || (pending_.size() < kReadPiece && !last)) return true;
        const bool written = out_.Write(pending_);
        pending_.clear();
        return written;
    }

private:
    ResultsFile& out_;
    std::string pending_ = kUtf8ByteOrderMark;
    bool started_ = false;
};

}  // namespace

int RunSchedule(std::FILE* in, ResultsFile& out, std::FILE* messages, const ScheduleDefaults& defaults,
                const std::string& inputName, const std::string& whereTheResultsGo) {
    ScheduleCalculator calculator(defaults);
    TableDecoder decoder(IsHeaderRow);
    ResultsWriter writer(out);
    std::vector<TableRow> rows;
    std::vector<Cells> results;
    std::vector<char> piece(kReadPiece);
    bool written = true;
    for (bool end = false; !end && written && calculator.Summary().error.empty();) {
        const std::size_t read = std::fread(piece.data(), 1, piece.size(), in);
        end = read < piece.size();
        decoder.Feed(std::string_view(piece.data(), read), rows);
        if (end) decoder.Finish(rows);
        for (TableRow& row : rows) calculator.Add(std::move(row), results);
        rows.clear();
        if (end) calculator.Finish(results);
        // The rows not calculated, named as they go.
        for (const std::string& report : calculator.TakeRowReports())
            std::fprintf(messages, "%s\n", report.c_str());
        written = writer.Add(results, end);
        results.clear();
    }
    if (std::ferror(in)) {
        std::fprintf(messages, "无法读取面板表“%s”。\n", inputName.c_str());
        return kCannotRun;
    }
    if (!written) {
        std::fprintf(messages, "无法写出结果到%s：%s。\n", whereTheResultsGo.c_str(), out.Error().c_str());
        return kCannotRun;
    }
    const ScheduleSummary& summary = calculator.Summary();
    const Message said = summary.tableFound
                             ? ScheduleMessage(summary, "结果已写到" + whereTheResultsGo + "。")
                             : NoScheduleMessage(true, inputName, summary.error);
    std::fprintf(messages, "%s\n", said.text.c_str());
    return summary.AllCalculated() ? kEveryRowCalculated : kSomeRowNotCalculated;
}
