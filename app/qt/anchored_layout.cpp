/*
 * Places widgets in a resizable window by applying the difference from the design size to
 * geometries recorded beforehand. Because apply starts from those recordings and not from current
 * positions, repeated resizes do not add up rounding errors. Two free functions fit whole windows
 * to the screen.
 */
#include "app/qt/anchored_layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kalmora::qt {

void AnchoredLayout::drawing(QWidget* widget) {
    items_.push_back({widget, widget->geometry(), Side::Stretch, true});
}

void AnchoredLayout::below(QWidget* widget, Side side) {
    items_.push_back({widget, widget->geometry(), side, false});
}

void AnchoredLayout::apply(QSize size) const {
    // With a design of 800 x 500 and a window of 1000 x 450, dw is 200 and dh is -50: a centred
    // control moves 100 right and 50 up.
    const int dw = size.width() - design_.width(), dh = size.height() - design_.height();
    for (const Item& it : items_) {
        QRect r = it.design;
        if (it.grows) {
            r.setSize(QSize(std::max(1, r.width() + dw), std::max(1, r.height() + dh)));
        } else {
            r.translate(0, dh);
            switch (it.side) {
            case Side::Left:
                break;
            case Side::Centre:
                r.translate(dw / 2, 0);
                break;
            case Side::Right:
                r.translate(dw, 0);
                break;
            case Side::Stretch:
                r.setWidth(std::max(1, r.width() + dw));
                break;
            }
        }
        it.widget->setGeometry(r);
    }
}

QSize fittedToScreen(const QWidget* widget, QSize wanted) {
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen) return wanted;
    // The frame the window manager adds is not known before the window is shown.
    const QSize room = screen->availableGeometry().size() - QSize(16, 40);
    // A free area of 1366 x 728 leaves room for 1350 x 688; a tiny screen still counts as 320 x
    // 240.
    return wanted.boundedTo(room.expandedTo(QSize(320, 240)));
}

void keepOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // The left limit is applied last, so a window wider than the screen keeps its left edge
    // visible.
    const int x = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int y = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top()) window->move(x, y);
}

} // namespace kalmora::qt
