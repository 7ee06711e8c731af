/*
 * Turns German texts into English with a catalogue parsed once, on first use, from the .ts text
 * built into the program. A text goes from tr to translate, which tries the noted errors, then an
 * exact entry, then the patterns, and falls back to the German. An error goes through
 * translateError to translateMessage, which needs no matching when its pattern has an entry. On
 * both paths fill puts the parts into the English text and may look up a part in turn. Language,
 * noted errors and the missing-text collector are process-wide state; the catalogue stays constant
 * once built.
 */
#include "app/i18n.h"

#include "calc/errors.h"
#include "calc/text_pattern.h"
#include "calc/utf8.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <unordered_map>

#ifdef _WIN32
#include "platform/win_text.h"
#endif

namespace kalmora {

namespace i18n_detail {
// translations/kalmora_en.ts as it was when the program was built.
extern const char kEnglishTs[];
} // namespace i18n_detail

namespace {

std::atomic<Language> gLanguage{Language::German};
// The collector now alive, not owned; null when no missing texts are gathered.
MissingTranslations* gMissing = nullptr;

// Decodes in a single pass, so "&amp;lt;" gives "&lt;" and not "<". An ampersand without a
// semicolon after it, or with an unknown name, is copied as it stands and the text behind it is
// read on normally.
std::string decodeEntities(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        const std::size_t end = s.find(';', i);
        if (end == std::string_view::npos) {
            out += s[i];
            continue;
        }
        const std::string_view name = s.substr(i + 1, end - i - 1);
        if (name == "lt") {
            out += '<';
        } else if (name == "gt") {
            out += '>';
        } else if (name == "amp") {
            out += '&';
        } else if (name == "quot") {
            out += '"';
        } else if (name == "apos") {
            out += '\'';
        } else if (!name.empty() && name[0] == '#') {
            // "&#xFC;" has the name "#xFC": the digits start at 2 and are read in base 16, giving
            // ü; "&#252;" starts at 1 in base 10 and gives the same.
            const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
            const std::string digits(name.substr(hex ? 2 : 1));
            const unsigned long cp = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
            AppendUtf8(out, static_cast<char32_t>(cp));
        } else {
            out += s[i];
            continue;
        }
        // Jumps to the semicolon, which the loop's own step then passes.
        i = end;
    }
    return out;
}

// The text between <tag ...> and </tag> from `from` on, and the tag's attributes.
struct Element {
    // Views into the text that was searched, which must outlive the element.
    std::string_view attributes, content;
    // The position just behind the element, where the next search goes on; npos means not found,
    // since empty content is also what <translation/> has.
    std::size_t end = std::string_view::npos;
};
Element findElement(std::string_view s, std::string_view tag, std::size_t from) {
    std::string open("<");
    open.append(tag);
    std::string close("</");
    close.append(tag).append(">");
    std::size_t start = s.find(open, from);
    while (start != std::string_view::npos) {
        // "<source" is also the start of a longer tag name, so the character after it must end the
        // name; otherwise the search goes on one character later.
        const char next = start + open.size() < s.size() ? s[start + open.size()] : '\0';
        if (next == '>' || next == ' ' || next == '/') break;
        start = s.find(open, start + 1);
    }
    if (start == std::string_view::npos) return {};
    const std::size_t gt = s.find('>', start);
    if (gt == std::string_view::npos) return {};
    Element e;
    e.attributes = s.substr(start + open.size(), gt - start - open.size());
    if (gt > 0 && s[gt - 1] == '/') { // <translation/>
        e.end = gt + 1;
        return e;
    }
    // The first closing tag ends the element; nested elements of the same name are not counted.
    const std::size_t stop = s.find(close, gt);
    if (stop == std::string_view::npos) return {};
    e.content = s.substr(gt + 1, stop - gt - 1);
    e.end = stop + close.size();
    return e;
}

struct Pattern {
    std::vector<std::string> pieces; // the fixed parts around each "%s"
    std::string english;
};

struct Catalogue {
    std::vector<CatalogueEntry> entries;
    std::unordered_map<std::string, std::string> exact;
    // The entries with variable parts, by their German pattern (a message raised
    // as pattern and parts) and in the order they are tried on a filled text.
    std::unordered_map<std::string, std::string> byPattern;
    std::vector<Pattern> patterns;
};

// The static local is built by the first caller, and other threads wait for it. The reference
// stays valid until the program ends.
const Catalogue& theCatalogue() {
    static const Catalogue c = [] {
        Catalogue out;
        out.entries = i18n_detail::parseTs(i18n_detail::kEnglishTs);
        for (const auto& e : out.entries) {
            if (e.german.find("%s") == std::string::npos) {
                // emplace keeps the first entry when a German text occurs twice; the same holds
                // for byPattern.
                out.exact.emplace(e.german, e.english);
                continue;
            }
            out.byPattern.emplace(e.german, e.english);
            Pattern p;
            p.english = e.english;
            std::size_t pos = 0;
            for (;;) {
                const std::size_t hole = e.german.find("%s", pos);
                // A pattern with n holes gives n + 1 pieces, empty ones included: "Profiltiefe %s"
                // becomes "Profiltiefe " and "". At the last piece hole is npos, and substr cuts
                // the length to the rest of the text.
                p.pieces.push_back(e.german.substr(pos, hole - pos));
                if (hole == std::string::npos) break;
                pos = hole + 2;
            }
            out.patterns.push_back(std::move(p));
        }
        // The pattern with the most fixed text wins: "Profiltiefe Wurzel %s, Endrippe %s"
        // before "Profiltiefe %s".
        const auto fixed = [](const Pattern& p) {
            std::size_t n = 0;
            for (const auto& piece : p.pieces) n += piece.size();
            return n;
        };
        // Sorted by bytes of fixed text, 30 against 12 in the example above. In the other order
        // "Profiltiefe %s" would swallow "Wurzel 200, Endrippe 150" as one part. Equal patterns
        // keep the file's order.
        std::stable_sort(out.patterns.begin(), out.patterns.end(),
                         [&](const Pattern& a, const Pattern& b) { return fixed(a) > fixed(b); });
        return out;
    }();
    return c;
}

// The variable parts of `text` if it has the pattern's form.
std::optional<std::vector<std::string>> match(const Pattern& p, std::string_view text) {
    const std::string& first = p.pieces.front();
    const std::string& last = p.pieces.back();
    // Keeps the first and last pieces from sharing characters: a lone "'" must not match "'%s'".
    if (text.size() < first.size() + last.size()) return std::nullopt;
    if (text.substr(0, first.size()) != first) return std::nullopt;
    if (text.substr(text.size() - last.size()) != last) return std::nullopt;
    const std::size_t stop = text.size() - last.size();
    std::vector<std::string> parts;
    std::size_t pos = first.size();
    for (std::size_t i = 1; i + 1 < p.pieces.size(); ++i) {
        const std::size_t at = text.find(p.pieces[i], pos);
        // A middle piece must end before the last piece begins, which also keeps pos from passing
        // stop.
        if (at == std::string_view::npos || at + p.pieces[i].size() > stop) return std::nullopt;
        parts.emplace_back(text.substr(pos, at - pos));
        pos = at + p.pieces[i].size();
    }
    parts.emplace_back(text.substr(pos, stop - pos));
    return parts;
}

// Decides whether a text needs translating at all. Only A to Z and the German letters count: "0,1"
// has none, "mm" does.
bool hasLetters(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
        // Ä Ö Ü ä ö ü ß in UTF-8.
        if (c == 0xC3 && i + 1 < s.size()) {
            const unsigned char d = static_cast<unsigned char>(s[i + 1]);
            if (d == 0x84 || d == 0x96 || d == 0x9C || d == 0xA4 || d == 0xB6 || d == 0xBC ||
                d == 0x9F)
                return true;
        }
    }
    return false;
}

