/*
 * Replays recorded drawing commands through QPainter and delivers the picture as an image, PNG or
 * SVG. replay passes the commands in order to a Canvas; PainterCanvas holds the colours and
 * current point they set and draws with them. renderDrawing takes this path into a QImage,
 * drawingSvg into an SVG generator by way of svgContent. Both savers end in writeMade, which gets
 * the complete bytes in memory before a file is touched; empty bytes are the sign of failure that
 * it turns into an error.
 */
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

// The clip ends at the lower edge of the drawing, so commands that reach further cannot paint into
// the note strip below it. drawNote has to lift it again.
void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(0, 0, kDrawingWidth, kDrawingHeight);
}

} // namespace

void PainterCanvas::fillRect(int x1, int y1, int x2, int y2) {
    // The right and bottom edges are exclusive, so (2,3)-(5,4) fills 3 × 1 pixels; an empty or
    // reversed rectangle fills nothing.
    if (x2 <= x1 || y2 <= y1) return;
    // In 64 bits: the far edge of a rectangle can lie anywhere in the int range.
    const qint64 w = qint64(x2) - x1, h = qint64(y2) - y1;
    painter_.fillRect(QRectF(x1, y1, double(w), double(h)), qc(fill_));
}

// Sets both positions, so that a line after a plain move starts at the whole-number point even
// when the canvas draws exactly.
void PainterCanvas::moveTo(int x, int y) {
    x_ = x;
    y_ = y;
    exactX_ = x;
    exactY_ = y;
}

void PainterCanvas::moveToAt(int x, int y, double exactX, double exactY) {
    moveTo(x, y);
    // Without exact drawing the exact position stays equal to the whole-number one, which lineTo
    // relies on for its start point.
    if (!exact_) return;
    exactX_ = exactX;
    exactY_ = exactY;
}

void PainterCanvas::lineToAt(int x, int y, double exactX, double exactY) {
    if (!exact_) {
        lineTo(x, y);
        return;
    }
    painter_.setPen(QPen(qc(pen_), 0, Qt::SolidLine, Qt::FlatCap));
    const double o = lineOffset_;
    // No test for zero length as in lineTo: two points with the same whole coordinates can still
    // lie apart in their exact ones.
    painter_.drawLine(QLineF(exactX_ + o, exactY_ + o, exactX + o, exactY + o));
    x_ = x;
    y_ = y;
    exactX_ = exactX;
    exactY_ = exactY;
}

void PainterCanvas::lineTo(int x, int y) {
    // A flat cap leaves the end pixel unset; a line of no length sets no pixel.
    if (x != x_ || y != y_) {
        // Width 0 makes a cosmetic pen, which stays one pixel wide whatever scale the painter has.
        painter_.setPen(QPen(qc(pen_), 0, Qt::SolidLine, Qt::FlatCap));
        const double o = lineOffset_;
        // With an offset of 0.5 a line from (10,20) to (15,20) runs from (10.5,20.5) to
        // (15.5,20.5).
        painter_.drawLine(QLineF(exactX_ + o, exactY_ + o, x + o, y + o));
    }
    x_ = x;
    y_ = y;
    exactX_ = x;
    exactY_ = y;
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
            // Passes on both kinds of coordinates; the receiving canvas decides whether it uses
            // the exact ones.
            if (op.exact)
                canvas.moveToAt(op.x1, op.y1, op.exactX, op.exactY);
            else
                canvas.moveTo(op.x1, op.y1);
            break;
        case CanvasOp::LineTo:
            if (op.exact)
                canvas.lineToAt(op.x1, op.y1, op.exactX, op.exactY);
            else
                canvas.lineTo(op.x1, op.y1);
            break;
        }
    }
}

