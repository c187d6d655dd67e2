#pragma once

// The Click of "计算": the window's state through the calculation and back, then the thickness
// warning or the report of an arithmetic fault. Written once for every toolkit, it sees the window
// only through the fields it names and one modal message.

#include <optional>
#include <string>

#include "calc/sealant_calculation.h"
#include "calculation_record.h"
#include "loads/panel_loads.h"
#include "messages.h"

// The window as the command sees it, each field by its control's name. Texts are UTF-8.
class SealantForm {
public:
    virtual ~SealantForm() = default;

    // The text of a text box, or the caption of a result; the loads dialog fills text boxes too.
    virtual std::string Text(const std::string& control) const = 0;
    virtual void SetText(const std::string& control, const std::string& text) = 0;
    // Whether an option is selected.
    virtual bool Selected(const std::string& control) const = 0;
    // A check box's tick state: 0 not ticked, 1 ticked, 2 greyed.
    virtual int TickState(const std::string& control) const = 0;
    // Whether a result is shown active rather than greyed.
    virtual bool Active(const std::string& control) const = 0;
    virtual void SetActive(const std::string& control, bool active) = 0;
    // Shows a modal message over the window, with one button "确定", and returns when it is closed.
    virtual void ShowMessage(const Message& message) = 0;
};

// The window's inputs and results as a sheet.
SealantSheet CaptureSheet(const SealantForm& form);

// A calculation of a sheet, the window's or a schedule row's: the results it wrote into the sheet,
// what it worked with, and the fault that stopped it, if one did. The one place where the
// calculation's faults are caught.
struct CalculationOutcome {
    bool warning = false;
    SealantWorking working;
    std::optional<ArithmeticFault::Kind> fault;
};
CalculationOutcome Calculate(SealantSheet& sheet);

// The loads the window's dialog worked out and put into its text boxes.
struct DerivedLoads {
    LoadsSheet sheet;
    LoadsWorking working;
};

// Returns the record of the calculation, or none after a fault. Where the text boxes still hold
// the loads `derived` put into them, the record opens with how they were worked out.
std::optional<CalculationRecord> CalculateCommand(SealantForm& form, const DerivedLoads* derived = nullptr);