// Numbers keep their decimal point in English where the German text writes a
// comma ("0,1 bis 1,2").
std::string decimalPoints(std::string part) {
    // One other character, a letter for instance, leaves the whole part unchanged, so names and
    // sentences keep their commas.
    for (char c : part)
        if (!(c == ',' || c == ' ' || c == '-' || (c >= '0' && c <= '9'))) return part;
    // Only a comma between two digits changes: "-0,5" becomes "-0.5", while the comma in "3, 4"
    // stays.
    for (std::size_t i = 1; i + 1 < part.size(); ++i)
        if (part[i] == ',' && part[i - 1] >= '0' && part[i - 1] <= '9' && part[i + 1] >= '0' &&
            part[i + 1] <= '9')
            part[i] = '.';
    return part;
}

// Declared ahead because fill and lookUp call each other.
std::optional<std::string> lookUp(std::string_view german);

// The English pattern filled with the parts: a part may be a text of its own
// (the cause inside a file message), and numbers take the decimal point.
std::string fill(const std::string& english, std::vector<std::string> parts) {
    for (auto& part : parts) {
        if (hasLetters(part))
            if (auto inner = lookUp(part)) part = *inner;
        part = decimalPoints(part);
    }
    return FillPattern(english, parts);
}

// An exact entry goes before the patterns; among those the first match in sorted order decides and
// no later one is tried.
std::optional<std::string> lookUp(std::string_view german) {
    const Catalogue& c = theCatalogue();
    if (const auto it = c.exact.find(std::string(german)); it != c.exact.end()) return it->second;
    for (const Pattern& p : c.patterns)
        if (auto parts = match(p, german)) return fill(p.english, *parts);
    return std::nullopt;
}

