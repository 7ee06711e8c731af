// The masses' JSON, as the project file keeps them under "masses".
#include "model/masses.h"

#include <cmath>
#include <cstdint>

namespace kalmora {

namespace {

using nlohmann::ordered_json;

// A whole number as a JSON integer ("620", not "620.0"): what a file written by
// hand holds, and what it reads back as.
ordered_json numberJson(double v) {
    // The range test comes before the cast, since converting a double beyond the integer's range
    // is undefined. Below 1e15 a double holds whole numbers exactly, so the cast loses nothing;
    // 620.5 stays a floating-point number.
    if (std::isfinite(v) && std::trunc(v) == v && std::fabs(v) < 1e15)
        return static_cast<std::int64_t>(v);
    return v;
}

// The methods MethodFromKey can find. A method left out here could be written to a file but would
// be reported as a wrong value on reading.
constexpr NeutralPointMethod kMethods[] = {
    NeutralPointMethod::Schenk, NeutralPointMethod::Altenkirch, NeutralPointMethod::Russow,
    NeutralPointMethod::FlyingWing, NeutralPointMethod::VortexLattice};

// Reads the known keys of one object, naming unknown keys and wrong values.
class ObjectReader {
  public:
    // Keeps references to the JSON and to the list of ignored entries, so both must outlive the
    // reader. The JSON must be an object, which the callers check first; `where` is the path put
    // before each reported key.
    ObjectReader(const nlohmann::json& j, std::string where, std::vector<std::string>& ignored)
        : j_(j), where_(std::move(where)), ignored_(ignored) {}

    // The list of known keys must match the reads that follow it: a key that is read but not
    // listed would be taken over and reported as ignored as well.
    void unknownKeys(std::initializer_list<const char*> known) {
        for (auto it = j_.begin(); it != j_.end(); ++it) {
            bool found = false;
            for (const char* k : known) found = found || it.key() == k;
            if (!found) ignored_.push_back(where_ + "." + it.key());
        }
    }
    bool has(const char* key) const { return j_.contains(key); }
    // A missing key leaves `out` at the caller's default without a report; a value of the wrong
    // type also leaves it, but is reported. The presence test is needed because indexing a const
    // JSON object with a missing key is undefined.
    void number(const char* key, double& out) {
        if (!j_.contains(key)) return;
        const nlohmann::json& v = j_[key];
        if (v.is_number() && std::isfinite(v.get<double>()))
            out = v.get<double>();
        else
            ignored_.push_back(where_ + "." + key);
    }
    // Tells absent from zero: the value is set only if the plain read accepted it. That read
    // reports failure only by adding to the ignored list, so an unchanged length means success.
    void number(const char* key, std::optional<double>& out) {
        if (!j_.contains(key)) return;
        double v = 0;
        const std::size_t before = ignored_.size();
        number(key, v);
        if (ignored_.size() == before) out = v;
    }
    void count(const char* key, int& out) {
        if (!j_.contains(key)) return;
        const nlohmann::json& v = j_[key];
        // Only JSON integers pass, so 3 is read but 3.0 is reported, as are −1 and 1000001. The
        // range is tested in 64 bits before the value is narrowed to int.
        if (v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= 1000000)
            out = v.get<int>();
        else
            ignored_.push_back(where_ + "." + key);
    }
    void text(const char* key, std::string& out) {
        if (!j_.contains(key)) return;
        if (j_[key].is_string())
            out = j_[key].get<std::string>();
        else
            ignored_.push_back(where_ + "." + key);
    }

  private:
    const nlohmann::json& j_;
    std::string where_;
    std::vector<std::string>& ignored_;
};

// The objects of a list; an entry that is no object is named and left out.
template <class T, class Read>
std::vector<T> listOf(const nlohmann::json& j, const std::string& where,
                      std::vector<std::string>& ignored, Read read) {
    std::vector<T> out;
    // Something other than an array is reported once under the list's own path and reads as an
    // empty list.
    if (!j.is_array()) {
        ignored.push_back(where);
        return out;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        // The index is the entry's place in the file, not in the result: if entry 0 is skipped,
        // entry 1 is still reported as "[1]" though it comes first in the vector.
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!j[i].is_object()) {
            ignored.push_back(at);
            continue;
        }
        ObjectReader r(j[i], at, ignored);
        out.push_back(read(r));
    }
    return out;
}

} // namespace

// The inverse of MethodKey, found by comparing the key of each listed method, so the key texts are
// kept in one place only.
std::optional<NeutralPointMethod> MethodFromKey(const std::string& key) {
    for (NeutralPointMethod m : kMethods)
        if (key == MethodKey(m)) return m;
    return std::nullopt;
}

