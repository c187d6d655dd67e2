#pragma once

// A glass build-up as a drawing or a schedule writes it, read for the glass it holds.

#include <string>
#include <string_view>
#include <vector>

// The glass plies of a build-up, mm: "6+12A+6" is 6 and 6, "8+1.52PVB+8" 8 and 8, gas (A, Ar, Kr)
// and interlayers (PVB, SGP, EVA) not being glass. A bare number between two plies may be a gap,
// as calculation books write "12+9+12", or a ply: it is asked about, never taken either way.
struct GlassBuildUp {
    std::vector<double> plies;
    std::string error;  // what cannot be read, and how it may be written
};
GlassBuildUp ReadGlassBuildUp(std::string_view text);
