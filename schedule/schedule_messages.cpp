#include "schedule_messages.h"

#include <new>

#include "calc/number_text.h"
#include "form/commands.h"
#include "schedule_columns.h"

namespace {

// "第 3、5、7 行", at most ten of them.
std::string RowList(const std::vector<int>& rows) {
    std::string list;
    for (std::size_t i = 0; i < rows.size() && i < 10; ++i) list += (i ? "、" : "") + IntegerText(rows[i]);
    return "第 " + list +
           (rows.size() > 10 ? " 等 " + IntegerText(static_cast<int>(rows.size())) + " 行" : " 行");
}

// The reasons of one kind, each with its rows: "  第 3、7、9 行：结构类型“框架”有两种可能……"; the
// first few where `every` is false, and how many more.
std::string Reasons(const std::vector<RowsWithReason>& reasons, bool every, const char* seeWhere) {
    constexpr std::size_t kShown = 5;
    std::string text;
    for (std::size_t i = 0; i < reasons.size() && (every || i < kShown); ++i) {
        const RowsWithReason& each = reasons[i];
        std::string rows;
        for (std::size_t r = 0; r < each.rows.size(); ++r) rows += (r ? "、" : "") + IntegerText(each.rows[r]);
        text += "\n  第 " + rows +
                (each.count > each.rows.size() ? " 等 " + IntegerText(static_cast<int>(each.count)) + " 行"
                                                : " 行") +
                "：" + each.reason;
    }
    if (!every && reasons.size() > kShown)
        text += "\n  另有 " + IntegerText(static_cast<int>(reasons.size() - kShown)) + " 种，见" + seeWhere;
    return text;
}

}  // namespace

Message ScheduleMessage(const ScheduleSummary& summary, const std::string& whereTheResultsWent, bool every) {
    if (!summary.error.empty())
        return {Message::Icon::Error, kScheduleTitle, summary.error + "\n没有计算任何一行，也没有写出结果。"};
    std::string text = "已计算 " + IntegerText(summary.calculated) + " 行。";
    if (!summary.warned.empty())
        text +=
            "\n" + RowList(summary.warned) + "的结构胶厚度大于 " + ConstantText(kMaximumThickness) + " mm。";
    if (!summary.faulted.empty())
        text += "\n" + RowList(summary.faulted) + "计算出错，见该行结果：" +
                Reasons(summary.faultedWhy, every, "各行结果");
    if (!summary.unreadable.empty())
        text += "\n" + RowList(summary.unreadable) + "无法读取，见该行“注意”：" +
                Reasons(summary.unreadableWhy, every, "各行的“注意”");
    if (!summary.hints.empty())
        text += "\n提示：" + Reasons(summary.hints, every, "各行的“提示”");
    if (summary.reasonsLeftOut > 0)
        text += "\n另有 " + IntegerText(static_cast<int>(summary.reasonsLeftOut)) + " 种原因未列出，见各行。";
    if (!summary.passedOver.empty())
        text += "\n" + RowList(summary.passedOver) + "各输入列中没有数字，原样保留。";
    text += "\n各项取自" + (summary.sheet.empty() ? std::string() : summary.sheet) + "：";
    for (const std::string& read : summary.columnsRead) text += "\n" + read;
    for (const std::string& setAside : summary.setAside) text += "\n" + setAside;
    text += "\n" + whereTheResultsWent;
    const bool clean = summary.warned.empty() && summary.AllCalculated();
    return {clean ? Message::Icon::Information : Message::Icon::Warning, kScheduleTitle, text};
}

Message NoScheduleMessage(bool fromFile, const std::string& file, const std::string& why) {
    const std::string where = fromFile ? "“" + file + "”中" : "剪贴板中";
    const std::string how =
        fromFile ? "面板表文件应是 Excel、WPS 或 LibreOffice "
                   "的工作簿（.xlsx、.ods），或逗号、制表符分隔的文本（CSV）。"
                 : "请在 Excel、WPS 或 LibreOffice 中选中面板表的各行（可连同表头），复制后再选此项。";
    std::string inputs;
    for (std::size_t field = 0; field < kInputFields; ++field)
        inputs += (field ? "、" : "") + FieldCaption(static_cast<ScheduleField>(field));
    return {Message::Icon::Information, kScheduleTitle,
            where + "没有找到面板表" + (why.empty() ? "" : "：" + why) + "。\n" + how +
                "\n表头（可在标题行之下）应写明" + inputs + "各列，可另有" +
                FieldCaption(ScheduleField::PanelHeight) + "（La 或 Lb）、" +
                FieldCaption(ScheduleField::StructureTypes) + "（如 " + DriftLimitOf(1) +
                "）等列；没有表头时，各行的前四格依次为这四项的数值。\n也可先选“" +
                CommandOf(CommandId::CopyScheduleTemplate).caption + "”，粘贴到表格中填写。"};
}

Message PasteScheduleMessage() {
    return {
        Message::Icon::Information, kScheduleTitle,
        "浏览器没有允许本页读取剪贴板。\n请在窗口的空白处按 Ctrl+V，把复制的面板表粘贴到本页，即可计算。"};
}

