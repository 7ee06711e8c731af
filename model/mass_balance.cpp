// Weight and balance from the masses: empty model, lead, ballast plan, FAI limits.
#include "model/mass_balance.h"

#include "calc/number_text.h"

#include <algorithm>
#include <cmath>

namespace kalmora {

namespace {

// Comparisons of sums of products forgive what their rounding leaves.
constexpr double kSlack = 1e-9;

// A number in a German line: with a decimal comma (English shows a point).
std::string decimal(double v, int decimals = 1) {
    std::string t = FormatFixed(v, 0, decimals);
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

// A mass as the lines show it: one decimal, none for a whole number.
std::string shown(double v) {
    // Whole means within 1e-9 of a whole number, so 160 shows as "160" and 12.5 as "12,5".
    return decimal(v, std::fabs(v - std::round(v)) < 1e-9 ? 0 : 1);
}

// Nothing when the run holds no neutral point for this method; BalanceOf then shows a message in
// place of the lead.
std::optional<double> neutralPointOf(const BalanceGeometry& g, NeutralPointMethod method) {
    for (const auto& [m, np] : g.neutralPoints)
        if (m == method) return np;
    return std::nullopt;
}

} // namespace

BalanceGeometry BalanceGeometryOf(const CalculationResults& r) {
    BalanceGeometry g;
    g.meanChordMm = r.wing.meanChord;
    g.wingAreaDm2 = r.wing.area;
    // The tail counts only when the run was made with one and has its result; otherwise St is the
    // wing area alone.
    g.tailAreaDm2 = r.withTail && r.tail ? double(r.tail->area) : 0.0;
    for (const MethodNeutralPoint& np : r.neutralPoints)
        g.neutralPoints.emplace_back(np.method, double(np.neutralPoint));
    return g;
}

std::optional<MassPoint> WeighedModel(const Weighing& w) {
    const double mass = w.frontG + w.rearG;
    // Written as a negated comparison so that a NaN mass is refused too, before it becomes a
    // divisor.
    if (!(mass > 0)) return std::nullopt;
    // Moments taken about the front support: 400 g at 50 mm and 600 g at 250 mm give 50 + 600 ·
    // 200 / 1000 = 170 mm.
    return MassPoint{mass, w.frontXMm + w.rearG * (w.rearXMm - w.frontXMm) / mass};
}

std::optional<MassPoint> ComponentsModel(const std::vector<MassComponent>& components) {
    double mass = 0, moment = 0;
    for (const MassComponent& c : components) {
        mass += c.massG;
        moment += c.massG * c.xMm;
    }
    if (!(mass > 0)) return std::nullopt;
    return MassPoint{mass, moment / mass};
}

std::optional<MassPoint> EmptyModelMass(const Masses& m) {
    // A component list wins even if its sum is 0; the result is then nothing, without falling back
    // to the weighing.
    if (!m.components.empty()) return ComponentsModel(m.components);
    if (m.weighing) return WeighedModel(*m.weighing);
    return std::nullopt;
}

double MarginPct(double neutralPointMm, double cgMm, double meanChordMm) {
    // The chord is a divisor and is not checked here; BalanceOf tests that it is above 0 before it
    // gets here, directly or through LeadFor. A neutral point at 120 mm, a CG at 100 mm and a
    // chord of 200 mm give 10 %.
    return (neutralPointMm - cgMm) / meanChordMm * 100;
}

// Example: 1200 g at 110 mm, neutral point 120 mm, margin 10 %, chord 200 mm, trim at 20 mm in
// steps of 20 g. The target is 100 mm and the arm 80 mm, so exactly (132000 − 120000) / 80 = 150 g
// are needed, rounded up to 160 g. The CG then lies at 135200 / 1360 = 99.4 mm, slightly ahead of
// the target.
LeadResult LeadFor(const MassPoint& empty, const TrimMass& trim, double targetNp, double marginPct,
                   double meanChordMm) {
    LeadResult r;
    r.targetCgMm = targetNp - marginPct / 100 * meanChordMm;
    // CG and margin start as the empty model's, so the early returns below leave a consistent
    // result with a rounded lead of 0.
    r.cgMm = empty.cgMm;
    r.marginPct = MarginPct(targetNp, empty.cgMm, meanChordMm);
    const double arm = r.targetCgMm - trim.xMm;
    // A zero arm has to be caught before it divides the moment below.
    if (arm == 0) {
        r.kind = LeadCase::NoPosition;
        return r;
    }
    const double moment = empty.massG * empty.cgMm;
    r.exactG = (moment - r.targetCgMm * empty.massG) / arm;
    // Negative means that mass at the trim position would push the CG further from the target,
    // whichever side the trim is on.
    if (r.exactG < 0) {
        r.kind = LeadCase::NotNeeded;
        r.beyondMm = std::fabs(empty.cgMm - r.targetCgMm);
        return r;
    }
    // The slack keeps an exact multiple from gaining a step through rounding: a quotient of
    // 30.0000000001 stays at 30 steps.
    r.roundedG = trim.stepG > 0 ? std::ceil(r.exactG / trim.stepG - kSlack) * trim.stepG : r.exactG;
    r.cgMm = (moment + r.roundedG * trim.xMm) / (empty.massG + r.roundedG);
    r.marginPct = MarginPct(targetNp, r.cgMm, meanChordMm);
    // Over the limit, the full rounded lead and the CG it would give are still reported; nothing
    // is cut down to maxG.
    r.kind = trim.maxG && r.roundedG > *trim.maxG ? LeadCase::OverLimit : LeadCase::Needed;
    return r;
}

double BallastCombinationCount(const std::vector<BallastSlot>& slots) {
    double combinations = 1;
    // Multiplied as double, because the product of several large counts would overflow an int. A
    // negative maxCount counts as 0 and gives the factor 1; counts of 1 and 2 give 2 · 3 = 6.
    for (const BallastSlot& s : slots) combinations *= double(std::max(s.maxCount, 0)) + 1;
    return combinations;
}

std::vector<BallastRow> BallastCombinations(const MassPoint& trimmed,
                                            const std::vector<BallastSlot>& slots,
                                            double toleranceMm, const BalanceGeometry& g) {
    std::vector<BallastRow> rows;
    if (BallastCombinationCount(slots) > kMaxBallastCombinations) return rows;
    const std::size_t n = slots.size();
    const double moment = trimmed.massG * trimmed.cgMm;
    const double st = g.stAreaDm2();
    std::vector<int> counts(n, 0);
    // Counts up like an odometer, starting with no ballast at all. Slots with at most 1 and 2
    // pieces run through 00, 01, 02, 10, 11, 12.
    for (;;) {
        double ballast = 0, ballastMoment = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double m = counts[i] * slots[i].unitG;
            ballast += m;
            ballastMoment += m * slots[i].xMm;
        }
        const double total = trimmed.massG + ballast;
        const double cg = total > 0 ? (moment + ballastMoment) / total : trimmed.cgMm;
        const double delta = cg - trimmed.cgMm;
        // The slack matters at a tolerance of 0, where dividing the moment by the mass again may
        // miss the trimmed CG by a rounding error.
        if (std::fabs(delta) <= toleranceMm + kSlack)
            rows.push_back({counts, ballast, total, cg, delta,
                            g.wingAreaDm2 > 0 ? total / g.wingAreaDm2 : 0,
                            st > 0 ? total / st : 0});
        // The next combination, the last slot counting fastest.
        std::size_t i = n;
        while (i > 0 && counts[i - 1] >= slots[i - 1].maxCount) counts[--i] = 0;
        // Each slot was at its maximum and has been set back to 0, so the last combination is
        // done.
        if (i == 0) break;
        ++counts[i - 1];
    }
    std::stable_sort(rows.begin(), rows.end(), [](const BallastRow& a, const BallastRow& b) {
        // Lightest ballast first, then the smallest CG shift. Rows equal in both keep the counting
        // order, which is why the sort is stable.
        if (a.ballastG != b.ballastG) return a.ballastG < b.ballastG;
        return std::fabs(a.deltaCgMm) < std::fabs(b.deltaCgMm);
    });
    return rows;
}

std::optional<BallastSplit> SplitFor(const MassPoint& trimmed, const BallastSlot& a,
                                     const BallastSlot& b, std::optional<double> targetLoadingGdm2,
                                     double stAreaDm2) {
    const double span = b.xMm - a.xMm;
    if (span == 0) return std::nullopt;
    // The shares add up to 1 and balance the ballast about the CG. With slots at 80 and 120 mm and
    // the CG at 90 mm, the first takes 30 / 40 = 0.75 and the second 0.25. A negative share means
    // the CG lies outside the two slots.
    const double shareA = (b.xMm - trimmed.cgMm) / span;
    const double shareB = (trimmed.cgMm - a.xMm) / span;
    if (shareA < 0 || shareB < 0) return std::nullopt;
    const double capA = a.unitG * std::max(a.maxCount, 0);
    const double capB = b.unitG * std::max(b.maxCount, 0);
    BallastSplit s;
    // A CG exactly at one slot puts all ballast there, and the other slot's zero share must not
    // become a divisor. Otherwise the slot that fills first sets the limit: capacities of 300 and
    // 200 g at shares 0.75 and 0.25 give min(400, 800) = 400 g.
    if (shareA == 0)
        s.maxBallastG = capB;
    else if (shareB == 0)
        s.maxBallastG = capA;
    else
        s.maxBallastG = std::min(capA / shareA, capB / shareB);
    s.maxLoadingStGdm2 = stAreaDm2 > 0 ? (trimmed.massG + s.maxBallastG) / stAreaDm2 : 0;
    if (targetLoadingGdm2 && stAreaDm2 > 0) {
        // A target of 30 g/dm² on 50 dm² asks for 1500 g in total; a trimmed model of 1200 g needs
        // 300 g, split 225 and 75 g at those shares.
        const double needed = *targetLoadingGdm2 * stAreaDm2 - trimmed.massG;
        if (needed > 0) {
            s.targetBallastG = needed;
            s.slotAG = needed * shareA;
            s.slotBG = needed * shareB;
            s.targetFits = *s.slotAG <= capA + kSlack && *s.slotBG <= capB + kSlack;
        }
    }
    return s;
}

FaiFlags FaiCheck(double stAreaDm2, double massG) {
    FaiFlags f;
    f.areaOver = stAreaDm2 > kFaiMaxStDm2;
    f.massOver = massG > kFaiMaxMassG;
    // Without an area there is no loading, so both loading flags stay false. The limits themselves
    // are not flagged, only values beyond them.
    if (stAreaDm2 > 0) {
        const double loading = massG / stAreaDm2;
        f.loadingUnder = loading < kFaiMinLoadingGdm2;
        f.loadingOver = loading > kFaiMaxLoadingGdm2;
    }
    return f;
}

std::optional<MassBalance> BalanceOf(const Masses& masses, const BalanceGeometry& g) {
    const std::optional<MassPoint> empty = EmptyModelMass(masses);
    if (!empty) return std::nullopt;
    MassBalance b;
    b.empty = empty;
    if (masses.weighing) b.weighed = WeighedModel(*masses.weighing);
    if (g.meanChordMm > 0)
        for (const auto& [method, np] : g.neutralPoints)
            b.marginsPct.emplace_back(method, MarginPct(np, empty->cgMm, g.meanChordMm));
    b.loadingWingGdm2 = g.wingAreaDm2 > 0 ? empty->massG / g.wingAreaDm2 : 0;
    b.loadingStGdm2 = g.stAreaDm2() > 0 ? empty->massG / g.stAreaDm2() : 0;
    // Set before the trim is looked at, so that ballast, split and FAI check have a model to work
    // on when no lead is computed.
    b.trimmed = *empty;

    // Without a target entered, the default one (10 % ahead of the lattice's
    // neutral point, ±0.5 mm).
    const MassTarget target = masses.target.value_or(MassTarget{});
    if (masses.trim) {
        const TrimMass& trim = *masses.trim;
        const std::string name = trim.name.empty() ? "Blei" : trim.name;
        const std::optional<double> np = neutralPointOf(g, target.np);
        if (!np || !(g.meanChordMm > 0)) {
            b.leadMessage = kLeadNoNeutralPoint;
            b.leadParts = {MethodKey(target.np)};
        } else {
            const LeadResult lead = LeadFor(*empty, trim, *np, target.marginPct, g.meanChordMm);
            b.lead = lead;
            switch (lead.kind) {
            case LeadCase::Needed:
                b.leadMessage = kLeadNeeded;
                b.leadParts = {name, shown(lead.roundedG), decimal(lead.exactG), decimal(lead.cgMm),
                               decimal(lead.marginPct)};
                break;
            case LeadCase::OverLimit:
                b.leadMessage = kLeadOverLimit;
                b.leadParts = {name, shown(lead.roundedG), shown(*trim.maxG)};
                break;
            case LeadCase::NotNeeded:
                // The trim's side of the target decides the wording: a nose trim is superfluous
                // when the CG is already ahead of the target, a tail trim when it is behind.
                b.leadMessage = trim.xMm < lead.targetCgMm ? kLeadNotNeeded : kLeadNotNeededTail;
                b.leadParts = {decimal(lead.beyondMm), decimal(lead.targetCgMm),
                               decimal(lead.targetCgMm)};
                break;
            case LeadCase::NoPosition:
                b.leadMessage = kLeadNoPosition;
                b.leadParts = {name, decimal(lead.targetCgMm)};
                break;
            }
            // Holds for each case: without lead the rounded mass is 0 and the CG is the empty
            // model's. Over the limit it includes the full lead.
            b.trimmed = {empty->massG + lead.roundedG, lead.cgMm};
        }
    }

    if (!masses.ballast.empty()) {
        b.ballast = BallastCombinations(b.trimmed, masses.ballast, target.toleranceMm, g);
        b.tooManyCombinations = BallastCombinationCount(masses.ballast) > kMaxBallastCombinations;
    }
    if (masses.ballast.size() == 2)
        b.split = SplitFor(b.trimmed, masses.ballast[0], masses.ballast[1], target.loadingGdm2,
                           g.stAreaDm2());
    b.fai = FaiCheck(g.stAreaDm2(), b.trimmed.massG);
    return b;
}

std::string WeightKgText(const MassBalance& balance) {
    // Trailing zeros go, and the point if nothing follows it: 1500 g gives "1.500" and then "1.5",
    // 2000 g gives "2". The point stops the loop, so zeros before it survive.
    std::string t = FormatFixed(balance.trimmed.massG / 1000, 0, 3);
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
}

} // namespace kalmora
