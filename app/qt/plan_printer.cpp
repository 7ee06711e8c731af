/*
 * Draws the building plan, given in millimetres, on a QPrinter. beginDocument has to come first:
 * it checks the printer, saves its page setup, switches to the plan's sheet size, opens the
 * painter and sets scale_, by which the drawing methods turn millimetres into device pixels.
 * endDocument closes the painter and gives the page setup back; the destructor does the same for a
 * document that was not ended.
 */
#include "app/qt/plan_printer.h"

#include "calc/errors.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPolygonF>
#include <QPrinterInfo>

#include <cmath>

namespace kalmora::qt {

namespace {

QPageLayout layoutFor(double w, double h) {
    // Landscape sheets as the portrait paper turned.
    const bool landscape = w > h;
    // The page size is given upright and the orientation turns it: 297 × 210 becomes a 210 × 297
    // page with Landscape.
    const QPageSize size(QSizeF(landscape ? h : w, landscape ? w : h), QPageSize::Millimeter,
                         QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QPolygonF polygon(std::span<const PlanPoint> points, double scale) {
    QPolygonF poly;
    for (const PlanPoint& p : points) poly << QPointF(p.x * scale, p.y * scale);
    return poly;
}

} // namespace

QtPlanSheets::~QtPlanSheets() {
    // A document left unfinished by an error is dropped, never committed.
    if (painter_ && painter_->isActive()) painter_->end();
    // The printer is used once more here, so it must outlive this object.
    restorePrinter();
}

void QtPlanSheets::restorePrinter() {
    // The saved layout also serves as the flag that there is something to restore, so a second
    // call, as from the destructor after endDocument, does nothing.
    if (!savedLayout_) return;
    printer_->setFullPage(savedFullPage_);
    printer_->setPageLayout(*savedLayout_);
    savedLayout_.reset();
}

void QtPlanSheets::beginDocument(double w, double h) {
    const bool toFile =
        printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty();
    // PDF format without a file name counts as no printer, since Qt falls back to it when none is
    // installed.
    if (!toFile && (QPrinterInfo::availablePrinters().isEmpty() ||
                    printer_->outputFormat() != QPrinter::NativeFormat))
        throw KalmoraError("Kein Drucker verfügbar. Bitte einen Drucker einrichten oder "
                           "\"Bauplan als PDF speichern…\" verwenden.");
    savedLayout_ = printer_->pageLayout();
    savedFullPage_ = printer_->fullPage();
    // Full page and zero margins put the origin at the corner of the paper, so plan coordinates
    // count from its edge.
    printer_->setFullPage(true);
    printer_->setPageLayout(layoutFor(w, h));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_)) {
        painter_.reset();
        restorePrinter();
        throw KalmoraError("Der Druckauftrag konnte nicht gestartet werden.");
    }
    // At 600 dots per inch this is 23.6 pixels per mm.
    scale_ = printer_->resolution() / 25.4;
    painter_->setRenderHint(QPainter::Antialiasing);
}

void QtPlanSheets::newPage() {
    printer_->newPage();
}

void QtPlanSheets::clipTo(PlanPoint a, PlanPoint b) {
    painter_->setClipRect(QRectF(device(a), device(b)));
}

void QtPlanSheets::noClip() {
    painter_->setClipping(false);
}

void QtPlanSheets::endDocument() {
    // The job is closed before the page setup is put back.
    if (painter_) painter_->end();
    painter_.reset();
    restorePrinter();
}

void QtPlanSheets::setPen(Rgb c, double widthMm) {
    // The width is stored in device pixels, so a pen set before beginDocument would have the wrong
    // scale. The minimum of 0.05 mm is 1.2 pixels at 600 dots per inch.
    pen_ = QPen(QColor(c.r, c.g, c.b), std::max(widthMm, 0.05) * scale_, Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin);
}

void QtPlanSheets::polyline(std::span<const PlanPoint> points, bool closed) {
    // Set again for each line, because fillPolygon and text change the painter's own pen.
    painter_->setPen(pen_);
    painter_->setBrush(Qt::NoBrush);
    const QPolygonF poly = polygon(points, scale_);
    if (closed)
        painter_->drawPolygon(poly);
    else
        painter_->drawPolyline(poly);
}

void QtPlanSheets::fillPolygon(std::span<const PlanPoint> points, Rgb c) {
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(QColor(c.r, c.g, c.b));
    painter_->drawPolygon(polygon(points, scale_));
}

void QtPlanSheets::text(PlanPoint at, double heightMm, std::string_view text, TextAlign align) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // Pixel sizes are whole and must be above 0: 3 mm at 600 dots per inch are 70.9, so 71.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(heightMm * scale_))));
    painter_->setFont(f);
    painter_->setPen(pen_.color());
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const double w = QFontMetricsF(f).horizontalAdvance(t);
    // The point lies on the baseline. A text 100 pixels wide moves left by 50 when centred and by
    // 100 when right-aligned.
    QPointF p = device(at);
    if (align == TextAlign::Centre) p.rx() -= w / 2;
    if (align == TextAlign::Right) p.rx() -= w;
    painter_->drawText(p, t);
}

} // namespace kalmora::qt
