#pragma once
// The texts of a grid read from the form as cells[row][column].
#include "platform/form_view.h"
#include "platform/grid_layout.h"

#include <array>
#include <string>
#include <vector>

namespace kalmora {

template <std::size_t Rows, std::size_t Cols>
void readGridCells(const FormView& form, GridId id,
                   std::array<std::array<std::string, Cols>, Rows>& out) {
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t c = 0; c < Cols; ++c)
            out[r][c] = form.cell(id, static_cast<int>(c), static_cast<int>(r));
}

// Every row of a rib grid (StringGrid1 or StringGrid2).
inline std::vector<std::array<std::string, rib_grid::kColumns>> readRibCells(const FormView& form,
                                                                             GridId grid) {
    const int rows = grid == grid_role::kWingRibs ? rib_grid::kWingRows : rib_grid::kTailRows;
    std::vector<std::array<std::string, rib_grid::kColumns>> cells(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < rib_grid::kColumns; ++c)
            cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = form.cell(grid, c, r);
    return cells;
}

} // namespace kalmora
