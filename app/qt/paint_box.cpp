#include "app/qt/paint_box.h"

#include <QPainter>

namespace kalmora::qt {

PaintBox::PaintBox(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32) {
    image_.fill(palette().color(QPalette::Window));
    setFixedSize(width, height);
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

} // namespace kalmora::qt
