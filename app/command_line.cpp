#include "command_line.h"

#include "calc/sealant_calculation.h"
#include "form/release.h"
#include "schedule/schedule_stream.h"

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    const auto wrong = [&line](const std::string& error) {
        line.action = CommandLine::Action::Wrong;
        line.error = error;
        return line;
    };
    bool output = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--version") {
            if (line.action == CommandLine::Action::OpenWindow) line.action = CommandLine::Action::Version;
        } else if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        } else if (argument == "--schedule" || argument == "--output") {
            if (i + 1 == arguments.size())
                return wrong(argument + " 后面应写出文件名（--schedule 可用 - 表示标准输入）");
            (argument == "--schedule" ? line.input : line.output) = arguments[++i];
            output = output || argument == "--output";
            if (argument == "--schedule") line.action = CommandLine::Action::Schedule;
        } else if (argument.starts_with("--schedule=") || argument.starts_with("--output=")) {
            const bool schedule = argument.starts_with("--schedule=");
            (schedule ? line.input : line.output) = argument.substr(argument.find('=') + 1);
            output = output || !schedule;
            if (schedule) line.action = CommandLine::Action::Schedule;
        }
    }
    if (output && line.action != CommandLine::Action::Schedule)
        return wrong("--output 只能和 --schedule 一起用");
    if (line.output == "-") line.output.clear();
    return line;
}

std::string Usage(bool toolkitOptions) {
    std::string usage =
        "用法：vardelin [选项]\n"
        "Usage: vardelin [option]\n"
        "\n"
        "结构胶计算：按 JGJ 102-2003 计算玻璃幕墙结构硅酮密封胶的宽度与厚度。\n"
        "Structural silicone sealant joint of a glass curtain wall panel, after JGJ 102-2003.\n"
        "\n"
        "  --schedule 文件  计算面板表（CSV 或制表符分隔的文本，UTF-8、UTF-16 或 GB18030；- 为标准输入），\n"
        "                   结果以 UTF-8 的 CSV 写到标准输出\n"
        "  --schedule FILE  calculate a panel schedule (CSV or tab-separated text in UTF-8, UTF-16 or\n"
        "                   GB18030; - for standard input), the results as UTF-8 CSV on standard output\n"
        "  --output 文件    结果写入该文件 / write the results to FILE instead\n"
        "  --version        显示版本后退出 / print the version and exit\n"
        "  --help           显示本说明后退出 / print this help and exit\n"
        "\n"
        "面板表的表头：风荷载设计值、玻璃短边La、玻璃长边Lb、自重Gk，可选面板高度（La 或 Lb）和结构类型\n"
        "（如 1/800、1/300）；没有表头时前四列依次为这四项。其余各列原样保留在结果旁。\n"
        "Headers: w, La, Lb, Gk, and optionally the panel height (La or Lb) and the structure types\n"
        "(1/800, 1/300...); without a header the first four columns are w, La, Lb, Gk. Other columns\n"
        "come back beside the results as they were. Without those two columns a row takes Lb and 1/800.\n"
        "\n"
        "退出码：0 每一行都已算出；1 有行出错或无法读取，或表头缺列；2 选项或文件有误。\n"
        "Exit status: 0 every row calculated; 1 a row faulted or could not be read, or the header\n"
        "lacks a column; 2 the options or a file are wrong.\n";
    if (toolkitOptions)
        usage +=
            "\n其余选项交给 Qt，例如 -platform、-style。\nOther options go to Qt, e.g. -platform, -style.\n";
    return usage;
}

int RunCommandLine(const CommandLine& line, bool toolkitOptions, std::FILE* in, std::FILE* out,
                   std::FILE* err, FileOpener open) {
    switch (line.action) {
    case CommandLine::Action::OpenWindow: return 0;
    case CommandLine::Action::Version: std::fprintf(out, "Vardelin %s\n", kVersion); return 0;
    case CommandLine::Action::Help: std::fputs(Usage(toolkitOptions).c_str(), out); return 0;
    case CommandLine::Action::Wrong:
        std::fprintf(err, "vardelin: %s\n%s", line.error.c_str(), Usage(toolkitOptions).c_str());
        return kCannotRun;
    case CommandLine::Action::Schedule: break;
    }
    std::FILE* input = line.input == "-" ? in : open(line.input, "rb");
    if (!input) {
        std::fprintf(err, "vardelin: 无法打开面板表“%s”\n", line.input.c_str());
        return kCannotRun;
    }
    std::FILE* output = line.output.empty() ? out : open(line.output, "wb");
    if (!output) {
        std::fprintf(err, "vardelin: 无法写入“%s”\n", line.output.c_str());
        if (input != in) std::fclose(input);
        return kCannotRun;
    }
    const int status = RunSchedule(input, output, err, DefaultsOf(SealantSheet{}),
                                   line.output.empty() ? std::string("标准输出") : "“" + line.output + "”");
    if (input != in) std::fclose(input);
    if (output != out && std::fclose(output) != 0) return kCannotRun;
    return status;
}
