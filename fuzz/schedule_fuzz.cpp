// libFuzzer target: arbitrary bytes as a panel schedule, pasted or read from a file. The schedule
// may only say what it cannot read; every row comes back with its results, and the results written
// as CSV read back as the same table.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "schedule/delimited_text.h"
#include "schedule/schedule.h"
#include "schedule/text_encoding.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = FileText(bytes);
    const ScheduleOutcome outcome = CalculateSchedule(text, {});
    if (!outcome.table) return 0;
    if (!outcome.summary.error.empty()) {
        Require(outcome.results.empty());
        return 0;
    }
    const std::size_t records = ReadDelimited(text, DetectSeparator(text)).size();
    Require(outcome.results.size() >= records);  // every row comes back, the envelope after them
    for (const Record& row : outcome.results) Require(row.size() >= outcome.results.front().size());
    const std::string csv = ScheduleCsv(outcome.results);
    Require(ReadDelimited(std::string_view(csv).substr(3), ',') == outcome.results);
    return 0;
}
