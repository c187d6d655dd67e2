#include "schedule_stream.h"

#include <optional>
#include <vector>

#include "form/messages.h"
#include "schedule_messages.h"
#include "schedule_workbook.h"
#include "schedule_workbook_output.h"
#include "tables/file_source.h"
#include "tables/piece.h"
#include "tables/table_decoder.h"
#include "tables/text_encoding.h"

namespace {

// What a named file is, by its first bytes, which are read again after; standard input is text.
WorkbookFormat FormatOf(std::FILE* input, std::FILE* in, const std::string& name) {
    if (input == in) return WorkbookFormat::None;
    char first[512];
    const std::size_t read = std::fread(first, 1, sizeof first, input);
    std::rewind(input);
    return WorkbookFormatOf(name, std::string_view(first, read));
}

// The results as they are written: a piece at a time, nothing at all until the table is found; as
// CSV with a byte-order mark before the first of them, or as a workbook, whose second sheet holds
// the message once every row is read.
class ResultsWriter {
public:
    // `layout`, where given, is the engineer's sheet's, filled before the first results.
    ResultsWriter(ResultsFile& out, bool workbook, const SheetLayout* layout = nullptr) : out_(out) {
        if (workbook)
            workbook_.emplace(
                [this](std::string_view bytes) {
                    return written_ = written_ && out_.Write(std::string(bytes));
                },
                layout);
    }

    bool Add(const std::vector<Cells>& results, ScheduleCalculator& calculator, bool last) {
        started_ = started_ || !results.empty();
        const std::vector<std::vector<CellLook>> looks = calculator.TakeLooks();
        if (workbook_) {
            workbook_->Add(results, looks, calculator.HeaderLine(),
                           {calculator.ResultsColumn(), calculator.ResultCount()});
            return written_;
        }
        for (const Cells& cells : results) pending_ += DelimitedLine(cells, ',', "\r\n");
        if (!started_ || (pending_.size() < kPieceBytes && !last)) return true;
        written_ = written_ && out_.Write(pending_);
        pending_.clear();
        return written_;
    }

    bool Finish(const std::string& message) {
        if (workbook_ && started_) return workbook_->Finish(message) && written_;
        return written_;
    }

private:
    ResultsFile& out_;
    std::string pending_ = kUtf8ByteOrderMark;
    bool started_ = false;
    bool written_ = true;
    std::optional<ScheduleWorkbook> workbook_;
};

// A message on a line of its own, its lines broken at phrases on a terminal.
void Say(const MessageStream& messages, const std::string& text) {
    const std::string shown = messages.columns > 0 ? BreakAtPhrases(text, messages.columns) : text;
    std::fprintf(messages.file, "%s\n", shown.c_str());
}

// The rows not calculated, named as they go.
void Report(ScheduleCalculator& calculator, const MessageStream& messages) {
    for (const std::string& report : calculator.TakeRowReports()) Say(messages, report);
}

// The summary, once every row is read, into the results where they hold it; the results committed,
// then the summary said, so that it never tells of results a full disk kept from their file; the
// exit code, kCannotRun where the results cannot be written.
int Conclude(const ScheduleSummary& summary, ResultsWriter& writer, ResultsFile& out,
             const MessageStream& messages, const std::string& inputName,
             const std::string& whereTheResultsGo) {
    const Message said = summary.tableFound
                             ? ScheduleMessage(summary, "结果已写到" + whereTheResultsGo + "。")
                             : NoScheduleMessage(true, inputName, summary.error);
    if (!writer.Finish(said.text) || !out.Commit()) {
        Say(messages, "无法写出结果到" + whereTheResultsGo + "：" + TableProblemText(out.Problem()) + "。");
        return kCannotRun;
    }
    Say(messages, said.text);
    return summary.AllCalculated() ? kEveryRowCalculated : kSomeRowNotCalculated;
}

}  // namespace

int RunSchedule(std::FILE* in, ResultsFile& out, const MessageStream& messages,
                const ScheduleDefaults& defaults, const std::string& inputName,
                const std::string& whereTheResultsGo, bool workbookResults) {
    ScheduleCalculator calculator(defaults);
    TableDecoder decoder(IsHeaderRow);
    ResultsWriter writer(out, workbookResults);
    std::vector<TableRow> rows;
    std::vector<Cells> results;
    std::vector<char> piece(kPieceBytes);
    bool written = true;
    for (bool end = false; !end && written && calculator.Summary().error.empty();) {
        const std::size_t read = std::fread(piece.data(), 1, piece.size(), in);
        end = read < piece.size();
        decoder.Feed(std::string_view(piece.data(), read), rows);
        if (end) decoder.Finish(rows);
        for (TableRow& row : rows) calculator.Add(std::move(row), results);
        rows.clear();
        if (end) calculator.Finish(results);
        Report(calculator, messages);
        written = writer.Add(results, calculator, end);
        results.clear();
    }
    if (std::ferror(in)) {
        Say(messages, "无法读取面板表“" + inputName + "”。");
        return kCannotRun;
    }
    if (!written) {
        Say(messages, "无法写出结果到" + whereTheResultsGo + "：" + TableProblemText(out.Problem()) + "。");
        return kCannotRun;
    }
    return Conclude(calculator.Summary(), writer, out, messages, inputName, whereTheResultsGo);
}

