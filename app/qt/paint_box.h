#pragma once
// The drawing area of the model-geometry and the airfoil window. It keeps its
// picture in an image of the drawing's own size, so it survives being covered
// or minimised; a box of another size shows the picture scaled to fit, with
// its proportions, drawn anew from its commands so lines stay sharp.
#include <QImage>
#include <QRectF>
#include <QWidget>

#include <functional>

namespace kalmora::qt {

class PaintBox : public QWidget {
    Q_OBJECT
  public:
    PaintBox(int width, int height, QWidget* parent);
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Draws the picture in the image's coordinates; without it the image is
    // scaled.
    std::function<void(QPainter&)> drawPicture;
    // Where the picture stands in the box.
    QRectF pictureRect() const;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QImage image_;
};

} // namespace kalmora::qt