// An unset variable arrives as null, from which no std::string may be built; it counts the same as
// an empty one.
std::string envValue(const char* value) {
    return value ? std::string(value) : std::string();
}

} // namespace

namespace i18n_detail {

std::vector<CatalogueEntry> parseTs(std::string_view ts) {
    std::vector<CatalogueEntry> out;
    std::size_t pos = 0;
    for (;;) {
        const Element message = findElement(ts, "message", pos);
        if (message.end == std::string_view::npos) break;
        // Moved on before the checks below, so that a skipped message is not read again.
        pos = message.end;
        const Element source = findElement(message.content, "source", 0);
        const Element translation = findElement(message.content, "translation", 0);
        if (source.end == std::string_view::npos || translation.end == std::string_view::npos)
            continue;
        // Unfinished, vanished and obsolete entries are not used, as lrelease leaves them out.
        if (translation.attributes.find("type=") != std::string_view::npos) continue;
        // Without an entry the text stays German and can be reported as missing, instead of being
        // shown as nothing.
        if (translation.content.empty()) continue;
        // Entities are decoded only after the tags are found, so an escaped "<" in a text is never
        // taken for markup.
        out.push_back({decodeEntities(source.content), decodeEntities(translation.content)});
    }
    return out;
}

} // namespace i18n_detail

std::optional<Language> parseLanguage(std::string_view code) {
    if (code == "de") return Language::German;
    if (code == "en") return Language::English;
    return std::nullopt;
}

std::string_view languageCode(Language language) {
    return language == Language::English ? "en" : "de";
}

Language systemLanguage(const GetEnv& getEnv) {
    const auto value = [&](const char* name) { return envValue(getEnv(name)); };
    std::string locale = value("LC_ALL");
    if (locale.empty()) locale = value("LC_MESSAGES");
    if (locale.empty()) locale = value("LANG");
    // Cuts territory, encoding and modifier: "de_DE.UTF-8" gives "de", and "C.UTF-8" gives "C". A
    // name without them stays whole.
    const auto languageOf = [](const std::string& name) {
        return name.substr(0, name.find_first_of("_.@"));
    };
    const std::string own = languageOf(locale);
    if (own.empty() || own == "C" || own == "POSIX") return Language::German;
    const std::string list = value("LANGUAGE");
    std::size_t pos = 0;
    // With "fr:en", "fr" decides nothing, pos becomes 3 and "en" gives English. The last entry
    // ends at list.size(), so pos then goes one past it and the loop stops, also for an empty
    // list.
    while (pos <= list.size()) {
        const std::size_t colon = std::min(list.find(':', pos), list.size());
        const std::string entry = languageOf(list.substr(pos, colon - pos));
        if (entry == "en") return Language::English;
        if (entry == "de") return Language::German;
        pos = colon + 1;
    }
    return own == "en" ? Language::English : Language::German;
}

