#pragma once
// Builds the widgets of one window from the form table.
#include "app/form_table.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QString>

#include <string_view>

class QWidget;

namespace kalmora::qt {

QString qs(std::string_view s);
QColor qc(Rgb c);

// Texts shown in the window are kept in German beside the widget (the property
// or item roles below) and shown translated, so a change of language can show
// them anew and the handlers read back what they wrote.
inline constexpr const char* kSourceProperty = "kalmoraSource";
inline constexpr int kSourceRole = Qt::UserRole + 1;
inline constexpr int kShownRole = Qt::UserRole + 2; // the translation shown for it

// Keeps `german` as the widget's text and shows it in the current language
// (labels and buttons).
void setSourceText(QWidget* w, std::string_view german);
// Shows the German texts of a window's labels and buttons in the current language.
void retranslateWidgets(WindowId window, const QMap<QString, QWidget*>& widgets);

// The font of window `id`'s controls where the table names none of their own.
QFont windowFont(WindowId id);

// Creates the controls of window `id` inside `parent`, each named as in the
// table, and lists them by name in `out`. A control whose font is the one its
// host already has inherits it.
void buildWindow(WindowId id, QWidget* parent, QMap<QString, QWidget*>& out);

} // namespace kalmora::qt