std::string TableProblemText(const TableProblem& problem) {
    const std::string number = std::to_string(problem.number),
                      megabytes = std::to_string(problem.number >> 20);
    // What befell one part of a workbook, the part named first.
    const auto inPart = [&problem](const std::string& clause) {
        return (problem.part.empty() ? "" : "“" + problem.part + "”") + clause;
    };
    switch (problem.what) {
    case TableFault::None: break;
    case TableFault::NotWorkbook: return "不是 .xlsx 或 .ods 工作簿";
    case TableFault::BinaryWorkbook:
        return "它是 Excel 二进制工作簿（.xlsb），本程序不读这种格式，请在 Excel 中另存为 .xlsx";
    case TableFault::NoSuchSheet: return "找不到第 " + std::to_string(problem.sheet) + " 张工作表";
    case TableFault::NotZip: return "不是 zip 文件";
    case TableFault::NoZipDirectory: return "不是 zip 文件，或已损坏（找不到目录）";
    case TableFault::Zip64: return "是 ZIP64 文件，工作簿不会这样大";
    case TableFault::TooManyParts: return "有 " + number + " 个部件，不像是工作簿";
    case TableFault::DirectoryBeyondFile: return "已损坏（目录超出文件）";
    case TableFault::EntryUnreadable: return "已损坏（目录中的第 " + number + " 项读不出）";
    case TableFault::EntryBeyondDirectory: return "已损坏（目录中的第 " + number + " 项超出目录）";
    case TableFault::Encrypted: return "有密码保护，请在 Excel 或 WPS 中取消密码后另存";
    case TableFault::PartTwice: return "已损坏（“" + problem.part + "”出现了两次）";
    case TableFault::PartMissing: return "缺少“" + problem.part + "”";
    case TableFault::PartTooLarge: return inPart("展开后有 " + megabytes + " MB，超出工作簿部件的上限");
    case TableFault::PartMethod: return inPart("的压缩方式（" + number + "）不受支持");
    case TableFault::PartNoData: return inPart("已损坏（找不到它的数据）");
    case TableFault::PartBeyondFile: return inPart("已损坏（数据超出文件）");
    case TableFault::PartCutShort: return inPart("已损坏（读不完）");
    case TableFault::PartIncomplete: return inPart("已损坏（压缩数据不完整）");
    case TableFault::PartCorrupt: return inPart("已损坏（压缩数据有误）");
    case TableFault::PartOverlong: return inPart("已损坏（展开后超出它所写的大小）");
    case TableFault::PartChecksum: return inPart("已损坏（校验不符）");
    case TableFault::NoInflater: return inPart("无法解压（zlib）");
    case TableFault::DocumentType: return inPart("声明了文档类型（DTD），工作簿的部件不会这样写");
    case TableFault::XmlTooLong:
        return inPart("有长于 " + megabytes + " MB 的名称、属性或嵌套，不像是工作簿");
    case TableFault::XmlMalformed: return inPart("XML 有误（第 " + number + " 行：" + problem.detail + "）");
    case TableFault::RowOutOfOrder:
        return inPart("已损坏（第 " + std::to_string(problem.row) +
                      " 行出现在它之后的行后面，或出现了两次）");
    case TableFault::CellOutOfOrder:
        return inPart("已损坏（第 " + std::to_string(problem.row) + " 行的第 " +
                      std::to_string(problem.column) + " 列出现在它之后的格后面，或出现了两次）");
    case TableFault::TooManyColumns:
        return inPart("第 " + std::to_string(problem.row) + " 行超过 " + number + " 列");
    case TableFault::TooManyRows: return inPart("超过 " + number + " 行");
    case TableFault::TooManyBytes: return inPart("内容超过 " + megabytes + " MB");
    case TableFault::SharedStringsTooLarge: return inPart("共享字符串超过 " + megabytes + " MB");
    case TableFault::TooManyMerges: return inPart("合并单元格过多");
    case TableFault::DiskFull: return "磁盘已满";
    case TableFault::QuotaFull: return "磁盘配额已用完";
    case TableFault::NoPermission: return "没有写入权限";
    case TableFault::ReadOnlyDisk: return "磁盘是只读的";
    case TableFault::WriteProtected: return "磁盘有写保护";
    case TableFault::NoFolder: return "找不到该文件夹";
    case TableFault::IsFolder: return "这是一个文件夹";
    case TableFault::NameTooLong: return "文件名太长";
    case TableFault::FileInUse: return "该文件正被其他程序打开";
    case TableFault::WriteFailed: return "写入失败";
    case TableFault::SystemError:
        return problem.detail.empty() ? "系统错误 " + number : problem.detail + "（错误 " + number + "）";
    }
    return "";
}

std::string ReadFailureText(const std::exception& failure) {
    return dynamic_cast<const std::bad_alloc*>(&failure)
               ? "文件太大或已损坏，读取时内存不足"
               : std::string("文件已损坏或无法读取（") + failure.what() + "）";
}

std::string ResultsOverScheduleText(const std::string& file) {
    return "“" + file + "”就是面板表本身，结果不能写在它上面；请另选一个文件名";
}
