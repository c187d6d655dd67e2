#include "schedule_workbook_output.h"

#include "form/result_names.h"

namespace {

// A cell of the results: a number where its text is one as the program writes it, else a text.
XlsxCell CellOf(const std::string& text, bool result, bool header) {
    const bool number = !header && IsPlainDecimal(text) && (result || !text.starts_with(' '));
    return {text, number, header};
}

}  // namespace

ScheduleWorkbook::ScheduleWorkbook(std::function<bool(std::string_view)> out) : writer_(std::move(out)) {}

void ScheduleWorkbook::Add(const std::vector<Cells>& lines, std::size_t headerLine, ResultColumns results) {
    for (const Cells& line : lines) {
        if (!started_) {
            writer_.StartSheet("计算结果", headerLine + 1, true);
            started_ = true;
        }
        const bool header = line_ == headerLine;
        std::vector<XlsxCell> cells;
        cells.reserve(line.size());
        for (std::size_t column = 0; column < line.size(); ++column)
            cells.push_back(CellOf(
                line[column], column >= results.first && column < results.first + results.count, header));
        writer_.Row(cells);
        ++line_;
    }
}

bool ScheduleWorkbook::Finish(const std::string& message) {
    if (!started_) writer_.StartSheet("计算结果");
    writer_.EndSheet();
    writer_.StartSheet("说明");
    for (std::size_t start = 0; start <= message.size();) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        writer_.Row({{message.substr(start, end - start)}});
        start = end + 1;
    }
    writer_.EndSheet();
    return writer_.Finish();
}

std::string ScheduleXlsx(const ScheduleOutcome& outcome, const std::string& message) {
    std::string bytes;
    ScheduleWorkbook workbook([&bytes](std::string_view piece) {
        bytes += piece;
        return true;
    });
    workbook.Add(outcome.results, outcome.headerLine, outcome.resultColumns);
    workbook.Finish(message);
    return bytes;
}
