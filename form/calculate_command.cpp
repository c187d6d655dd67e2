#include "calculate_command.h"

#include "calc/number_text.h"
#include "calc/sealant_calculation.h"
#include "sheet_fields.h"

namespace {

// The result fields too, so that those the calculation does not reach keep what the window shows.
SealantSheet Capture(const SealantForm& form) {
    SealantSheet sheet;
    for (const auto& [control, text] : InputTexts(sheet)) *text = form.Text(control);
    for (const auto& [control, selected] : Options(sheet)) *selected = form.Selected(control);
    for (const auto& [control, tick] : TickStates(sheet)) *tick = form.TickState(control);
    for (const auto& [control, text] : ResultTexts(sheet)) *text = form.Text(control);
    for (const auto& [control, active] : ResultsActive(sheet)) *active = form.Active(control);
    return sheet;
}

void ShowResults(SealantForm& form, SealantSheet& sheet) {
    for (const auto& [control, text] : ResultTexts(sheet)) form.SetText(control, *text);
    for (const auto& [control, active] : ResultsActive(sheet)) form.SetActive(control, *active);
}

}  // namespace

std::optional<CalculationRecord> CalculateCommand(SealantForm& form) {
    SealantSheet sheet = Capture(form);
    try {
        SealantWorking working;
        const bool thicknessWarning = CalculateSealant(sheet, working);
        ShowResults(form, sheet);
        if (thicknessWarning) form.ShowMessage(ThicknessWarning());
        return RecordOf(sheet, working);
    } catch (const ArithmeticFault& fault) {
        ShowResults(form, sheet);  // what was computed before the fault
        form.ShowMessage(FaultReport(fault.kind()));
        return std::nullopt;
    }
}
