// Any bytes as build data for the example glider's planform: the hot-wire
// section pairs are made and formatted as their files. Nothing may crash or
// hang; a refusal is the build's own RibError; the sections of a pair have the
// same number of points, every coordinate finite.
#include "fuzz/build_input.h"
#include "output/rib_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input =
        fuzz::BuildInputOf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!input) return 0;
    std::vector<ribs::CoreSection> cores;
    try {
        ribs::CheckBuildData(input->build);
        cores = ribs::CoreSections(input->wing, input->build.wing, input->build, "WR");
    } catch (const ribs::RibError&) {
        return 0;
    }
    if (cores.size() % 2 != 0) std::abort();
    for (std::size_t i = 0; i + 1 < cores.size(); i += 2)
        if (cores[i].points.size() != cores[i + 1].points.size()) std::abort();
    for (const ribs::CoreSection& c : cores) fuzz::CheckFiniteText(FormatCoreDat(c, c.name));
    for (std::size_t i = 0; i + 1 < cores.size(); i += 2)
        fuzz::CheckFiniteText(FormatCorePairText("W", cores[i], cores[i + 1]));
    return 0;
}
