/*
 * Turns drawing calls into lists of plain items that can be compared and replayed. The canvas
 * remembers layer and pen and copies them into the items it makes, so an item needs no earlier
 * call to be understood. The sheets pass each drawing call to an inner canvas, then move the
 * single item it produced onto the last page together with the current clip. Layer, pen and clip
 * therefore carry over from one page to the next until they are set again.
 */
#pragma once
// Recording implementations of the plan surfaces. The plan itself is kept as
// such a recording: every output (pages, SVG, DXF) replays the same items.
#include "calc/errors.h"
#include "platform/plan_canvas.h"

#include <string>
#include <vector>

namespace kalmora {

// `kind` decides which fields count; those a kind does not use keep their defaults, so they cannot
// make two items of that kind differ. Equality compares the doubles exactly, without a tolerance.
struct PlanItem {
    enum Kind { Polyline, Fill, Text } kind = Polyline;
    PlanLayer layer = PlanLayer::Outline;
    Rgb color{};                   // line, fill or text colour
    double width = 0;              // line width, mm
    std::vector<PlanPoint> points; // a text has one: its anchor on the baseline
    bool closed = false;
    double height = 0; // text height, mm
    std::string text;
    TextAlign align = TextAlign::Left;
    bool operator==(const PlanItem&) const = default;
};

class RecordingPlanCanvas : public PlanCanvas {
  public:
    void setLayer(PlanLayer layer) override { layer_ = layer; }
    void setPen(Rgb color, double widthMm) override {
        pen_ = color;
        width_ = widthMm;
    }
    void polyline(std::span<const PlanPoint> points, bool closed) override {
        PlanItem item;
        item.layer = layer_;
        item.color = pen_;
        item.width = width_;
        // The span only refers to the caller's points, so they are copied and the caller may reuse
        // its buffer at once.
        item.points.assign(points.begin(), points.end());
        item.closed = closed;
        items.push_back(std::move(item));
    }
    void fillPolygon(std::span<const PlanPoint> points, Rgb fill) override {
        PlanItem item;
        item.kind = PlanItem::Fill;
        item.layer = layer_;
        // The fill colour comes with the call and leaves the pen as it was for the lines that
        // follow.
        item.color = fill;
        item.points.assign(points.begin(), points.end());
        items.push_back(std::move(item));
    }
    void text(PlanPoint at, double heightMm, std::string_view text, TextAlign align) override {
        PlanItem item;
        item.kind = PlanItem::Text;
        item.layer = layer_;
        // Text has no colour parameter and takes the pen's; the pen width is not recorded for it.
        item.color = pen_;
        item.points = {at};
        item.height = heightMm;
        item.text = std::string(text);
        item.align = align;
        items.push_back(std::move(item));
    }

    std::vector<PlanItem> items;

  private:
    // These values apply to whatever is drawn before the first setLayer or setPen, so such a line
    // is 0.25 mm wide on the Outline layer.
    PlanLayer layer_ = PlanLayer::Outline;
    Rgb pen_{};
    double width_ = 0.25;
};

// Pages as lists of items; a clip is kept as the rectangle on each item drawn under it.
struct RecordedSheet {
    std::vector<PlanItem> items;
    // Runs parallel to `items`: clips[i] belongs to items[i], so both lists must grow and shrink
    // together.
    std::vector<std::pair<PlanPoint, PlanPoint>> clips; // per item; {{0,0},{0,0}}: none
};

class RecordingPlanSheets : public PlanSheets {
  public:
    void beginDocument(double w, double h) override {
        // Thrown before anything is assigned, so the pages of an earlier recording survive a
        // refused start.
        if (!available) throw KalmoraError(unavailableMessage);
        pageWidth = w;
        pageHeight = h;
        // Drops the pages of an earlier document and leaves one empty page to draw on.
        sheets.assign(1, {});
        ended = false;
    }
    void newPage() override { sheets.emplace_back(); }
    void clipTo(PlanPoint a, PlanPoint b) override { clip_ = {a, b}; }
    void noClip() override { clip_ = {}; }
    void endDocument() override { ended = true; }

    void setLayer(PlanLayer layer) override { rec_.setLayer(layer); }
    void setPen(Rgb color, double widthMm) override { rec_.setPen(color, widthMm); }
    void polyline(std::span<const PlanPoint> p, bool closed) override {
        rec_.polyline(p, closed);
        take();
    }
    void fillPolygon(std::span<const PlanPoint> p, Rgb fill) override {
        rec_.fillPolygon(p, fill);
        take();
    }
    void text(PlanPoint at, double h, std::string_view t, TextAlign align) override {
        rec_.text(at, h, t, align);
        take();
    }

    // Setting this to false makes the next beginDocument raise the message below, as for a missing
    // printer.
    bool available = true;
    std::string unavailableMessage = "Kein Drucker verfügbar";
    double pageWidth = 0, pageHeight = 0;
    std::vector<RecordedSheet> sheets;
    bool ended = false;

  private:
    // Must run after every drawing call on `rec_`: it takes the last item there and empties the
    // list, so exactly one item is waiting each time.
    void take() {
        // Drawing without beginDocument still gets a page, since back() on an empty list is
        // undefined.
        if (sheets.empty()) sheets.emplace_back();
        sheets.back().items.push_back(std::move(rec_.items.back()));
        sheets.back().clips.push_back(clip_);
        rec_.items.clear();
    }
    RecordingPlanCanvas rec_;
    std::pair<PlanPoint, PlanPoint> clip_{};
};

} // namespace kalmora
