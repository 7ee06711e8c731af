/*
 * Converts program texts to QString and picks the window's language, which is kept between runs
 * under one QSettings key that rememberLanguage writes and rememberedLanguage reads.
 */
#include "app/qt/language.h"

#include <QCoreApplication>
#include <QSettings>

namespace kalmora::qt {

namespace {

// Reading and writing both open the store through here, so they cannot drift apart in its name.
QSettings settings() {
    return QSettings(QStringLiteral("Kalmora"), QStringLiteral("Kalmora"));
}

const QString kLanguageKey = QStringLiteral("language");

} // namespace

QString trq(std::string_view german) {
    const std::string t = tr(german);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

std::optional<Language> rememberedLanguage() {
    // With nothing stored yet, parseLanguage gets an empty string.
    const QString code = settings().value(kLanguageKey).toString();
    return parseLanguage(code.toStdString());
}

void rememberLanguage(Language language) {
    QSettings s = settings();
    s.setValue(kLanguageKey,
               QString::fromLatin1(languageCode(language).data(),
                                   static_cast<qsizetype>(languageCode(language).size())));
}

Language windowLanguage(std::optional<Language> commandLine) {
    if (commandLine) return *commandLine;
    if (const auto remembered = rememberedLanguage()) return *remembered;
    return systemLanguage();
}

} // namespace kalmora::qt
