#include "app/qt/plan_printer.h"

#include "app/qt/language.h"
#include "app/qt/safe_file.h"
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
    restorePrinter();
}

void QtPlanSheets::restorePrinter() {
    if (!printer_ || !savedLayout_) return;
    printer_->setFullPage(savedFullPage_);
    printer_->setPageLayout(*savedLayout_);
    savedLayout_.reset();
}

void QtPlanSheets::beginDocument(double w, double h) {
    painter_ = std::make_unique<QPainter>();
    QPagedPaintDevice* device = nullptr;
    int resolution = 0;
    if (printer_) {
        const bool toFile = printer_->outputFormat() == QPrinter::PdfFormat &&
                            !printer_->outputFileName().isEmpty();
        if (!toFile && (QPrinterInfo::availablePrinters().isEmpty() ||
                        printer_->outputFormat() != QPrinter::NativeFormat))
            throw KalmoraError("Kein Drucker verfügbar. Bitte einen Drucker einrichten oder "
                               "\"Bauplan als PDF speichern…\" verwenden.");
        savedLayout_ = printer_->pageLayout();
        savedFullPage_ = printer_->fullPage();
        printer_->setFullPage(true);
        printer_->setPageLayout(layoutFor(w, h));
        device = printer_;
        resolution = printer_->resolution();
    } else {
        buffer_ = std::make_unique<QBuffer>();
        buffer_->open(QIODevice::WriteOnly);
        writer_ = std::make_unique<QPdfWriter>(buffer_.get());
        writer_->setCreator(QStringLiteral("Kalmora"));
        writer_->setTitle(trq(title_));
        writer_->setResolution(1200);
        writer_->setPageLayout(layoutFor(w, h));
        device = writer_.get();
        resolution = 1200;
    }
    if (!painter_->begin(device)) {
        painter_.reset();
        restorePrinter();
        if (printer_) throw KalmoraError("Der Druckauftrag konnte nicht gestartet werden.");
        throw notMadeError(pdfPath_);
    }
    scale_ = resolution / 25.4;
    painter_->setRenderHint(QPainter::Antialiasing);
}

void QtPlanSheets::newPage() {
    if (printer_)
        printer_->newPage();
    else
        writer_->newPage();
}

void QtPlanSheets::clipTo(PlanPoint a, PlanPoint b) {
    painter_->setClipRect(QRectF(device(a), device(b)));
}

void QtPlanSheets::noClip() {
    painter_->setClipping(false);
}

void QtPlanSheets::endDocument() {
    if (painter_) painter_->end();
    painter_.reset();
    writer_.reset();
    restorePrinter();
    if (buffer_) {
        const QByteArray bytes = buffer_->data();
        buffer_.reset();
        writeOutput(pdfPath_, bytes, *files_);
    }
}

void QtPlanSheets::setPen(Rgb c, double widthMm) {
    pen_ = QPen(QColor(c.r, c.g, c.b), std::max(widthMm, 0.05) * scale_, Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin);
}

void QtPlanSheets::polyline(std::span<const PlanPoint> points, bool closed) {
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
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(heightMm * scale_))));
    painter_->setFont(f);
    painter_->setPen(pen_.color());
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const double w = QFontMetricsF(f).horizontalAdvance(t);
    QPointF p = device(at);
    if (align == TextAlign::Centre) p.rx() -= w / 2;
    if (align == TextAlign::Right) p.rx() -= w;
    painter_->drawText(p, t);
}

} // namespace kalmora::qt