QImage renderDrawing(const std::vector<CanvasOp>& ops, QColor background) {
    QImage image(kDrawingWidth, kDrawingHeight, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill must come before the drawing.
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
    // One SVG unit is one pixel: at the 96 per inch set below, a width of 735 becomes 735 × 25.4 /
    // 96 = 194.5 mm.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(96); // screen pixels
    svg.setTitle(title);
    QPainter p;
    if (!p.begin(&svg)) return {};
    draw(p);
    // The generator writes its document when the painter ends, so the buffer can be read only
    // after this.
    if (!p.end()) return {};
    return content.data();
}

namespace {

// The model's name and "Maßstab 1:N" on the first line, the bar below it.
void drawNote(QPainter& p, const PlanformPictureNote& note, int top, int width) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipping(false);
    p.fillRect(QRectF(0, top, width, kPictureNoteHeight), Qt::white);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::black);
    QString line = QString::fromUtf8(note.modelName.data(), qsizetype(note.modelName.size()));
    if (note.pixelsPerMm) {
        // Screen pixels at 96 per inch: 25.4 / 96 mm each.
        const double n = 96.0 / (25.4 * *note.pixelsPerMm);
        const std::string scale =
            n >= 10 ? std::to_string(std::lround(n)) : QString::number(n, 'f', 1).toStdString();
        if (!line.isEmpty()) line += QStringLiteral("   ");
        line += trq("Maßstab 1:" + scale);
    }
    p.drawText(QRectF(8, top + 4, width - 16, 16), Qt::AlignLeft | Qt::AlignVCenter, line);
    if (!note.pixelsPerMm) return;
    // At 0.5 pixels per mm the bar is 50 pixels long with a tick every 5; a bar too long for the
    // width is left out, and the scale in the text line then stands alone.
    const double length = 100 * *note.pixelsPerMm;
    if (length > width - 90) return; // a model too small for a bar of 100 mm
    const double y = top + 32;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(8, y), QPointF(8 + length, y));
    for (int i = 0; i <= 10; ++i) {
        const double x = 8 + length * i / 10;
        // The ticks at 0, 50 and 100 mm are 6 pixels high, those between them 3.
        p.drawLine(QPointF(x, y), QPointF(x, y - (i % 5 == 0 ? 6 : 3)));
    }
    p.drawText(QRectF(14 + length, y - 10, 80, 14), Qt::AlignLeft | Qt::AlignVCenter,
               trq("100 mm"));
}

QByteArray drawingSvg(const std::vector<CanvasOp>& ops, QColor background,
                      const PlanformPictureNote* note) {
    const int height = kDrawingHeight + (note ? kPictureNoteHeight : 0);
    return svgContent(QSize(kDrawingWidth, height), trq("Modellgeometrie"), [&](QPainter& p) {
        prepare(p);
        p.fillRect(QRect(0, 0, kDrawingWidth, kDrawingHeight), background);
        PainterCanvas canvas(p, 0.5);
        replay(ops, canvas);
        // Last, because drawNote removes the clip that the replayed commands need.
        if (note) drawNote(p, *note, kDrawingHeight, kDrawingWidth);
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
    // Thrown before writeOutput is reached, so an existing file of that name is not touched.
    if (content.isEmpty()) throw notMadeError(pathBytes);
    writeOutput(pathBytes, content, fs);
}

} // namespace

void saveDrawingSvg(const std::vector<CanvasOp>& ops, QColor background,
                    const std::string& pathBytes, FileSystem& fs, const PlanformPictureNote* note) {
    writeMade(pathBytes, drawingSvg(ops, background, note), fs);
}

QImage withNote(const QImage& drawing, const PlanformPictureNote& note, QColor background) {
    QImage out(drawing.width(), drawing.height() + kPictureNoteHeight, QImage::Format_RGB32);
    out.fill(background);
    // 96 pixels per inch, so the scale holds when printed at that resolution.
    out.setDotsPerMeterX(3780);
    // 96 / 0.0254 = 3779.5, rounded to whole dots per metre.
    out.setDotsPerMeterY(3780);
    QPainter p(&out);
    p.drawImage(0, 0, drawing);
    drawNote(p, note, drawing.height(), drawing.width());
    return out;
}

void saveDrawingPng(const QImage& image, const std::string& pathBytes, FileSystem& fs) {
    writeMade(pathBytes, pngContent(image), fs);
}

} // namespace kalmora::qt
