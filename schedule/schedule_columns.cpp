#include "schedule_columns.h"

#include <algorithm>
#include <optional>

#include "calc/number_text.h"
#include "calc/typed_text.h"
#include "form/form_table.h"

namespace {

// How much a header word says: a whole caption ("风荷载设计值", "short side") more than a short
// word ("风荷载", "短边"), and that more than a bare symbol ("W", "La").
enum Rank { kSymbol = 1, kWord = 2, kCaption = 3 };

struct FieldName {
    std::string name;  // normalised
    Rank rank;
};

// A header cell as it is recognised: normalised, without blanks, and its unit, written in brackets
// or after the name.
struct HeaderWord {
    std::string name;
    std::string unit;
};

HeaderWord ReadHeaderWord(std::string_view cell) {
    HeaderWord word{Normalised(cell, false), ""};
    const std::size_t open = std::min(word.name.find('('), word.name.find('['));
    if (open != std::string::npos) {
        const std::size_t close = word.name.find_first_of(")]", open);
        word.unit =
            word.name.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        word.name.erase(open);
    }
    for (const std::string_view unit : {"kn/m2", "kn/㎡", "kpa", "mm"})
        if (word.unit.empty() && word.name.size() > unit.size() && word.name.ends_with(unit)) {
            word.unit = unit;
            word.name.erase(word.name.size() - unit.size());
        }
    while (!word.name.empty() && (word.name.back() == '/' || word.name.back() == ',')) word.name.pop_back();
    return word;
}

// The names each field's column may have; the window's own captions among them.
const std::array<std::vector<FieldName>, kScheduleFields>& FieldNames() {
    static const std::array<std::vector<FieldName>, kScheduleFields> names = [] {
        std::array<std::vector<FieldName>, kScheduleFields> all = {{
            {{"风荷载设计值", kCaption},
             {"windload", kCaption},
             {"designwindload", kCaption},
             {"风荷载", kWord},
             {"wind", kWord},
             {"w", kSymbol}},
            {{"玻璃短边", kCaption},
             {"短边la", kCaption},
             {"shortside", kCaption},
             {"短边", kWord},
             {"la", kSymbol}},
            {{"玻璃长边", kCaption},
             {"长边lb", kCaption},
             {"longside", kCaption},
             {"长边", kWord},
             {"lb", kSymbol}},
            {{"selfweight", kCaption}, {"自重", kWord}, {"gk", kSymbol}},
            {{"panelheight", kCaption}, {"height", kSymbol}},
            {{"structuretype", kCaption},
             {"structuretypes", kCaption},
             {"types", kSymbol},
             {"type", kSymbol}},
            {{"basicwindpressure", kCaption}, {"w0", kSymbol}},
            {{"离地高度", kCaption}, {"heightaboveground", kCaption}, {"z", kSymbol}},
            {{"地面粗糙度类别", kCaption}, {"粗糙度", kWord}, {"terrain", kCaption}},
            {{"风压分区", kCaption}, {"zone", kCaption}},
            {{"设防烈度", kWord}, {"烈度", kWord}, {"intensity", kCaption}},
            {{"玻璃构造", kCaption}, {"glass", kCaption}},
            {{"partialfactors", kCaption}, {"factors", kCaption}},
        }};
        for (std::size_t field = 0; field < kScheduleFields; ++field)
            all[field].push_back(
                {ReadHeaderWord(FieldCaption(static_cast<ScheduleField>(field))).name, kCaption});
        return all;
    }();
    return names;
}

struct Named {
    ScheduleField field;
    Rank rank;
};

std::optional<Named> FieldNamed(const std::string& name) {
    for (std::size_t field = 0; field < kScheduleFields; ++field)
        for (const FieldName& known : FieldNames()[field])
            if (name == known.name) return Named{static_cast<ScheduleField>(field), known.rank};
    return std::nullopt;
}

std::string ColumnName(int column, const std::string& name) {
    return ColumnNumber(column) + "“" + name + "”";
}

}  // namespace

std::string FieldCaption(ScheduleField field) {
    switch (field) {
    case ScheduleField::WindLoad: return FindControl("Label1")->caption;
    case ScheduleField::ShortSide: return FindControl("Label3")->caption;
    case ScheduleField::LongSide: return FindControl("Label4")->caption;
    case ScheduleField::SelfWeight: return FindControl("Label12")->caption;
    case ScheduleField::PanelHeight: return "面板高度";
    case ScheduleField::StructureTypes: return "结构类型";
    default: break;
    }
    return NameOf(LoadInputOf(field)).caption;
}

LoadInput LoadInputOf(ScheduleField field) {
    switch (field) {
    case ScheduleField::HeightAboveGround: return LoadInput::HeightAboveGround;
    case ScheduleField::Terrain: return LoadInput::Terrain;
    case ScheduleField::Zone: return LoadInput::Zone;
    case ScheduleField::Intensity: return LoadInput::Intensity;
    case ScheduleField::Glass: return LoadInput::Glass;
    case ScheduleField::Factors: return LoadInput::Factors;
    default: break;
    }
    return LoadInput::BasicPressure;
}

