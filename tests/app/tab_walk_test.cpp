// Where Tab goes inside a grid: to the next cell that takes input, and out of
// the grid after the last one (Shift+Tab: before the first), never round again.
#include "app/tab_walk.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>

using namespace kalmora;

namespace {

struct WalkCase {
    const char* name;
    int cells;
    std::set<int> stops;
    int current;
    bool forward;
    std::optional<int> next;
};
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class TabWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(TabWalk, GoesToTheNextStopOrLeaves) {
    const WalkCase& c = GetParam();
    EXPECT_EQ(
        NextTabStop(c.cells, c.current, c.forward, [&](int pos) { return c.stops.count(pos) > 0; }),
        c.next);
}

// A 3 x 4 grid whose heading row (0-3) and first column (0, 4, 8) are no stops,
// nor cell 5 (a root rib's span).
const std::set<int> kRibGrid{6, 7, 9, 10, 11};

INSTANTIATE_TEST_SUITE_P(
    Cases, TabWalk,
    ::testing::Values(WalkCase{"IntoTheGridAtTheFirstStop", 12, kRibGrid, -1, true, 6},
                      WalkCase{"BackIntoTheGridAtTheLastStop", 12, kRibGrid, -1, false, 11},
                      WalkCase{"SkipsWhatTakesNoInput", 12, kRibGrid, 7, true, 9},
                      WalkCase{"BackOverTheSkippedCells", 12, kRibGrid, 9, false, 7},
                      WalkCase{"LeavesAfterTheLastStop", 12, kRibGrid, 11, true, std::nullopt},
                      WalkCase{"LeavesBeforeTheFirstStop", 12, kRibGrid, 6, false, std::nullopt},
                      WalkCase{"ACurrentCellBeyondTheGridStartsAfresh", 12, kRibGrid, 40, true, 6},
                      WalkCase{"AGridWithoutStopsIsLeftAtOnce", 12, {}, -1, true, std::nullopt},
                      WalkCase{"AnEmptyGridIsLeftAtOnce", 0, {}, -1, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
