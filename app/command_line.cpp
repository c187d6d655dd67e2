/*
 * Turns the program's arguments into a CommandLine, writes the bilingual usage text, and carries
 * out the actions that answer on the terminal. ReadCommandLine reads the arguments in one pass,
 * collecting names and flags, and then checks how the options combine and which extension the
 * output has. RunCommandLine switches on the resulting action. For a schedule, it passes the
 * input, output and sheet to RunScheduleFiles, together with the defaults of a fresh SealantSheet
 * and a message stream sized to the terminal. Usage builds much of its text from the schedule
 * tables' captions, symbols, sites, code sets and structure types, so the help follows those
 * tables.
 */
#include "command_line.h"

#include <exception>
#include <optional>
#include <string_view>

#include "calc/sealant_calculation.h"
#include "calc/typed_text.h"
#include "form/release.h"
#include "loads/panel_loads.h"
#include "schedule/schedule_cells.h"
#include "schedule/schedule_columns.h"
#include "schedule/schedule_messages.h"
#include "schedule/schedule_stream.h"
#include "schedule/schedule_workbook_output.h"
#include "terminal_columns.h"

namespace {

// Qt's documented options (QApplication, QGuiApplication), those that take a value and those that
// do not; Qt reads them with one dash or two.
constexpr std::string_view kQtOptionsWithValue[] = {
    "style",         "stylesheet", "platform",        "platformpluginpath",
    "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon",
    "qwindowtitle",  "session",    "display",         "geometry",
    "qmljsdebugger", "dialogs",    "fontengine"};
// Flags take no value; every name in kQtOptionsWithValue takes one, either attached after '=' or
// as the next argument.
constexpr std::string_view kQtFlags[] = {"widgetcount", "reverse", "nograb", "dograb", "sync"};

// The name of a Qt option in an argument, "" when it is none: "-platform", "--style=fusion".
std::string_view QtOption(std::string_view argument, bool& withValue, bool& valueAttached) {
    // Leaves withValue and valueAttached as the caller set them, so the caller resets both before
    // each call.
    if (!argument.starts_with('-')) return "";
    // Strips one or two dashes only, so "---style" keeps a dash and matches nothing.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = argument.find('=');
    // Set for any '=', even when the name turns out to be no Qt option.
    valueAttached = equals != std::string_view::npos;
    const std::string_view name = argument.substr(0, equals);
    for (const std::string_view option : kQtOptionsWithValue)
        if (name == option) {
            withValue = true;
            return option;
        }
    for (const std::string_view option : kQtFlags)
        if (name == option && !valueAttached) {
            withValue = false;
            return option;
        }
    return "";
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, bool toolkitOptions) {
    CommandLine line;
    // Returns a copy of the line so far, so fields already read (input, output, open) stay in the
    // result beside the error.
    const auto wrong = [&line](const std::string& error) {
        line.action = CommandLine::Action::Wrong;
        line.error = error;
        return line;
    };
    // Both are judged after the loop: --output needs --schedule somewhere in the arguments, and
    // --version only applies when no schedule is given.
    bool output = false, version = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Reset for each argument, because QtOption writes them only when it finds a match.
        bool withValue = false, valueAttached = false;
        if (argument == "--version") {
            version = true;
        } else if (argument == "--help" || argument == "-h") {
            // Returns at once, so --help wins over every option before it and skips the checks on
            // the rest.
            line.action = CommandLine::Action::Help;
            return line;
        } else if (argument == "--sheet" || argument.starts_with("--sheet=")) {
            // "--sheet=" with nothing after it leaves the sheet empty, which reads as no sheet
            // given.
            if (argument == "--sheet" && i + 1 == arguments.size())
                return wrong("--sheet 后面应写出工作表的名称");
            // The next argument is taken as the name even when it starts with '-'; a repeated
            // --sheet keeps the last name.
            line.sheet = argument == "--sheet" ? arguments[++i] : argument.substr(argument.find('=') + 1);
        } else if (argument == "--schedule" || argument == "--output") {
            if (i + 1 == arguments.size())
                return wrong(argument + " 后面应写出文件名（--schedule 可用 - 表示标准输入）");
            (argument == "--schedule" ? line.input : line.output) = arguments[++i];
            // Tracked apart from line.output, because "--output -" is cleared to "" later and
            // would look as if --output were absent.
            output = output || argument == "--output";
        } else if (argument.starts_with("--schedule=") || argument.starts_with("--output=")) {
            const bool schedule = argument.starts_with("--schedule=");
            (schedule ? line.input : line.output) = argument.substr(argument.find('=') + 1);
            output = output || !schedule;
        } else if (toolkitOptions && !QtOption(argument, withValue, valueAttached).empty()) {
            // A value option without '=' skips the next argument as its value. When there is none,
            // ++i reaches the size and the option is refused; flags consume nothing.
            if (withValue && !valueAttached && ++i == arguments.size())
                return wrong(argument + " 后面应写出它的值");
        } else if (argument.starts_with('-') && argument != "-") {
            return wrong("不认识的选项“" + argument + "”");
        } else if (line.open.empty()) {
            line.open = argument;
        } else {
            // Refused on the second name; the first stays in open.
            return wrong("只能打开一个面板表，却给出了“" + line.open + "”和“" + argument + "”");
        }
    }
    if (!line.input.empty()) {
        // A window file beside --schedule is refused, and its name stays in open.
        if (!line.open.empty()) return wrong("--schedule 之外又给出了文件“" + line.open + "”");
        line.action = CommandLine::Action::Schedule;
    } else if (output) {
        // --output is checked before --sheet, so with both present only the --output error is
        // reported.
        return wrong("--output 只能和 --schedule 一起用");
    } else if (!line.sheet.empty()) {
        return wrong("--sheet 只能和 --schedule 一起用");
    } else if (version) {
        // --version together with a window file still gives Version, with the file left in open.
        line.action = CommandLine::Action::Version;
    }
    // Done after the checks, so "--output -" alone is still refused as an output without
    // --schedule.
    if (line.output == "-") line.output.clear();
    // The results are a workbook only as .xlsx; any other workbook's name would hold CSV text.
    if (const std::size_t dot = line.output.find_last_of("./\\");
        dot != std::string::npos && line.output[dot] == '.') {
        const std::string extension = Normalised(line.output.substr(dot), true);
        if (extension != ".xlsx" && extension != ".csv" && extension != ".txt")
            return wrong("--output 的结果只能写成 .xlsx 工作簿或 .csv、.txt 文本，不能写成“" + extension +
                         "”");
    }
    return line;
}

