/*
 * Copies the texts of a rib table into the three rib arrays of a planform, zeroing them first so
 * that slots without a row in the table keep nothing from an earlier call.
 */
#include "output/rib_grid.h"

#include "calc/checked.h"
#include "calc/number_text.h"

namespace kalmora {

namespace {

float cellValue(const std::string& text) {
    return f32(ParseDecimal(text));
}

} // namespace

void clearRibs(Planform& p) {
    p.ribSpan.fill(0);
    p.ribChord.fill(0);
    p.ribSweep.fill(0);
}

void readRibs(std::span<const std::array<std::string, rib_grid::kColumns>> cells, Planform& p) {
    using namespace rib_grid;
    clearRibs(p);
    // Only a chord is read from the root row, which must exist.
    p.ribChord[kRootSlot] = cellValue(cells[kRootRow][kChordColumn]);
    for (std::size_t row = kTipRow; row < cells.size(); ++row) {
        const auto slot = static_cast<std::size_t>(ribSlot(static_cast<int>(row)));
        p.ribSpan[slot] = cellValue(cells[row][kSpanColumn]);
        p.ribChord[slot] = cellValue(cells[row][kChordColumn]);
        p.ribSweep[slot] = cellValue(cells[row][kSweepColumn]);
    }
}

} // namespace kalmora
