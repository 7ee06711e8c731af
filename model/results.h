#pragma once
// The typed results of one "Rechnen": what every view (screen, page, plan, text
// report, JSON) formats, with the fingerprint of the inputs they came from.
#include "calc/model_state.h"
#include "calc/stability.h"
#include "calc/trim_table.h"
#include "calc/v_tail.h"
#include "model/model.h"

#include <optional>
#include <string>
#include <vector>

namespace kalmora {

// What the results depend on: every input but the model's and the airfoil's
// names, which are only printed beside them.
class InputsFingerprint {
  public:
    InputsFingerprint() = default;
    explicit InputsFingerprint(const AircraftModel& model);
    bool operator==(const InputsFingerprint&) const = default;
    // A short stable digest (16 hex digits) for reports.
    std::string hex() const;

  private:
    std::string key_; // the deciding texts, length-prefixed
};

enum class NeutralPointMethod { Schenk, Altenkirch, Russow, FlyingWing, VortexLattice };

// A neutral point (mm from the wing root's leading edge) with the CG positions
// at the policy's two margins.
struct MethodNeutralPoint {
    NeutralPointMethod method = NeutralPointMethod::Schenk;
    float neutralPoint = 0; // mm, as stored
    double cgAtSlope = 0;   // mm, neutral point − slope margin × MAC
    double cgAtThermal = 0; // mm, neutral point − thermal margin × MAC
};

// The tail as tail volumes and, for a V-tail, as the horizontal and vertical
// tail it stands for. Areas dm², lengths mm.
struct TailResults {
    double dihedralDeg = 0; // Γ; 0 a flat tail
    VTailAreas areas;       // the tail's area (along its panels) split by Γ
    // l_h = tail distance + tail neutral point − wing neutral point: wing
    // neutral point to tail neutral point (not root quarter chord to root
    // quarter chord).
    double leverArm = 0;
    double volume = 0;       // V̄_h = S·cos²Γ · l_h / (S_w · c_w)
    double verticalArea = 0; // S·sin²Γ and the fin's area
    // V̄_v = S_v · l_v / (S_w · b_w), b_w the wing's projected span; where a fin
    // lever is typed.
    std::optional<double> verticalVolume;
    // The flat tail the handbook methods took for a V-tail (spans, chords and
    // sweeps × cosΓ, its neutral point where the V-tail's is).
    std::optional<PlanformGeometry> flatEquivalent;
};

// One column of the trim table.
struct TrimResult {
    TrimColumn values;
    bool preferred = false; // inside the highlighted band
};

// How far a run went, in the order it computes: what the window shows of it.
enum class CalculationStep { None, WingGeometry, TailGeometry, NeutralPoints, TrimTable };

struct CalculationResults {
    InputsFingerprint inputs;
    bool complete = false; // the run went through without a failure
    CalculationStep reached = CalculationStep::None;
    // The message a run stopped with (German); nothing when it went through.
    std::optional<std::string> failure;
    bool withTail = false;
    StabilityMargins margins;
    PlanformGeometry wing;
    std::optional<PlanformGeometry> tail;
    double relativeTailAreaPct = 0; // the tail's area in % of the wing's
    // The wing seen from the front and from above: span and area of its
    // trapezoids projected at their dihedrals (the typed ones for a flat wing).
    double wingProjectedSpan = 0;         // mm
    double wingProjectedArea = 0;         // dm²
    std::optional<TailResults> tailShape; // with a tail
    // A tail typed in full with the distance left empty, computed as a flying wing.
    bool tailIgnored = false;
    std::vector<MethodNeutralPoint> neutralPoints; // handbook methods, then the lattice
    // How far the neutral points disagree, % of the wing's mean chord.
    std::optional<double> spreadPctMac;
    std::vector<TrimResult> trim;
    std::optional<TrimBand> band;
    float reynoldsChord = 0; // mm
    std::int32_t liftRange = kRange01To12;
    LatticeResult lattice;
};

// The method's name as the report's key ("schenk", "vortexLattice", ...).
const char* MethodKey(NeutralPointMethod method);

} // namespace kalmora
