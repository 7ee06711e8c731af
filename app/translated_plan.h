#pragma once
// Plan sheets whose words, the drawing's and the sheets' own, are shown in the
// language chosen (files keep no German in English).
#include "app/i18n.h"
#include "platform/plan_canvas.h"

namespace kalmora {

class TranslatedPlanSheets : public PlanSheets {
  public:
    explicit TranslatedPlanSheets(PlanSheets& out) : out_(out) {}
    void beginDocument(double w, double h) override { out_.beginDocument(w, h); }
    void newPage() override { out_.newPage(); }
    void clipTo(PlanPoint a, PlanPoint b) override { out_.clipTo(a, b); }
    void noClip() override { out_.noClip(); }
    void endDocument() override { out_.endDocument(); }
    void setLayer(PlanLayer layer) override { out_.setLayer(layer); }
    void setPen(Rgb color, double widthMm) override { out_.setPen(color, widthMm); }
    void polyline(std::span<const PlanPoint> points, bool closed) override {
        out_.polyline(points, closed);
    }
    void fillPolygon(std::span<const PlanPoint> points, Rgb fill) override {
        out_.fillPolygon(points, fill);
    }
    void text(PlanPoint at, double heightMm, std::string_view text, TextAlign align) override {
        out_.text(at, heightMm, tr(text), align);
    }

  private:
    PlanSheets& out_;
};

} // namespace kalmora
