#include "schedule_row.h"

#include <algorithm>

#include "form/calculate_command.h"

std::string RowName(int row) { return "第 " + IntegerText(row) + " 行"; }

ScheduleDefaults DefaultsOf(const SealantSheet& window) {
    return {window.Option1, window.Option2, window.Check1};
}

std::string ColumnWord(const ScheduleColumns& columns, ScheduleField field) {
    const int column = columns.of[static_cast<std::size_t>(field)];
    if (columns.header && column != kNoColumn && static_cast<std::size_t>(column) < columns.names.size())
        return columns.names[static_cast<std::size_t>(column)];
    return FieldCaption(field);
}

std::string FlawText(const TableRow& row) {
    const std::string column = "第 " + IntegerText(static_cast<int>(row.flawColumn) + 1) + " 列";
    switch (row.flaw) {
    case RowFlaw::None: return "";
    case RowFlaw::CellTooLong:
        return column + "的格长于 " + IntegerText(kMaxCellBytes / 1024) + " KiB，没有读取";
    case RowFlaw::RowTooLong:
        return "本行长于 " + IntegerText(kMaxRowBytes / 1024 / 1024) + " MiB，" + column + "起没有读取";
    case RowFlaw::UnclosedQuote:
        return column + "的引号没有闭合" +
               (row.lines > 1 ? "，其后 " + IntegerText(row.lines - 1) + " 行都读进了这一格" : std::string());
    }
    return "";
}

RowOutcome CalculateRow(const TableRow& row, const ScheduleColumns& columns,
                        const ScheduleDefaults& defaults) {
    RowOutcome outcome;
    if (row.flaw != RowFlaw::None) {
        outcome.kind = RowKind::Unreadable;
        outcome.problems.push_back(FlawText(row));
        return outcome;
    }
    if (std::all_of(row.cells.begin(), row.cells.end(),
                    [](const std::string& cell) { return IsBlankCell(cell); }))
        return outcome;
    const auto cell = [&](ScheduleField field) -> std::string_view {
        const int column = columns.of[static_cast<std::size_t>(field)];
        return column == kNoColumn || static_cast<std::size_t>(column) >= row.cells.size()
                   ? std::string_view()
                   : std::string_view(row.cells[static_cast<std::size_t>(column)]);
    };
    const auto problem = [&](ScheduleField field, const std::string& what) {
        outcome.problems.push_back("“" + ColumnWord(columns, field) + "”列" + what);
    };

    SealantSheet& sheet = outcome.sheet;
    std::string* texts[kInputFields] = {&sheet.Text1, &sheet.Text2, &sheet.Text3, &sheet.Text4};
    std::array<NumberCell, kInputFields> inputs;
    for (std::size_t field = 0; field < kInputFields; ++field) {
        const auto which = static_cast<ScheduleField>(field);
        inputs[field] = ReadNumberCell(cell(which), FieldUnit(which));
    }
    outcome.kind = RowKind::NoInputs;
    if (std::all_of(inputs.begin(), inputs.end(),
                    [](const NumberCell& input) { return input.number.empty(); }))
        return outcome;
    for (std::size_t field = 0; field < kInputFields; ++field) {
        const auto which = static_cast<ScheduleField>(field);
        *texts[field] = inputs[field].number;
        if (!inputs[field].error.empty())
            problem(which, inputs[field].blank ? "空白" : "的" + inputs[field].error);
        if (!inputs[field].hint.empty())
            outcome.hints.push_back("“" + ColumnWord(columns, which) + "”" + inputs[field].hint);
    }

    sheet.Option1 = defaults.Option1;
    sheet.Option2 = defaults.Option2;
    sheet.Check1 = defaults.Check1;
    const PanelHeightCell height = ReadPanelHeight(cell(ScheduleField::PanelHeight));
    if (!height.error.empty()) problem(ScheduleField::PanelHeight, "的" + height.error);
    if (height.isLa) {
        sheet.Option1 = *height.isLa;
        sheet.Option2 = !*height.isLa;
    }
    const StructureTypesCell types = ReadStructureTypes(cell(ScheduleField::StructureTypes));
    if (!types.error.empty()) problem(ScheduleField::StructureTypes, "的" + types.error);
    if (types.Check1) sheet.Check1 = *types.Check1;
    if (!types.hint.empty()) outcome.hints.push_back(types.hint);
    if (!outcome.problems.empty()) {
        outcome.kind = RowKind::Unreadable;
        return outcome;
    }

    const CalculationOutcome calculated = Calculate(sheet);
    outcome.working = calculated.working;
    outcome.fault = calculated.fault;
    outcome.warning = calculated.warning && !calculated.fault;
    outcome.kind = calculated.fault ? RowKind::Faulted : RowKind::Calculated;
    return outcome;
}
