#pragma once
// The building plan's sheets on QPainter devices: the chosen printer, or a PDF
// file, made in memory and then written as the SVG and DXF files are, so that a
// failure keeps the old file.
#include "platform/file_access.h"
#include "platform/plan_canvas.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <memory>
#include <optional>
#include <string>

namespace kalmora::qt {

class QtPlanSheets : public PlanSheets {
  public:
    // Onto the printer chosen in "Drucker einstellen".
    explicit QtPlanSheets(QPrinter& printer) : printer_(&printer) {}
    // Into a PDF file, named by its bytes, written through `fs`.
    QtPlanSheets(std::string pdfPath, FileSystem& fs) : pdfPath_(std::move(pdfPath)), files_(&fs) {}
    ~QtPlanSheets() override;

    void beginDocument(double pageWidthMm, double pageHeightMm) override;
    void newPage() override;
    void clipTo(PlanPoint topLeft, PlanPoint bottomRight) override;
    void noClip() override;
    void endDocument() override;
    void documentTitle(std::string_view title) override { title_ = title; }

    void setLayer(PlanLayer) override {}
    void setPen(Rgb color, double widthMm) override;
    void polyline(std::span<const PlanPoint> points, bool closed) override;
    void fillPolygon(std::span<const PlanPoint> points, Rgb fill) override;
    void text(PlanPoint at, double heightMm, std::string_view text, TextAlign align) override;

  private:
    QPointF device(PlanPoint p) const { return {p.x * scale_, p.y * scale_}; }
    QPrinter* printer_ = nullptr;
    std::string pdfPath_;
    std::string title_ = "Bauplan";
    FileSystem* files_ = nullptr;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    double scale_ = 1; // device pixels per mm
    QPen pen_;
    // The chosen printer's own page setup, given back when the plan is done.
    std::optional<QPageLayout> savedLayout_;
    bool savedFullPage_ = false;
    void restorePrinter();
};

} // namespace kalmora::qt
