#include "app/qt/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace kalmora::qt {

namespace {

QSettings settings() {
    return QSettings(QStringLiteral("Kalmora"), QStringLiteral("Kalmora"));
}

const QString kLanguageKey = QStringLiteral("language");

} // namespace

QString trq(std::string_view german) {
    const std::string t = tr(german);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

void installQtTranslations(Language language) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed = std::make_unique<QTranslator>();
    const QString name =
        language == Language::English ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_de");
    // Without the file (qt6-translations-l10n missing) Qt keeps its English texts.
    if (installed->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(installed.get());
}

std::optional<Language> rememberedLanguage() {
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
