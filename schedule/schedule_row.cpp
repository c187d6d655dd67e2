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

RowOutcome CalculateRow(const TableRow& row, const ScheduleColumns& columns, const ScheduleDefaults& defaults) {
    RowOutcome outcome;
    if (row.flaw != RowFlaw::None) {
        outcome.kind = RowKind::Unreadable;
        outcome.problems.push_back(FlawText(row));
        return outcome;
    }
    if (std::all_of(row.cells.begin(), row.cells.end(), [](const std::string& cell) { return IsBlankText(cell); }))
        return outcome;
    const auto has = [&columns](ScheduleField field) { return columns.of[static_cast<std::size_t>(field)] != kNoColumn; };
    const auto cell = [&](ScheduleField field) -> std::string_view {
        const int column = columns.of[static_cast<std::size_t>(field)];
        return column == kNoColumn || static_cast<std::size_t>(column) >= row.cells.size()
                   ? std::string_view()
                   : std::string_view(row.cells[static_cast<std::size_t>(column)]);
    };
    const auto problem = [&](ScheduleField field, const std::string& what) {
        outcome.problems.push_back("“" + ColumnWord(columns, field) + "”列" + what);
    };
    const auto number = [&](ScheduleField field) {
        NumberCell read = ReadNumberCell(cell(field), FieldUnit(field));
        if (!read.hint.empty()) outcome.hints.push_back("“" + ColumnWord(columns, field) + "”" + read.hint);
        return read;
    };

    // What the row gives, and what it leaves to the building's data: the wind load where its cell
    // is blank or missing, the self weight likewise.
    std::array<NumberCell, kInputFields> inputs;
    for (std::size_t field = 0; field < kInputFields; ++field) inputs[field] = number(static_cast<ScheduleField>(field));
    const bool deriveWind = inputs[0].blank && has(ScheduleField::BasicPressure);
    const bool deriveWeight = inputs[3].blank && has(ScheduleField::Glass);
    NumberCell w0, z;
    if (deriveWind) {
        w0 = number(ScheduleField::BasicPressure);
        z = number(ScheduleField::Height);
    }
    // A title, a note or a total in words has no digit where the inputs stand; a digit there, however
    // written ("2E500", "- 4200"), makes the row a panel, calculated or refused, never passed over.
    outcome.kind = RowKind::NoInputs;
    bool digits = false;
    for (std::size_t field = 0; field < kScheduleFields; ++field)
        digits = digits || HoldsDigit(cell(static_cast<ScheduleField>(field)));
    if (!digits) return outcome;

    SealantSheet& sheet = outcome.sheet;
    std::string* texts[kInputFields] = {&sheet.Text1, &sheet.Text2, &sheet.Text3, &sheet.Text4};
    for (std::size_t field = 0; field < kInputFields; ++field) {
        const auto which = static_cast<ScheduleField>(field);
        *texts[field] = inputs[field].number;
        const bool derived = (field == 0 && deriveWind) || (field == 3 && deriveWeight);
        if (!inputs[field].error.empty() && !derived)
            problem(which, inputs[field].blank ? "空白" : "的" + inputs[field].error);
    }
    if (deriveWind || deriveWeight) {
        // A cell that is no number is named as the row's other cells are; the rest is the derivation's.
        bool windCells = true;
        for (const auto& [field, read] : {std::pair{ScheduleField::BasicPressure, &w0}, std::pair{ScheduleField::Height, &z}})
            if (deriveWind && !read->error.empty() && !read->blank) {
                problem(field, "的" + read->error);
                windCells = false;
            }
        LoadsSheet loads{w0.number,
                         z.number,
                         std::string(cell(ScheduleField::Terrain)),
                         std::string(cell(ScheduleField::Zone)),
                         std::string(cell(ScheduleField::Intensity)),
                         std::string(cell(ScheduleField::Glass)),
                         std::string(cell(ScheduleField::Factors)),
                         sheet.Text4};
        const LoadsOutcome derived = CalculateLoads(loads, deriveWind && windCells, deriveWeight);
        outcome.problems.insert(outcome.problems.end(), derived.problems.begin(), derived.problems.end());
        if (derived.problems.empty() && windCells) {
            if (deriveWind) sheet.Text1 = loads.w;
            if (deriveWeight) sheet.Text4 = loads.qG;
            outcome.loads = loads;
            outcome.loadsWorking = derived.working;
        }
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
        outcome.loads.reset();
        return outcome;
    }

    const CalculationOutcome calculated = Calculate(sheet);
    outcome.working = calculated.working;
    outcome.fault = calculated.fault;
    outcome.warning = calculated.warning && !calculated.fault;
    outcome.kind = calculated.fault ? RowKind::Faulted : RowKind::Calculated;
    return outcome;
}
