/*
 * Turns a builder's rib settings into JSON and back, and moves their airfoil file names between
 * absolute and folder-relative form. Reading lays the given keys over the defaults. The strict
 * route, from_json, raises on bad values. The tolerant one first filters the input against a
 * template that to_json writes from a filled-in build, then hands the remainder to from_json. A
 * key therefore has to be added to both the writer and the reader: the template learns it from the
 * writer, and the reader is what stores it.
 */
#include "ribs/build_data.h"

#include "platform/path_text.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace kalmora::ribs {

namespace {

using nlohmann::json;

// These words are the file format: surfaceJson writes them, and sideOf and isSparSide compare
// against them, so changing one makes existing files unreadable.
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
    // Reached only by a value outside the enum.
    return "top";
}

// Searches by way of sideName, so the spelling lives in one place. A new side must also join the
// list here and the one in isSparSide.
SparSide sideOf(const std::string& name) {
    for (SparSide s : {SparSide::Top, SparSide::Bottom, SparSide::Both, SparSide::Through})
        if (name == sideName(s)) return s;
    throw std::invalid_argument("\"side\": \"" + name + "\" (top, bottom, both, through)");
}

// A missing or null key leaves `value` untouched, so callers put the default in it first. A value
// that does not convert raises from get_to.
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
    // Made an array explicitly: a default json is null, which readSurface takes for a missing key,
    // whereas an empty list must come out as [].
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

// Overlays `j` on what `s` already holds. Single values are replaced one by one, lists as a whole.
void readSurface(const json& j, SurfaceBuild& s) {
    take(j, "airfoils", s.airfoils);
    take(j, "plate", s.plateThickness);
    if (const auto it = j.find("trapezoids"); it != j.end() && !it->is_null()) {
        // A list that is present, even an empty one, replaces the old one. Its entries start from
        // the struct's own defaults and not from the trapezoid that stood at the same place.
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
                    // Has to come before "tip" is read: a spar given only "root": 40 then sits 40
                    // mm behind the leading edge at both ribs, where the struct's default would
                    // pull its outer end to 0.
                    p.tipPosition = p.rootPosition;
                    take(pj, "tip", p.tipPosition);
                    take(pj, "width", p.width);
                    take(pj, "height", p.height);
                    // Starts from the default's name, so a spar without "side" goes through sideOf
                    // unharmed and stays at Top.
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
    // Written only when asked for: files without feet stay as they were.
    if (d.jigTabs.height != 0)
        j["jigTabs"] = json{{"height", d.jigTabs.height}, {"width", d.jigTabs.width}};
}

void from_json(const nlohmann::json& j, RibBuildData& d) {
    // Reset before anything can raise, so no setting from an earlier build survives in `d`, even
    // when reading stops halfway.
    d = DefaultBuildData();
    if (!j.is_object()) throw std::invalid_argument("kein JSON-Objekt");
    take(j, "ribThickness", d.ribThickness);
    take(j, "minTrailingEdge", d.minTrailingEdge);
    take(j, "twistAxis", d.twistAxisPercent);
    take(j, "pairs", d.pairs);
    take(j, "normalisedCores", d.normalisedCores);
    if (const auto w = j.find("wing"); w != j.end() && !w->is_null()) readSurface(*w, d.wing);
    if (const auto t = j.find("tail"); t != j.end() && !t->is_null()) readSurface(*t, d.tail);
    if (const auto f = j.find("jigTabs"); f != j.end() && !f->is_null()) {
        take(*f, "height", d.jigTabs.height);
        take(*f, "width", d.jigTabs.width);
    }
}

namespace {

// Every key the format has, once: a build with one trapezoid, one spar and one
// airfoil, so an array's first element stands for all of its elements.
const json& formatTemplate() {
    // Built on the first call and shared from then on; fitted only reads it.
    static const json t = [] {
        RibBuildData d = DefaultBuildData();
        // to_json leaves "jigTabs" out at height 0, and the key would then be reported as unknown.
        d.jigTabs.height = 1;
        for (SurfaceBuild* s : {&d.wing, &d.tail}) {
            // The lists need one element each because fitted looks at ref.at(0), which raises on
            // an empty array.
            s->airfoils = {""};
            s->trapezoids = {TrapezoidBuild{0, 0, 0, {Spar{}}}};
        }
        return json(d);
    }();
    return t;
}

// Accepts exactly the names sideOf finds, so a side that passes here cannot make from_json raise.
bool isSparSide(const json& v) {
    if (!v.is_string()) return false;
    for (SparSide s : {SparSide::Top, SparSide::Bottom, SparSide::Both, SparSide::Through})
        if (v.get<std::string>() == sideName(s)) return true;
    return false;
}

// Whether `v` may stand where the template has `ref`; `key` is the member's name.
bool fitsLeaf(const json& v, const json& ref, const std::string& key) {
    if (ref.is_boolean()) return v.is_boolean();
    if (ref.is_string()) {
        if (key == "side") return isSparSide(v);
        // A file name with a NUL would name another file than it shows.
        return v.is_string() && v.get_ref<const std::string&>().find('\0') == std::string::npos;
    }
    if (ref.is_number_integer()) {
        if (v.is_number_integer())
            return v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                   v.get<std::int64_t>() <= std::numeric_limits<int>::max();
        return v.is_number_unsigned() &&
               v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    }
    // Comes after the integer case because is_number also holds for integers. A whole number fits
    // a fractional setting: "width": 3 is as good as 3.0.
    if (ref.is_number()) return v.is_number() && std::isfinite(v.get<double>());
    return false;
}

// References to the caller's lists. Both may be the same vector, which then holds all misfits in
// the order they were met.
struct Misfits {
    std::vector<std::string>& unknown;
    std::vector<std::string>& wrong;
};

// `v` with everything the template does not have taken out; nothing when `v`
// itself does not fit.
std::optional<json> fitted(const json& v, const json& ref, const std::string& key,
                           const std::string& where, Misfits& out) {
    // The recursion follows the template and never enters an unknown key, so its depth is bounded
    // by the format, however deep the input nests.
    if (ref.is_object()) {
        if (!v.is_object()) {
            out.wrong.push_back(where);
            return std::nullopt;
        }
        json fit = json::object();
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string at = where + "." + it.key();
            const auto r = ref.find(it.key());
            if (r == ref.end()) {
                out.unknown.push_back(at);
            } else if (it->is_null()) {
                // Null leaves the default, as from_json reads it.
            } else if (auto f = fitted(*it, *r, it.key(), at, out)) {
                fit[it.key()] = std::move(*f);
            }
        }
        return fit;
    }
    if (ref.is_array()) {
        if (!v.is_array()) {
            out.wrong.push_back(where);
            return std::nullopt;
        }
        json fit = json::array();
        // The path counts positions in the input, not in `fit`, so a reported "trapezoids[2]" is
        // the third entry of the file even if an earlier one was dropped. A null element, unlike a
        // null member, counts as wrong.
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            if (auto f = fitted(v[i], ref.at(0), key, at, out)) {
                fit.push_back(std::move(*f));
            } else if (ref.at(0).is_string()) {
                // An airfoil file that does not read keeps its place: the
                // sections after it must not take the files of others.
                fit.push_back("");
            }
        }
        return fit;
    }
    if (fitsLeaf(v, ref, key)) return v;
    out.wrong.push_back(where);
    return std::nullopt;
}

} // namespace