int RunWorkbookSchedule(std::FILE* in, WorkbookFormat format, const std::string& sheet, ResultsFile& out,
                        const MessageStream& messages, const ScheduleDefaults& defaults,
                        const std::string& inputName, const std::string& whereTheResultsGo,
                        bool workbookResults) {
    if (format == WorkbookFormat::Xls) {
        Say(messages, OldWorkbookText(inputName));
        return kSomeRowNotCalculated;
    }
    FileSource source(in);
    const PanelSheet panels = FindPanelSheet(source, format, sheet);
    if (!panels.error.empty()) {
        Say(messages,
            panels.noTable ? NoScheduleMessage(true, inputName, panels.error).text : panels.error + "。");
        return panels.noTable || sheet.empty() ? kSomeRowNotCalculated : kCannotRun;
    }
    ScheduleCalculator calculator(defaults);
    SheetLayout layout;
    ResultsWriter writer(out, workbookResults, &layout);
    std::vector<Cells> results;
    bool written = true;
    std::size_t rows = 0;
    const TableProblem problem = ReadSheetRows(
        source, format, panels.index,
        [&](TableRow row) {
            calculator.Add(std::move(row), results);
            if (++rows % 1024 == 0) {
                Report(calculator, messages);
                written = writer.Add(results, calculator, false);
                results.clear();
            }
            return written && calculator.Summary().error.empty();
        },
        &layout);
    if (problem) {
        Say(messages,
            "无法读取“" + inputName + "”的" + SheetRead(panels) + "：" + TableProblemText(problem) + "。");
        return kCannotRun;
    }
    calculator.Finish(results);
    Report(calculator, messages);
    written = written && writer.Add(results, calculator, true);
    if (!written) {
        Say(messages, "无法写出结果到" + whereTheResultsGo + "：" + TableProblemText(out.Problem()) + "。");
        return kCannotRun;
    }
    ScheduleSummary summary = calculator.Summary();
    summary.sheet = SheetRead(panels);
    if (!summary.tableFound && summary.error.empty()) summary.error = summary.sheet + "中没有表头";
    return Conclude(summary, writer, out, messages, inputName, whereTheResultsGo);
}

int RunScheduleFiles(const ScheduleFileNames& names, const ScheduleDefaults& defaults, std::FILE* in,
                     std::FILE* out, const MessageStream& messages, FileOpener open) {
    const std::string inputName = names.input == "-" ? std::string("标准输入") : names.input;
    std::FILE* input = names.input == "-" ? in : open(names.input, "rb");
    if (!input) {
        Say(messages, "vardelin: 无法打开面板表“" + names.input + "”");
        return kCannotRun;
    }
    // Results written over the schedule they come from would leave nothing of it.
    if (!names.output.empty() && SameFile(input, names.output)) {
        Say(messages, "vardelin: --output 的" + ResultsOverScheduleText(names.output));
        if (input != in) std::fclose(input);
        return kCannotRun;
    }
    const WorkbookFormat format = FormatOf(input, in, names.input);
    if (format == WorkbookFormat::None && !names.sheet.empty()) {
        Say(messages, "vardelin: --sheet 只用于工作簿（.xlsx、.ods），“" + inputName + "”不是");
        if (input != in) std::fclose(input);
        return kCannotRun;
    }
    std::optional<ResultsFile> results;
    if (names.output.empty())
        results.emplace(out);
    else
        results.emplace(names.output);
    const std::string where = names.output.empty() ? std::string("标准输出") : "“" + names.output + "”";
    // The results' kind by their file's name; standard output takes CSV.
    const bool workbook = WorkbookFormatOf(names.output, "") == WorkbookFormat::Xlsx;
    int status = kCannotRun;
    try {
        status = format == WorkbookFormat::None
                     ? RunSchedule(input, *results, messages, defaults, inputName, where, workbook)
                     : RunWorkbookSchedule(input, format, names.sheet, *results, messages, defaults,
                                           inputName, where, workbook);
    } catch (const std::exception& failure) {
        Say(messages, "vardelin: 无法读取面板表“" + inputName + "”：" + ReadFailureText(failure) + "。");
    }
    if (input != in) std::fclose(input);
    return status;
}
