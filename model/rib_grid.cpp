#include "model/rib_grid.h"

#include "model/model.h"

namespace kalmora {

void ClearRibs(Planform& p) {
    p.ribSpan.fill(0);
    p.ribChord.fill(0);
    p.ribSweep.fill(0);
}

void ReadRibs(std::span<const std::array<std::string, rib_grid::kColumns>> cells, Planform& p) {
    using namespace rib_grid;
    // The grid's rows as the model's sections, read by the model's one rule.
    ModelSurface surface;
    for (std::size_t row = kRootRow; row < cells.size(); ++row) {
        const int r = static_cast<int>(row);
        const SectionRole role = r == kRootRow  ? SectionRole::Root
                                 : r == kTipRow ? SectionRole::Tip
                                                : SectionRole::Kink;
        surface.sections.push_back({role,
                                    role == SectionRole::Kink ? r - kFirstKinkRow + 1 : 0,
                                    {cells[row][kSpanColumn]},
                                    {cells[row][kChordColumn]},
                                    {cells[row][kSweepColumn]}});
    }
    LoadRibs(surface, p);
}

} // namespace kalmora
