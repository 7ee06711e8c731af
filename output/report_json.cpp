#include "output/report_json.h"

#include "calc/checked.h"

#include <charconv>
#include <string>

namespace kalmora {

using nlohmann::ordered_json;

ordered_json ShortestJson(float v) {
    char buf[32]; // the shortest text of any float is at most 15 characters
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    if (ec != std::errc() || std::from_chars(buf, end, d).ec != std::errc()) return nullptr;
    return d;
}

namespace {

ordered_json surfaceJson(const PlanformGeometry& g) {
    return ordered_json{{"area_dm2", ShortestJson(g.area)},
                        {"meanChord_mm", ShortestJson(g.meanChord)},
                        {"aspectRatio", ShortestJson(g.aspectRatio)},
                        {"neutralPoint_mm", ShortestJson(g.neutralPoint)},
                        {"span_mm", ShortestJson(g.span)}};
}

// A margin as the whole percent the texts show (8, not 8.000000000000002).
ordered_json percent(double fraction) {
    return std::stoi(MarginPercent(fraction));
}

} // namespace

ordered_json ResultsJson(const CalculationResults& r) {
    ordered_json j;
    j["inputsFingerprint"] = r.inputs.hex();
    j["complete"] = r.complete;
    j["wing"] = surfaceJson(r.wing);
    j["wing"]["projectedSpan_mm"] = ShortestJson(f32(r.wingProjectedSpan));
    j["wing"]["projectedArea_dm2"] = ShortestJson(f32(r.wingProjectedArea));
    j["tail"] = r.tail ? surfaceJson(*r.tail) : ordered_json(nullptr);
    if (r.tail && r.tailShape) {
        const TailResults& t = *r.tailShape;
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
    ordered_json points = ordered_json::array();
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
    j["reynoldsChord_mm"] = r.trim.empty() ? ordered_json(nullptr) : ShortestJson(r.reynoldsChord);
    return j;
}

ordered_json LatticeJson(const LatticeResult& r) {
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
