#include "schedule_files.h"

#include "schedule_messages.h"
#include "schedule_workbook.h"
#include "schedule_workbook_output.h"
#include "tables/results_file.h"
#include "tables/text_encoding.h"

namespace {

struct OpenedSchedule {
    ScheduleOutcome outcome;
    std::string file;         // the schedule's
    std::string resultsFile;  // where its results go unless the user chooses another file
    bool HasResults() const { return !outcome.results.empty(); }
};

// Whatever the file holds, the window that opens it stays, with what it held: a failure to read it,
// memory run out among them, is said, and nothing calculated.
OpenedSchedule OpenSchedule(std::string_view bytes, const SealantSheet& window, const std::string& file) {
    try {
        if (const WorkbookFormat format = WorkbookFormatOf(file, bytes.substr(0, 512));
            format != WorkbookFormat::None) {
            MemorySource source(bytes);
            return {CalculateWorkbook(source, format, DefaultsOf(window), file), file, ResultsFileName(file)};
        }
        return {CalculateSchedule(FileText(bytes), DefaultsOf(window)), file, ResultsFileName(file)};
    } catch (const std::exception& failure) {
        OpenedSchedule failed{{}, file, ResultsFileName(file)};
        failed.outcome.summary.tableFound = true;
        failed.outcome.summary.error = "“" + file + "”" + ReadFailureText(failure);
        return failed;
    }
}

ScheduleDone WithoutResults(const OpenedSchedule& opened) {
    if (!opened.outcome.summary.tableFound)
        return {NoScheduleMessage(true, opened.file, opened.outcome.summary.error), {}, {}, std::nullopt};
    return {ScheduleMessage(opened.outcome.summary, ""), {}, {}, std::nullopt};
}

Question ReplaceResultsQuestion(const std::string& resultsFile) {
    return {kScheduleTitle,
            "“" + resultsFile + "”已经存在，是以前的计算结果。\n要用这次的结果替换它吗？",
            {"替换", "另存为…", "取消"}};
}

ScheduleDone SaveResults(OpenedSchedule opened, const std::string& resultsFile) {
    if (SameFile(opened.file, resultsFile))
        return {{Message::Icon::Error, kScheduleTitle, ResultsOverScheduleText(resultsFile) + "。"},
                {},
                {},
                std::nullopt};
    const std::string bytes =
        WorkbookFormatOf(resultsFile, "") == WorkbookFormat::Xlsx
            ? ScheduleXlsx(opened.outcome, ScheduleMessage(opened.outcome.summary, "", true).text)
            : ScheduleCsv(opened.outcome.results);
    if (const TableProblem problem = SaveWhole(resultsFile, bytes))
        return {{Message::Icon::Error, kScheduleTitle,
                 "无法保存结果到“" + resultsFile + "”（" + TableProblemText(problem) +
                     "）。\n原有的文件没有改动。请检查该文件夹是否可写、磁盘是否已满，或该文件是否正被其他程"
                     "序打开。"},
                {},
                {},
                std::nullopt};
    return FileScheduleDone(std::move(opened.outcome), opened.file, resultsFile);
}

// Asked before an earlier results file is replaced; its answers in the order of the buttons.
enum class ReplaceAnswer { Replace, SaveAs, Cancel };

}  // namespace

void OpenScheduleFile(ScheduleFileWindow& window, const std::string& file) {
    const std::optional<std::string> bytes = ReadWhole(file);
    if (!bytes) return window.Finish({ScheduleNotOpened(file), {}, {}, std::nullopt});
    OpenedSchedule opened = OpenSchedule(*bytes, window.Choices(), file);
    if (!opened.HasResults()) return window.Finish(WithoutResults(opened));
    std::string resultsFile = opened.resultsFile;
    if (FileExists(resultsFile)) {
        switch (static_cast<ReplaceAnswer>(window.Ask(ReplaceResultsQuestion(resultsFile)))) {
        case ReplaceAnswer::Replace: break;
        case ReplaceAnswer::SaveAs:
            resultsFile = window.ChooseResultsFile(resultsFile);
            if (resultsFile.empty()) return;
            break;
        case ReplaceAnswer::Cancel: return;
        }
    }
    window.Finish(SaveResults(std::move(opened), resultsFile));
}
