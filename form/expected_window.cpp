#include "expected_window.h"

#include "form/release.h"

namespace {

// clang-format off
const ExpectedControl kControls[] = {
    // name kind parent caption left top width height
    {"Frame1", "frame", "", "基本信息", 24, 16, 209, 145},
    {"Label1", "label", "Frame1", "风荷载设计值", 32, 40, 81, 17},
    {"Text1", "textBox", "Frame1", "2.5", 120, 40, 49, 18},
    {"Label2", "label", "Frame1", "KN/m2", 184, 40, 41, 17},
    {"Label3", "label", "Frame1", "玻璃短边La", 32, 72, 73, 25},
    {"Text2", "textBox", "Frame1", "1500", 120, 72, 49, 18},
    {"Label5", "label", "Frame1", "mm", 184, 72, 33, 17},
    {"Label4", "label", "Frame1", "玻璃长边Lb", 32, 104, 73, 25},
    {"Text3", "textBox", "Frame1", "2400", 120, 104, 49, 18},
    {"Label6", "label", "Frame1", "mm", 184, 104, 25, 17},
    {"Label12", "label", "Frame1", "自重qG", 32, 136, 65, 17},
    {"Text4", "textBox", "Frame1", "0.4", 120, 136, 49, 18},
    {"Label13", "label", "Frame1", "KN/m2", 184, 136, 33, 17},
    {"Frame2", "frame", "", "相关说明", 256, 24, 185, 121},
    {"Label21", "label", "Frame2", "本程序根据《玻璃幕墙工程技术规范》(JGJ102-2003)编制。", 264, 48, 169, 41},
    {"Label22", "label", "Frame2", "程序设计：Morvantis", 264, 88, 169, 17},
    {"Label40", "label", "Frame2", kProgramTitle, 264, 104, 145, 17},
    {"Label41", "label", "Frame2", "菜单：窗口空白处单击右键", 264, 120, 169, 17},
    {"Command1", "button", "", "计算", 256, 160, 81, 25},
    {"Label15", "label", "", "结构胶宽度:", 24, 184, 89, 17},
    {"Label7", "label", "", "1.在风荷载与地震作用下,结构胶宽度Cs：", 24, 216, 225, 25},
    {"Label8", "result", "", "", 256, 216, 73, 17},
    {"Label9", "label", "", "mm", 336, 216, 25, 17},
    {"Label10", "label", "", "2.在永久荷载作用下,结构胶粘接宽度Cs：", 24, 240, 225, 17},
    {"Label11", "result", "", "", 256, 240, 73, 17},
    {"Label14", "label", "", "mm", 336, 240, 25, 17},
    {"Label26", "label", "", "(横料承重时不考虑)", 352, 240, 113, 17},
    {"Label16", "label", "", "结构胶厚度:", 24, 272, 97, 17},
    {"Option1", "option", "", "面板高度为La", 168, 272, 97, 17},
    {"Option2", "option", "", "面板高度为Lb", 272, 272, 105, 17},
    {"Label20", "label", "", "本工程结构胶厚度ts为：", 32, 312, 137, 17},
    {"Label27", "result", "", "", 168, 312, 89, 17},
    {"Label28", "label", "", "mm", 264, 312, 25, 17},
    {"Label30", "label", "", "（ts不小于6mm，不大于12mm）", 280, 312, 169, 17},
    {"Label17", "label", "", "1.温度应力作用下，结构胶厚度ts：", 24, 344, 217, 25},
    {"Label18", "result", "", "", 336, 344, 73, 17},
    {"Label19", "label", "", "mm", 416, 344, 33, 17},
    {"Label25", "label", "", "2.地震作用下，根据楼层弹性层间位移角限值(结构类型)，结构胶厚度ts：", 24, 368, 417, 17},
    {"Check1(0)", "checkBox", "", "钢筋混凝土框架(1/550)", 24, 392, 297, 17},
    {"Label23(0)", "result", "", "", 336, 392, 73, 17},
    {"Label24", "label", "", "mm", 416, 392, 33, 17},
    {"Check1(1)", "checkBox", "", "钢砼框架-剪力墙，框架-核心筒，板柱-剪力墙(1/800)", 24, 416, 313, 17},
    {"Label23(1)", "result", "", "", 336, 416, 73, 17},
    {"Label29", "label", "", "mm", 416, 416, 33, 17},
    {"Check1(2)", "checkBox", "", "钢砼筒中筒，剪力墙(1/1000)", 24, 440, 313, 17},
    {"Label23(2)", "result", "", "", 336, 440, 73, 17},
    {"Label33", "label", "", "mm", 416, 440, 33, 17},
    {"Check1(3)", "checkBox", "", "钢砼框支层(1/1000)", 24, 464, 313, 17},
    {"Label23(3)", "result", "", "", 336, 464, 73, 17},
    {"Label35", "label", "", "mm", 416, 464, 25, 17},
    {"Check1(4)", "checkBox", "", "多、高层钢结构(1/300)", 24, 488, 313, 17},
    {"Label23(4)", "result", "", "", 336, 488, 73, 17},
    {"Label39", "label", "", "mm", 416, 488, 33, 17},
    {"Label43", "label", "", "胶缝取用:", 24, 520, 89, 17},
    {"Label44", "label", "", "宽度Cs", 120, 520, 41, 17},
    {"Text5", "textBox", "", "", 164, 520, 49, 18},
    {"Label45", "label", "", "厚度ts", 220, 520, 41, 17},
    {"Text6", "textBox", "", "", 264, 520, 49, 18},
    {"Label46", "label", "", "mm", 320, 520, 25, 17},
    {"Check2", "checkBox", "", "横料承重", 352, 520, 97, 17},
    {"Label42", "label", "", "", 24, 544, 425, 33},
};

const ExpectedCalculation kCalculations[] = {
    {"InitialValues", "2400", false, {false, true, false, false, false},
     {"9.375", "18.462", "5.029", "7.972", "5.481", "4.385", "4.385", "14.616", "6.000"}, false},
    {"AllTypesPanelHeightLa", "2400", true, {true, true, true, true, true},
     {"9.375", "18.462", "3.143", "4.983", "3.426", "2.740", "2.740", "9.135", " 9.135"}, false},
    {"OnlySteel", "2400", false, {false, false, false, false, true},
     {"9.375", "18.462", "5.029", "7.972", "5.481", "4.385", "4.385", "14.616", " 14.616"}, true},
    {"NoType", "2400", false, {false, false, false, false, false},
     {"9.375", "18.462", "5.029", "7.972", "5.481", "4.385", "4.385", "14.616", "6.000"}, false},
    {"Lb4000OnlySteel", "4000", false, {false, false, false, false, true},
     {"9.375", "21.818", "8.382", "13.287", "9.135", "7.308", "7.308", "24.359", " 24.359"}, true},
};

const ExpectedSchedule kSchedule = {
    "面板编号\t风荷载设计值\t玻璃短边La\t玻璃长边Lb\t自重qG\t面板高度\t结构类型\t备注\r\n"
    "A1\t2.5\t1500\t2400\t0.4\tLb\t1/800\t\r\n"
    "A2\t2.5\t1500\t4000\t0.4\tLb\t1/300\t转角区\r\n"
    "A3\t2.5\t1,500\t2400\t0.4\tLa\t1/550、1/800\t\r\n"
    "\t\t\t\t\t\t\t\r\n"
    "A4\t2.5\t0\t0\t0.4\t\t\t\r\n"
    "A5\t3.0\t1500\t2400\t0.4\t\t\t\r\n"
    "A6\t2.5\t1500\t2400\t0.4\tLb\t1/900\t\r\n",
    true, {false, false, false, false, true},
    {{{2, "2.5", "1500", "2400", false, {false, true, false, false, false}},
      {3, "2.5", "1500", "4000", false, {false, false, false, false, true}},
      {4, "2.5", "1500", "2400", true, {true, true, false, false, false}},
      {7, "3.0", "1500", "2400", true, {false, false, false, false, true}}}},
    "已计算 4 行。\n第 3 行的结构胶厚度大于 12 mm。\n第 6 行计算出错，见该行结果：\n  第 6 行：计算出错：溢出\n"
    "第 8 行无法读取，见该行“注意”：\n  第 8 行：“结构类型”列的“1/900”不是结构类型，应为 1/550、1/800、1/1000、"
    "1/300 或结构类型的名称（如 框架-剪力墙、剪力墙、钢结构）\n提示：\n  第 4 行：“玻璃短边La”“1,500”按 1500 计算\n"
    "各项取自：\n风荷载设计值 ← 第 2 列“风荷载设计值”\n玻璃短边La ← 第 3 列“玻璃短边La”\n"
    "玻璃长边Lb ← 第 4 列“玻璃长边Lb”\n自重qG ← 第 5 列“自重qG”\n面板高度 ← 第 6 列“面板高度”\n"
    "结构类型 ← 第 7 列“结构类型”"};
// clang-format on

}  // namespace

