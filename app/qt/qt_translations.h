#pragma once
// Qt's own texts (file and printer dialogs, standard buttons, the context menu
// of the edit fields) in the program's language.
#include <QString>

namespace kalmora::qt {

// Loads qtbase_<language> from Qt's translations folder (Debian package
// qt6-translations-l10n) into the running application, replacing what an
// earlier call loaded. False when the translation is missing; Qt's texts then
// stay English.
bool installQtTranslations(const QString& language = QStringLiteral("de"));

} // namespace kalmora::qt
