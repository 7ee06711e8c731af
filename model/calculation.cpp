// The calculation run: reads the typed model surface by surface into the working
// rib table, computes geometry, neutral points, the lattice and the trim table,
// and collects what it computed into the typed results.
#include "model/calculation.h"

#include "calc/checked.h"
#include "calc/neutral_point.h"
#include "calc/number_text.h"
#include "calc/planform_geometry.h"
#include "calc/stability.h"
#include "calc/trim_table.h"
#include "calc/v_tail.h"
#include "model/geometry.h"
#include "model/rib_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

namespace kalmora {

namespace {

// Raised by the rib check; the run reports it like every other failure.
class RibSpanError : public KalmoraError {
  public:
    RibSpanError() : KalmoraError("Spannweite 0 bei einer Rippe") {}
};

// The field of a malformed number, most general part first ("Flügel,
// Endrippe, Spannweite").
std::string fieldName(const MalformedNumber& m) {
    std::string field;
    for (const std::string& part : m.field) field += (field.empty() ? "" : ", ") + part;
    return field;
}

// A tail typed in full with the distance left empty (a click into the
// distance field empties it) is computed as a flying wing.
bool tailIgnored(const AircraftModel& m) {
    if (m.tailDistance.text.find_first_not_of(' ') != std::string::npos) return false;
    for (const ModelSection* s : m.tail.sectionsInUse())
        for (const ModelNumber* n : {&s->span, &s->chord})
            if (n->text.find_first_of("123456789") != std::string::npos) return true;
    return false;
}

// Only a count that reads as an integer is judged here; any other text fails in
// the step that reads it, like every other input error.
void refuseTrapezoidCount(const AircraftModel& m) {
    const auto refuse = [](const ModelSurface& surface) {
        try {
            TrapezoidCount(surface);
        } catch (const TrapezoidCountError& e) {
            throw CalculationRefused(e.what());
        } catch (const ConversionError&) {
        }
    };
    refuse(m.wing);
    // The tail's count matters only when the tail is read.
    if (ParseDecimal(m.tailDistance.text) > 0) refuse(m.tail);
}

float convertTailDistance(const AircraftModel& m, ModelState& state) {
    state.modelData.tailDistance = m.tailDistance.value();
    return state.modelData.tailDistance;
}

// Reads a surface's count and rib grid into the working table; returns the
// count. `span` receives the tip's span.
int readSurfaceRibs(const ModelSurface& surface, int maxCount, float& span, ModelState& state) {
    Planform& p = state.planform;
    p.trapezoidCount = ParseInteger(surface.trapezoids.text);
    const int n = p.trapezoidCount;
    // Judged before the run by the one count rule; the same rule guards the table.
    if (const auto refusal = TrapezoidCountRefusal(n, maxCount))
        throw TrapezoidCountError(*refusal);
    LoadRibs(surface, p);
    // The tip, read into its own slot, also closes the last trapezoid in use.
    span = p.ribSpan[kTipSlot];
    p.ribSpan[n] = p.ribSpan[kTipSlot];
    p.ribChord[n] = p.ribChord[kTipSlot];
    p.ribSweep[n] = p.ribSweep[kTipSlot];
    return n;
}

void readWingPlanform(const AircraftModel& m, ModelState& state) {
    Planform& p = state.planform;
    ClearRibs(p);
    state.currentSurface = 1;
    const int n = readSurfaceRibs(m.wing, kWingMaxTrapezoids, state.wingGeometry.span, state);
    state.reynoldsChord = 0;
    state.reynoldsChord = p.ribChord[n] >= 70.0f ? p.ribChord[n] : p.ribChord[n - 1];
}

void readTailPlanform(const AircraftModel& m, ModelState& state) {
    ClearRibs(state.planform);
    if (convertTailDistance(m, state) == 0) {
        state.currentSurface = 1;
        return;
    }
    state.currentSurface = 0;
    readSurfaceRibs(m.tail, kTailMaxTrapezoids, state.tailGeometry.span, state);
}

void checkRibSpans(const ModelState& state) {
    const Planform& p = state.planform;
    for (int i = 1; i <= p.trapezoidCount && i < 5; ++i)
        if (p.ribSpan[i] == 0) throw RibSpanError();
}

// A surface placed for the lattice, from its stations (the wing's trapezoids at
// their dihedrals). The one entry into the lattice's geometry.
LatticeSurface surfaceOf(const ModelSurface& surface, double xOffset, double zOffset) {
    return MakeLatticeSurface(GeometryOf(surface), xOffset, zOffset);
}

// The tail, every trapezoid at the model's V angle.
LatticeSurface tailSurfaceOf(const AircraftModel& m, double xOffset, double zOffset) {
    SurfacePlanform g = GeometryOf(m.tail);
    SetDihedral(g, m.tailDihedral.value());
    return MakeLatticeSurface(g, xOffset, zOffset);
}

// The vortex-lattice neutral point into state.latticeResult; a model the
// lattice cannot represent leaves its message there and stops nothing else.
void computeLatticeNeutralPoint(ModelState& state, const LatticeSurface& wing,
                                const LatticeSurface* tail) {
    LatticeResult& r = state.latticeResult;
    r = {};
    try {
        const LatticeSolution s = SolveLattice(wing, tail);
        r.neutralPoint = f32(s.neutralPoint);
        r.liftSlope = f32(s.liftSlope);
        r.panels = s.panels;
        r.solved = true;
    } catch (const LatticeError& e) {
        r = {};
        r.failure = e.what();
    } catch (const ArithmeticError&) {
        r = {};
        r.failure = kLatticeUnsolvable;
    }
}

// The wing's span and area seen from the front and from above.
void projectWing(const AircraftModel& m, CalculationResults& r) {
    r.wingProjectedSpan = r.wing.span;
    r.wingProjectedArea = r.wing.area;
    const SurfacePlanform g = GeometryOf(m.wing);
    if (g.flat()) return;
    double area = 0; // mm², one half
    for (std::size_t i = 1; i < g.stations.size(); ++i) {
        const Station &a = g.stations[i - 1], &b = g.stations[i];
        area += (a.chord + b.chord) / 2 * (b.halfSpan - a.halfSpan) *
                std::cos(b.dihedral * std::numbers::pi / 180);
    }
    r.wingProjectedSpan = 2 * g.projectedHalfSpan(g.stations.size() - 1);
    r.wingProjectedArea = 2 * area / 10000;
}

// The handbook methods on the flat equivalent of a V-tail: the working table of
// the tail scaled by cosΓ, its geometry in place of the tail's while they run;
// the lever arm stays that of the V-tail (its quarter chord kept in place).
void computeHandbookNeutralPoints(const AircraftModel& m, ModelState& state,
                                  CalculationResults& r) {
    const double gamma = m.tailDihedral.value();
    const PlanformGeometry real = state.tailGeometry;
    if (gamma != 0) {
        ScaleToFlatEquivalent(state.planform, gamma);
        ComputePlanformGeometry(state);
        state.tailGeometry.span =
            state.planform.ribSpan[std::size_t(state.planform.trapezoidCount)];
    }
    const PlanformGeometry equivalent = state.tailGeometry;
    ComputeNeutralPointSchenk(state);
    ComputeNeutralPointAltenkirch(state);
    ComputeNeutralPointRussow(state);
    state.tailGeometry = real;

    TailResults t;
    t.dihedralDeg = gamma;
    t.areas = SplitVTailArea(real.area, gamma);
    t.leverArm = state.neutralPoints.leverArm;
    t.volume = HorizontalTailVolume(t.areas.horizontal, t.leverArm, r.wing.area, r.wing.meanChord);
    t.verticalArea = t.areas.vertical + ParseDecimal(m.finArea.text);
    if (!m.finLever.text.empty() && m.finLever.wellFormed())
        t.verticalVolume = VerticalTailVolume(t.verticalArea, ParseDecimal(m.finLever.text),
                                              r.wingProjectedArea, r.wingProjectedSpan);
    if (gamma != 0) t.flatEquivalent = equivalent;
    r.tailShape = t;
}

void computeTrimTable(const AircraftModel& m, ModelState& state, CalculationResults& r) {
    const double cm0 = ParseDecimal(m.airfoil.cm0.text);
    const double a0 = ParseDecimal(m.airfoil.a0.text);
    const double weight = ParseDecimal(m.weight.text);
    // From the first column written on, the table holds this range.
    state.trimTableRange = state.modelData.liftRange;
    r.trim.clear();
    const auto band = ComputeTrimColumns(state, cm0, a0, weight, [&](const TrimColumn& c) {
        r.trim.push_back({c, false});
    });
    for (TrimResult& row : r.trim)
        row.preferred = band && row.values.column >= band->first && row.values.column <= band->last;
    r.band = band;
    r.reynoldsChord = state.reynoldsChord;
    r.liftRange = state.trimTableRange;
}

} // namespace

CalculationRefused::CalculationRefused(MalformedNumber malformed)
    : KalmoraError(kNotANumber, {fieldName(malformed), malformed.text}),
      malformed_(std::move(malformed)) {}

CalculationResults Calculate(const AircraftModel& m, std::int32_t liftRange, ModelState& state) {
    if (m.wing.trapezoids.text.empty() || m.tail.trapezoids.text.empty())
        throw CalculationRefused(kTooFewTrapezoids);
    refuseTrapezoidCount(m);
    if (auto malformed = FirstMalformedNumber(m)) throw CalculationRefused(std::move(*malformed));
    // Whatever the run writes from here on comes from these inputs.
    state.modelData.liftRange = liftRange;
    CalculationResults r;
    r.inputs = InputsFingerprint(m);
    state.latticeResult = {};
    // The working rib table serves both surfaces in turn; the lattice needs both.
    std::optional<LatticeSurface> wing, tail;
    try {
        readWingPlanform(m, state);
        checkRibSpans(state);
        wing = surfaceOf(m.wing, 0, 0);
        ComputePlanformGeometry(state);
        r.wing = state.wingGeometry;
        projectWing(m, r);
        r.reached = CalculationStep::WingGeometry;
        // A tail ahead of the wing has no meaning here; refuse it before anything
        // of the tail is read, so that no earlier tail result is shown as its own.
        if (m.tailDistance.value() < 0) {
            r.failure = kNegativeTailDistance;
            return r;
        }
        readTailPlanform(m, state);
        if (state.currentSurface == 0) {
            checkRibSpans(state);
            state.modelData.tailHeight = m.tailHeight.value();
            tail = tailSurfaceOf(m, state.modelData.tailDistance, state.modelData.tailHeight);
        }
        if (convertTailDistance(m, state) > 0) {
            ComputePlanformGeometry(state);
            r.tail = state.tailGeometry;
            r.relativeTailAreaPct =
                double(state.tailGeometry.area) / double(state.wingGeometry.area) * 100;
            r.reached = CalculationStep::TailGeometry;
            convertTailDistance(m, state);
            ComputeLeverArm(state);
            computeHandbookNeutralPoints(m, state, r);
        }
        computeLatticeNeutralPoint(state, *wing,
                                   state.modelData.tailDistance > 0 ? &*tail : nullptr);
        CollectNeutralPoints(state, r);
        r.tailIgnored = tailIgnored(m);
        r.reached = CalculationStep::NeutralPoints;
        if (convertTailDistance(m, state) > 0) {
            computeTrimTable(m, state, r);
            r.reached = CalculationStep::TrimTable;
        }
        r.complete = true;
    } catch (const std::exception&) {
        r.failure = kInputError;
    }
    return r;
}

void CollectNeutralPoints(const ModelState& state, CalculationResults& r) {
    const double cw = state.wingGeometry.meanChord;
    r.withTail = state.modelData.tailDistance > 0;
    r.margins = StabilityMarginsFor(r.withTail);
    r.wing = state.wingGeometry;
    if (r.withTail)
        r.tail = state.tailGeometry;
    else
        r.tail.reset();
    r.lattice = state.latticeResult;
    r.neutralPoints.clear();
    const auto add = [&](NeutralPointMethod method, float np) {
        r.neutralPoints.push_back(
            {method, np, double(np) - r.margins.slope * cw, double(np) - r.margins.thermal * cw});
    };
    if (r.withTail) {
        const NeutralPoints& np = state.neutralPoints;
        add(NeutralPointMethod::Schenk, np.schenk);
        add(NeutralPointMethod::Altenkirch, np.altenkirch);
        add(NeutralPointMethod::Russow, np.russow);
    } else {
        add(NeutralPointMethod::FlyingWing, state.wingGeometry.neutralPoint);
    }
    r.spreadPctMac.reset();
    if (!r.lattice.solved) return;
    add(NeutralPointMethod::VortexLattice, r.lattice.neutralPoint);
    // How far the methods disagree, in the unit the margins are given in.
    if (!(cw > 0)) return;
    double lo = r.neutralPoints.back().neutralPoint, hi = lo;
    for (const MethodNeutralPoint& n : r.neutralPoints) {
        lo = std::min(lo, double(n.neutralPoint));
        hi = std::max(hi, double(n.neutralPoint));
    }
    r.spreadPctMac = (hi - lo) / cw * 100;
}

LatticeSurfaces LatticeSurfacesOf(const AircraftModel& m) {
    ModelState state;
    readWingPlanform(m, state);
    checkRibSpans(state);
    LatticeSurfaces s{surfaceOf(m.wing, 0, 0), std::nullopt};
    readTailPlanform(m, state);
    if (state.currentSurface == 0) {
        checkRibSpans(state);
        s.tail = tailSurfaceOf(m, state.modelData.tailDistance, m.tailHeight.value());
    }
    return s;
}

} // namespace kalmora
