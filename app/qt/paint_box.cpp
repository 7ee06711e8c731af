/*
 * Fits a picture of fixed size into a box of any size: one rectangle places either the stored
 * image or the drawing repeated under a matching transform.
 */
#include "app/qt/paint_box.h"

#include <QPainter>

#include <algorithm>

namespace kalmora::qt {

PaintBox::PaintBox(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32) {
    image_.fill(palette().color(QPalette::Window));
    resize(width, height);
    setMinimumSize(40, 40);
}

// A 400 x 200 image in a 600 x 400 box has the scales 1.5 and 2; the smaller one gives 600 x 300
// at (0, 50).
QRectF PaintBox::pictureRect() const {
    const double scale =
        std::min(double(width()) / image_.width(), double(height()) / image_.height());
    const QSizeF shown(image_.width() * scale, image_.height() * scale);
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // At its own size the picture is the image, pixel for pixel.
    if (size() == image_.size()) {
        p.drawImage(0, 0, image_);
        return;
    }
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QRectF target = pictureRect();
    if (!drawPicture) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, image_);
        return;
    }
    p.translate(target.topLeft());
    p.scale(target.width() / image_.width(), target.height() / image_.height());
    // Set after the transform, so the clip is in image coordinates and keeps strokes out of the
    // margins.
    p.setClipRect(QRect(QPoint(0, 0), image_.size()));
    p.fillRect(QRect(QPoint(0, 0), image_.size()), palette().color(QPalette::Window));
    drawPicture(p);
}

} // namespace kalmora::qt
