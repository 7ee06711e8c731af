#pragma once
// The input of the rib and core targets: build data read as a project file
// reads it (what does not fit is left out), on the example glider's wing with
// its airfoil files in place of the names the input gives.
#include "ribs/build_data.h"
#include "ribs/rib_geometry.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora::fuzz {

struct BuildInput {
    ribs::RibBuildData build;
    ribs::SurfaceGeometry wing;
};

inline const std::vector<ribs::Section>& exampleSections() {
    static const std::vector<ribs::Section> sections = [] {
        const std::string examples = std::string(KALMORA_SOURCE_DIR) + "/examples/";
        std::vector<ribs::Section> s;
        for (const char* name : {"mh32.dat", "rg15.dat", "clarky.dat"})
            s.push_back(ribs::ResampleSection(ribs::LoadSection(examples + name, name), 250));
        return s;
    }();
    return sections;
}

inline std::optional<BuildInput> BuildInputOf(std::string_view bytes) {
    if (ribs::JsonNestedDeeperThan(bytes)) return std::nullopt;
    const nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    BuildInput in;
    std::vector<std::string> ignored;
    bool known = false;
    in.build = ribs::BuildDataFromJson(j, "buildData", ignored, known);
    // The example's planform; the input's airfoil names pick among the
    // examples' files by their length.
    in.wing.stations = {{0, 250, 0}, {500, 220, 10}, {1200, 140, 60}};
    std::vector<std::string>& names = in.build.wing.airfoils;
    if (names.empty()) names = {"mh32.dat"};
    for (std::size_t k = 0; k < in.wing.stations.size(); ++k) {
        const std::string& name = names[std::min(k, names.size() - 1)];
        in.wing.sections.push_back(exampleSections()[name.size() % exampleSections().size()]);
    }
    return in;
}

// Aborts on a number a file must never hold.
inline void CheckFiniteText(const std::string& text) {
    for (const char* word : {"inf", "nan", "INF", "NAN", "Inf", "NaN"})
        if (text.find(word) != std::string::npos) std::abort();
}

} // namespace kalmora::fuzz
