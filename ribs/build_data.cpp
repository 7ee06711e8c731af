#include "ribs/build_data.h"

#include "platform/path_text.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>

namespace kalmora::ribs {

namespace {

using nlohmann::json;

const char* sideName(SparSide s) {
    switch (s) {
    case SparSide::Top:
        return "top";
    case SparSide::Bottom:
        return "bottom";
    case SparSide::Both:
        return "both";
    case SparSide::Through:
        return "through";
    }
    return "top";
}

SparSide sideOf(const std::string& name) {
    for (SparSide s : {SparSide::Top, SparSide::Bottom, SparSide::Both, SparSide::Through})
        if (name == sideName(s)) return s;
    throw std::invalid_argument("\"side\": \"" + name + "\" (top, bottom, both, through)");
}

template <class T> void take(const json& j, const char* key, T& value) {
    if (const auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(value);
}

json sheetingJson(const Sheeting& s) {
    return {{"thickness", s.thickness}, {"from", s.fromPercent}, {"to", s.toPercent}};
}

void readSheeting(const json& j, Sheeting& s) {
    take(j, "thickness", s.thickness);
    take(j, "from", s.fromPercent);
    take(j, "to", s.toPercent);
}

json surfaceJson(const SurfaceBuild& s) {
    json trapezoids = json::array();
    for (const TrapezoidBuild& t : s.trapezoids) {
        json spars = json::array();
        for (const Spar& p : t.spars)
            spars.push_back({{"root", p.rootPosition},
                             {"tip", p.tipPosition},
                             {"width", p.width},
                             {"height", p.height},
                             {"side", sideName(p.side)}});
        trapezoids.push_back(
            {{"spacing", t.spacing}, {"count", t.count}, {"washout", t.washout}, {"spars", spars}});
    }
    return {{"airfoils", s.airfoils},
            {"plate", s.plateThickness},
            {"trapezoids", trapezoids},
            {"sheeting", {{"top", sheetingJson(s.top)}, {"bottom", sheetingJson(s.bottom)}}},
            {"capStrips", {{"width", s.caps.width}, {"thickness", s.caps.thickness}}},
            {"leadingEdge", s.leadingEdgeStock},
            {"trailingEdge", s.trailingEdgeStock}};
}

void readSurface(const json& j, SurfaceBuild& s) {
    take(j, "airfoils", s.airfoils);
    take(j, "plate", s.plateThickness);
    if (const auto it = j.find("trapezoids"); it != j.end() && !it->is_null()) {
        s.trapezoids.clear();
        for (const json& tj : *it) {
            TrapezoidBuild t;
            take(tj, "spacing", t.spacing);
            take(tj, "count", t.count);
            take(tj, "washout", t.washout);
            if (const auto sp = tj.find("spars"); sp != tj.end() && !sp->is_null())
                for (const json& pj : *sp) {
                    Spar p;
                    take(pj, "root", p.rootPosition);
                    p.tipPosition = p.rootPosition;
                    take(pj, "tip", p.tipPosition);
                    take(pj, "width", p.width);
                    take(pj, "height", p.height);
                    std::string side = sideName(p.side);
                    take(pj, "side", side);
                    p.side = sideOf(side);
                    t.spars.push_back(p);
                }
            s.trapezoids.push_back(t);
        }
    }
    if (const auto sh = j.find("sheeting"); sh != j.end() && !sh->is_null()) {
        if (const auto t = sh->find("top"); t != sh->end()) readSheeting(*t, s.top);
        if (const auto b = sh->find("bottom"); b != sh->end()) readSheeting(*b, s.bottom);
    }
    if (const auto c = j.find("capStrips"); c != j.end() && !c->is_null()) {
        take(*c, "width", s.caps.width);
        take(*c, "thickness", s.caps.thickness);
    }
    take(j, "leadingEdge", s.leadingEdgeStock);
    take(j, "trailingEdge", s.trailingEdgeStock);
}

} // namespace

RibBuildData DefaultBuildData() {
    RibBuildData d;
    // Without a section file the tail is a flat plate, as most model tails are.
    d.tail.plateThickness = 3;
    return d;
}

void to_json(nlohmann::json& j, const RibBuildData& d) {
    j = json{{"ribThickness", d.ribThickness},       {"minTrailingEdge", d.minTrailingEdge},
             {"twistAxis", d.twistAxisPercent},      {"pairs", d.pairs},
             {"normalisedCores", d.normalisedCores}, {"wing", surfaceJson(d.wing)},
             {"tail", surfaceJson(d.tail)}};
}

void from_json(const nlohmann::json& j, RibBuildData& d) {
    d = DefaultBuildData();
    if (!j.is_object()) throw std::invalid_argument("kein JSON-Objekt");
    take(j, "ribThickness", d.ribThickness);
    take(j, "minTrailingEdge", d.minTrailingEdge);
    take(j, "twistAxis", d.twistAxisPercent);
    take(j, "pairs", d.pairs);
    take(j, "normalisedCores", d.normalisedCores);
    if (const auto w = j.find("wing"); w != j.end() && !w->is_null()) readSurface(*w, d.wing);
    if (const auto t = j.find("tail"); t != j.end() && !t->is_null()) readSurface(*t, d.tail);
}

void ResolveAirfoilPaths(RibBuildData& d, const std::string& folder) {
    if (folder.empty()) return;
    for (SurfaceBuild* s : {&d.wing, &d.tail})
        for (std::string& f : s->airfoils)
            if (!f.empty() && !PathFromBytes(f).is_absolute())
                f = BytesFromPath(PathFromBytes(folder) / PathFromBytes(f));
}

} // namespace kalmora::ribs
