/*
 * Runs typed keys and pasted text through a KeyFilter before a line edit gets them: filterKeyInto
 * sends a paste to filterText, and a single key to typedChar and then to the filter.
 */
#include "app/qt/key_filter.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

namespace kalmora::qt {

std::optional<char> typedChar(const QKeyEvent* e) {
    const QString t = e->text();
    if (t.size() != 1) return std::nullopt;
    const QChar c = t.at(0);
    if (c == QChar(8) || c == QChar(13)) return static_cast<char>(c.unicode());
    if (c.unicode() < 32 || c.unicode() == 127) return std::nullopt;
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
    // Characters outside ASCII are never part of a number: give the filter a
    // stand-in that it drops.
    return c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x01';
}

QString filterText(const KeyFilter& filter, const QString& text) {
    QString out;
    for (QChar c : text) {
        const char ch = c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x01';
        // A paste never inserts Backspace or Enter, even where the filter lets them pass as keys.
        if (const auto r = filter(ch); r && *r != 8 && *r != 13) out += QChar(*r);
    }
    return out;
}

bool filterKeyInto(QLineEdit* edit, const KeyFilter& filter, QKeyEvent* e) {
    if (!filter) return false;
    if (e->matches(QKeySequence::Paste)) {
        const QString pasted = QApplication::clipboard()->text();
        edit->insert(filterText(filter, pasted));
        return true;
    }
    const auto ch = typedChar(e);
    if (!ch) return false;
    const auto result = filter(*ch);
    if (!result) return true;
    // An unchanged character is left to the line edit, so an accepted Backspace still deletes. A
    // changed one, say a comma turned into a point, is inserted here and the key consumed.
    if (*result == *ch) return false;
    edit->insert(QString(QChar(*result)));
    return true;
}

} // namespace kalmora::qt
