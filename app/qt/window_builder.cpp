/*
 * Creates the controls of a window from the form table and later shows their texts in another
 * language. buildWindow() walks the table in order, makes a widget for each entry of the window,
 * then gives it text, font, place and cursor and lists it by name. Hosts are looked up in that
 * same list, so a container has to stand in the table before the controls inside it.
 * setSourceText() keeps the German text beside the translation shown; retranslateWidgets() starts
 * from it and sizes anew the controls whose entry leaves a dimension open.
 */
#include "app/qt/window_builder.h"

#include "app/qt/form_button.h"
#include "app/qt/form_edit.h"
#include "app/qt/form_grid.h"
#include "app/qt/language.h"
#include "app/qt/paint_box.h"
#include "platform/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>

#include <limits>

namespace kalmora::qt {

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QColor qc(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Takes the German text, never a translation: it is stored as the source of the next translation.
// A widget that is neither label nor button gets the property but shows nothing.
void setSourceText(QWidget* w, std::string_view german) {
    w->setProperty(kSourceProperty, qs(german));
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(trq(german));
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(trq(german));
}

void retranslateWidgets(WindowId window, const QMap<QString, QWidget*>& widgets) {
    for (QWidget* w : widgets) {
        const QVariant source = w->property(kSourceProperty);
        // Edits and grids built here carry no source text, so their contents survive a change of
        // language.
        if (!source.isValid()) continue;
        setSourceText(w, source.toString().toStdString());
        // The entry is found again by the object name that buildWindow() gave the widget.
        const ControlDesc* c = nullptr;
        for (const ControlDesc& d : controlTable())
            if (d.window == window && qs(d.name) == w->objectName()) c = &d;
        // A dimension of 0 means the text decides it. With width 120 and height 0, adjustSize()
        // finds the new height and the width from before is then restored; with both given, the
        // size stays.
        if (c && (c->width == 0 || c->height == 0)) {
            const int width = w->width();
            w->adjustSize();
            if (c->width > 0) w->resize(width, w->height());
        }
    }
}

namespace {

// A pixel size of 0 falls back to the window's: 0 in a window of 13 gives 13, while 20 stays 20.
QFont fontFor(const WindowDesc& w, const ControlDesc& c) {
    QFont f(qs(w.fontName));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(c.fontPx > 0 ? c.fontPx : w.fontPx);
    f.setBold(c.bold);
    f.setUnderline(c.underline);
    return f;
}

} // namespace

QFont windowFont(WindowId id) {
    ControlDesc plain{};
    return fontFor(findWindow(id), plain);
}

void buildWindow(WindowId id, QWidget* parent, QMap<QString, QWidget*>& out) {
    const WindowDesc& w = findWindow(id);
    for (const ControlDesc& c : controlTable()) {
        if (c.window != id) continue;
        // An entry without a parent, or whose parent isn't in the list yet, lands directly in the
        // window. Positions count from the host's corner.
        QWidget* host = c.parent.empty() ? parent : out.value(qs(c.parent), parent);
        // Each case has to set this, as the steps after the switch use it unchecked.
        QWidget* widget = nullptr;
        switch (c.kind) {
        case ControlKind::Label:
        case ControlKind::StaticText: {
            auto* l = new QLabel(host);
            if (c.color) {
                QPalette p = l->palette();
                p.setColor(QPalette::WindowText, qc(*c.color));
                l->setPalette(p);
            }
            // A label of given width wraps its text from the top left; one without stays as wide
            // as its text needs.
            if (c.width > 0) {
                l->setWordWrap(true);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            }
            widget = l;
            break;
        }
        case ControlKind::Edit: {
            // The caption goes to the edit itself and not through setSourceText(), so it isn't
            // translated.
            auto* e = new FormEdit(qs(c.caption), host);
            // A model name may be longer than QLineEdit's 32767 characters;
            // a cut text would be saved cut.
            e->setMaxLength(std::numeric_limits<int>::max());
            if (c.color) {
                QPalette p = e->palette();
                p.setColor(QPalette::Base, qc(*c.color));
                e->setPalette(p);
            }
            widget = e;
            break;
        }
        case ControlKind::Grid: {
            auto* g = new FormGrid(c.cols, c.rows, host);
            if (c.name == ControlName(grid_role::kGeometry)) g->setFixedColumns(2);
            for (int col = 0; col < c.cols; ++col)
                g->setColumnWidth(col, defaultColumnWidth(c.name));
            // Only the wing ribs' grid can show a scroll bar; the other grids need a height that
            // fits their rows.
            const bool scroll = c.name == ControlName(grid_role::kWingRibs);
            g->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            g->horizontalHeader()->setSectionsMovable(false);
            widget = g;
            break;
        }
        case ControlKind::Button:
            widget = new FormButton(QString(), host);
            break;
        case ControlKind::RadioButton:
            widget = new QRadioButton(host);
            break;
        case ControlKind::Shape: {
            auto* f = new QFrame(host);
            // Without this a child widget doesn't paint its own background, and the colour set
            // below would not show.
            f->setAutoFillBackground(true);
            QPalette p = f->palette();
            p.setColor(QPalette::Window, qc(c.color.value_or(kGrey)));
            f->setPalette(p);
            widget = f;
            break;
        }
        case ControlKind::PaintBox:
            widget = new PaintBox(c.width, c.height, host);
            break;
        case ControlKind::Panel: {
            auto* f = new QFrame(host);
            f->setFrameStyle(QFrame::Panel | QFrame::Raised);
            f->setLineWidth(2);
            widget = f;
            break;
        }
        case ControlKind::Image: {
            auto* l = new QLabel(host);
            // Drawn from the SVG at the control's own size.
            l->setPixmap(QIcon(QStringLiteral(":/kalmora.svg")).pixmap(c.width, c.height));
            // QIcon may return a pixmap smaller than asked for; scaling makes it fill the control.
            l->setScaledContents(true);
            widget = l;
            break;
        }
        }
        widget->setObjectName(qs(c.name));
        if (c.kind == ControlKind::Label || c.kind == ControlKind::StaticText ||
            c.kind == ControlKind::Button || c.kind == ControlKind::RadioButton)
            setSourceText(widget, c.caption);
        // A control in its host's font inherits it (setting it again on each
        // control costs start-up time and shows nothing different).
        if (const QFont f = fontFor(w, c); f != host->font()) widget->setFont(f);
        // Comes after text and font, since adjustSize() measures both. An entry at 10, 20 with
        // width 200 and height 0 gets its height from the text, then its width of 200. If only the
        // height is given, it isn't used.
        if (c.width > 0 && c.height > 0) {
            widget->setGeometry(c.x, c.y, c.width, c.height);
        } else {
            widget->adjustSize();
            widget->move(c.x, c.y);
            if (c.width > 0) widget->resize(c.width, widget->height());
        }
        if (c.handCursor) widget->setCursor(Qt::PointingHandCursor);
        // From here on, later entries can name this widget as their parent. The list doesn't own
        // it; its Qt host does.
        out.insert(qs(c.name), widget);
    }
}

} // namespace kalmora::qt
