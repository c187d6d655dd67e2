// The panel schedule's cost beside the bare calculation, in one run: a schedule of a million rows
// through the command line, `vardelin --schedule FILE --output FILE`, and the same sheets straight
// through CalculateSealant; then their ratio, and the command line's peak memory for a tenth of the
// rows and for all of them, which streaming from file to file keeps alike; the same million rows
// with line ends of CR alone, as classic Mac files have them, beside LF; one line of 100 MB; and
// 10,000 rows as a workbook (.xlsx) beside the same rows as CSV, and a workbook ten times longer.
//   build/bench/bench/schedule_bench [ROWS]      (after make bench)

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/sealant_calculation.h"
#include "tables/xlsx_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Row i of the schedule, the same every run: sides, loads and choices that vary from row to row.
struct Row {
    std::string w, La, Lb, Gk;
    bool panelHeightLa;
    int type;
};

Row RowOf(std::size_t i) {
    const std::size_t mix = i * 2654435761u % 1000003;
    return {std::to_string(1 + mix % 40 / 10.0).substr(0, 4),
            std::to_string(900 + mix % 1300),
            std::to_string(1500 + mix % 2700),
            mix % 7 == 0 ? "0.45" : "0.4",
            mix % 3 == 0,
            static_cast<int>(mix % 5)};
}

const char* const kDriftLimits[] = {"1/550", "1/800", "1/1000", "钢砼框支层(1/1000)", "1/300"};

void WriteSchedule(const std::string& path, std::size_t rows, const char* lineEnd = "\r\n") {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fprintf(file, "面板编号,风荷载设计值,玻璃短边La,玻璃长边Lb,自重qG,面板高度,结构类型%s", lineEnd);
    for (std::size_t i = 0; i < rows; ++i) {
        const Row row = RowOf(i);
        std::fprintf(file, "P%zu,%s,%s,%s,%s,%s,%s%s", i + 1, row.w.c_str(), row.La.c_str(), row.Lb.c_str(),
                     row.Gk.c_str(), row.panelHeightLa ? "La" : "Lb", kDriftLimits[row.type], lineEnd);
    }
    std::fclose(file);
}

// A schedule whose second row carries a note of `bytes` bytes on one line, as a pasted blob would.
void WriteLongLine(const std::string& path, std::size_t bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs("面板编号,风荷载设计值,玻璃短边La,玻璃长边Lb,自重qG,备注\n", file);
    std::fputs("P1,2.5,1500,2400,0.4,ok\nP2,2.5,1500,2400,0.4,", file);
    const std::string piece(1 << 20, 'x');
    for (std::size_t written = 0; written < bytes; written += piece.size())
        std::fwrite(piece.data(), 1, piece.size(), file);
    std::fputs("\nP3,2.5,1500,4000,0.4,ok\n", file);
    std::fclose(file);
}

// The same rows as a workbook, its numbers stored as numbers, as Excel saves a panel list.
void WriteWorkbook(const std::string& path, std::size_t rows) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    XlsxWriter writer([file](std::string_view bytes) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
    writer.StartSheet("面板表", 1);
    writer.Row({{"面板编号"},
                {"风荷载设计值"},
                {"玻璃短边La"},
                {"玻璃长边Lb"},
                {"自重qG"},
                {"面板高度"},
                {"结构类型"}});
    for (std::size_t i = 0; i < rows; ++i) {
        const Row row = RowOf(i);
        writer.Row({{"P" + std::to_string(i + 1)},
                    {row.w, true},
                    {row.La, true},
                    {row.Lb, true},
                    {row.Gk, true},
                    {row.panelHeightLa ? "La" : "Lb"},
                    {kDriftLimits[row.type]}});
    }
    writer.EndSheet();
    writer.Finish();
    std::fclose(file);
}

// Seconds and peak memory in KiB of one run of the command line.
struct Measured {
    double seconds;
    long peakKiB;
};

// `expected` is the exit code the run must end with: 0 when every row is calculated.
Measured RunCommandLine(const std::string& program, const std::string& in, const std::string& out,
                        int expected = 0) {
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The schedule's own message would run into the figures.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--schedule", in.c_str(), "--output", out.c_str(), nullptr);
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != expected) {
        std::fprintf(stderr, "schedule_bench: %s --schedule ended with %d\n", program.c_str(), status);
        std::exit(1);
    }
    return {seconds, usage.ru_maxrss};
}