std::string FieldSymbol(ScheduleField field) {
    switch (field) {
    case ScheduleField::WindLoad: return "w";
    case ScheduleField::ShortSide: return "La";
    case ScheduleField::LongSide: return "Lb";
    case ScheduleField::SelfWeight: return "Gk";
    case ScheduleField::BasicPressure: return "w0";
    case ScheduleField::HeightAboveGround: return "z";
    case ScheduleField::Terrain: return "terrain";
    case ScheduleField::Zone: return "zone";
    case ScheduleField::Intensity: return "intensity";
    case ScheduleField::Glass: return "glass";
    case ScheduleField::Factors: return "factors";
    default: break;
    }
    return "";
}

Unit FieldUnit(ScheduleField field) {
    if (field == ScheduleField::ShortSide || field == ScheduleField::LongSide) return Unit::Length;
    return field == ScheduleField::HeightAboveGround ? Unit::Height : Unit::Load;
}

bool HoldsNumber(ScheduleField field) {
    return static_cast<std::size_t>(field) < kInputFields || field == ScheduleField::BasicPressure ||
           field == ScheduleField::HeightAboveGround;
}

bool IsNumberCell(std::string_view cell) {
    return !ReadNumberCell(cell, Unit::Load).number.empty() ||
           !ReadNumberCell(cell, Unit::Length).number.empty();
}

std::size_t FieldsNamed(const Cells& row) {
    // Most rows are panels, with a plain number among their cells: none of them is read as a header.
    const auto plainNumber = [](const std::string& cell) {
        return cell.find_first_of("0123456789") != std::string::npos &&
               cell.find_first_not_of("0123456789.") == std::string::npos;
    };
    if (std::any_of(row.begin(), row.end(), plainNumber)) return 0;
    std::array<bool, kScheduleFields> named{};
    for (const std::string& cell : row) {
        if (IsNumberCell(cell)) return 0;
        if (const std::optional<Named> field = FieldNamed(ReadHeaderWord(cell).name))
            named[static_cast<std::size_t>(field->field)] = true;
    }
    return static_cast<std::size_t>(std::count(named.begin(), named.end(), true));
}

bool IsHeaderRow(const Cells& row) { return FieldsNamed(row) > 0; }

bool IsSecondHeaderRow(const Cells& row) {
    return IsHeaderRow(row) && std::none_of(row.begin(), row.end(), [](const std::string& cell) {
               return HoldsDigit(cell) && !FieldNamed(ReadHeaderWord(cell).name);
           });
}

namespace {

// What each column's header says: its name as given, the field it names, and its unit.
struct HeaderColumns {
    std::vector<std::optional<Named>> named;
    std::vector<std::string> units;
};

HeaderColumns NameColumns(const Cells& first, const Cells* second, ScheduleColumns& columns) {
    const std::size_t width = std::max(first.size(), second ? second->size() : 0);
    HeaderColumns header{std::vector<std::optional<Named>>(width), std::vector<std::string>(width)};
    columns.names.resize(width);
    for (std::size_t column = 0; column < width; ++column) {
        const std::string top = column < first.size() ? first[column] : "";
        const std::string bottom = second && column < second->size() ? (*second)[column] : "";
        // A name under a group caption is the column's; the two together where they make one
        // ("风荷载" over "设计值"); the caption alone only over a blank.
        std::string used = IsBlankText(bottom) ? top : bottom;
        if (!IsBlankText(top) && !IsBlankText(bottom) && FieldNamed(ReadHeaderWord(top + bottom).name))
            used = top + bottom;
        const HeaderWord word = ReadHeaderWord(used);
        columns.names[column] = used;
        header.named[column] = FieldNamed(word.name);
        header.units[column] = word.unit;
    }
    return header;
}

// Each field's column: the one that names it most specifically; an error where two are as specific,
// and the less specific ones set aside.
void ChooseColumns(const HeaderColumns& header, HeaderReading& reading) {
    ScheduleColumns& columns = reading.columns;
    const auto names = [&header](std::size_t column, std::size_t field) {
        return header.named[column] && static_cast<std::size_t>(header.named[column]->field) == field;
    };
    const auto rank = [&header](std::size_t column) { return header.named[column]->rank; };
    for (std::size_t field = 0; field < kScheduleFields; ++field) {
        const std::string caption = FieldCaption(static_cast<ScheduleField>(field));
        int best = kNoColumn;
        for (std::size_t column = 0; column < header.named.size(); ++column) {
            if (!names(column, field)) continue;
            const int at = static_cast<int>(column);
            if (best == kNoColumn || rank(column) > rank(static_cast<std::size_t>(best)))
                best = at;
            else if (rank(column) == rank(static_cast<std::size_t>(best)) && reading.error.empty())
                reading.error = "表头中“" + caption + "”有两列：" +
                                ColumnName(best, columns.names[static_cast<std::size_t>(best)]) + "和" +
                                ColumnName(at, columns.names[column]) + "，无法确定用哪一列";
        }
        columns.of[field] = best;
        for (std::size_t column = 0; column < header.named.size(); ++column)
            if (best != kNoColumn && names(column, field) &&
                rank(column) < rank(static_cast<std::size_t>(best)))
                columns.setAside.push_back(ColumnName(static_cast<int>(column), columns.names[column]) +
                                           "不作“" + caption + "”，原样保留");
    }
}

// The wind load given, or the building's data to work it out; the self weight given, or the glass.
std::string MissingColumn(const ScheduleColumns& columns) {
    const auto has = [&columns](ScheduleField field) {
        return columns.of[static_cast<std::size_t>(field)] != kNoColumn;
    };
    const bool windData = std::any_of(kWindData.begin(), kWindData.end(), has);
    for (std::size_t field = 0; field < kInputFields; ++field) {
        const auto which = static_cast<ScheduleField>(field);
        if (has(which)) continue;
        if (which == ScheduleField::WindLoad && windData) {
            std::string missing;
            for (const ScheduleField data : kWindData)
                if (!has(data)) missing += "“" + FieldCaption(data) + "”";
            if (!missing.empty())
                return "表头中没有“" + FieldCaption(which) + "”列，由" +
                       FieldCaption(ScheduleField::BasicPressure) + "算它还需要" + missing + "列";
        } else if (!(which == ScheduleField::SelfWeight && has(ScheduleField::Glass))) {
            return "表头中没有“" + FieldCaption(which) + "”列";
        }
    }
    return "";
}

// Each number in the unit the program reads it in.
std::string UnitError(const ScheduleColumns& columns, const HeaderColumns& header) {
    for (std::size_t field = 0; field < kScheduleFields; ++field) {
        const auto which = static_cast<ScheduleField>(field);
        const int column = columns.of[field];
        if (column == kNoColumn || !HoldsNumber(which)) continue;
        if (const std::string& unit = header.units[static_cast<std::size_t>(column)];
            !unit.empty() && MatchUnit(unit, FieldUnit(which)) == UnitMatch::Other)
            return ColumnName(column, columns.names[static_cast<std::size_t>(column)]) + "的单位是 " + unit +
                   "，“" + FieldCaption(which) + "”应以 " + UnitName(FieldUnit(which)) + " 计";
    }
    return "";
}

}  // namespace

