#pragma once
// The masses of a model as the builder enters them: the components with their
// positions, the trim mass (nose or tail lead), the ballast slots, the target
// the lead and the ballast aim at, and the weighing on two scales that may stand
// in for the component list. Masses in g, positions in mm from the wing root's
// leading edge, rearwards. The project file keeps them under its "masses" key.
#include "model/results.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace kalmora {

// A part of the empty model (wing, fuselage, servo, battery ...).
struct MassComponent {
    std::string name;
    double massG = 0;
    double xMm = 0;
    std::optional<double> yMm, zMm; // sideways and up, where entered
    bool operator==(const MassComponent&) const = default;
};

// Where the lead goes that brings the CG to the target, in steps of `stepG`;
// `maxG` is the most that fits there (none: no limit).
struct TrimMass {
    std::string name;
    double xMm = 0;
    double stepG = 1;
    std::optional<double> maxG;
    bool operator==(const TrimMass&) const = default;
};

// A place for ballast pieces of `unitG` each, up to `maxCount` of them.
struct BallastSlot {
    std::string name;
    double xMm = 0;
    double unitG = 0;
    int maxCount = 0;
    bool operator==(const BallastSlot&) const = default;
};

// The CG the lead aims at (the margin ahead of the chosen neutral point, % of
// the wing's mean chord), how far a ballasted CG may stray from it, and the
// wing loading (on St) the ballast split aims at.
struct MassTarget {
    NeutralPointMethod np = NeutralPointMethod::VortexLattice;
    double marginPct = 10;
    double toleranceMm = 0.5;
    std::optional<double> loadingGdm2;
    bool operator==(const MassTarget&) const = default;
};

// The finished model on two scales, under the points front_x and rear_x.
struct Weighing {
    double frontXMm = 0;
    double rearXMm = 0;
    double frontG = 0;
    double rearG = 0;
    bool operator==(const Weighing&) const = default;
};

struct Masses {
    std::vector<MassComponent> components;
    std::optional<TrimMass> trim;
    std::vector<BallastSlot> ballast;
    std::optional<MassTarget> target;
    std::optional<Weighing> weighing;
    bool operator==(const Masses&) const = default;
};

// The "masses" object of the project file. Numbers that are whole are written
// as JSON integers, so a file read and written again keeps its bytes.
nlohmann::ordered_json MassesToJson(const Masses& masses);
// Reads what it knows of `j` (the "masses" value) and names the rest in
// `ignored` as JSON paths below `where`; never raises. Nothing when `j` is no
// object.
std::optional<Masses> MassesFromJson(const nlohmann::json& j, const std::string& where,
                                     std::vector<std::string>& ignored);

// The key of a neutral point method in the "np" field ("vortexLattice").
std::optional<NeutralPointMethod> MethodFromKey(const std::string& key);

} // namespace kalmora
