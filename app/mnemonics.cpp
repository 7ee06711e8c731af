// Mnemonics for a row of buttons: the first free letter of each caption.
#include "app/mnemonics.h"

#include <cstddef>
#include <optional>
#include <set>

namespace kalmora {

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The letter after a single "&" of the caption, if it has one.
std::optional<char> ownMnemonic(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i; // an ampersand shown
            continue;
        }
        return lower(caption[i + 1]);
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> WithMnemonics(const std::vector<std::string>& captions) {
    std::set<char> taken;
    for (const std::string& c : captions)
        if (const auto own = ownMnemonic(c)) taken.insert(*own);
    std::vector<std::string> out;
    for (const std::string& c : captions) {
        std::string marked = c;
        if (!ownMnemonic(c)) {
            for (std::size_t i = 0; i < c.size(); ++i) {
                if (c[i] == '&') { // "&&": skip both
                    ++i;
                    continue;
                }
                if (!letter(c[i]) || taken.count(lower(c[i]))) continue;
                taken.insert(lower(c[i]));
                marked.insert(i, 1, '&');
                break;
            }
        }
        out.push_back(std::move(marked));
    }
    return out;
}

} // namespace kalmora
