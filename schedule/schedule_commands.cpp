#include "schedule_commands.h"

#include "schedule_messages.h"
#include "tables/text_encoding.h"
#include "tables/workbook.h"

namespace {

ScheduleDone Done(ScheduleOutcome outcome, bool fromFile, const std::string& file,
                  const std::string& whereTheResultsGo) {
    if (!outcome.summary.tableFound)
        return {NoScheduleMessage(fromFile, file, outcome.summary.error), {}, {}, std::nullopt};
    ScheduleDone done{ScheduleMessage(outcome.summary, whereTheResultsGo), std::move(outcome.results),
                      outcome.resultColumns, std::nullopt};
    if (outcome.summary.error.empty()) done.record = std::move(outcome.record);
    return done;
}

}  // namespace

ScheduleDone ClipboardScheduleDone(ScheduleOutcome outcome) {
    return Done(std::move(outcome), false, "", "结果已复制到剪贴板，可粘贴回表格中原表的右边。");
}

ScheduleDone ScheduleFromClipboard(std::string_view text, const SealantSheet& window) {
    return ClipboardScheduleDone(CalculateSchedule(text, DefaultsOf(window)));
}

ScheduleDone FileScheduleDone(ScheduleOutcome outcome, const std::string& file,
                              const std::string& resultsFile) {
    return Done(std::move(outcome), true, file, "结果已保存到“" + resultsFile + "”。");
}

std::string ScheduleProgress(std::size_t done, std::size_t rows) {
    return "正在计算面板表：已算 " + std::to_string(done) + " 行，共 " + std::to_string(rows) + " 行";
}

std::string ResultsFileName(std::string_view scheduleFile) {
    const std::size_t slash = scheduleFile.find_last_of("/\\");
    const std::size_t dot = scheduleFile.rfind('.');
    const std::size_t stem =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1)
            ? dot
            : scheduleFile.size();
    // A workbook's beside it as a workbook, a text's as CSV.
    const bool workbook = WorkbookFormatOf(scheduleFile, "") != WorkbookFormat::None;
    return std::string(scheduleFile.substr(0, stem)) + (workbook ? "_计算结果.xlsx" : "_计算结果.csv");
}

FileKind ScheduleFiles() { return {kScheduleTitle, {"xlsx", "ods", "csv", "txt", "tsv"}}; }

FileKind ResultsFiles() { return {"结果", {"xlsx", "csv"}}; }

Message ScheduleNotOpened(const std::string& file) {
    return {Message::Icon::Error, kScheduleTitle,
            "无法打开“" + file + "”。\n请检查该文件是否存在、是否可读。"};
}

ScheduleFileReading ReadingOf(const std::string& file, std::string_view head) {
    const TextEncoding encoding = DetectEncoding(head);
    return {WorkbookFormatOf(file, head) != WorkbookFormat::None, EncodingName(encoding),
            ByteOrderMarkLength(head, encoding)};
}
