/*
 * Copies the pattern in one pass from left to right, putting in arguments on the way.
 */
#include "calc/text_pattern.h"

namespace kalmora {

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    // Advanced by %s alone: with arguments A and B, "%2 %s" gives "B A".
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            const char c = pattern[i + 1];
            if (c == 's' && next < args.size()) {
                out += args[next++];
                ++i;
                continue;
            }
            if (c >= '1' && c <= '9' && static_cast<std::size_t>(c - '1') < args.size()) {
                out += args[static_cast<std::size_t>(c - '1')];
                ++i;
                continue;
            }
        }
        // Also takes a % that starts no placeholder; %% is no escape.
        out += pattern[i];
    }
    return out;
}

} // namespace kalmora
