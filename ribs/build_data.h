#pragma once
// What a builder decides beyond the planform: the airfoil file of each section,
// where the ribs go, sheeting, cap strips, spars, leading- and trailing-edge
// stock and washout. Lengths in mm, chord positions in percent of the local
// chord, angles in degrees. The JSON object of to_json/from_json is what a
// project file stores under its "buildData" key and what `--build FILE.json`
// reads.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace kalmora::ribs {

// Sheeting of one side; thickness 0 means none.
struct Sheeting {
    double thickness = 0;   // mm
    double fromPercent = 0; // chordwise extent, % of the local chord
    double toPercent = 100;
    bool operator==(const Sheeting&) const = default;
};

// Strips glued onto the rib where it is not sheeted; thickness 0 means none.
struct CapStrips {
    double width = 0;     // mm, for the plan
    double thickness = 0; // mm, taken off the rib's contour
    bool operator==(const CapStrips&) const = default;
};

// Which surface a spar lies under: a notch opening to the top or the bottom
// surface, one notch in each, or a rectangular hole through the rib.
enum class SparSide { Top, Bottom, Both, Through };

struct Spar {
    double rootPosition = 0; // mm from the leading edge at the trapezoid's inner rib
    double tipPosition = 0;  // mm from the leading edge at its outer rib
    double width = 0;        // mm, chordwise
    double height = 0;       // mm, notch depth (or hole height)
    SparSide side = SparSide::Top;
    bool operator==(const Spar&) const = default;
};

// One trapezoid: its end ribs always, and between them ribs no further apart
// than `spacing` (mm along the span), or `count` ribs in all (ends included)
// when no spacing is given.
struct TrapezoidBuild {
    double spacing = 0;
    int count = 0;
    double washout = 0; // degrees of twist added from the inner to the outer rib, nose down
    std::vector<Spar> spars;
    bool operator==(const TrapezoidBuild&) const = default;
};

struct SurfaceBuild {
    // Airfoil files of the root, each kink and the tip, in that order; one file
    // stands for every section, and a shorter list repeats its last file.
    std::vector<std::string> airfoils;
    // No airfoil file: a flat plate of this thickness (mm), for a tail.
    double plateThickness = 0;
    // One entry per trapezoid from the root; a shorter list repeats its last entry.
    std::vector<TrapezoidBuild> trapezoids;
    Sheeting top, bottom;
    CapStrips caps;
    double leadingEdgeStock = 0;  // mm cut off the rib's nose for the leading-edge strip
    double trailingEdgeStock = 0; // mm cut off its tail for the trailing-edge strip
    bool operator==(const SurfaceBuild&) const = default;
};

// Feet that carry each rib on the building board: every rib of a surface gets
// two, down to one straight line `height` mm below the lowest point of any of
// its ribs, so a tapered or twisted wing is built on a flat board and the feet
// are cut off after. Height 0: none.
struct JigTabs {
    double height = 0; // mm below the lowest rib
    double width = 6;  // mm along the chord
    bool operator==(const JigTabs&) const = default;
};

struct RibBuildData {
    SurfaceBuild wing;
    SurfaceBuild tail;
    double ribThickness = 2;      // mm, the sheet the ribs are cut from
    double minTrailingEdge = 0.5; // mm, a rib's rear end is never thinner
    double twistAxisPercent = 25; // washout turns each rib about this chord position
    bool pairs = false;           // each rib twice, right and left (mirrored)
    bool normalisedCores = false; // hot-wire sections on chord 1 instead of mm
    JigTabs jigTabs;
    bool operator==(const RibBuildData&) const = default;
};

RibBuildData DefaultBuildData();

void to_json(nlohmann::json& j, const RibBuildData& d);
// Keys left out keep their defaults. Raises nlohmann::json::exception for a
// value of the wrong type and std::invalid_argument for an unknown spar side.
void from_json(const nlohmann::json& j, RibBuildData& d);

// Relative airfoil file names are taken from `folder` (the build file's or the
// project file's folder); absolute ones stay.
void ResolveAirfoilPaths(RibBuildData& d, const std::string& folder);
// The reverse for a file written into `folder`: a file below it is named
// relative to it (with "/"), any other one absolute, so the project file can
// move with its airfoils and still finds the others.
void RelativeAirfoilPaths(RibBuildData& d, const std::string& folder);

// Reads what it knows of `j` as from_json does, but never raises: a key it
// does not know and a value of the wrong type (or out of range) are left out
// and named in `ignored` as JSON paths below `where` ("buildData.wing.colour").
// `known` tells whether any known key was there at all.
RibBuildData BuildDataFromJson(const nlohmann::json& j, const std::string& where,
                               std::vector<std::string>& ignored, bool& known);
// The same with the keys it does not know (`unknown`) apart from the values of
// the wrong type (`wrong`). An airfoil file that is not a name (a number, a
// name with a NUL) keeps its place in the list as an empty name.
RibBuildData BuildDataFromJson(const nlohmann::json& j, const std::string& where,
                               std::vector<std::string>& unknown, std::vector<std::string>& wrong,
                               bool& known);

// Brackets and braces deeper than any real file has: reading, copying or
// writing such JSON recurses once per level, and a project file of 1 MiB could
// nest half a million levels.
inline constexpr int kMaxJsonNesting = 64;
// Whether the JSON text nests arrays and objects more than `depth` levels
// deep (a plain scan, no recursion; strings skipped).
bool JsonNestedDeeperThan(std::string_view text, int depth = kMaxJsonNesting);

} // namespace kalmora::ribs
