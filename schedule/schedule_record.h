#pragma once

// The schedule's calculation record: a summary of every row calculated or not, with its governing
// results, the rows that govern the widths and the thickness, and the full record of each of them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "form/calculation_record.h"
#include "schedule_envelope.h"
#include "schedule_row.h"
#include "tables/delimited_text.h"

class ScheduleRecord {
public:
    // A row given back with its results, `others` being its cells in the columns the calculation
    // does not read (a panel mark, a zone); after the envelope has taken it.
    void Add(int row, Cells others, const Cells& results, const std::string& note, const RowOutcome& outcome,
             const ScheduleEnvelope& envelope);

    // The record, the other columns named as the table names them.
    CalculationRecord Of(const std::vector<std::string>& otherColumns,
                         const ScheduleEnvelope& envelope) const;

private:
    // A row that governs, with all the record needs of it.
    struct GoverningRow {
        int row = 0;
        SealantSheet sheet;
        SealantWorking working;
        std::optional<LoadsSheet> loads;  // where the row's loads were worked out
        LoadsWorking loadsWorking;
    };

    std::vector<Cells> summary_;
    std::array<GoverningRow, 3> governing_{};  // the width, the bonding width, the thickness
};