std::span<const ExpectedControl> ExpectedControls() { return kControls; }

std::span<const ExpectedCalculation> ExpectedCalculations() { return kCalculations; }

SealantSheet SheetOf(const ExpectedCalculation& calculation) {
    SealantSheet sheet;
    sheet.Text3 = calculation.Text3;
    sheet.Option1 = calculation.Option1;
    sheet.Option2 = !calculation.Option1;
    for (std::size_t i = 0; i < kStructureTypes; ++i) sheet.Check1[i] = calculation.ticks[i] ? 1 : 0;
    return sheet;
}

const ExpectedSchedule& PastedSchedule() { return kSchedule; }

// μz = 1 × (50/10)^0.3, βgz the floor 1 + 0.7/√μz, μsl = 1.4 + 0.2, qEk = 5 × 0.08 × Gk,
// w = 1.5 × wk + 0.5 × 1.4 × qEk; qG = 1.3 × Gk.
const ExpectedLoads& CornerLoads() {
    static constexpr ExpectedLoads kCorner{
        "0.55",
        "50",
        "B",
        "角部",
        "7",
        "6+12A+6",
        {"1.621", "1.550", "1.600", "1.000", "2.211", "0.123", "3.403", "0.3072", "0.399"},
        "3.175"};
    return kCorner;
}

const ExpectedTemplate& TemplateOfTheWindow() {
    static const ExpectedTemplate kTemplate{
        "4000",
        true,
        {false, true, false, false, true},
        {{"风荷载设计值", "玻璃短边La", "玻璃长边Lb",    "自重qG",       "面板高度",   "结构类型", "基本风压",
          "计算高度",     "地面粗糙度", "分区",          "抗震设防烈度", "玻璃配置",   "分项系数", "地形",
          "山体高度H",    "坡度tanα",   "地形修正系数η", "取用宽度Cs",   "取用厚度ts", "横料承重"},
         {"2.5", "1500", "4000", "0.4", "La", "1/800、1/300", "", "", "", "", "", "", "", "", "",
          "",    "",     "",     "",    "否"}}};
    return kTemplate;
}
