#pragma once

// The envelope of a schedule: the largest of each result over the rows calculated whole (of the
// earthquake thicknesses, only those of the types ticked; of the loads, those worked out), and the
// row it comes from; a tie keeps the earlier row. The rows below a schedule show it.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "form/result_names.h"
#include "tables/delimited_text.h"

class ScheduleEnvelope {
public:
    struct Largest {
        bool set = false;
        double value = 0;
        int row = 0;
        std::string shown;
    };

    // A row calculated whole, its results as the schedule shows them: those that are no number as
    // the calculation writes one (a greyed thickness, a load not worked out) do not count.
    void Add(int row, std::span<const std::string> results);
    bool Empty() const;
    const Largest& Of(std::size_t result) const;

    // Below the rows: a blank row, the largest values and the rows they come from, each row
    // `cells` wide with the results from column `resultsColumn` on.
    std::vector<Cells> Rows(std::size_t resultsColumn, std::size_t cells) const;

private:
    std::vector<Largest> largest_;
};
