// The rib cut files as bytes: numbers of the DXF, the order of holes and
// outlines, the owners of the R2000 objects.
#include "output/dxf_memory_writer.h"
#include "output/rib_dxf.h"
#include "output/rib_files.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>

namespace kalmora {
namespace {

struct RealCase {
    const char* name;
    double value;
    const char* text;
};
void PrintTo(const RealCase& c, std::ostream* os) {
    *os << c.name;
}

class DxfReals : public ::testing::TestWithParam<RealCase> {};

// Four decimals, rounded from the double's exact value, never "-0.0000".
TEST_P(DxfReals, HaveFourDecimals) {
    const MemoryDxfWriter w(DL_Codes::AC1015, 4);
    w.dxfReal(10, GetParam().value);
    EXPECT_EQ(w.bytes(), std::string(" 10\n") + GetParam().text + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DxfReals,
    ::testing::Values(RealCase{"LastDigitsOfLinux", 3.8821217795390992, "3.8821"},
                      RealCase{"LastDigitsOfWindows", 3.882121779539098, "3.8821"},
                      RealCase{"RoundsUp", 12.34575, "12.3458"},
                      RealCase{"BinaryBelowAHalfRoundsDown", 12.34565, "12.3456"},
                      RealCase{"SmallBelowAHalf", 0.00015, "0.0001"},
                      RealCase{"Negative", -97.123449, "-97.1234"},
                      RealCase{"TinyNegativeIsZero", -0.00004, "0.0000"},
                      RealCase{"Whole", 210, "210.0000"}),
    [](const auto& info) { return std::string(info.param.name); });

ribs::Layout oneRibWithAHole() {
    ribs::Layout l;
    l.sheet = {100, 50};
    l.sheets = 1;
    ribs::PlacedPart p;
    p.label = "WR1";
    p.outline = {{2, 2}, {90, 2}, {90, 20}, {2, 20}};
    p.holes = {{{40, 8}, {40, 12}, {50, 12}, {50, 8}}};
    p.labelAt = {20, 11};
    p.labelHeight = 3;
    l.parts.push_back(p);
    return l;
}

// The lines of a DXF as (code, value) pairs.
std::vector<std::pair<std::string, std::string>> pairsOf(const std::string& dxf) {
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream in(dxf);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        code.erase(0, code.find_first_not_of(' '));
        out.emplace_back(code, value);
    }
    return out;
}

TEST(RibDxf, HolesComeBeforeTheirOutline) {
    for (const DxfVersion v : {DxfVersion::R12, DxfVersion::R2000}) {
        const auto pairs = pairsOf(FormatRibDxf(oneRibWithAHole(), v));
        // The first x of each polyline, in file order.
        std::vector<std::string> firstX;
        bool inPolyline = false;
        for (const auto& [code, value] : pairs) {
            if (code == "0")
                inPolyline = value == "POLYLINE" || value == "LWPOLYLINE" || value == "VERTEX";
            if (code == "0" && (value == "POLYLINE" || value == "LWPOLYLINE"))
                firstX.emplace_back();
            if (inPolyline && code == "10" && !firstX.empty() && firstX.back().empty() &&
                value != "0.0000")
                firstX.back() = value;
        }
        // The part's hole and outline, then the sheet's frame and check bar.
        ASSERT_GE(firstX.size(), 2u);
        EXPECT_EQ(firstX[0], "40.0000");
        EXPECT_EQ(firstX[1], "2.0000");
    }
    const std::string svg = FormatRibSvg(oneRibWithAHole());
    EXPECT_LT(svg.find("M40,"), svg.find("M2,"));
}

// Every object of an R2000 file names its owner right after its handle: the
// dictionary that lists it, or none (0) for the root dictionary.
TEST(RibDxf, R2000ObjectsHaveTheirOwners) {
    const auto pairs = pairsOf(FormatRibDxf(oneRibWithAHole(), DxfVersion::R2000));
    std::size_t objects = 0;
    for (std::size_t i = 0; i + 1 < pairs.size(); ++i)
        if (pairs[i] == std::pair<std::string, std::string>{"2", "OBJECTS"}) objects = i;
    ASSERT_GT(objects, 0u);
    std::map<std::string, std::string> listedBy;
    std::string current;
    int checked = 0;
    for (std::size_t i = objects; i + 1 < pairs.size(); ++i) {
        if (pairs[i].first == "0") current.clear();
        if (pairs[i].first != "5" || pairs[i - 1].first != "0") {
            if (pairs[i].first == "350") listedBy[pairs[i].second] = current;
            continue;
        }
        current = pairs[i].second;
        ASSERT_EQ(pairs[i + 1].first, "330") << pairs[i - 1].second << " " << current;
        const auto it = listedBy.find(current);
        EXPECT_EQ(pairs[i + 1].second, it == listedBy.end() ? "0" : it->second) << current;
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

} // namespace
} // namespace kalmora