namespace {

// The sites a schedule may name, and what each needs.
std::string SiteHelp() {
    // hills gathers the sites whose η is worked out from the hill's height and slope (kappa > 0).
    // given gathers the sites that need η written, each with its floor. "、" goes only between
    // names.
    std::string hills, given;
    for (const SiteData& site : Sites()) {
        if (site.kappa > 0) hills += (hills.empty() ? "" : "、") + std::string(site.name);
        if (site.etaGiven)
            given += (given.empty() ? "" : "、") + std::string(site.name) + "（η 不小于 " +
                     GeneralText(site.etaFloor) + "）";
    }
    // Sites().front() is named as the flat default, so Sites() must not be empty.
    return FieldCaption(ScheduleField::Site) + "：空白或" + Sites().front().name + "时 η = 1；" + hills +
           "填" + FieldCaption(ScheduleField::HillHeight) + "和" + FieldCaption(ScheduleField::HillSlope) +
           "，按顶部算出 η；\n" + given + "须填" + FieldCaption(ScheduleField::EtaGiven) +
           "；其他地形也可直接填 η。\n";
}

// The joint as built a schedule may give, and the results it adds.
std::string JointHelp() {
    return "可选的胶缝取用列：" + FieldCaption(ScheduleField::BuiltWidth) + "、" +
           FieldCaption(ScheduleField::BuiltThickness) + "（mm，空白取建议值）、" +
           FieldCaption(ScheduleField::Transom) +
           "（是/否，空白为否）；\n每行结果末尾是取用的胶缝宽度和厚度、该宽度下的 σ1、σ2 及按 JGJ 102-2003 "
           "5.6.1、5.6.2 的校核结论。\n"
           "Optional joint as built: its width and thickness (mm, blank for the proposal) and whether the\n"
           "transom carries the glass (是/否); each row ends with the joint, its stresses and the verdict.\n";
}

// The building's data a schedule may give instead of w and the self weight.
std::string BuildingDataHelp() {
    std::string captions, symbols;
    // The building-data fields are the enumerators from kWindowFields up to kBuildingDataEnd;
    // separators go before every field but the first.
    for (std::size_t field = kWindowFields; field < kBuildingDataEnd; ++field) {
        const auto which = static_cast<ScheduleField>(field);
        captions += (field > kWindowFields ? "、" : "") + FieldCaption(which);
        symbols += (field > kWindowFields ? ", " : "") + FieldSymbol(which);
    }
    const FactorsData& set = DefaultCodeSet();
    const std::string factors = set.name, gammaG = GeneralText(set.weightGamma);
    std::string others;
    for (const FactorsData& other : CodeSets())
        if (&other != &set) others += (others.empty() ? "" : "、") + std::string(other.name);
    return "可选的建筑参数列（计算高度以 m 计）：\n" + captions + "。\n没有" +
           FieldCaption(ScheduleField::WindLoad) + "的行由前五项算出 w，没有自重（qG 或 Gk）的行由" +
           FieldCaption(ScheduleField::Glass) + "算出 Gk，粘接宽度取 qG = γG·Gk；\n" +
           FieldCaption(ScheduleField::Factors) + "空白时取 " + factors + "，也可写 " + others +
           "，或 γw/γE（γG 取 " + gammaG + "）、γw/γE/γG。\n" + SiteHelp() +
           "Optional building data: " + symbols +
           " (z in m).\n"
           "A row without w has it worked out from the first five, without qG or Gk from the glass, the\n"
           "bonding width then taking qG = γG·Gk. Blank factors are " +
           factors + "; or " + others + ",\nγw/γE (γG " + gammaG +
           ") or γw/γE/γG.\nThe topography: " + Sites().front().name +
           " (flat, η 1) by default; a peak or a slope with H and tanα; a basin, a\n"
           "valley, a gap or a pass with η given.\n" +
           JointHelp();
}

// The names each structure type may be written by in a schedule's cell, by its drift limit.
std::string StructureTypesHelp() {
    std::string help = FieldCaption(ScheduleField::StructureTypes) +
                       "可写层间位移角限值或名称（“钢砼”“钢筋混凝土”和“结构”可有可无；"
                       "“框架”须写明钢筋混凝土或钢）：\n";
    for (int type = 0; type < static_cast<int>(kStructureTypes); ++type)
        help += "  " + DriftLimitOf(type) + "  " + StructureTypeNames(type) + "\n";
    return help;
}

// How a schedule's columns are named, in the program's own names and defaults.
std::string ScheduleHelp() {
    std::string captions, symbols;
    for (std::size_t field = 0; field < kInputFields; ++field) {
        const auto which = static_cast<ScheduleField>(field);
        captions += (field ? "、" : "") + FieldCaption(which);
        symbols += (field ? ", " : "") + FieldSymbol(which);
    }
    // A default-constructed SealantSheet supplies the values a row takes without the panel-height
    // and structure-type columns: Lb when Option2 is set, La otherwise.
    const SealantSheet initial;
    const std::string height = initial.Option2 ? "Lb" : "La", types = StructureTypesText(initial.Check1);
    const std::string panelHeight = FieldCaption(ScheduleField::PanelHeight),
                      structureTypes = FieldCaption(ScheduleField::StructureTypes);
    // Types 1 and 4 are only examples of the drift limits a cell may hold.
    const std::string drifts = DriftLimitOf(1) + "、" + DriftLimitOf(4);
    const std::string factorsDefault = DefaultCodeSet().name,
                      gammaG = GeneralText(DefaultCodeSet().weightGamma);
    return "面板表的表头（可在标题行之下）：" + captions + "，可选" + panelHeight + "（La 或 Lb）和" +
           structureTypes + "\n（如 " + drifts +
           "）；没有表头时各行前四格依次为这四项的数值。其余各列原样保留在结果旁。\n"
           "每格须是数值（可有千位分隔和本列的单位，如 1,500、1500mm），否则该行不计算。\n" +
           FieldCaption(ScheduleField::SelfWeight) +
           " 是自重设计值 qG = γG·Gk；列名为自重Gk、自重标准值、玻璃自重、Gk 等时是标准值 Gk，\n"
           "由该行的 γG 算出 qG（" +
           factorsDefault + " 取 " + gammaG +
           "），地震作用取 Gk；只写“自重”时按标准值计。\n"
           "没有" +
           panelHeight + "、" + structureTypes + "列时取 " + height + "、" + types + "。\n" +
           StructureTypesHelp() + "Headers (below titles, if any): " + symbols +
           ", and optionally the panel height (La or Lb) and\n"
           "the structure types (" +
           DriftLimitOf(1) + ", " + DriftLimitOf(4) +
           "...); without a header the first four cells of each row are\n"
           "those numbers. Other columns come back beside the results as they were. Each input must be a\n"
           "number (1,500 and 1500mm are), or its row is not calculated. qG is the self weight's design\n"
           "value γG·Gk; a column named Gk or self weight holds the standard value Gk, qG then worked out\n"
           "by the row's γG (" +
           factorsDefault + ": " + gammaG +
           "), the earthquake taking Gk. Without those two columns a row\n"
           "takes " +
           height + " and " + types + ".\n" + BuildingDataHelp();
}

}  // namespace