RibBuildData BuildDataFromJson(const nlohmann::json& j, const std::string& where,
                               std::vector<std::string>& ignored, bool& known) {
    return BuildDataFromJson(j, where, ignored, ignored, known);
}

RibBuildData BuildDataFromJson(const nlohmann::json& j, const std::string& where,
                               std::vector<std::string>& unknown, std::vector<std::string>& wrong,
                               bool& known) {
    RibBuildData d = DefaultBuildData();
    Misfits out{unknown, wrong};
    const std::optional<json> f = fitted(j, formatTemplate(), "", where, out);
    // Input that is no object gives no `f`, and one with only unknown keys gives an empty one;
    // both return the plain defaults. {"wing": {}} counts as known, because an empty object fits.
    known = f && !f->empty();
    // The keys and types in `f` have been checked against the template, which is what lets the
    // raising reader be used here.
    if (known) from_json(*f, d);
    return d;
}

// Works byte by byte, as the bytes of a multi-byte UTF-8 character never equal a quote, a
// backslash or a bracket. With depth 2, "[[1]]" gives false and "[[[1]]]" true at the third
// bracket.
bool JsonNestedDeeperThan(std::string_view text, int depth) {
    int level = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and brackets
            // after it are still not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++level > depth) return true;
        } else if (c == ']' || c == '}') {
            --level;
        }
    }
    return false;
}

void ResolveAirfoilPaths(RibBuildData& d, const std::string& folder) {
    if (folder.empty()) return;
    // Empty names are passed over: joined to the folder, they would turn into the folder's own
    // path and no longer mean "no file".
    for (SurfaceBuild* s : {&d.wing, &d.tail})
        for (std::string& f : s->airfoils)
            if (!f.empty() && !PathFromBytes(f).is_absolute())
                f = BytesFromPath(PathFromBytes(folder) / PathFromBytes(f));
}

} // namespace kalmora::ribs

namespace kalmora::ribs {

void RelativeAirfoilPaths(RibBuildData& d, const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base = fs::absolute(PathFromBytes(folder.empty() ? "." : folder), ec);
    // Without an absolute base nothing can be compared, so all names stay as they are.
    if (ec) return;
    fs::path root = base.lexically_normal();
    // Normalising "/w/." or "/w/" leaves a trailing separator and so an empty last element; this
    // cuts it back to "/w". A bare root such as "/" has no relative part and is kept.
    if (root.filename().empty() && root.has_relative_path()) root = root.parent_path();
    for (SurfaceBuild* s : {&d.wing, &d.tail})
        for (std::string& f : s->airfoils) {
            if (f.empty()) continue;
            // A relative name is completed from the working directory, not from `folder`, so names
            // relative to a file's folder must have gone through ResolveAirfoilPaths before.
            const fs::path file = fs::absolute(PathFromBytes(f), ec).lexically_normal();
            if (ec) continue;
            const fs::path rel = file.lexically_relative(root);
            // With root "/w/plan", "/w/plan/foils/a.dat" gives "foils/a.dat" and is below, while
            // "/w/foils/a.dat" gives "../foils/a.dat" and is not. An empty result means no
            // relative path exists, as between two drives; "." is the folder itself.
            const bool below = !rel.empty() && *rel.begin() != ".." && rel != ".";
            if (below) {
#ifdef _WIN32
                // generic_string would convert to the system's code page on Windows. The UTF-8
                // form comes as char8_t, hence the copy into the plain string.
                const std::u8string text = rel.generic_u8string();
                f.assign(text.begin(), text.end());
#else
                f = rel.generic_string();
#endif
            } else {
                f = BytesFromPath(file);
            }
        }
}

} // namespace kalmora::ribs
