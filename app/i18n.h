#pragma once
// The program's two languages. German is the source language: every text in the
// code is German, and it is translated only where it reaches the user (the
// window's controls, message boxes, dialogs, the printed page, the command
// line's output). The English texts come from translations/kalmora_en.ts, the
// file Qt Linguist edits; it is compiled into the program, so the Qt-free
// `kalmora` speaks the same English as the window.
//
// A text made of fixed words and variable parts has an entry for its pattern
// ("'%s' ist kein gültiger Integerwert"); "%s" in the English text takes the
// parts in order ("%1", "%2" name them by position where English needs another
// order). A message raised as pattern and parts (every KalmoraError) is
// translated as such where it is shown (translateError); a text filled before
// it reaches tr() is matched against the patterns instead.
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

enum class Language { German, English };

// "de" or "en" (as given to --lang); nothing for anything else.
std::optional<Language> parseLanguage(std::string_view code);
std::string_view languageCode(Language language);

// The language the environment asks for, read as gettext reads it: the locale
// of messages is the first one set of LC_ALL, LC_MESSAGES and LANG; the C and
// POSIX locales (and none at all) mean German whatever LANGUAGE says; otherwise
// the first entry of LANGUAGE that names German or English decides, and then
// the locale itself. English when that names English, German otherwise.
using GetEnv = std::function<const char*(const char*)>;
Language systemLanguage(const GetEnv& getEnv);
// On Windows the language of the user's interface decides instead (a LANGID as
// GetUserDefaultUILanguage gives it): English when it is one of the English
// ones, German otherwise.
Language windowsLanguage(unsigned short languageId);
// The system's language: the environment's on POSIX, the user interface's on
// Windows.
Language systemLanguage();

// The language of the texts shown; German until set. The command line and the
// window set it once at start; the window's "Sprache" menu changes it.
Language currentLanguage();
void setLanguage(Language language);

// The text in the current language (or in the given one). A German text without
// an English entry stays German.
std::string tr(std::string_view german);
std::string translate(std::string_view german, Language language);

// A message given as its German pattern and the parts that fill it, in the
// language: the pattern's entry filled with the parts (each translated where it
// is a text of the catalogue itself, numbers with a decimal point in English).
// German: the pattern filled. Without an entry for the pattern, the filled text
// as translate() takes it.
std::string translateMessage(std::string_view pattern, const std::vector<std::string>& args,
                             Language language);
// The message of an error in the language: a KalmoraError by its pattern and
// parts, anything else by its what().
std::string translateError(const std::exception& e, Language language);
std::string trError(const std::exception& e);
// For a display that takes only text (FormView::showMessage): notes the error's
// pattern and parts, so that its filled German text, when translated there,
// is translated by them (the last few errors noted are kept).
void NoteShownError(const std::exception& e);

// Whether the text needs no entry or has one: texts without letters (numbers,
// units such as "%") pass unchanged.
bool hasTranslation(std::string_view german);

// Every entry of the catalogue, German and English, in the file's order.
struct CatalogueEntry {
    std::string german;
    std::string english;
};
const std::vector<CatalogueEntry>& catalogue();

// Collects, while it lives, the texts that were to be shown in English but have
// no entry (tests use it to find untranslated texts).
class MissingTranslations {
  public:
    MissingTranslations();
    ~MissingTranslations();
    MissingTranslations(const MissingTranslations&) = delete;
    MissingTranslations& operator=(const MissingTranslations&) = delete;
    std::vector<std::string> texts;
};

// Sets the current language for as long as it lives.
class LanguageScope {
  public:
    explicit LanguageScope(Language language) : saved_(currentLanguage()) { setLanguage(language); }
    ~LanguageScope() { setLanguage(saved_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

  private:
    Language saved_;
};

namespace i18n_detail {
// Reads the entries of a Qt Linguist .ts file (exposed for its tests).
std::vector<CatalogueEntry> parseTs(std::string_view ts);
} // namespace i18n_detail

} // namespace kalmora
