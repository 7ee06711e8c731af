/*
 * Turns a model, with optional build data and masses, into the JSON text of a project file and
 * back. Writing runs from FormatProjectFile through ModelToJson and surfaceJson down to
 * numberJson, which keeps each number's typed text. Reading runs through ParseProjectFile, which
 * checks nesting and format before one Reader fills a model made by EmptyModel. Unknown keys and
 * entries it cannot place gather in the Reader's `ignored` list for the caller, while a wrong
 * format or a missing model raises FileError. Airfoil paths are made relative to the project's
 * folder on writing and resolved against it on reading.
 */
#include "model/project_file.h"

#include "calc/errors.h"
#include "modelfile/model_file.h"
#include "platform/path_text.h"
#include "ribs/rib_geometry.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kalmora {

namespace {

using nlohmann::ordered_json;

// A typed number: a JSON number when that gives the same text back.
ordered_json numberJson(const ModelNumber& n) {
    // With exceptions off, text that is no JSON gives a discarded value, which is no number
    // either. "120" comes back unchanged and is stored as a number; "12.50" would come back as
    // "12.5" and is stored as a string, as are "12,5" and an empty text.
    const ordered_json parsed = ordered_json::parse(n.text, nullptr, false);
    if (parsed.is_number() && parsed.dump() == n.text) return parsed;
    return n.text;
}

const char* roleName(SectionRole role) {
    return role == SectionRole::Root ? "root" : role == SectionRole::Tip ? "tip" : "kink";
}

bool isEmpty(const ModelSection& s) {
    return s.span.text.empty() && s.chord.text.empty() && s.sweep.text.empty() &&
           s.dihedral.text.empty();
}

ordered_json surfaceJson(const ModelSurface& surface) {
    ordered_json sections = ordered_json::array();
    // Root, the kinks, then the tip: the order along the span.
    std::vector<const ModelSection*> order;
    for (const ModelSection& s : surface.sections)
        if (s.role == SectionRole::Root) order.push_back(&s);
    // A kink with nothing typed is left out. Reading starts from EmptyModel, so its section is
    // there again, blank. Root and tip are written even when empty.
    for (const ModelSection& s : surface.sections)
        if (s.role == SectionRole::Kink && !isEmpty(s)) order.push_back(&s);
    for (const ModelSection& s : surface.sections)
        if (s.role == SectionRole::Tip) order.push_back(&s);
    for (const ModelSection* s : order) {
        ordered_json j;
        j["role"] = roleName(s->role);
        if (s->role == SectionRole::Kink) j["kink"] = s->kink;
        if (s->role != SectionRole::Root) j["span_mm"] = numberJson(s->span);
        j["chord_mm"] = numberJson(s->chord);
        j["sweep_mm"] = numberJson(s->sweep);
        // Only where typed: a flat wing's file stays as it was.
        if (s->role != SectionRole::Root && !s->dihedral.text.empty())
            j["dihedral_deg"] = numberJson(s->dihedral);
        sections.push_back(j);
    }
    // The JSON library makes an object, not an array, of a list of pairs that each begin with a
    // string.
    return ordered_json{{"trapezoids", numberJson(surface.trapezoids)}, {"sections", sections}};
}

// Reads what it knows of `j` and names the rest.
class Reader {
  public:
    std::vector<std::string> ignored;

