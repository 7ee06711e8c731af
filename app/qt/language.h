#pragma once
// The language of the window: Qt's own dialog texts, and the choice the "Sprache"
// menu remembers.
#include "app/i18n.h"
#include "app/qt/qt_translations.h"

#include <QString>

#include <optional>

namespace kalmora::qt {

// A German text from the program in the current language, as a QString.
QString trq(std::string_view german);

// Loads Qt's own texts (buttons of message boxes, file and printer dialogs) in
// the language, replacing those loaded before.
inline void installQtTranslations(Language language) {
    const std::string_view code = languageCode(language);
    installQtTranslations(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}

// The language the "Sprache" menu chose last time, if any (QSettings).
std::optional<Language> rememberedLanguage();
void rememberLanguage(Language language);

// The window's language: --lang, else the menu's last choice, else the system's.
Language windowLanguage(std::optional<Language> commandLine);

} // namespace kalmora::qt
