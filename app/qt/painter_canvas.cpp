#include "app/qt/painter_canvas.h"

#include "app/qt/language.h"
#include "app/qt/safe_file.h"
#include "calc/errors.h"
#include "output/planform_drawing.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace kalmora::qt {

namespace {

QColor qc(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(0, 0, kDrawingWidth, kDrawingHeight);
}

} // namespace

void PainterCanvas::fillRect(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    // In 64 bits: the far edge of a rectangle can lie anywhere in the int range.
    const qint64 w = qint64(x2) - x1, h = qint64(y2) - y1;
    painter_.fillRect(QRectF(x1, y1, double(w), double(h)), qc(fill_));
}

void PainterCanvas::moveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void PainterCanvas::lineTo(int x, int y) {
    // A flat cap leaves the end pixel unset; a line of no length sets no pixel.
    if (x != x_ || y != y_) {
        painter_.setPen(QPen(qc(pen_), 0, Qt::SolidLine, Qt::FlatCap));
        const double o = lineOffset_;
        painter_.drawLine(QLineF(x_ + o, y_ + o, x + o, y + o));
    }
    x_ = x;
    y_ = y;
}

void replay(const std::vector<CanvasOp>& ops, Canvas& canvas) {
    for (const CanvasOp& op : ops) {
        switch (op.kind) {
        case CanvasOp::FillColor:
            canvas.setFillColor(op.color);
            break;
        case CanvasOp::FillRect:
            canvas.fillRect(op.x1, op.y1, op.x2, op.y2);
            break;
        case CanvasOp::PenColor:
            canvas.setPenColor(op.color);
            break;
        case CanvasOp::PenSolid:
            canvas.setPenSolid();
            break;
        case CanvasOp::MoveTo:
            canvas.moveTo(op.x1, op.y1);
            break;
        case CanvasOp::LineTo:
            canvas.lineTo(op.x1, op.y1);
            break;
        }
    }
}

QImage renderDrawing(const std::vector<CanvasOp>& ops, QColor background) {
    QImage image(kDrawingWidth, kDrawingHeight, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    prepare(p);
    PainterCanvas canvas(p);
    replay(ops, canvas);
    return image;
}

QByteArray svgContent(QSize size, const QString& title,
                      const std::function<void(QPainter&)>& draw) {
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&content);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(96); // screen pixels
    svg.setTitle(title);
    QPainter p;
    if (!p.begin(&svg)) return {};
    draw(p);
    if (!p.end()) return {};
    return content.data();
}

namespace {

QByteArray drawingSvg(const std::vector<CanvasOp>& ops, QColor background) {
    return svgContent(QSize(kDrawingWidth, kDrawingHeight), trq("Modellgeometrie"),
                      [&](QPainter& p) {
                          prepare(p);
                          p.fillRect(QRect(0, 0, kDrawingWidth, kDrawingHeight), background);
                          PainterCanvas canvas(p, 0.5);
                          replay(ops, canvas);
                      });
}

QByteArray pngContent(const QImage& image) {
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!image.save(&content, "PNG")) return {};
    return content.data();
}

// Content that could not be made is no file either.
void writeMade(const std::string& pathBytes, const QByteArray& content, FileSystem& fs) {
    if (content.isEmpty()) throw FileError(notMadeMessage(pathBytes));
    writeOutput(pathBytes, content, fs);
}

} // namespace

void saveDrawingSvg(const std::vector<CanvasOp>& ops, QColor background,
                    const std::string& pathBytes, FileSystem& fs) {
    writeMade(pathBytes, drawingSvg(ops, background), fs);
}

void saveDrawingPng(const QImage& image, const std::string& pathBytes, FileSystem& fs) {
    writeMade(pathBytes, pngContent(image), fs);
}

} // namespace kalmora::qt