    void number(const nlohmann::json& j, ModelNumber& out, const std::string& where) {
        // A JSON number becomes text through dump, so 12.50 in a file reads as "12.5". A string is
        // taken as it stands, number or not; FirstMalformedNumber can find a bad one later. A null
        // leaves the field as it was and is not named.
        if (j.is_number())
            out.text = j.dump();
        else if (j.is_string())
            out.text = j.get<std::string>();
        else if (!j.is_null())
            ignored.push_back(where);
    }
    void text(const nlohmann::json& j, std::string& out, const std::string& where) {
        if (j.is_string())
            out = j.get<std::string>();
        else if (!j.is_null())
            ignored.push_back(where);
    }
    // The object's keys outside `known` are named as ignored.
    void unknownKeys(const nlohmann::json& j, std::initializer_list<const char*> known,
                     const std::string& where) {
        // Needs an object, since key() raises on iterators of other values; the callers test for
        // that. An empty `where` gives names like ".extra", whose dot ParseProjectFile cuts off at
        // the end.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::none_of(known.begin(), known.end(),
                             [&](const char* k) { return it.key() == k; }))
                ignored.push_back(where + "." + it.key());
    }

    // `dihedral`: the sections may have one (the wing's).
    void surface(const nlohmann::json& j, ModelSurface& s, const std::string& where,
                 bool dihedral) {
        if (!j.is_object()) {
            if (!j.is_null()) ignored.push_back(where);
            return;
        }
        unknownKeys(j, {"trapezoids", "sections"}, where);
        if (j.contains("trapezoids")) number(j["trapezoids"], s.trapezoids, where + ".trapezoids");
        if (!j.contains("sections")) return;
        const nlohmann::json& list = j["sections"];
        if (!list.is_array()) {
            ignored.push_back(where + ".sections");
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& e = list[i];
            const std::string at = where + ".sections[" + std::to_string(i) + "]";
            ModelSection* target = nullptr;
            if (e.is_object() && e.contains("role") && e["role"].is_string()) {
                const std::string role = e["role"].get<std::string>();
                // A missing or non-integer number counts as 0. EmptyModel numbers the kinks from
                // 1, so such a kink matches no section and the whole entry is named as ignored.
                const int kink =
                    e.contains("kink") && e["kink"].is_number_integer() ? e["kink"].get<int>() : 0;
                // Only sections already in the surface can be filled; none is added. For root and
                // tip the number compared is 0 whatever the entry says. When two entries name the
                // same section, the later one wins field by field.
                for (ModelSection& sec : s.sections)
                    if (roleName(sec.role) == role && sec.kink == (role == "kink" ? kink : 0))
                        target = &sec;
            }
            if (!target) {
                ignored.push_back(at);
                continue;
            }
            // On the root or on the tail a dihedral is not among the known keys, so it is named as
            // ignored instead of vanishing unnoticed.
            if (dihedral && target->role != SectionRole::Root)
                unknownKeys(e, {"role", "kink", "span_mm", "chord_mm", "sweep_mm", "dihedral_deg"},
                            at);
            else
                unknownKeys(e, {"role", "kink", "span_mm", "chord_mm", "sweep_mm"}, at);
            if (dihedral && target->role != SectionRole::Root && e.contains("dihedral_deg"))
                number(e["dihedral_deg"], target->dihedral, at + ".dihedral_deg");
            if (target->role != SectionRole::Root && e.contains("span_mm"))
                number(e["span_mm"], target->span, at + ".span_mm");
            if (e.contains("chord_mm")) number(e["chord_mm"], target->chord, at + ".chord_mm");
            if (e.contains("sweep_mm")) number(e["sweep_mm"], target->sweep, at + ".sweep_mm");
        }
    }
};

// The folder a file name lies in, "" for the current one.
std::string folderOf(const std::string& path) {
    return BytesFromPath(PathFromBytes(path).parent_path());
}

[[noreturn]] void notAProject(const std::string& path) {
    throw FileError("Die Datei \"%s\" ist keine Kalmora-Projektdatei.", {path});
}

} // namespace

nlohmann::ordered_json ModelToJson(const AircraftModel& m) {
    ordered_json j;
    j["name"] = m.name;
    j["wing"] = surfaceJson(m.wing);
    j["tail"] = surfaceJson(m.tail);
    j["tailDistance_mm"] = numberJson(m.tailDistance);
    // An empty height is written as 0 and so comes back as the text "0", which IsZeroOrEmpty
    // treats the same.
    j["tailHeight_mm"] = m.tailHeight.text.empty() ? ordered_json(0) : numberJson(m.tailHeight);
    // The V-tail and the fin only where typed: a flat model's file stays as it was.
    if (!m.tailDihedral.text.empty()) j["tailDihedral_deg"] = numberJson(m.tailDihedral);
    if (!m.finArea.text.empty()) j["finArea_dm2"] = numberJson(m.finArea);
    if (!m.finLever.text.empty()) j["finLever_mm"] = numberJson(m.finLever);
    ordered_json airfoil{{"name", m.airfoil.name},
                         {"cm0", numberJson(m.airfoil.cm0)},
                         {"a0_deg", numberJson(m.airfoil.a0)}};
    if (m.airfoil.file) airfoil["file"] = *m.airfoil.file;
    j["airfoil"] = airfoil;
    j["weight_kg"] = numberJson(m.weight);
    return j;
}

