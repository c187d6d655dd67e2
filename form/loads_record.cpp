#include "loads_record.h"

#include "calc/number_text.h"
#include "calc/sealant_calculation.h"

namespace {

std::string Constant(double value) { return GeneralText(value); }

// "(50/10)^(2 × 0.15)"; the height the formulas take.
std::string Relative(const LoadsWorking& working) { return "(" + Constant(working.zUsed) + "/10)"; }

}  // namespace

RecordTable LoadsRecord(const LoadsSheet& sheet, const LoadsWorking& working) {
    RecordTable table{"由建筑参数计算荷载", {}, {}};
    auto& rows = table.rows;
    const std::string kPressure = " kN/m²";
    const FactorsData& f = working.factors;
    if (working.wind || working.weight) {
        const std::string gammaG =
            "γG = " + Constant(f.weightGamma) +
            (working.factorsTyped && !working.weightGammaTyped ? "（取 GB 55001-2021 的值）" : "");
        rows.push_back({"规范与分项系数",
                        (working.factorsTyped ? "输入的分项系数，GB 55001-2021 的阵风系数下限"
                                              : std::string(f.codes)) +
                            "；γw = " + Constant(f.windGamma) + "，γE = " + Constant(f.earthquakeGamma) +
                            "，" + gammaG});
    }
    if (working.wind) {
        const TerrainData& t = *working.terrain;
        rows.push_back({"基本风压 w0",
                        working.w0Raised
                            ? sheet.w0 + kPressure + "，小于 " + Constant(kLeastBasicPressure) + kPressure +
                                  "，取 w0 = " + working.w0Used + kPressure + "（GB 50009-2012 8.1.2）"
                            : working.w0Used + kPressure});
        std::string height = Constant(working.z) + " m，地面粗糙度 " + t.name +
                             " 类（α = " + Constant(t.alpha) + "，k = " + Constant(t.k) +
                             "，I10 = " + Constant(t.I10) + "）";
        if (working.zUsed != working.z)
            height += "；" + std::string(working.zUsed > working.z ? "低于截断高度" : "高于梯度风高度") +
                      "，取 z = " + Constant(working.zUsed) + " m";
        rows.push_back({"计算高度 z", height});
        rows.push_back({"风压高度变化系数", "μz = k·(z/10)^(2α) = " + Constant(t.k) + " × " +
                                                Relative(working) + "^(2 × " + Constant(t.alpha) +
                                                ") = " + sheet.muz + "（GB 50009-2012 8.2.1）"});
        rows.push_back({"阵风系数", "β = 1 + 2·g·I10·(z/10)^(−α) = 1 + 2 × " + Constant(kPeakFactor) + " × " +
                                        Constant(t.I10) + " × " + Relative(working) + "^(−" +
                                        Constant(t.alpha) + ") = " + working.beta +
                                        "（GB 50009-2012 8.6.1）"});
        if (f.gustFloor) {
            rows.push_back({"阵风系数下限", "1 + " + Constant(kGustFloorFactor) + "/√μz = 1 + " +
                                                Constant(kGustFloorFactor) + "/√" + sheet.muz + " = " +
                                                working.betaFloor + "（GB 55001-2021）"});
            rows.push_back(
                {"取值", "βgz = " + sheet.betaGz + "（" + (working.betaFromFloor ? "取下限" : "取 β") + "）"});
        } else {
            rows.push_back({"取值", "βgz = " + sheet.betaGz + "（取 β，" + f.codes + "不设下限）"});
        }
        rows.push_back({"局部体型系数", working.zoneNumber
                                            ? "μsl = " + sheet.musl + "（输入）"
                                            : "μsl = " + Constant(working.suction) + " + " +
                                                  Constant(kInternalPressure) + " = " + sheet.musl + "（" +
                                                  (working.suction == kCornerSuction ? "角部" : "大面") +
                                                  "，GB 50009-2012 8.3.3、8.3.5）"});
        rows.push_back(
            {"风荷载标准值", "wk = βgz·μsl·μz·w0 = " + sheet.betaGz + " × " + sheet.musl + " × " + sheet.muz +
                                 " × " + working.w0Used + " = " + working.wkComputed + kPressure +
                                 (working.wkRaised ? "，小于 " + Constant(kLeastWindLoad) + kPressure +
                                                         "，取 wk = " + sheet.wk + kPressure
                                                   : std::string()) +
                                 "（JGJ 102-2003 5.3.2）"});
    }
    if (working.weight) {
        std::string plies;
        for (const double ply : working.plies) plies += (plies.empty() ? "" : " + ") + Constant(ply);
        rows.push_back({"自重", "Gk = " + Constant(kGlassUnitWeight) + " × (" + plies +
                                    ") / 1000 = " + sheet.Gk + kPressure + "（玻璃配置 " + sheet.glass +
                                    "，气体层和胶片不计）"});
        rows.push_back({"自重设计值", "qG = γG·Gk = " + Constant(f.weightGamma) + " × " + sheet.Gk + " = " +
                                          sheet.qG + kPressure + "（永久荷载作用下的粘接宽度取此值）"});
    }
    if (working.wind) {
        const IntensityData& intensity = *working.intensity;
        rows.push_back({"地震作用标准值", intensity.alphaMax > 0
                                              ? "qEk = βE·αmax·Gk = " + Constant(kDynamicAmplification) +
                                                    " × " + Constant(intensity.alphaMax) + " × " +
                                                    FixedThree(sheet.Gk) + " = " + sheet.qEk + kPressure +
                                                    "（设防烈度 " + intensity.name + "，JGJ 102-2003 5.3.4）"
                                              : "不设防，qEk = 0"});
        rows.push_back({"设计值", "w = γw·wk + " + Constant(kEarthquakeCombination) +
                                      "·γE·qEk = " + Constant(working.factors.windGamma) + " × " + sheet.wk +
                                      " + " + Constant(kEarthquakeCombination) + " × " +
                                      Constant(working.factors.earthquakeGamma) + " × " + sheet.qEk + " = " +
                                      sheet.w + kPressure + "（JGJ 102-2003 5.4）"});
    }
    return table;
}