HeaderReading ReadHeader(const Cells& first, const Cells* second) {
    HeaderReading reading;
    reading.columns.header = true;
    reading.columns.of.fill(kNoColumn);
    const HeaderColumns header = NameColumns(first, second, reading.columns);
    ChooseColumns(header, reading);
    if (reading.error.empty()) reading.error = MissingColumn(reading.columns);
    if (reading.error.empty()) reading.error = UnitError(reading.columns, header);
    return reading;
}

bool IsUnitsRow(const Cells& row, const ScheduleColumns& columns, std::string& error) {
    if (std::any_of(row.begin(), row.end(), [](const std::string& cell) { return IsNumberCell(cell); }))
        return false;
    bool any = false;
    std::string wrong;
    for (std::size_t field = 0; field < kScheduleFields; ++field) {
        if (!HoldsNumber(static_cast<ScheduleField>(field))) continue;
        const int column = columns.of[field];
        if (column == kNoColumn || static_cast<std::size_t>(column) >= row.size()) continue;
        const std::string& cell = row[static_cast<std::size_t>(column)];
        if (IsBlankText(cell)) continue;
        std::string unit = Normalised(cell, false);
        if (unit.size() > 2 && (unit.front() == '(' || unit.front() == '['))
            unit = unit.substr(1, unit.size() - 2);
        const auto which = static_cast<ScheduleField>(field);
        const UnitMatch match = MatchUnit(unit, FieldUnit(which));
        if (match == UnitMatch::Unknown) return false;
        any = true;
        if (match == UnitMatch::Other && wrong.empty())
            wrong = ColumnNumber(column) + "的单位是 " + cell + "，“" + FieldCaption(which) + "”应以 " +
                    UnitName(FieldUnit(which)) + " 计";
    }
    if (any) error = wrong;
    return any;
}

std::string ColumnNumber(int column) { return "第 " + IntegerText(column + 1) + " 列"; }

ScheduleColumns ColumnsByPosition() {
    ScheduleColumns columns;
    columns.of.fill(kNoColumn);
    for (std::size_t field = 0; field < kInputFields; ++field) columns.of[field] = static_cast<int>(field);
    return columns;
}

bool StartsWithFourNumbers(const Cells& row) {
    if (row.size() < kInputFields) return false;
    for (std::size_t field = 0; field < kInputFields; ++field)
        if (ReadNumberCell(row[field], FieldUnit(static_cast<ScheduleField>(field))).number.empty())
            return false;
    return true;
}

std::vector<std::string> ColumnsRead(const ScheduleColumns& columns) {
    std::vector<std::string> read;
    for (std::size_t field = 0; field < kScheduleFields; ++field) {
        const int column = columns.of[field];
        if (column == kNoColumn) continue;
        const std::string from = columns.header
                                     ? ColumnName(column, columns.names[static_cast<std::size_t>(column)])
                                     : ColumnNumber(column) + "（没有表头，按列的次序）";
        read.push_back(FieldCaption(static_cast<ScheduleField>(field)) + " ← " + from);
    }
    return read;
}