// Components and ballast are written even when empty, as empty arrays; trim, target and weighing
// appear only when set, so reading back restores which of them were entered. The ordered JSON type
// keeps the keys in the order they are added here.
nlohmann::ordered_json MassesToJson(const Masses& m) {
    ordered_json j = ordered_json::object();
    ordered_json components = ordered_json::array();
    for (const MassComponent& c : m.components) {
        // A braced list made up only of pairs that start with a string becomes a JSON object; an
        // entry of another shape would turn the whole list into an array.
        ordered_json e{
            {"name", c.name}, {"mass_g", numberJson(c.massG)}, {"x_mm", numberJson(c.xMm)}};
        // Optional values are left out rather than written as null, which the reader would report
        // as a wrong value.
        if (c.yMm) e["y_mm"] = numberJson(*c.yMm);
        if (c.zMm) e["z_mm"] = numberJson(*c.zMm);
        components.push_back(e);
    }
    j["components"] = components;
    if (m.trim) {
        ordered_json t{{"name", m.trim->name},
                       {"x_mm", numberJson(m.trim->xMm)},
                       {"step_g", numberJson(m.trim->stepG)}};
        if (m.trim->maxG) t["max_g"] = numberJson(*m.trim->maxG);
        j["trim"] = t;
    }
    ordered_json ballast = ordered_json::array();
    for (const BallastSlot& s : m.ballast)
        ballast.push_back({{"name", s.name},
                           {"x_mm", numberJson(s.xMm)},
                           {"unit_g", numberJson(s.unitG)},
                           {"max_count", s.maxCount}});
    j["ballast"] = ballast;
    if (m.target) {
        ordered_json t{{"np", MethodKey(m.target->np)},
                       {"margin_pct", numberJson(m.target->marginPct)},
                       {"tolerance_mm", numberJson(m.target->toleranceMm)}};
        if (m.target->loadingGdm2) t["loading_g_dm2"] = numberJson(*m.target->loadingGdm2);
        j["target"] = t;
    }
    if (m.weighing)
        j["weighing"] = {{"front_x_mm", numberJson(m.weighing->frontXMm)},
                         {"rear_x_mm", numberJson(m.weighing->rearXMm)},
                         {"front_g", numberJson(m.weighing->frontG)},
                         {"rear_g", numberJson(m.weighing->rearG)}};
    return j;
}

// Returns nothing only if `j` is no object. Below that level a wrong part does not stop the
// reading: it is reported by its path, its field keeps the default, and the rest is still taken.
// For example, a trim whose x_mm is a text still gives a trim, with the default position and
// "trim.x_mm" among the ignored.
std::optional<Masses> MassesFromJson(const nlohmann::json& j, const std::string& where,
                                     std::vector<std::string>& ignored) {
    if (!j.is_object()) {
        ignored.push_back(where);
        return std::nullopt;
    }
    Masses m;
    ObjectReader top(j, where, ignored);
    top.unknownKeys({"components", "trim", "ballast", "target", "weighing"});
    if (j.contains("components"))
        m.components = listOf<MassComponent>(
            j["components"], where + ".components", ignored, [](ObjectReader& r) {
                r.unknownKeys({"name", "mass_g", "x_mm", "y_mm", "z_mm"});
                MassComponent c;
                r.text("name", c.name);
                r.number("mass_g", c.massG);
                r.number("x_mm", c.xMm);
                r.number("y_mm", c.yMm);
                r.number("z_mm", c.zMm);
                return c;
            });
    if (j.contains("ballast"))
        m.ballast =
            listOf<BallastSlot>(j["ballast"], where + ".ballast", ignored, [](ObjectReader& r) {
                r.unknownKeys({"name", "x_mm", "unit_g", "max_count"});
                BallastSlot s;
                r.text("name", s.name);
                r.number("x_mm", s.xMm);
                r.number("unit_g", s.unitG);
                r.count("max_count", s.maxCount);
                return s;
            });
    // Null for both an absent key and a value that is no object, but only the second is reported.
    // The pointer leads into `j` and is valid as long as `j` is.
    const auto object = [&](const char* key) -> const nlohmann::json* {
        if (!j.contains(key)) return nullptr;
        if (j[key].is_object()) return &j[key];
        ignored.push_back(where + "." + key);
        return nullptr;
    };
    // The object's presence alone sets the trim, so an empty one gives a trim of default values.
    if (const nlohmann::json* t = object("trim")) {
        ObjectReader r(*t, where + ".trim", ignored);
        r.unknownKeys({"name", "x_mm", "step_g", "max_g"});
        TrimMass trim;
        r.text("name", trim.name);
        r.number("x_mm", trim.xMm);
        r.number("step_g", trim.stepG);
        r.number("max_g", trim.maxG);
        m.trim = trim;
    }
    if (const nlohmann::json* t = object("target")) {
        ObjectReader r(*t, where + ".target", ignored);
        r.unknownKeys({"np", "margin_pct", "tolerance_mm", "loading_g_dm2"});
        MassTarget target;
        // Read by hand because the text must also name a known method. An unknown one keeps the
        // default method, and the target's numbers are still read.
        if (t->contains("np")) {
            const nlohmann::json& np = (*t)["np"];
            const auto method =
                np.is_string() ? MethodFromKey(np.get<std::string>()) : std::nullopt;
            if (method)
                target.np = *method;
            else
                ignored.push_back(where + ".target.np");
        }
        r.number("margin_pct", target.marginPct);
        r.number("tolerance_mm", target.toleranceMm);
        r.number("loading_g_dm2", target.loadingGdm2);
        m.target = target;
    }
    // Supports and readings are taken as they stand; whether they add up to a usable mass is
    // decided later, when the balance is computed.
    if (const nlohmann::json* w = object("weighing")) {
        ObjectReader r(*w, where + ".weighing", ignored);
        r.unknownKeys({"front_x_mm", "rear_x_mm", "front_g", "rear_g"});
        Weighing weighing;
        r.number("front_x_mm", weighing.frontXMm);
        r.number("rear_x_mm", weighing.rearXMm);
        r.number("front_g", weighing.frontG);
        r.number("rear_g", weighing.rearG);
        m.weighing = weighing;
    }
    return m;
}

} // namespace kalmora