std::string Usage(bool toolkitOptions) {
    std::string usage =
        "用法：vardelin [选项] [面板表文件]\n"
        "Usage: vardelin [option] [SCHEDULE]\n"
        "\n"
        "结构胶计算：按 JGJ 102-2003 计算玻璃幕墙结构硅酮密封胶的宽度与厚度。\n"
        "Structural silicone sealant joint of a glass curtain wall panel, after JGJ 102-2003.\n"
        "\n"
        "  面板表文件       打开窗口并计算该面板表，结果存在它旁边\n"
        "  SCHEDULE         open the window and calculate that schedule, its results saved beside it\n"
        "  --schedule 文件  计算面板表（CSV 或制表符分隔的文本，UTF-8、UTF-16 或 GB18030；- 为标准输入），\n"
        "                   结果以 UTF-8 的 CSV 写到标准输出\n"
        "  --schedule FILE  calculate a panel schedule (CSV or tab-separated text in UTF-8, UTF-16 or\n"
        "                   GB18030; - for standard input), the results as UTF-8 CSV on standard output\n"
        "                   也可以是 Excel、WPS 或 LibreOffice "
        "的工作簿（.xlsx、.ods）：读第一张有面板表的工作表\n"
        "                   or a workbook (.xlsx, .ods): its first sheet that holds a panel table\n"
        "  --sheet 名称     读工作簿中该名称的工作表 / read the workbook's sheet of that NAME\n"
        "  --output 文件    结果写入该文件 / write the results to FILE instead\n"
        "  --version        显示版本后退出 / print the version and exit\n"
        "  --help           显示本说明后退出 / print this help and exit\n"
        "\n" +
        ScheduleHelp() +
        "\n"
        "退出码：0 每一行都已算出；1 有行出错或无法读取，或没有找到、不能读取面板表；2 选项或文件有误，\n"
        "或结果无法写出。\n"
        "Exit status: 0 every row calculated; 1 a row faulted or could not be read, or no table could\n"
        "be found or read; 2 the options or a file are wrong, or the results cannot be written.\n";
    // The note on Qt's options appears only where ReadCommandLine lets them through.
    if (toolkitOptions)
        usage +=
            "\nQt 自己的选项交给 Qt，例如 -platform、-style。\nQt's own options go to Qt, e.g. -platform, "
            "-style.\n";
    return usage;
}

int RunCommandLine(const CommandLine& line, bool toolkitOptions, std::FILE* in, std::FILE* out,
                   std::FILE* err, FileOpener open) {
    switch (line.action) {
    // Returns 0 without acting, leaving the window to the caller.
    case CommandLine::Action::OpenWindow: return 0;
    case CommandLine::Action::Version: std::fprintf(out, "%s\n", kProgramTitle); return 0;
    case CommandLine::Action::Help: std::fputs(Usage(toolkitOptions).c_str(), out); return 0;
    case CommandLine::Action::Wrong:
        // The error is followed by the whole usage text on standard error.
        std::fprintf(err, "vardelin: %s\n%s", line.error.c_str(), Usage(toolkitOptions).c_str());
        return kCannotRun;
    case CommandLine::Action::Schedule: break;
    }
    // A line a column short of the terminal's width, which some terminals wrap at its last column.
    const int columns = TerminalColumns(err);
    return RunScheduleFiles({line.input, line.output, line.sheet}, DefaultsOf(SealantSheet{}), in, out,
                            MessageStream(err, columns > 1 ? columns - 1 : 0), open);
}
