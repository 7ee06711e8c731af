#pragma once
// The building plan's sheets on the chosen printer (PDF files are written by
// output/pdf_file.h).
#include "platform/plan_canvas.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <memory>
#include <optional>

namespace kalmora::qt {

class QtPlanSheets : public PlanSheets {
  public:
    // Onto the printer chosen in "Drucker einstellen".
    explicit QtPlanSheets(QPrinter& printer) : printer_(&printer) {}
    ~QtPlanSheets() override;

    void beginDocument(double pageWidthMm, double pageHeightMm) override;
    void newPage() override;
    void clipTo(PlanPoint topLeft, PlanPoint bottomRight) override;
    void noClip() override;
    void endDocument() override;

    void setLayer(PlanLayer) override {}
    void setPen(Rgb color, double widthMm) override;
    void polyline(std::span<const PlanPoint> points, bool closed) override;
    void fillPolygon(std::span<const PlanPoint> points, Rgb fill) override;
    void text(PlanPoint at, double heightMm, std::string_view text, TextAlign align) override;

  private:
    QPointF device(PlanPoint p) const { return {p.x * scale_, p.y * scale_}; }
    QPrinter* printer_;
    std::unique_ptr<QPainter> painter_;
    double scale_ = 1; // device pixels per mm
    QPen pen_;
    // The chosen printer's own page setup, given back when the plan is done.
    std::optional<QPageLayout> savedLayout_;
    bool savedFullPage_ = false;
    void restorePrinter();
};

} // namespace kalmora::qt
