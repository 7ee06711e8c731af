#pragma once
// A net for German left in English output: German letters, the German opening
// quotation mark, and the words the program's own German texts are made of (as
// whole words, so "Schenk" or "Altenkirch" in "NP Schenk" do not count).
#include <string>
#include <string_view>
#include <vector>

namespace kalmora::testing {

// Removes every occurrence of `part` (a model name, a file name the user chose).
inline std::string without(std::string text, std::string_view part) {
    if (part.empty()) return text;
    for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p))
        text.erase(p, part.size());
    return text;
}

// The German marks and words found in `text`, in order.
inline std::vector<std::string> germanWordsIn(std::string_view text) {
    std::vector<std::string> found;
    for (const char* mark : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß", "„"})
        if (text.find(mark) != std::string_view::npos) found.emplace_back(mark);
    static const char* const kWords[] = {
        "der",     "die",         "das",         "und",          "nach",       "bei",
        "vom",     "von",         "mit",         "ohne",         "nicht",      "ist",
        "Blatt",   "Zeile",       "Spalte",      "quer",         "hoch",       "Dicke",
        "Bauplan", "Datum",       "Rippe",       "Wurzelrippe",  "Endrippe",   "Knick1",
        "HLW",     "Schwerpunkt", "Streuung",    "Wirbelgitter", "Neutralpkt", "Neutralpunkt",
        "Modell",  "Datei",       "Unterschied", "gerechnet",    "versetzt",   "gezeichnet",
        "Profil",  "Drucker",     "Speichern",   "Namen",        "Seite",      "Meldung"};
    const auto isLetter = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isLetter(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && (isLetter(static_cast<unsigned char>(text[end])) ||
                                     (text[end] >= '0' && text[end] <= '9')))
            ++end;
        const std::string_view word = text.substr(i, end - i);
        for (const char* w : kWords)
            if (word == w) found.emplace_back(word);
        i = end;
    }
    return found;
}

} // namespace kalmora::testing
