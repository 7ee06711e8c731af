#pragma once
// Plan sheets whose words, the drawing's and the sheets' own, are shown in the
// language chosen (files keep no German in English).
#include "app/i18n.h"
#include "platform/plan_canvas.h"

#include <string>
#include <string_view>
#include <utility>

namespace kalmora {

// A plan text in the language shown. The model's name is the user's own text:
// the words around it are translated, the name never is (a model called
// "Flügel" keeps its name in English). The plan writes the name whole or cut to
// the room it has, always at the end of its text.
std::string TranslatedPlanText(std::string_view text, const std::string& modelName);

// The date of the plan's title block in the language's form: "18.12.2026" in
// German, "2026-12-18" in English (no day and month to mistake for each other).
std::string PlanDateText(int year, int month, int day, Language language);

class TranslatedPlanSheets : public PlanSheets {
  public:
    explicit TranslatedPlanSheets(PlanSheets& out, std::string modelName = {})
        : out_(out), modelName_(std::move(modelName)) {}
    void beginDocument(double w, double h) override { out_.beginDocument(w, h); }
    void newPage() override { out_.newPage(); }
    void clipTo(PlanPoint a, PlanPoint b) override { out_.clipTo(a, b); }
    void noClip() override { out_.noClip(); }
    void endDocument() override { out_.endDocument(); }
    void documentTitle(std::string_view title) override { out_.documentTitle(tr(title)); }
    void setLayer(PlanLayer layer) override { out_.setLayer(layer); }
    void setPen(Rgb color, double widthMm) override { out_.setPen(color, widthMm); }
    void polyline(std::span<const PlanPoint> points, bool closed) override {
        out_.polyline(points, closed);
    }
    void fillPolygon(std::span<const PlanPoint> points, Rgb fill) override {
        out_.fillPolygon(points, fill);
    }
    void text(PlanPoint at, double heightMm, std::string_view text, TextAlign align) override {
        out_.text(at, heightMm, TranslatedPlanText(text, modelName_), align);
    }

  private:
    PlanSheets& out_;
    std::string modelName_;
};

} // namespace kalmora
