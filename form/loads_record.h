#pragma once

// The record's section on the loads worked out from the building's data: each formula with the
// values put into it and its clause, and the partial factors chosen.

#include "calculation_record.h"
#include "loads/panel_loads.h"

// The section of a derivation that worked out the wind load, the self weight or both.
RecordTable LoadsRecord(const LoadsSheet& sheet, const LoadsWorking& working);
