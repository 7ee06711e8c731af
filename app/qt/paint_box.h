#pragma once
// The drawing area of the model-geometry window. It keeps its picture in an
// image, so it survives being covered, minimised or resized.
#include <QImage>
#include <QWidget>

namespace kalmora::qt {

class PaintBox : public QWidget {
    Q_OBJECT
  public:
    PaintBox(int width, int height, QWidget* parent);
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QImage image_;
};

} // namespace kalmora::qt
