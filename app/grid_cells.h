#pragma once
// The texts of a grid read from the form as cells[row][column].
#include "platform/form_view.h"

#include <array>
#include <string>

namespace kalmora {

template <std::size_t Rows, std::size_t Cols>
void readGridCells(const FormView& form, GridId id,
                   std::array<std::array<std::string, Cols>, Rows>& out) {
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t c = 0; c < Cols; ++c)
            out[r][c] = form.cell(id, static_cast<int>(c), static_cast<int>(r));
}

} // namespace kalmora
