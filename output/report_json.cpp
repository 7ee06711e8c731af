/*
 * Builds the result sections of the JSON report as ordered_json trees, whose keys are written in
 * the order they are inserted. ResultsJson, MassesJson and LatticeJson each fill a separate tree
 * from a const input, so they share no state and can be called in any order. Stored floats mostly
 * pass through ShortestJson, while other numbers go in as they are. A value that was not computed
 * is generally written as null rather than dropped, so a reader can tell it from a zero.
 */
#include "output/report_json.h"

#include "calc/checked.h"

#include <charconv>
#include <string>

namespace kalmora {

using nlohmann::ordered_json;

// Goes through text because widening the float directly would keep its binary error: 0.1f becomes
// the text 0.1 and then the double 0.1, where a cast would print 0.10000000149011612. NaN and
// infinity survive both conversions, and the JSON writer prints them as null.
ordered_json ShortestJson(float v) {
    char buf[32]; // the shortest text of any float is at most 15 characters
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    // The parse runs only once the text was written, as `end` marks its end; a failure in either
    // step yields JSON null instead of an exception.
    if (ec != std::errc() || std::from_chars(buf, end, d).ec != std::errc()) return nullptr;
    return d;
}

namespace {

// Shared by wing and tail, so both carry the same five keys; ResultsJson then appends those that
// belong to one surface only.
ordered_json surfaceJson(const PlanformGeometry& g) {
    return ordered_json{{"area_dm2", ShortestJson(g.area)},
                        {"meanChord_mm", ShortestJson(g.meanChord)},
                        {"aspectRatio", ShortestJson(g.aspectRatio)},
                        {"neutralPoint_mm", ShortestJson(g.neutralPoint)},
                        {"span_mm", ShortestJson(g.span)}};
}

// A margin as the whole percent the texts show (8, not 8.000000000000002).
ordered_json percent(double fraction) {
    // Takes the number from the same text the printout shows, so the two cannot round differently.
    // stoi throws if that text does not start with a number.
    return std::stoi(MarginPercent(fraction));
}

} // namespace

ordered_json ResultsJson(const CalculationResults& r) {
    ordered_json j;
    j["inputsFingerprint"] = r.inputs.hex();
    j["complete"] = r.complete;
    j["wing"] = surfaceJson(r.wing);
    // Added after the assignment above, which replaces the whole object and would discard keys set
    // earlier.
    j["wing"]["projectedSpan_mm"] = ShortestJson(f32(r.wingProjectedSpan));
    j["wing"]["projectedArea_dm2"] = ShortestJson(f32(r.wingProjectedArea));
    j["tail"] = r.tail ? surfaceJson(*r.tail) : ordered_json(nullptr);
    // Without a tail the value must stay null: setting a key on a null value would silently turn
    // it into an object.
    if (r.tail && r.tailShape) {
        const TailResults& t = *r.tailShape;
        // ordered_json keeps its members in a vector, so adding a key to `j` while this reference
        // is in use could leave it dangling. The block adds keys to `tail` only.
        ordered_json& tail = j["tail"];
        tail["dihedral_deg"] = ShortestJson(f32(t.dihedralDeg));
        tail["areaEffective_dm2"] = ShortestJson(f32(t.areas.horizontal));
        tail["areaVertical_dm2"] = ShortestJson(f32(t.verticalArea));
        tail["areaProjected_dm2"] = ShortestJson(f32(t.areas.projected));
        tail["leverArm_mm"] = ShortestJson(f32(t.leverArm));
        tail["volume"] = ShortestJson(f32(t.volume));
        tail["volumeVertical"] =
            t.verticalVolume ? ShortestJson(f32(*t.verticalVolume)) : ordered_json(nullptr);
    }
    j["margins_pctMac"] =
        ordered_json{{"slope", percent(r.margins.slope)}, {"thermal", percent(r.margins.thermal)}};
    // Created as an array so that a run without entries gives [] and not null; the trim list below
    // does the same.
    ordered_json points = ordered_json::array();
    // The CG pair becomes a two-element array, slope first, then thermal; readers depend on that
    // order.
    for (const MethodNeutralPoint& n : r.neutralPoints)
        points.push_back(ordered_json{{"method", MethodKey(n.method)},
                                      {"np_mm", ShortestJson(n.neutralPoint)},
                                      {"cgAtMargin_mm", {n.cgAtSlope, n.cgAtThermal}}});
    j["neutralPoints"] = points;
    j["spread_pctMac"] = r.spreadPctMac ? ordered_json(*r.spreadPctMac) : ordered_json(nullptr);
    ordered_json trim = ordered_json::array();
    for (const TrimResult& t : r.trim)
        trim.push_back(ordered_json{{"column", t.values.column},
                                    {"cl", ShortestJson(t.values.ca)},
                                    {"cg_mm", ShortestJson(t.values.sp)},
                                    {"decalage_deg", ShortestJson(t.values.ewd)},
                                    {"margin_pct", ShortestJson(t.values.stabi)},
                                    {"speed_ms", ShortestJson(t.values.vx)},
                                    {"reynolds", ShortestJson(t.values.reynolds)},
                                    {"preferred", t.preferred}});
    j["trim"] = trim;
    j["preferredBand_pctMac"] = ordered_json{{"from", kBandLowPct}, {"below", kBandHighPct}};
    // The chord is reported only along with trim columns; without them it is null, whatever the
    // field holds.
    j["reynoldsChord_mm"] = r.trim.empty() ? ordered_json(nullptr) : ShortestJson(r.reynoldsChord);
    return j;
}

namespace {

// Tests for presence, not value, so a stored 0 stays 0.
ordered_json optionalNumber(const std::optional<double>& v) {
    return v ? ordered_json(*v) : ordered_json(nullptr);
}

} // namespace

ordered_json MassesJson(const MassBalance& b, const std::string& leadLine) {
    ordered_json j;
    // `empty` is an optional holding mass and CG, not a test for emptiness.
    j["total_g"] = b.empty ? ordered_json(b.empty->massG) : ordered_json(nullptr);
    j["cg_mm"] = b.empty ? ordered_json(b.empty->cgMm) : ordered_json(nullptr);
    ordered_json margins = ordered_json::object();
    // Keyed by method, so a second entry for the same method would overwrite the first.
    for (const auto& [method, pct] : b.marginsPct) margins[MethodKey(method)] = pct;
    j["margins_pctMac"] = margins;
    j["loading_gdm2"] = ordered_json{{"wing", b.loadingWingGdm2}, {"st", b.loadingStGdm2}};
    // Three outcomes: a computed lead with its figures, a message alone with the same keys set to
    // null, or null when there is neither.
    if (b.lead)
        j["trim"] = ordered_json{{"exact_g", b.lead->exactG},
                                 {"rounded_g", b.lead->roundedG},
                                 {"cg_mm", b.lead->cgMm},
                                 {"margin_pct", b.lead->marginPct},
                                 {"message", leadLine}};
    else if (!leadLine.empty())
        j["trim"] = ordered_json{{"exact_g", nullptr},
                                 {"rounded_g", nullptr},
                                 {"cg_mm", nullptr},
                                 {"margin_pct", nullptr},
                                 {"message", leadLine}};
    else
        j["trim"] = nullptr;
    ordered_json rows = ordered_json::array();
    for (const BallastRow& r : b.ballast)
        rows.push_back(ordered_json{
            {"counts", r.counts},
            {"ballast_g", r.ballastG},
            {"total_g", r.totalG},
            {"cg_mm", r.cgMm},
            {"deltaCg_mm", r.deltaCgMm},
            {"loading_gdm2", ordered_json{{"wing", r.loadingWingGdm2}, {"st", r.loadingStGdm2}}}});
    j["ballast"] = rows;
    j["ballastTooManyCombinations"] = b.tooManyCombinations;
    // Null here means no split at all; within a split, the target and either slot can be null on
    // their own.
    if (b.split)
        j["split"] = ordered_json{{"target_g", optionalNumber(b.split->targetBallastG)},
                                  {"slotA_g", optionalNumber(b.split->slotAG)},
                                  {"slotB_g", optionalNumber(b.split->slotBG)},
                                  {"targetFits", b.split->targetFits},
                                  {"maxBallast_g", b.split->maxBallastG},
                                  {"maxLoadingSt_gdm2", b.split->maxLoadingStGdm2}};
    else
        j["split"] = nullptr;
    j["weighing"] = b.weighed
                        ? ordered_json{{"total_g", b.weighed->massG}, {"cg_mm", b.weighed->cgMm}}
                        : ordered_json(nullptr);
    j["fai"] = ordered_json{{"stOver150dm2", b.fai.areaOver},
                            {"massOver5kg", b.fai.massOver},
                            {"loadingUnder12gdm2", b.fai.loadingUnder},
                            {"loadingOver75gdm2", b.fai.loadingOver}};
    return j;
}

ordered_json LatticeJson(const LatticeResult& r) {
    // Solved is tested first, so a failure text counts only for an unsolved lattice. The "failure"
    // key exists only in that second case.
    if (r.solved)
        return ordered_json{{"neutralPoint", ShortestJson(r.neutralPoint)},
                            {"liftSlope", ShortestJson(r.liftSlope)},
                            {"panels", r.panels}};
    if (r.failure)
        return ordered_json{{"neutralPoint", nullptr},
                            {"liftSlope", nullptr},
                            {"panels", nullptr},
                            {"failure", *r.failure}};
    return nullptr;
}

} // namespace kalmora
