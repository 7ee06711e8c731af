#pragma once
// Weight and balance from the masses: the empty model's mass and CG (from its
// components, or from the weighing), its margin against each neutral point,
// the wing loadings, the lead that brings the CG to the target, the ballast
// combinations that keep it there, the continuous split of two ballast slots,
// and the FAI limits. Pure functions of the masses and a run's geometry; masses
// in g, positions in mm from the wing root's leading edge, rearwards, areas in
// dm², loadings in g/dm².
#include "model/masses.h"
#include "model/results.h"

#include <optional>
#include <string>
#include <vector>

namespace kalmora {

// What the balance takes from a run: the wing's mean chord and area, the
// horizontal tail's area (0 for a flying wing) and the neutral points.
struct BalanceGeometry {
    double meanChordMm = 0;
    double wingAreaDm2 = 0;
    double tailAreaDm2 = 0;
    std::vector<std::pair<NeutralPointMethod, double>> neutralPoints; // mm
    // St: wing and horizontal tail.
    double stAreaDm2() const { return wingAreaDm2 + tailAreaDm2; }
};
BalanceGeometry BalanceGeometryOf(const CalculationResults& results);

// A mass and where its CG lies.
struct MassPoint {
    double massG = 0;
    double cgMm = 0;
};

// The weighing: mass = front + rear, CG = front_x + rear·(rear_x − front_x)/mass.
// Nothing for a mass of 0 (or less).
std::optional<MassPoint> WeighedModel(const Weighing& w);
// The components' sum and CG; nothing for a sum of 0 (or less).
std::optional<MassPoint> ComponentsModel(const std::vector<MassComponent>& components);
// The empty model: the components where there are any, else the weighing.
std::optional<MassPoint> EmptyModelMass(const Masses& masses);

// The margin of a CG against a neutral point, % of the mean chord (positive:
// the CG ahead of it).
double MarginPct(double neutralPointMm, double cgMm, double meanChordMm);

// The lead for the target.
enum class LeadCase {
    Needed,     // rounded_g of lead at the trim position
    NotNeeded,  // the model is already heavier at the trim's end than the target wants
    OverLimit,  // more than max_g needed
    NoPosition, // the trim position is the target CG itself: no mass there moves it
};
struct LeadResult {
    LeadCase kind = LeadCase::Needed;
    double targetCgMm = 0; // NP − margin·MAC
    double exactG = 0;     // (Σm·x − CG_target·M)/(CG_target − x_trim); may be negative
    double roundedG = 0;   // exact rounded up to step_g; 0 when not needed
    double cgMm = 0;       // the CG with the rounded lead
    double marginPct = 0;  // its margin against the target's neutral point
    // NotNeeded: how far the CG lies beyond the target, towards the trim's end
    // (mm, positive).
    double beyondMm = 0;
};
// `targetNp` is the target's neutral point (mm); `step_g` of 0 or less counts as
// no rounding.
LeadResult LeadFor(const MassPoint& empty, const TrimMass& trim, double targetNp, double marginPct,
                   double meanChordMm);

// One combination of ballast counts.
struct BallastRow {
    std::vector<int> counts; // one per slot
    double ballastG = 0;
    double totalG = 0;
    double cgMm = 0;
    double deltaCgMm = 0; // against the trimmed CG
    double loadingWingGdm2 = 0;
    double loadingStGdm2 = 0;
};
// Combinations beyond this are not listed (the slots' counts multiply).
inline constexpr double kMaxBallastCombinations = 1e6;
// The product of the slots' counts + 1.
double BallastCombinationCount(const std::vector<BallastSlot>& slots);
// Every combination of counts 0…max_count per slot whose CG stays within
// ±tolerance of the trimmed model's CG, sorted by ballast (then by the counts).
// Empty when the slots have more than kMaxBallastCombinations combinations.
std::vector<BallastRow> BallastCombinations(const MassPoint& trimmed,
                                            const std::vector<BallastSlot>& slots,
                                            double toleranceMm, const BalanceGeometry& g);

// Two slots filled continuously so the CG stays where it is:
// m_A = Δm·(x_B − x_cg)/(x_B − x_A), m_B = Δm − m_A.
struct BallastSplit {
    // For the target loading: the ballast it needs in each slot; nothing when
    // the target needs no ballast (or there is none).
    std::optional<double> targetBallastG, slotAG, slotBG;
    bool targetFits = true; // within both slots' capacities
    // The most ballast (and loading on St) the slots hold with the CG held.
    double maxBallastG = 0;
    double maxLoadingStGdm2 = 0;
};
// Nothing when the CG does not lie between the two slots (neither fill holds
// it) or they stand at the same place.
std::optional<BallastSplit> SplitFor(const MassPoint& trimmed, const BallastSlot& a,
                                     const BallastSlot& b, std::optional<double> targetLoadingGdm2,
                                     double stAreaDm2);

// The FAI limits for gliders (F3B/F3J/F5J ...): flagged, not enforced.
inline constexpr double kFaiMaxStDm2 = 150;
inline constexpr double kFaiMaxMassG = 5000;
inline constexpr double kFaiMinLoadingGdm2 = 12;
inline constexpr double kFaiMaxLoadingGdm2 = 75;
struct FaiFlags {
    bool areaOver = false;     // St > 150 dm²
    bool massOver = false;     // mass > 5 kg
    bool loadingUnder = false; // loading on St < 12 g/dm²
    bool loadingOver = false;  // loading on St > 75 g/dm²
    bool operator==(const FaiFlags&) const = default;
};
FaiFlags FaiCheck(double stAreaDm2, double massG);

// Everything the views show of the masses.
struct MassBalance {
    std::optional<MassPoint> empty;
    std::optional<MassPoint> weighed;
    std::vector<std::pair<NeutralPointMethod, double>> marginsPct; // the empty model's
    double loadingWingGdm2 = 0;                                    // the empty model's
    double loadingStGdm2 = 0;
    std::optional<LeadResult> lead;
    MassPoint trimmed; // with the rounded lead
    std::vector<BallastRow> ballast;
    bool tooManyCombinations = false;
    std::optional<BallastSplit> split;
    FaiFlags fai; // of the trimmed model
    // The lead's line as a German pattern and its parts, and why there is none
    // where a target and a trim position are entered.
    std::string leadMessage;
    std::vector<std::string> leadParts;
};
// Nothing without an empty model (no components, no weighing). Without a
// target entered, the default MassTarget is aimed at.
std::optional<MassBalance> BalanceOf(const Masses& masses, const BalanceGeometry& g);

// The trimmed model's mass as the weight field takes it (kg, to the gram:
// "1.321"): the weight the trim table computes with unless the user typed one.
std::string WeightKgText(const MassBalance& balance);

// The lead's lines.
inline constexpr const char* kLeadNeeded = "%s: %s g (genau %s g), Schwerpunkt %s mm, %s % MAC";
inline constexpr const char* kLeadNotNeeded =
    "Kein Blei nötig: Der Schwerpunkt liegt %s mm vor dem Ziel (%s mm); Ausgleich müsste hinter "
    "%s mm ans Heck.";
inline constexpr const char* kLeadNotNeededTail =
    "Kein Blei nötig: Der Schwerpunkt liegt %s mm hinter dem Ziel (%s mm); Ausgleich müsste vor "
    "%s mm in die Nase.";
inline constexpr const char* kLeadOverLimit = "%s: %s g nötig, mehr als die höchstens %s g.";
inline constexpr const char* kLeadNoPosition =
    "%s liegt am Ziel-Schwerpunkt (%s mm): Blei dort verschiebt ihn nicht.";
inline constexpr const char* kLeadNoNeutralPoint =
    "Der Neutralpunkt „%s“ ist für dieses Modell nicht gerechnet.";

} // namespace kalmora
