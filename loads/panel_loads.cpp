#include "panel_loads.h"

#include <algorithm>
#include <cmath>

#include "calc/number_text.h"
#include "calc/typed_text.h"

namespace {

// A value as a calculation book prints it, three decimals, and the value that text stands for.
std::string Three(double value) { return FixedThree(GeneralText(value)); }
double Value(const std::string& text) { return StrictNumber(text); }

// A text as names are compared, and as its parts are cut, in their own case.
std::string Compact(std::string_view text) { return Normalised(text, false); }
std::string Narrow(std::string_view text) { return Normalised(text, false, false); }

// A number as a whole, blanks aside; none for anything else, infinite and NaN included.
std::optional<double> NumberIn(std::string_view text) {
    const std::string compact = Compact(text);
    if (compact.empty() || compact.find_first_not_of("0123456789.+-") != std::string::npos)
        return std::nullopt;
    try {
        return StrictNumber(compact);
    } catch (const ArithmeticFault&) {
        return std::nullopt;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class Layer { Glass, Bare, Gas, Interlayer };

// The code set a cell names, or the factors it types: "γw/γE" takes γG from GB 55001-2021, in
// force, as it keeps its floor under the gust factor; "γw/γE/γG" gives all three. False, with the
// problem named, where it can be read neither way.
bool ReadFactors(const std::string& text, LoadsWorking& working, std::vector<std::string>& problems) {
    const auto quoted = [&text] { return "“" + text + "”"; };
    const std::string factors = Compact(text);
    const bool jgj = factors.find("102") != std::string::npos;
    const bool general =
        factors.find("55001") != std::string::npos || factors.find("55002") != std::string::npos;
    working.factors = PartialFactors()[0];
    if (jgj && general) {
        problems.push_back("分项系数" + quoted() + "同时提到 GB 55001-2021 与 JGJ 102-2003，只能取一种");
        return false;
    }
    if (jgj) working.factors = PartialFactors()[1];
    if (jgj || general || factors.empty()) return true;
    std::string list = factors;
    for (const std::string_view separator : {"/", ",", "，", "、", ";"})
        for (std::size_t at = list.find(separator); at != std::string::npos; at = list.find(separator))
            list.replace(at, separator.size(), " ");
    std::vector<std::optional<double>> gammas;
    for (std::size_t start = 0; (start = list.find_first_not_of(' ', start)) != std::string::npos;) {
        const std::size_t end = std::min(list.find(' ', start), list.size());
        gammas.push_back(NumberIn(list.substr(start, end - start)));
        start = end;
    }
    const bool read = (gammas.size() == 2 || gammas.size() == 3) &&
                      std::all_of(gammas.begin(), gammas.end(), [](const auto& g) { return g && *g > 0; });
    if (!read) {
        problems.push_back("分项系数" + quoted() +
                           "应为 GB 55001-2021、JGJ 102-2003，或 γw/γE 两个数（如 1.5/1.4，γG 取 1.3）、"
                           "γw/γE/γG 三个数");
        return false;
    }
    working.factors.name = "";
    working.factors.windGamma = *gammas[0];
    working.factors.earthquakeGamma = *gammas[1];
    if (gammas.size() == 3) working.factors.weightGamma = *gammas[2];
    working.factorsTyped = true;
    working.weightGammaTyped = gammas.size() == 3;
    return true;
}

}  // namespace

const std::array<TerrainData, 4>& Terrains() {
    static const std::array<TerrainData, 4> terrains = {{
        {"A", 0.12, 1.284, 0.12, 5, 300},
        {"B", 0.15, 1.000, 0.14, 10, 350},
        {"C", 0.22, 0.544, 0.23, 15, 450},
        {"D", 0.30, 0.262, 0.39, 30, 550},
    }};
    return terrains;
}

const std::array<IntensityData, 7>& Intensities() {
    static const std::array<IntensityData, 7> intensities = {{
        {"无", 0},
        {"6", 0.04},
        {"7", 0.08},
        {"7 (0.15g)", 0.12},
        {"8", 0.16},
        {"8 (0.30g)", 0.24},
        {"9", 0.32},
    }};
    return intensities;
}

const std::array<FactorsData, 2>& PartialFactors() {
    static const std::array<FactorsData, 2> factors = {{
        {"GB 55001-2021", "GB 55001-2021、GB 55002-2021", 1.5, 1.4, 1.3, true},
        {"JGJ 102-2003", "JGJ 102-2003、GB 50009-2012", 1.4, 1.3, 1.2, false},
    }};
    return factors;
}

const std::array<LoadResultName, kLoadResults>& LoadResultNames() {
    static const std::array<LoadResultName, kLoadResults> names = {{
        {LoadResult::Muz, "风压高度变化系数", "μz", ""},
        {LoadResult::BetaGz, "阵风系数", "βgz", ""},
        {LoadResult::Musl, "局部体型系数", "μsl", ""},
        {LoadResult::Wk, "风荷载标准值", "wk", "kN/m²"},
        {LoadResult::QEk, "地震作用标准值", "qEk", "kN/m²"},
        {LoadResult::W, "风荷载和地震作用设计值", "w", "kN/m²"},
        {LoadResult::Gk, "自重", "Gk", "kN/m²"},
        {LoadResult::QG, "自重设计值", "qG", "kN/m²"},
    }};
    return names;
}

std::string LoadHeader(const LoadResultName& result) {
    return std::string(result.name) + result.symbol +
           (*result.unit ? "(" + std::string(result.unit) + ")" : "");
}

const std::string& LoadShown(const LoadsSheet& sheet, LoadResult result) {
    switch (result) {
    case LoadResult::Muz: return sheet.muz;
    case LoadResult::BetaGz: return sheet.betaGz;
    case LoadResult::Musl: return sheet.musl;
    case LoadResult::Wk: return sheet.wk;
    case LoadResult::QEk: return sheet.qEk;
    case LoadResult::W: return sheet.w;
    case LoadResult::QG: return sheet.qG;
    case LoadResult::Gk: break;
    }
    return sheet.Gk;
}

GlassBuildUp ReadGlassBuildUp(std::string_view text) {
    GlassBuildUp read;
    const std::string compact = Narrow(text);  // a full-width "＋" as "+"
    if (compact.empty()) {
        read.error = "空白";
        return read;
    }
    std::vector<std::string> tokens(1);
    for (const char c : compact) {
        if (c == '+')
            tokens.emplace_back();
        else
            tokens.back() += c;
    }
    std::vector<Layer> layers;
    std::vector<double> thicknesses;
    for (const std::string& token : tokens) {
        std::size_t end = 0;
        while (end < token.size() && (IsDigit(token[end]) || token[end] == '.')) ++end;
        std::string kind = Compact(token.substr(end));
        if (kind.starts_with("mm")) kind.erase(0, 2);
        std::erase(kind, '-');
        const std::optional<double> thickness = NumberIn(token.substr(0, end));
        if (!thickness || *thickness <= 0) {
            read.error = "“" + token + "”不是一层的厚度（mm）";
            return read;
        }
        Layer layer;
        if (kind.empty())
            layer = Layer::Bare;
        else if (kind == "a" || kind == "ar" || kind == "kr" || kind == "air" || kind == "空气" ||
                 kind == "氩气")
            layer = Layer::Gas;
        else if (kind == "pvb" || kind == "sgp" || kind == "eva")
            layer = Layer::Interlayer;
        else if (kind == "lowe" || kind == "钢化" || kind == "半钢化" || kind == "超白" || kind == "tp" ||
                 kind == "hs" || kind == "ft")
            layer = Layer::Glass;
        else {
            read.error = "“" + token + "”不知是玻璃、气体层还是胶片";
            return read;
        }
        layers.push_back(layer);
        thicknesses.push_back(*thickness);
    }
    // Gas and interlayers stand between plies, never outside them.
    for (const std::size_t end : {std::size_t{0}, layers.size() - 1})
        if (layers[end] == Layer::Gas || layers[end] == Layer::Interlayer) {
            read.error = "最外层的“" + tokens[end] + "”应是玻璃";
            return read;
        }
    // A bare number is glass at either end, and beside a gas or an interlayer, which stand between
    // plies; between two plies it may as well be the gap.
    std::string asked;
    bool ambiguous = false;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const bool middle = i > 0 && i + 1 < layers.size();
        const auto held = [&layers](std::size_t j) {
            return layers[j] == Layer::Gas || layers[j] == Layer::Interlayer;
        };
        const bool gap = middle && layers[i] == Layer::Bare && !held(i - 1) && !held(i + 1);
        ambiguous = ambiguous || gap;
        asked += (i ? "+" : "") + tokens[i] + (gap ? "A" : "");
        if (layers[i] == Layer::Glass || layers[i] == Layer::Bare) read.plies.push_back(thicknesses[i]);
    }
    if (ambiguous) {
        read.plies.clear();
        read.error = "中间的裸数可能是气体层，也可能是玻璃：写作 " + asked + "？";
    }
    return read;
}

LoadsOutcome CalculateLoads(LoadsSheet& sheet, bool deriveWind, bool deriveWeight) {
    LoadsOutcome outcome;
    LoadsWorking& working = outcome.working;
    std::vector<std::string>& problems = outcome.problems;
    const auto quoted = [](const std::string& text) { return "“" + text + "”"; };

    // Named after the wind's data, as the dialog and a row list them.
    std::vector<std::string> factorProblems;
    const bool factorsRead = ReadFactors(sheet.factors, working, factorProblems);
    if (deriveWeight) {
        const GlassBuildUp glass = ReadGlassBuildUp(sheet.glass);
        if (!glass.error.empty()) {
            problems.push_back("玻璃配置" + (glass.error == "空白"
                                                 ? std::string("空白")
                                                 : quoted(sheet.glass) + "：" + glass.error));
        } else {
            working.plies = glass.plies;
            for (const double ply : glass.plies) working.glassThickness += ply;
            sheet.Gk = Three(kGlassUnitWeight * working.glassThickness / 1000);
            if (factorsRead) {
                sheet.qG = Three(working.factors.weightGamma * Value(sheet.Gk));
                working.weight = true;
            }
        }
    }
    if (!deriveWind) {
        problems.insert(problems.end(), factorProblems.begin(), factorProblems.end());
        return outcome;
    }

    const auto number = [&](const std::string& text, const char* what) -> std::optional<double> {
        if (Compact(text).empty()) {
            problems.push_back(std::string(what) + "空白");
            return std::nullopt;
        }
        const std::optional<double> value = NumberIn(text);
        if (!value || *value <= 0) problems.push_back(std::string(what) + quoted(text) + "不是正数");
        return value && *value > 0 ? value : std::nullopt;
    };
    const std::optional<double> w0 = number(sheet.w0, "基本风压");
    const std::optional<double> z = number(sheet.z, "计算高度");

    const std::string terrain = Compact(sheet.terrain);
    for (const TerrainData& data : Terrains())
        if (terrain == Compact(data.name) || terrain == Compact(data.name) + "类") working.terrain = &data;
    if (!working.terrain)
        problems.push_back(terrain.empty() ? "地面粗糙度空白"
                                           : "地面粗糙度" + quoted(sheet.terrain) + "应为 A、B、C 或 D");

    double musl = 0;
    const std::string zone = Compact(sheet.zone);
    if (zone == "大面" || zone == "一般区")
        working.suction = kWallSuction;
    else if (zone == "角部" || zone == "边角")
        working.suction = kCornerSuction;
    if (working.suction > 0)
        musl = working.suction + kInternalPressure;
    else if (const std::optional<double> typed = NumberIn(sheet.zone); typed && *typed != 0) {
        musl = std::fabs(*typed);
        working.zoneNumber = true;
    } else
        problems.push_back(zone.empty() ? "分区空白"
                                        : "分区" + quoted(sheet.zone) + "应为大面、角部或 μsl 的数值");

    // "7", "7度", "7 (0.15g)", "7度（0.15g）".
    const std::string intensity = Compact(sheet.intensity);
    for (const IntensityData& data : Intensities()) {
        const std::string name = Compact(data.name);
        if (intensity == name || (IsDigit(name[0]) && intensity == name.substr(0, 1) + "度" + name.substr(1)))
            working.intensity = &data;
    }
    if (intensity == "0" || intensity == "none" || intensity == "不设防")
        working.intensity = &Intensities()[0];
    if (intensity == "7(0.10g)" || intensity == "7度(0.10g)") working.intensity = &Intensities()[2];
    if (intensity == "8(0.20g)" || intensity == "8度(0.20g)") working.intensity = &Intensities()[4];
    if (!working.intensity)
        problems.push_back(intensity.empty() ? "抗震设防烈度空白"
                                             : "抗震设防烈度" + quoted(sheet.intensity) +
                                                   "应为无、6、7、7 (0.15g)、8、8 (0.30g) 或 9");

    problems.insert(problems.end(), factorProblems.begin(), factorProblems.end());

    std::optional<double> Gk;
    if (working.intensity && working.intensity->alphaMax > 0) {
        Gk = NumberIn(sheet.Gk);
        if (!Gk || *Gk < 0)
            problems.push_back(Compact(sheet.Gk).empty() ? "有地震作用，但自重 Gk 空白"
                                                         : "自重 Gk" + quoted(sheet.Gk) + "不是数值");
    }
    if (!problems.empty()) return outcome;

    const TerrainData& t = *working.terrain;
    working.z = *z;
    working.zUsed = std::clamp(*z, t.cutoff, t.gradient);
    const double relative = working.zUsed / 10;
    sheet.muz = Three(t.k * std::pow(relative, 2 * t.alpha));
    working.beta = Three(1 + 2 * kPeakFactor * t.I10 * std::pow(relative, -t.alpha));
    working.betaFloor = Three(1 + kGustFloorFactor / std::sqrt(Value(sheet.muz)));
    working.betaFromFloor = working.factors.gustFloor && Value(working.betaFloor) > Value(working.beta);
    sheet.betaGz = working.betaFromFloor ? working.betaFloor : working.beta;
    sheet.musl = Three(musl);
    working.w0Raised = *w0 < kLeastBasicPressure;
    working.w0Used = Three(std::max(*w0, kLeastBasicPressure));
    sheet.wk = working.wkComputed =
        Three(Value(sheet.betaGz) * Value(sheet.musl) * Value(sheet.muz) * Value(working.w0Used));
    working.wkRaised = Value(sheet.wk) < kLeastWindLoad;
    if (working.wkRaised) sheet.wk = Three(kLeastWindLoad);
    sheet.qEk = Three(Gk ? kDynamicAmplification * working.intensity->alphaMax * Value(Three(*Gk)) : 0.0);
    sheet.w = Three(working.factors.windGamma * Value(sheet.wk) +
                    kEarthquakeCombination * working.factors.earthquakeGamma * Value(sheet.qEk));
    working.wind = true;
    return outcome;
}