// The same rows as sheets through CalculateSealant alone, timed in batches that fit in memory.
double BareSeconds(std::size_t rows) {
    double seconds = 0;
    constexpr std::size_t kBatch = 10000;
    std::vector<SealantSheet> sheets;
    for (std::size_t first = 0; first < rows; first += kBatch) {
        sheets.clear();
        for (std::size_t i = first; i < rows && i < first + kBatch; ++i) {
            const Row row = RowOf(i);
            SealantSheet sheet;
            sheet.Text1 = row.w;
            sheet.Text2 = row.La;
            sheet.Text3 = row.Lb;
            sheet.Text4 = row.Gk;
            sheet.Option1 = row.panelHeightLa;
            sheet.Option2 = !row.panelHeightLa;
            sheet.Check1 = {};
            sheet.Check1[static_cast<std::size_t>(row.type)] = 1;
            sheets.push_back(std::move(sheet));
        }
        const auto start = Clock::now();
        for (SealantSheet& sheet : sheets) CalculateSealant(sheet);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    return seconds;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::size_t rows = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    const std::string program = (self.parent_path().parent_path() / "app" / "vardelin").string();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vardelin-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string in = (folder / "schedule.csv").string(), small = (folder / "small.csv").string(),
                      cr = (folder / "cr.csv").string(), lf = (folder / "lf.csv").string(),
                      longLine = (folder / "long-line.csv").string(), out = (folder / "results.csv").string();
    WriteSchedule(in, rows);
    WriteSchedule(small, rows / 10);
    WriteSchedule(lf, rows, "\n");
    WriteSchedule(cr, rows, "\r");
    constexpr std::size_t kLongLine = 100 << 20;
    WriteLongLine(longLine, kLongLine);

    const Measured tenth = RunCommandLine(program, small, out);
    const Measured all = RunCommandLine(program, in, out);
    const double bare = BareSeconds(rows);
    const Measured lfOnly = RunCommandLine(program, lf, out);
    const Measured crOnly = RunCommandLine(program, cr, out);
    const Measured oneLine = RunCommandLine(program, longLine, out, 1);  // its long row is not calculated
    std::printf("rows                          %zu\n", rows);
    std::printf("command line, file to file    %.2f s\n", all.seconds);
    std::printf("CalculateSealant alone        %.2f s\n", bare);
    std::printf("ratio                         %.2f  (goal: at most 2)\n", all.seconds / bare);
    std::printf("peak memory, %zu rows     %ld KiB\n", rows / 10, tenth.peakKiB);
    std::printf("peak memory, %zu rows    %ld KiB\n", rows, all.peakKiB);
    std::printf("line ends LF                  %.2f s, %ld KiB\n", lfOnly.seconds, lfOnly.peakKiB);
    std::printf("line ends CR alone            %.2f s, %ld KiB\n", crOnly.seconds, crOnly.peakKiB);
    std::printf("CR beside LF                  time %.2f, memory %.2f  (goal: at most 1.1)\n",
                crOnly.seconds / lfOnly.seconds,
                static_cast<double>(crOnly.peakKiB) / static_cast<double>(lfOnly.peakKiB));
    std::printf("one line of %zu MB           %.2f s, %ld KiB  (goal: at most 64 MB)\n", kLongLine >> 20,
                oneLine.seconds, oneLine.peakKiB);

    // A workbook's rows read from its zip as they inflate, beside the same rows as text.
    constexpr std::size_t kWorkbookRows = 10000;
    const std::string workbook = (folder / "schedule.xlsx").string(),
                      text = (folder / "workbook-rows.csv").string(),
                      longWorkbook = (folder / "long.xlsx").string();
    WriteWorkbook(workbook, kWorkbookRows);
    WriteSchedule(text, kWorkbookRows);
    WriteWorkbook(longWorkbook, kWorkbookRows * 10);
    double fromWorkbook = 1e9, fromText = 1e9;
    for (int run = 0; run < 5; ++run) {  // the quickest of five: the runs are short
        fromWorkbook = std::min(fromWorkbook, RunCommandLine(program, workbook, out).seconds);
        fromText = std::min(fromText, RunCommandLine(program, text, out).seconds);
    }
    const Measured shorter = RunCommandLine(program, workbook, out),
                   longer = RunCommandLine(program, longWorkbook, out);
    std::printf("%zu rows, .xlsx              %.3f s\n", kWorkbookRows, fromWorkbook);
    std::printf("%zu rows, CSV                %.3f s\n", kWorkbookRows, fromText);
    std::printf("workbook beside text          %.2f  (goal: at most 2)\n", fromWorkbook / fromText);
    std::printf("peak memory, .xlsx of %zu and %zu rows   %ld and %ld KiB\n", kWorkbookRows,
                kWorkbookRows * 10, shorter.peakKiB, longer.peakKiB);
    std::filesystem::remove_all(folder);
}