ProjectFileContents ParseProjectFile(std::string_view bytes, const std::string& path) {
    // Refused before anything recurses through it.
    if (ribs::JsonNestedDeeperThan(bytes)) throw FileError(kProjectTooDeep, {path});
    // Read into sorted maps: an object of many keys takes linear time, where the
    // insertion order kept by ordered_json would cost a search per key.
    const nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
    // A syntax error shows up as a discarded value, not as an exception. The order of the tests
    // matters: on a const value `j["format"]` is undefined for a missing key, so contains has to
    // hold first.
    if (j.is_discarded() || !j.is_object() || !j.contains("format") || !j["format"].is_string())
        notAProject(path);
    const std::string format = j["format"].get<std::string>();
    const std::string prefix = "kalmora/";
    if (format.rfind(prefix, 0) != 0) notAProject(path);
    int major = 0;
    const char* first = format.data() + prefix.size();
    // Only the digits right after the slash count: "kalmora/1" and "kalmora/1.4" both give 1, and
    // "kalmora/2" leads to the message about a newer version. With no digits, or a number too
    // large for an int, from_chars fails and the file is refused as no project.
    const auto [end, ec] = std::from_chars(first, format.data() + format.size(), major);
    if (ec != std::errc() || end == first) notAProject(path);
    // No file of a version before 1 was ever written.
    if (major < 1) notAProject(path);
    if (major != 1)
        throw FileError(
            "Die Datei \"%s\" stammt aus einer neueren Kalmora-Version (%s) und kann nicht "
            "gelesen werden.",
            {path, format});

    ProjectFileContents out;
    // The sections have to be in place before the Reader runs, because it looks for them by role
    // and number. Whatever the file leaves out stays empty.
    out.model = EmptyModel();
    Reader r;
    // The order of the reads is the order of the ignored names: top level, masses, build data,
    // then the model.
    r.unknownKeys(j, {"format", "model", "buildData", "masses"}, "");
    if (j.contains("masses")) out.masses = MassesFromJson(j["masses"], "masses", r.ignored);
    if (j.contains("buildData")) {
        bool known = false;
        ribs::RibBuildData d =
            ribs::BuildDataFromJson(j["buildData"], "buildData", r.ignored, known);
        // Unless the call sets `known`, the result is dropped and the contents carry no build
        // data. The paths are resolved here, while the project's own path is at hand.
        if (known) {
            ribs::ResolveAirfoilPaths(d, folderOf(path));
            out.buildData = std::move(d);
        }
    }
    // The model is the one part a project cannot do without: if it is missing or no object, the
    // file is refused even though masses and build data have been read by then.
    if (j.contains("model") && j["model"].is_object()) {
        const nlohmann::json& m = j["model"];
        r.unknownKeys(m,
                      {"name", "wing", "tail", "tailDistance_mm", "tailHeight_mm",
                       "tailDihedral_deg", "finArea_dm2", "finLever_mm", "airfoil", "weight_kg"},
                      "model");
        AircraftModel& model = out.model;
        if (m.contains("name")) r.text(m["name"], model.name, "model.name");
        if (m.contains("wing")) r.surface(m["wing"], model.wing, "model.wing", true);
        if (m.contains("tail")) r.surface(m["tail"], model.tail, "model.tail", false);
        if (m.contains("tailDistance_mm"))
            r.number(m["tailDistance_mm"], model.tailDistance, "model.tailDistance_mm");
        if (m.contains("tailHeight_mm"))
            r.number(m["tailHeight_mm"], model.tailHeight, "model.tailHeight_mm");
        const std::pair<const char*, ModelNumber*> shape[] = {
            {"tailDihedral_deg", &model.tailDihedral},
            {"finArea_dm2", &model.finArea},
            {"finLever_mm", &model.finLever}};
        for (const auto& [key, number] : shape)
            if (m.contains(key)) r.number(m[key], *number, std::string("model.") + key);
        if (m.contains("weight_kg")) r.number(m["weight_kg"], model.weight, "model.weight_kg");
        if (m.contains("airfoil") && m["airfoil"].is_object()) {
            const nlohmann::json& a = m["airfoil"];
            r.unknownKeys(a, {"name", "cm0", "a0_deg", "file"}, "model.airfoil");
            if (a.contains("name")) r.text(a["name"], model.airfoil.name, "model.airfoil.name");
            if (a.contains("cm0")) r.number(a["cm0"], model.airfoil.cm0, "model.airfoil.cm0");
            if (a.contains("a0_deg"))
                r.number(a["a0_deg"], model.airfoil.a0, "model.airfoil.a0_deg");
            if (a.contains("file") && a["file"].is_string())
                model.airfoil.file = a["file"].get<std::string>();
        } else if (m.contains("airfoil")) {
            // Reached for a null as well, so a null airfoil is named, where a null number or name
            // is passed over.
            r.ignored.push_back("model.airfoil");
        }
    } else {
        notAProject(path);
    }
    // A key at the top level is named without the leading dot.
    for (std::string& k : r.ignored)
        if (!k.empty() && k[0] == '.') k.erase(0, 1);
    out.ignored = std::move(r.ignored);
    return out;
}

