#pragma once
// The planform picture on QPainter devices: the image of the model-geometry
// window, PNG files and SVG files all take the same drawing commands.
#include "output/planform_drawing.h"
#include "platform/canvas.h"
#include "platform/file_access.h"
#include "platform/recording.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace kalmora::qt {

// Draws onto an active QPainter with 1-pixel solid lines that leave their end
// pixel unset and rectangles that leave their right and bottom edge out.
class PainterCanvas : public Canvas {
  public:
    // lineOffset shifts lines only: 0.5 puts them on pixel centres in vector
    // output; `exact` draws curves at their exact places (SVG, a scaled view).
    explicit PainterCanvas(QPainter& painter, double lineOffset = 0, bool exact = false)
        : painter_(painter), lineOffset_(lineOffset), exact_(exact) {}
    void setFillColor(Rgb c) override { fill_ = c; }
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setPenColor(Rgb c) override { pen_ = c; }
    void setPenSolid() override {}
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void moveToAt(int x, int y, double exactX, double exactY) override;
    void lineToAt(int x, int y, double exactX, double exactY) override;

  private:
    QPainter& painter_;
    double lineOffset_;
    bool exact_;
    Rgb fill_{}, pen_{};
    int x_ = 0, y_ = 0;
    double exactX_ = 0, exactY_ = 0;
};

// Replays recorded drawing commands onto another canvas.
void replay(const std::vector<CanvasOp>& ops, Canvas& canvas);

// The drawing area (735 x 689) filled with the window's background colour and
// the commands drawn over it.
QImage renderDrawing(const std::vector<CanvasOp>& ops, QColor background);

// A saved planform picture carries a strip below the drawing: the model's name,
// the scale and a bar of 100 mm. Pictures are made at 96 pixels per inch, so the
// scale holds for the SVG's size in millimetres and a PNG printed at 96 dpi.
inline constexpr int kPictureNoteHeight = 44;
// The drawing with that strip below it.
QImage withNote(const QImage& drawing, const PlanformPictureNote& note, QColor background);

// A picture of `size` screen pixels drawn by `draw` as SVG text, in memory
// (QSvgGenerator reports no write errors of its own, so the file is written
// whole afterwards). Empty when drawing failed.
QByteArray svgContent(QSize size, const QString& title, const std::function<void(QPainter&)>& draw);
// The same picture as an SVG file, and a picture as a PNG file, written whole
// under the name's bytes: a failure raises a FileError naming the file and the
// cause, and the old file is then left as it was.
void saveDrawingSvg(const std::vector<CanvasOp>& ops, QColor background,
                    const std::string& pathBytes, FileSystem& fs = SystemFileSystem(),
                    const PlanformPictureNote* note = nullptr);
void saveDrawingPng(const QImage& image, const std::string& pathBytes,
                    FileSystem& fs = SystemFileSystem());

} // namespace kalmora::qt
