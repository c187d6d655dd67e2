#include "schedule_envelope.h"

#include <algorithm>
#include <optional>

#include "calc/number_text.h"
#include "schedule_row.h"

void ScheduleEnvelope::Add(int row, std::span<const std::string> results) {
    if (largest_.size() < results.size()) largest_.resize(results.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        // A value shown as the largest so far shows again on many rows: a tie, which keeps the earlier.
        if (largest_[i].set && results[i] == largest_[i].shown) continue;
        const std::optional<double> value = ShownNumber(results[i]);
        if (value && (!largest_[i].set || *value > largest_[i].value))
            largest_[i] = {true, *value, row, results[i]};
    }
}

const ScheduleEnvelope::Largest& ScheduleEnvelope::Of(std::size_t result) const {
    static const Largest none;
    return result < largest_.size() ? largest_[result] : none;
}

bool ScheduleEnvelope::Empty() const {
    return std::none_of(largest_.begin(), largest_.end(), [](const Largest& largest) { return largest.set; });
}

std::vector<Cells> ScheduleEnvelope::Rows(std::size_t resultsColumn, std::size_t cells) const {
    Cells values(cells), rows(cells);
    values[0] = "最大值";
    rows[0] = "所在行";
    for (std::size_t i = 0; i < largest_.size(); ++i) {
        if (!largest_[i].set) continue;
        values[resultsColumn + i] = largest_[i].shown;
        rows[resultsColumn + i] = RowName(largest_[i].row);
    }
    return {Cells(cells), std::move(values), std::move(rows)};
}
