#pragma once

// What the windows and the command line say of a schedule: how many rows were calculated, which
// rows warn, fault or could not be read, which column each input was taken from, and where the
// results went; or why there was no table to calculate and how to make one.

#include <string>

#include "form/messages.h"
#include "schedule.h"

Message ScheduleMessage(const ScheduleSummary& summary, const std::string& whereTheResultsWent);
// `why`, where known, is the reason no table was found.
Message NoScheduleMessage(bool fromFile, const std::string& file = "", const std::string& why = "");
// What the page says when the browser does not let it read the clipboard: paste it instead.
Message PasteScheduleMessage();
