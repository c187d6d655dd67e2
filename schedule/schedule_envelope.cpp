#include "schedule_envelope.h"

#include <algorithm>
#include <charconv>

#include "schedule_row.h"

namespace {

// The value of a result as shown, a plain decimal the calculation wrote ("9.375", "7", " 14.616").
double ShownValue(std::string_view shown) {
    if (shown.starts_with(' ')) shown.remove_prefix(1);
    double value = 0;
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

}  // namespace

void ScheduleEnvelope::Add(int row, const SealantSheet& sheet) {
    for (std::size_t i = 0; i < kResultCount; ++i) {
        const ResultOf& result = Results()[i];
        if (ShownGreyed(sheet, result)) continue;
        const std::string& shown = ShownText(sheet, result);
        const double value = ShownValue(shown);
        if (!largest_[i].set || value > largest_[i].value) largest_[i] = {true, value, row, shown};
    }
}

bool ScheduleEnvelope::Empty() const {
    return std::none_of(largest_.begin(), largest_.end(), [](const Largest& largest) { return largest.set; });
}

std::vector<Cells> ScheduleEnvelope::Rows(std::size_t resultsColumn, std::size_t cells) const {
    Cells values(cells), rows(cells);
    values[0] = "最大值";
    rows[0] = "所在行";
    for (std::size_t i = 0; i < kResultCount; ++i) {
        if (!largest_[i].set) continue;
        values[resultsColumn + i] = largest_[i].shown;
        rows[resultsColumn + i] = RowName(largest_[i].row);
    }
    return {Cells(cells), std::move(values), std::move(rows)};
}
