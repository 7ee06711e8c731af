#pragma once
// Key filtering shared by the form's line edits and grids: every character that
// reaches a numeric field passes the handler's filter first.
#include <QString>

#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;

namespace kalmora::qt {

// Decides what a typed character becomes: the character to insert, or nothing.
using KeyFilter = std::function<std::optional<char>(char)>;

// The character a key event types, if it is one the key handlers see: printable
// characters, Backspace and Enter. Other keys (arrows, Delete, shortcuts) are
// not characters and pass unfiltered.
std::optional<char> typedChar(const QKeyEvent* e);

// Runs a pasted text through the key filter, character by character.
QString filterText(const KeyFilter& filter, const QString& text);

// Applies the filter to a key event aimed at a line edit. Returns true when the
// event was consumed (dropped or replaced).
bool filterKeyInto(QLineEdit* edit, const KeyFilter& filter, QKeyEvent* e);

} // namespace kalmora::qt
