#pragma once
// Whether a text shows an infinite or undefined number, as printf-style
// formatting would write one. No text of the program may.
#include <string_view>

namespace kalmora::testing {

inline bool showsNonFinite(std::string_view text) {
    for (std::string_view word : {"inf", "nan", "INF", "NAN", "Inf", "NaN"})
        if (text.find(word) != std::string_view::npos) return true;
    return false;
}

} // namespace kalmora::testing