// 0x0409 and 0x0809 both leave 0x09 and give English; 0x0407 leaves 0x07 and gives German.
Language windowsLanguage(unsigned short languageId) {
    // The primary language is the low ten bits; 0x09 is LANG_ENGLISH.
    return (languageId & 0x3FF) == 0x09 ? Language::English : Language::German;
}

Language systemLanguage() {
#ifdef _WIN32
    return windowsLanguage(UserInterfaceLanguage());
#else
    return systemLanguage([](const char* name) { return std::getenv(name); });
#endif
}

Language currentLanguage() {
    return gLanguage.load();
}

void setLanguage(Language language) {
    gLanguage.store(language);
}

namespace {

// Errors on their way to a display that takes text (the window's messages): the
// last few, by their German text, with the pattern and parts they were raised as.
struct NotedError {
    std::string text, pattern;
    std::vector<std::string> args;
};
std::mutex gNotedMutex;
// Newest at the back; read and changed only under gNotedMutex.
std::deque<NotedError> gNoted;
constexpr std::size_t kNotedErrors = 16;

// The English of a noted error, by its pattern's entry.
std::optional<std::string> notedEnglish(std::string_view german) {
    const std::lock_guard lock(gNotedMutex);
    // From the newest back, since the same German text may have been noted more than once with
    // different patterns.
    for (auto it = gNoted.rbegin(); it != gNoted.rend(); ++it) {
        if (it->text != german) continue;
        const Catalogue& c = theCatalogue();
        const auto entry = c.byPattern.find(it->pattern);
        // The search ends here even if an older note has the same text; translate then goes on to
        // lookUp.
        if (entry == c.byPattern.end()) return std::nullopt;
        // Runs with the mutex held, which works because fill and lookUp do not take it; a call to
        // translate from them would lock it twice.
        return fill(entry->second, it->args);
    }
    return std::nullopt;
}

} // namespace

void NoteShownError(const std::exception& e) {
    const auto* k = dynamic_cast<const KalmoraError*>(&e);
    // Without parts there is nothing to keep: the text is its own pattern and lookUp finds it
    // directly.
    if (!k || k->args().empty()) return;
    const std::lock_guard lock(gNotedMutex);
    gNoted.push_back({k->what(), k->pattern(), k->args()});
    if (gNoted.size() > kNotedErrors) gNoted.pop_front();
}

std::string translate(std::string_view german, Language language) {
    if (language == Language::German || !hasLetters(german)) return std::string(german);
    // Asked before lookUp because the parts are known as they were raised, whereas matching has to
    // guess where each one begins and ends.
    if (auto english = notedEnglish(german)) return *english;
    if (auto english = lookUp(german)) return *english;
    if (gMissing) gMissing->texts.emplace_back(german);
    return std::string(german);
}

std::string tr(std::string_view german) {
    return translate(german, currentLanguage());
}

std::string translateMessage(std::string_view pattern, const std::vector<std::string>& args,
                             Language language) {
    // Without parts the pattern is a plain text, kept under the exact entries and not in
    // byPattern.
    if (args.empty()) return translate(pattern, language);
    if (language == Language::German) return FillPattern(pattern, args);
    const Catalogue& c = theCatalogue();
    if (const auto it = c.byPattern.find(std::string(pattern)); it != c.byPattern.end())
        return fill(it->second, args);
    // Goes through translate so that a filled text with an entry of its own is still found, and
    // one without is recorded as missing.
    return translate(FillPattern(pattern, args), language);
}

std::string translateError(const std::exception& e, Language language) {
    if (const auto* k = dynamic_cast<const KalmoraError*>(&e))
        return translateMessage(k->pattern(), k->args(), language);
    return translate(e.what(), language);
}

std::string trError(const std::exception& e) {
    return translateError(e, currentLanguage());
}

// Looks only in the catalogue: noted errors do not count, and nothing is recorded as missing.
bool hasTranslation(std::string_view german) {
    return !hasLetters(german) || lookUp(german).has_value();
}

const std::vector<CatalogueEntry>& catalogue() {
    return theCatalogue().entries;
}

MissingTranslations::MissingTranslations() {
    gMissing = this;
}

MissingTranslations::~MissingTranslations() {
    // Another collector may have been made since; its registration must survive the end of this
    // one.
    if (gMissing == this) gMissing = nullptr;
}

} // namespace kalmora
