#pragma once
// Where Tab goes inside a grid: the cells are walked row by row, stopping only
// at the cells that take input, and the walk ends after the last stop (Shift+Tab:
// before the first), where the focus leaves the grid for the next control. A
// grid that wrapped round instead would keep the keyboard inside it for ever.
#include <functional>
#include <optional>

namespace kalmora {

// The stop after `current` (before it when `forward` is false) among the cells
// 0 .. cellCount-1 numbered row by row; a `current` outside them starts the walk
// before the first cell (after the last). Nothing when no stop is left.
inline std::optional<int> NextTabStop(int cellCount, int current, bool forward,
                                      const std::function<bool(int)>& isStop) {
    const int step = forward ? 1 : -1;
    int pos = current >= 0 && current < cellCount ? current : (forward ? -1 : cellCount);
    for (pos += step; pos >= 0 && pos < cellCount; pos += step)
        if (isStop(pos)) return pos;
    return std::nullopt;
}

} // namespace kalmora
