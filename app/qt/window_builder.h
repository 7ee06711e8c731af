#pragma once
// Builds the widgets of one window from the form table.
#include "app/form_table.h"

#include <QColor>
#include <QMap>
#include <QString>

#include <string_view>

class QWidget;

namespace kalmora::qt {

QString qs(std::string_view s);
QColor qc(Rgb c);

// Creates the controls of window `id` inside `parent`, each named as in the
// table, and lists them by name in `out`.
void buildWindow(WindowId id, QWidget* parent, QMap<QString, QWidget*>& out);

} // namespace kalmora::qt
