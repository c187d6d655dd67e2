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

const char* FaultName(ArithmeticFault::Kind kind) {
    switch (kind) {
    case ArithmeticFault::Kind::DivisionByZero: return "除数为零";
    case ArithmeticFault::Kind::Overflow: return "溢出";
    case ArithmeticFault::Kind::TypeMismatch: return "类型不匹配";
    }
    return "运算错误";
}

Message FaultReport(const ArithmeticFault& fault) {
    return {Message::Icon::Error, "错误",
            std::string("计算出错：") + FaultName(fault.kind()) + "。\n请检查输入的数值。"};
}

}  // namespace

Message ThicknessWarning() {
    return {Message::Icon::Warning, "注意", "硅酮结构胶采用的粘接厚度不应小于6mm，且不应大于12mm！"};
}

std::optional<CalculationRecord> CalculateCommand(SealantForm& form) {
    SealantSheet sheet = Capture(form);
    try {
        const bool thicknessWarning = CalculateSealant(sheet);
        ShowResults(form, sheet);
        if (thicknessWarning) form.ShowMessage(ThicknessWarning());
        return RecordOf(sheet, thicknessWarning);
    } catch (const ArithmeticFault& fault) {
        ShowResults(form, sheet);  // what was computed before the fault
        form.ShowMessage(FaultReport(fault));
        return std::nullopt;
    }
}
