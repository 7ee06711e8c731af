#pragma once
// Canvas drawing into the image of the model-geometry window. It also keeps the
// commands of the picture since the last new picture began, so the window can
// write the same picture as SVG.
#include "platform/canvas.h"
#include "platform/recording.h"

#include <vector>

namespace kalmora::qt {

class PaintBox;

class ImageCanvas : public Canvas {
  public:
    explicit ImageCanvas(PaintBox& box) : box_(box) {}
    void beginPicture() override;
    void setFillColor(Rgb c) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setPenColor(Rgb c) override;
    void setPenSolid() override { record_.setPenSolid(); }
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    const std::vector<CanvasOp>& picture() const { return record_.ops; }

  private:
    PaintBox& box_;
    RecordingCanvas record_;
    Rgb fill_{}, pen_{};
    int x_ = 0, y_ = 0;
};

} // namespace kalmora::qt