std::string FormatProjectFile(const AircraftModel& model,
                              const std::optional<ribs::RibBuildData>& buildData,
                              const std::string& path, const std::optional<Masses>& masses) {
    ordered_json j;
    j["format"] = masses ? kProjectFormatMasses : kProjectFormat;
    j["model"] = ModelToJson(model);
    // Set before the test, so the key is present as an empty object when there is no build data.
    j["buildData"] = ordered_json::object();
    if (buildData) {
        // A copy, because the paths are changed to relative ones for the file and the caller's
        // must stay as they are.
        ribs::RibBuildData d = *buildData;
        ribs::RelativeAirfoilPaths(d, folderOf(path));
        // The build data converts to the sorted JSON type; the way through text brings it into the
        // ordered one, with its keys still in sorted order.
        j["buildData"] = ordered_json::parse(nlohmann::json(d).dump());
    }
    if (masses) j["masses"] = MassesToJson(*masses);
    // Indented by two blanks, with umlauts written as they are and not as escapes. Bytes in a name
    // that are not valid UTF-8 become the replacement character here instead of raising.
    return j.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

ProjectFileContents ReadProjectFile(const std::string& path, FileSystem& fs) {
    return ParseProjectFile(ReadModelFileBytes(path, fs), path);
}

void WriteProjectFile(const std::string& path, const AircraftModel& model,
                      const std::optional<ribs::RibBuildData>& buildData, FileSystem& fs,
                      const std::optional<Masses>& masses) {
    // The whole text is built before the write starts, so an exception while formatting leaves an
    // existing file untouched.
    WriteModelFileBytes(path, FormatProjectFile(model, buildData, path, masses), fs);
}

std::string IgnoredKeysList(const std::vector<std::string>& keys) {
    constexpr std::size_t kShown = 20;
    std::string list;
    for (std::size_t i = 0; i < keys.size() && i < kShown; ++i) {
        if (!list.empty()) list += ", ";
        list += keys[i];
    }
    // With 23 keys the list shows the first 20 and ends in "… (+3)"; with 20 or fewer nothing is
    // added.
    if (keys.size() > kShown) list += ", … (+" + std::to_string(keys.size() - kShown) + ")";
    return list;
}

bool IsProjectFileName(std::string_view path) {
    const std::string_view ending = ".kalmora";
    // Keeps the subtraction below from wrapping around on a name shorter than the ending.
    if (path.size() < ending.size()) return false;
    const std::string_view tail = path.substr(path.size() - ending.size());
    // Only the path's side is lowered, as the ending is lower case already: "Wing.KALMORA"
    // matches, "wing.kalmora.bak" does not. The cast is needed because tolower is undefined for
    // negative values, which bytes of UTF-8 text can have as plain char.
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

} // namespace kalmora
