#pragma once
// Keeps a window of the form table usable at any size: its drawing area grows
// and shrinks with the window, and the controls below the drawing keep their
// distance from the bottom edge, each at its left, centre or right side.
#include <QRect>
#include <QSize>
#include <QVector>

class QWidget;

namespace kalmora::qt {

class AnchoredLayout {
  public:
    enum class Side { Left, Centre, Right, Stretch };

    // `design` is the window's size in the form table; the widgets are recorded
    // where they stand now.
    explicit AnchoredLayout(QSize design) : design_(design) {}
    // The drawing area: it takes whatever the window gains or loses.
    void drawing(QWidget* widget);
    // A control below the drawing, kept at its side and at its distance from
    // the bottom.
    void below(QWidget* widget, Side side = Side::Left);
    // Places everything for the window's new size.
    void apply(QSize size) const;

  private:
    struct Item {
        QWidget* widget;
        QRect design;
        Side side;
        bool grows;
    };
    QSize design_;
    QVector<Item> items_;
};

// The size wanted, made small enough to fit the free area of the screen the
// widget is on (with room for a usual window frame).
QSize fittedToScreen(const QWidget* widget, QSize wanted);
// Moves a shown window (frame and all) back into the free area of its screen
// where it would reach past an edge (below a 768-pixel screen, say).
void keepOnScreen(QWidget* window);

} // namespace kalmora::qt
