#include "app/qt/image_canvas.h"

#include "app/qt/paint_box.h"
#include "app/qt/painter_canvas.h"

#include <QPainter>

namespace kalmora::qt {

void ImageCanvas::setFillColor(Rgb c) {
    fill_ = c;
    record_.setFillColor(c);
}

void ImageCanvas::setPenColor(Rgb c) {
    pen_ = c;
    record_.setPenColor(c);
}

void ImageCanvas::beginPicture() {
    // Everything before will be covered: the record starts again from the
    // current pen and position (a picture chooses its fill before it fills).
    record_.ops.clear();
    record_.setPenColor(pen_);
    record_.moveTo(x_, y_);
}

void ImageCanvas::fillRect(int x1, int y1, int x2, int y2) {
    record_.fillRect(x1, y1, x2, y2);
    QPainter p(&box_.image());
    PainterCanvas c(p);
    c.setFillColor(fill_);
    c.fillRect(x1, y1, x2, y2);
    box_.update();
}

void ImageCanvas::moveTo(int x, int y) {
    record_.moveTo(x, y);
    x_ = x;
    y_ = y;
}

void ImageCanvas::lineTo(int x, int y) {
    record_.lineTo(x, y);
    QPainter p(&box_.image());
    PainterCanvas c(p);
    c.setPenColor(pen_);
    c.moveTo(x_, y_);
    c.lineTo(x, y);
    x_ = x;
    y_ = y;
    box_.update();
}

} // namespace kalmora::qt
