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

std::string ReadFailureText(const std::exception& failure) {
    return dynamic_cast<const std::bad_alloc*>(&failure)
               ? "文件太大或已损坏，读取时内存不足"
               : std::string("文件已损坏或无法读取（") + failure.what() + "）";
}

std::string ResultsOverScheduleText(const std::string& file) {
    return "“" + file + "”就是面板表本身，结果不能写在它上面；请另选一个文件名";
}
