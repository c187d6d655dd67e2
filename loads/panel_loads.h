#pragma once

// The loads on a glass panel worked out from the building's data, as a façade engineer works them
// out before sizing the joint: the wind load from the site's basic wind pressure, the panel's
// height, the terrain and the zone of the façade (GB 50009-2012, GB 55001-2021, JGJ 102-2003 5.3.2);
// the earthquake on the panel (JGJ 102-2003 5.3.4); the self weight from the glass build-up; and the
// design value of wind load and earthquake that the window's calculation reads (JGJ 102-2003 5.4).
// Like the window's calculation, a plain sheet of texts in and texts out: each coefficient and load
// is shown to three decimals, and each step reads the three-decimal texts of the steps before it, as
// a calculation book prints and reuses them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The terrain roughness categories of GB 50009-2012 8.2.1 and what each gives: the exponent α, the
// coefficient k of μz, the turbulence intensity I10 at 10 m, and the heights below and above which
// μz and β stay as at those heights (the cut-off height and the gradient height), in m.
struct TerrainData {
    const char* name;  // "A" to "D"
    double alpha, k, I10, cutoff, gradient;
};
const std::array<TerrainData, 4>& Terrains();

// The peak factor g of the gust factor, GB 50009-2012 8.6.1.
inline constexpr double kPeakFactor = 2.5;
// The floor GB 55001-2021 sets under a cladding's gust factor: 1 + kGustFloorFactor/√μz.
inline constexpr double kGustFloorFactor = 0.7;
// The local shape coefficients of a wall's cladding under suction, GB 50009-2012 8.3.3: the general
// zone and the corner zone; with the internal pressure of a closed building, 8.3.5.
inline constexpr double kWallSuction = 1.0;
inline constexpr double kCornerSuction = 1.4;
inline constexpr double kInternalPressure = 0.2;
// The least basic wind pressure, GB 50009-2012 8.1.2, and the least wind load on a glass curtain
// wall, JGJ 102-2003 5.3.2, in kN/m².
inline constexpr double kLeastBasicPressure = 0.30;
inline constexpr double kLeastWindLoad = 1.0;
// The dynamic amplification βE of the earthquake on a curtain wall panel, JGJ 102-2003 5.3.4.
inline constexpr double kDynamicAmplification = 5.0;
// The combination factor of the earthquake beside wind, JGJ 102-2003 5.4.
inline constexpr double kEarthquakeCombination = 0.5;
// The unit weight of glass, kN/m³, as JGJ 102-2003 takes it.
inline constexpr double kGlassUnitWeight = 25.6;

// The seismic fortification intensities and the greatest horizontal seismic influence coefficient
// αmax of each, JGJ 102-2003 5.3.4: "无" for none.
struct IntensityData {
    const char* name;  // "无", "6", "7", "7 (0.15g)", "8", "8 (0.30g)", "9"
    double alphaMax;
};
const std::array<IntensityData, 7>& Intensities();

// The code sets the loads follow, each whole: its partial factors of wind, earthquake and gravity,
// and whether GB 55001-2021's floor stands under the gust factor. GB 55001-2021 with GB 55002-2021,
// in force since 2022, first; JGJ 102-2003 with GB 50009-2012 alone, as projects were designed
// before.
struct FactorsData {
    const char* name;   // as the dialog lists it and a cell names it: "GB 55001-2021"
    const char* codes;  // as the record names the set: "GB 55001-2021、GB 55002-2021"
    double windGamma, earthquakeGamma, weightGamma;
    bool gustFloor;
};
const std::array<FactorsData, 2>& PartialFactors();

// The results of the derivation by their names, as a schedule's headers and the record give them.
enum class LoadResult { Muz, BetaGz, Musl, Wk, QEk, W, Gk, QG };
constexpr std::size_t kLoadResults = 8;
struct LoadResultName {
    LoadResult result;
    const char* name;    // "风压高度变化系数"
    const char* symbol;  // "μz"
    const char* unit;    // "kN/m²", or "" for a coefficient
};
const std::array<LoadResultName, kLoadResults>& LoadResultNames();
// A schedule's header: "风压高度变化系数μz", "风荷载标准值wk(kN/m²)".
std::string LoadHeader(const LoadResultName& result);

// The inputs and results of the derivation, as the dialog and a schedule's row give and show them.
struct LoadsSheet {
    std::string w0;         // basic wind pressure, kN/m², 50 years
    std::string z;          // height of the panel above the ground, m
    std::string terrain;    // "A" to "D"
    std::string zone;       // "大面", "角部", or |μsl| as a number
    std::string intensity;  // one of Intensities()
    std::string glass;      // "6+12A+6", "8+1.52PVB+8"
    std::string factors;    // one of PartialFactors(), "γw/γE" or "γw/γE/γG", or blank for the first
    std::string Gk;         // the self weight, kN/m²: given, or worked out from the glass

    std::string muz{}, betaGz{}, musl{}, wk{}, qEk{}, w{};  // the results, three decimals each
    std::string qG{};  // the design value of the weight, γG·Gk, where Gk was worked out from the glass
};

// What the derivation worked with and which of its rules it applied, for the record.
struct LoadsWorking {
    bool wind = false;    // w was worked out
    bool weight = false;  // Gk was worked out from the glass
    const TerrainData* terrain = nullptr;
    double z = 0, zUsed = 0;      // the height given, and the height the formulas took
    std::string beta, betaFloor;  // β and 1 + 0.7/√μz, three decimals
    bool betaFromFloor = false;   // βgz is the floor
    double suction = 0;           // the local coefficient of the zone: kWallSuction or kCornerSuction
    bool zoneNumber = false;      // μsl was typed as a number
    std::string w0Used;           // w0 as taken: raised to 0.30 where it was below
    bool w0Raised = false;
    std::string wkComputed;  // wk as the product gives it, before the least wind load
    bool wkRaised = false;   // wk was below 1.0 and is taken as 1.0
    const IntensityData* intensity = nullptr;
    FactorsData factors{};
    bool factorsTyped = false;
    bool weightGammaTyped = false;  // γG typed as the third factor, not taken from GB 55001-2021
    std::vector<double> plies;  // the glass plies' thicknesses, mm
    double glassThickness = 0;
};

// Works out w from w0, z, terrain, zone, intensity and factors, where all are given; Gk from the
// glass, where it is given and Gk is not, and from it qG = γG·Gk, the weight's design value that
// the bonding width under permanent load takes (JGJ 102-2003 5.6.3); the earthquake takes Gk. What cannot be read is named in `problems` and nothing is
// worked out from it; the rest of the sheet keeps what it held.
struct LoadsOutcome {
    LoadsWorking working;
    std::vector<std::string> problems;
};
LoadsOutcome CalculateLoads(LoadsSheet& sheet, bool deriveWind, bool deriveWeight);

// A result of a sheet as shown; "" where it was not worked out.
const std::string& LoadShown(const LoadsSheet& sheet, LoadResult result);

// The sum of a glass build-up's glass plies in mm: "6+12A+6" is 12, "8+1.52PVB+8" 16, gas (A, Ar,
// Kr) and interlayers (PVB, SGP, EVA) not being glass. A bare number between two plies may be a gap,
// as calculation books write "12+9+12", or a ply: it is asked about, never taken either way.
struct GlassBuildUp {
    std::vector<double> plies;
    std::string error;  // what cannot be read, and how it may be written
};
GlassBuildUp ReadGlassBuildUp(std::string_view text);
