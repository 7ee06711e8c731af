// Any bytes as build data (the JSON of a project file's "buildData" or of
// --build) for the example glider's planform: the ribs are made, nested and
// written as DXF and SVG. Nothing may crash or hang; a refusal is the build's
// own RibError; every written number is finite. The airfoil files are the
// examples', whatever the input names (a fuzzer must not read the disk).
#include "fuzz/build_input.h"
#include "output/rib_dxf.h"
#include "output/rib_files.h"
#include "ribs/nesting.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input =
        fuzz::BuildInputOf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!input) return 0;
    std::vector<ribs::Rib> ribs;
    try {
        ribs::CheckBuildData(input->build);
        ribs = ribs::BuildRibs(input->wing, input->build.wing, input->build, "WR");
    } catch (const ribs::RibError&) {
        return 0;
    }
    for (const ribs::Rib& r : ribs)
        for (const ribs::Point& p : r.outline)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
    try {
        const ribs::Layout layout = ribs::NestRibs(ribs, *ribs::ParseSheet("A4"));
        fuzz::CheckFiniteText(FormatRibSvg(layout));
        fuzz::CheckFiniteText(FormatRibDxf(layout, DxfVersion::R2000));
    } catch (const ribs::RibError&) {
    }
    return 0;
}
