/*
 * Lays out a building plan at 1:1 in millimetres, with x along the half span and y rearwards, down
 * the sheet. DrawBuildingPlan first checks the extents, then records wing, tail and results on a
 * RecordingPlanCanvas. The recording is measured to place the title block below it, and only then
 * replayed onto the caller's canvas, so a plan that is too large throws before anything reaches
 * that canvas. Depths count from the leading edge of the wing's root rib, and a surface is shifted
 * as a whole by its depth and dx.
 */
#include "output/building_plan.h"

#include "calc/checked.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/stability.h"
#include "output/results_printout.h"

#include "calc/utf8.h"

#include <algorithm>
#include <cmath>

namespace kalmora {

namespace {

constexpr Rgb kOutlineColor{0, 0, 0};
constexpr Rgb kRibColor{0, 0, 160};
constexpr Rgb kBuiltRibColor{90, 90, 200};
constexpr Rgb kSparColor{150, 80, 0};
constexpr Rgb kSheetingColor{0, 140, 160};
constexpr Rgb kMacColor{0, 128, 0};
constexpr Rgb kMarkColor{200, 0, 0};
constexpr Rgb kBandColor{190, 230, 190};
constexpr Rgb kTextColor{0, 0, 0};
constexpr double kLabelHeight = 3.5;
constexpr double kMarkHalf = 8.0; // half length of a neutral-point tick on the root rib
constexpr double kBandHalf = 6.0; // half width of the centre-of-gravity band
// Lies left of the tick ends at -kMarkHalf, which leaves room for the leaders between label and
// tick.
constexpr double kLabelX = -14.0; // right end of the labels left of the root rib

std::string mm(double v, int decimals = 1) {
    return FormatFixed(static_cast<long double>(v), 0, decimals) + " mm";
}

// Leading-edge point of a station on the plan. With half span 100, sweep 20, chord 200 and depth
// 500 it is (100, 520), and te gives (100, 720).
PlanPoint le(const Station& r, double depth, double dx = 0) {
    return {dx + r.halfSpan, depth + r.sweep};
}
PlanPoint te(const Station& r, double depth, double dx = 0) {
    return {dx + r.halfSpan, depth + r.sweep + r.chord};
}

// Throws when a corner of the surface lies beyond the plan's limit. The comparison is negated so
// that NaN, which fails every comparison, is refused as well.
void checkReach(const std::vector<Station>& ribs, double depth) {
    for (const Station& r : ribs) {
        const PlanPoint a = le(r, depth), b = te(r, depth);
        for (double v : {a.x, a.y, b.x, b.y})
            if (!(std::fabs(v) <= kPlanMaxExtentMm)) throw KalmoraError(kPlanTooLarge);
    }
}

// The build data's ribs, spars and sheeting edges.
void drawBuild(const PlanSurfaceBuild& b, double depth, double dx, PlanCanvas& canvas) {
    // The build data is shifted by the same dx and depth as the stations, so it stays on its
    // surface when the tail is moved.
    const auto at = [&](PlanPoint p) { return PlanPoint{dx + p.x, depth + p.y}; };
    canvas.setLayer(PlanLayer::Ribs);
    canvas.setPen(kBuiltRibColor, 0.18);
    for (const auto& [front, rear] : b.ribs) {
        const PlanPoint line[] = {at(front), at(rear)};
        canvas.polyline(line, false);
    }
    const auto draw = [&](const std::vector<PlanPoint>& pts, bool closed) {
        std::vector<PlanPoint> moved;
        for (const PlanPoint& p : pts) moved.push_back(at(p));
        canvas.polyline(moved, closed);
    };
    canvas.setPen(kSparColor, 0.25);
    // Spars are closed outlines, while the sheeting edges below are open lines.
    for (const auto& spar : b.spars) draw(spar, true);
    canvas.setPen(kSheetingColor, 0.18);
    for (const auto& edge : b.sheeting) draw(edge, false);
}

// Outline, ribs and the chord of each rib written beside it.
void drawSurface(const std::vector<Station>& ribs, double depth, const char* prefix,
                 PlanCanvas& canvas, double dx = 0, const PlanSurfaceBuild* build = nullptr) {
    // Runs along the leading edges from root to tip and back along the trailing edges from tip to
    // root, so the closed line goes round the surface without crossing itself.
    std::vector<PlanPoint> outline;
    for (const Station& r : ribs) outline.push_back(le(r, depth, dx));
    for (auto it = ribs.rbegin(); it != ribs.rend(); ++it) outline.push_back(te(*it, depth, dx));
    canvas.setLayer(PlanLayer::Outline);
    canvas.setPen(kOutlineColor, 0.35);
    canvas.polyline(outline, true);

    canvas.setLayer(PlanLayer::Ribs);
    canvas.setPen(kRibColor, 0.25);
    for (const Station& r : ribs) {
        const PlanPoint line[] = {le(r, depth, dx), te(r, depth, dx)};
        canvas.polyline(line, false);
    }
    if (build) drawBuild(*build, depth, dx, canvas);
    canvas.setLayer(PlanLayer::Text);
    canvas.setPen(kTextColor, 0);
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        const Station& r = ribs[i];
        // The root is tested first, so a single station is named as the root. Four stations give
        // Wurzelrippe, Knick1, Knick2 and Endrippe.
        std::string name = i == 0                 ? "Wurzelrippe"
                           : i + 1 == ribs.size() ? "Endrippe"
                                                  : "Knick" + std::to_string(i);
        const double mid = depth + r.sweep + r.chord / 2;
        // Left of the root the marks have their labels; the root's chord goes right.
        const double x = dx + r.halfSpan + (i == 0 ? kBandHalf + 3 : 2);
        canvas.text({x, mid}, kLabelHeight, prefix + name + " " + mm(r.chord), TextAlign::Left);
    }
}

// Span station (half span, mm) of the mean aerodynamic chord: the chord-weighted
// mean span position of the half wing.
std::optional<double> macStation(const std::vector<Station>& ribs) {
    // Sums area and first moment panel by panel. For one panel from 0 to 600 with chords 200 and
    // 100, the area is 90000 and the moment 24000000, which puts the station at about 266.7 mm.
    double area = 0, moment = 0;
    for (std::size_t i = 0; i + 1 < ribs.size(); ++i) {
        const double y0 = ribs[i].halfSpan, y1 = ribs[i + 1].halfSpan;
        const double c0 = ribs[i].chord, c1 = ribs[i + 1].chord;
        const double dy = y1 - y0;
        area += (c0 + c1) / 2 * dy;
        // Integral of c(y)·y over the trapezoid, c linear from c0 to c1.
        moment += dy * (c0 * (2 * y0 + y1) + c1 * (y0 + 2 * y1)) / 6;
    }
    // Fewer than two stations or panels without area leave nothing to divide by. The caller then
    // leaves the chord out of the plan.
    if (!(area > 0) || !std::isfinite(moment)) return std::nullopt;
    return moment / area;
}

struct Mark {
    double y; // position on the root rib, mm
    std::string label;
};

// Labels in a column left of the root rib, top down in the order of their marks,
// pushed apart where marks lie close, each with a leader to its mark.
void drawMarkLabels(std::vector<Mark> marks, PlanCanvas& canvas) {
    // The push-down below only works on marks in ascending order. The stable sort keeps marks at
    // the same position in the order they were added.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const Mark& a, const Mark& b) { return a.y < b.y; });
    // Far below any real position, so the first label is not pushed.
    double lastBaseline = -1e300;
    for (const Mark& m : marks) {
        // A third of the text height below the mark centres the label on it, and baselines keep at
        // least 4.9 mm between them. Marks at 50 and 51 get baselines of about 51.17 and 56.07,
        // the second pushed down from 52.17.
        const double baseline = std::max(m.y + kLabelHeight / 3, lastBaseline + kLabelHeight * 1.4);
        lastBaseline = baseline;
        canvas.setLayer(PlanLayer::Marks);
        canvas.setPen(kMarkColor, 0.18);
        // From just right of the text, at its middle height, to the left end of the tick. It
        // slopes when the label was pushed down.
        const PlanPoint leader[] = {{kLabelX + 1, baseline - kLabelHeight / 3}, {-kMarkHalf, m.y}};
        canvas.polyline(leader, false);
        canvas.setLayer(PlanLayer::Text);
        canvas.setPen(kTextColor, 0);
        canvas.text({kLabelX, baseline}, kLabelHeight, m.label, TextAlign::Right);
    }
}

// The mark of a method's neutral point.
std::string neutralPointLabel(NeutralPointMethod method) {
    switch (method) {
    case NeutralPointMethod::Schenk:
        return "NP Schenk ";
    case NeutralPointMethod::Altenkirch:
        return "NP Altenkirch ";
    case NeutralPointMethod::Russow:
        return "NP Rußow ";
    case NeutralPointMethod::FlyingWing:
        return "NP Nurflügel ";
    case NeutralPointMethod::VortexLattice:
        // Leaves the switch for the return at the end, which also serves a value outside the
        // listed methods, so the function has a label for every input.
        break;
    }
    return "NP Wirbelgitter ";
}

void drawResults(const BuildingPlanInput& in, const CalculationResults& r, PlanCanvas& canvas) {
    const double cw = r.wing.meanChord;
    // Mean aerodynamic chord at its span station, from its leading edge rearwards.
    if (const auto y = macStation(in.geometry.wing.stations); y && cw > 0) {
        const double front = MacLeadingEdge(r.wing);
        const PlanPoint line[] = {{*y, front}, {*y, front + cw}};
        canvas.setLayer(PlanLayer::Mac);
        canvas.setPen(kMacColor, 0.35);
        canvas.polyline(line, false);
        canvas.setLayer(PlanLayer::Text);
        canvas.setPen(kTextColor, 0);
        canvas.text({*y + 2, front + cw * 0.75}, kLabelHeight, "MAC " + mm(cw), TextAlign::Left);
    }

    // Recommended centre-of-gravity band: the CG positions at the two margins of
    // the Rußow neutral point (of a flying wing's own).
    const NeutralPointMethod reference =
        r.withTail ? NeutralPointMethod::Russow : NeutralPointMethod::FlyingWing;
    // When the run has no result for the reference method, the band and its two labels are left
    // out, but the neutral points below are still marked.
    const auto ref =
        std::find_if(r.neutralPoints.begin(), r.neutralPoints.end(),
                     [&](const MethodNeutralPoint& n) { return n.method == reference; });
    std::vector<Mark> marks;
    if (ref != r.neutralPoints.end()) {
        const double small = r.margins.slope, large = r.margins.thermal;
        // The larger margin puts the centre of gravity further forward, so the thermal value is
        // the front edge of the band and the slope value its rear edge.
        const double rear = ref->cgAtSlope, front = ref->cgAtThermal;
        const PlanPoint band[] = {
            {-kBandHalf, front}, {kBandHalf, front}, {kBandHalf, rear}, {-kBandHalf, rear}};
        canvas.setLayer(PlanLayer::Marks);
        // Filled before its border and the neutral-point ticks, so that these are drawn over the
        // colour.
        canvas.fillPolygon(band, kBandColor);
        canvas.setPen(kMacColor, 0.18);
        canvas.polyline(band, true);
        marks.push_back({front, "Schwerpunkt " + MarginPercent(large) + " %: " + mm(front)});
        marks.push_back({rear, "Schwerpunkt " + MarginPercent(small) + " %: " + mm(rear)});
    }
    // Kept apart from the band's marks until the ticks are drawn, because the band edges get a
    // label but no tick.
    std::vector<Mark> points;
    for (const MethodNeutralPoint& n : r.neutralPoints) {
        const double at = n.neutralPoint;
        points.push_back({at, neutralPointLabel(n.method) + mm(at)});
    }
    canvas.setLayer(PlanLayer::Marks);
    canvas.setPen(kMarkColor, 0.3);
    for (const Mark& m : points) {
        const PlanPoint tick[] = {{-kMarkHalf, m.y}, {kMarkHalf, m.y}};
        canvas.polyline(tick, false);
    }
    // All labels go through one call, since the spacing only works between marks that are sorted
    // together.
    marks.insert(marks.end(), points.begin(), points.end());
    drawMarkLabels(std::move(marks), canvas);
}

} // namespace

// A 100 mm ruler for checking the scale of a printed sheet. The given point is the left end of the
// bar, the ticks rise from it, and the caption starts 2 mm beyond the right end.
void DrawCheckBar(PlanCanvas& canvas, PlanPoint at) {
    canvas.setLayer(PlanLayer::Marks);
    canvas.setPen(kOutlineColor, 0.3);
    const PlanPoint bar[] = {at, {at.x + 100, at.y}};
    canvas.polyline(bar, false);
    for (int i = 0; i <= 10; ++i) {
        // The ticks at 0, 50 and 100 mm are longer than the others.
        const double len = i % 5 == 0 ? 4 : 2;
        const PlanPoint tick[] = {{at.x + 10.0 * i, at.y}, {at.x + 10.0 * i, at.y - len}};
        canvas.polyline(tick, false);
    }
    canvas.setLayer(PlanLayer::Text);
    canvas.setPen(kTextColor, 0);
    canvas.text({at.x + 102, at.y}, 3, "100 mm (Prüfmaß)", TextAlign::Left);
}

void DrawBuildingPlan(const BuildingPlanInput& in, PlanCanvas& canvas) {
    const std::vector<Station>& wingRibs = in.geometry.wing.stations;
    // Static, so that the reference below stays valid and both cases can be bound without copying
    // the stations.
    static const std::vector<Station> kNoTail;
    const std::vector<Station>& tailRibs = in.geometry.tail ? in.geometry.tail->stations : kNoTail;
    const double tailDistance = in.geometry.tailDistance;
    checkReach(wingRibs, 0);
    // Checked at the true distance, even if the tail is later drawn closer to the wing.
    if (!tailRibs.empty()) checkReach(tailRibs, tailDistance);
    if (in.results) {
        // These values come from the calculation rather than the stations, so the checks above do
        // not cover them.
        std::vector<double> values{in.results->wing.meanChord, in.results->wing.neutralPoint};
        for (const MethodNeutralPoint& n : in.results->neutralPoints)
            values.push_back(n.neutralPoint);
        for (double v : values)
            if (!(std::fabs(v) <= kPlanMaxExtentMm)) throw KalmoraError(kPlanTooLarge);
    }

    RecordingPlanCanvas rec;
    // Starting at 0 keeps the root's leading edge inside the range, even when every station is
    // swept back.
    double wingTop = 0, wingBottom = 0;
    for (const Station& r : wingRibs) {
        wingTop = std::min(wingTop, r.sweep);
        wingBottom = std::max(wingBottom, r.sweep + r.chord);
    }
    double tailTop = 0, tailBottom = 0;
    for (const Station& r : tailRibs) {
        tailTop = std::min(tailTop, r.sweep);
        tailBottom = std::max(tailBottom, r.sweep + r.chord);
    }
    const bool tail = !tailRibs.empty();

    // The tail at its true distance, or moved up to the wing to save paper.
    constexpr double kGap = 40; // mm between wing and a tail drawn nearer
    double depth = tailDistance, dx = 0;
    // The tail's foremost point goes 40 mm behind the wing's rearmost one, but the tail never
    // moves further back than its true distance. With wingBottom 250, tailTop 0 and a distance of
    // 700 the depth becomes 290; with a distance of 200 it stays 200.
    if (tail && in.tailPlacement == TailPlacement::BelowWing)
        depth = std::min(tailDistance, wingBottom + kGap - tailTop);
    if (tail && in.tailPlacement == TailPlacement::BesideWing) {
        // A tail behind the wing moves up to the depth of the wing's root, while one ahead of it,
        // with a negative distance, keeps its depth.
        depth = std::min(tailDistance, 0.0);
        // A trial drawing that is only measured. It must draw the same wing, build data and
        // results as the real one below, or the tail could run into the labels.
        RecordingPlanCanvas wing; // where the wing and its labels end
        drawSurface(wingRibs, 0, "", wing, 0, in.build ? &in.build->wing : nullptr);
        if (in.results) drawResults(in, *in.results, wing);
        dx = MeasurePlan(wing.items).right + kGap;
    }
    // Stays false when the chosen placement left the tail where it belongs. Only a tail that
    // really moved gets its own centre line and the note about its distance.
    const bool moved = tail && (depth != tailDistance || dx != 0);

    // The centre line of the model along the root ribs; a moved tail has its own.
    rec.setLayer(PlanLayer::Marks);
    rec.setPen(kOutlineColor, 0.18);
    // With the tail in its true place one line spans both surfaces. Otherwise it covers the wing
    // alone, in each case with 10 mm to spare at both ends.
    const double top = tail && !moved ? std::min(wingTop, depth + tailTop) : wingTop;
    const double bottom = tail && !moved ? std::max(wingBottom, depth + tailBottom) : wingBottom;
    const PlanPoint centre[] = {{0, top - 10}, {0, bottom + 10}};
    rec.polyline(centre, false);
    if (moved) {
        const PlanPoint tailCentre[] = {{dx, depth + tailTop - 10}, {dx, depth + tailBottom + 10}};
        rec.polyline(tailCentre, false);
    }
    drawSurface(wingRibs, 0, "", rec, 0, in.build ? &in.build->wing : nullptr);
    if (tail) drawSurface(tailRibs, depth, "HLW ", rec, dx, in.build ? &in.build->tail : nullptr);
    if (in.results) drawResults(in, *in.results, rec);
    if (moved) {
        rec.setLayer(PlanLayer::Text);
        rec.setPen(kTextColor, 0);
        // Gives the true distance, which can no longer be measured on the sheet, below the end of
        // the tail's own centre line.
        rec.text({dx, depth + tailBottom + 10 + 2 * kLabelHeight}, kLabelHeight,
                 "HLW versetzt gezeichnet: Abstand der Vorderkanten " + mm(tailDistance),
                 TextAlign::Left);
    }

    // Title block below everything, from the leftmost item.
    const PlanExtent e = MeasurePlan(rec.items);
    const PlanPoint o{e.left, e.bottom + 12};
    const PlanPoint box[] = {o, {o.x + 150, o.y}, {o.x + 150, o.y + 40}, {o.x, o.y + 40}};
    rec.setLayer(PlanLayer::Marks);
    rec.setPen(kOutlineColor, 0.3);
    rec.polyline(box, true);
    rec.setLayer(PlanLayer::Text);
    rec.setPen(kTextColor, 0);
    // A long name is cut rather than widen the plan by sheets of text.
    constexpr std::size_t kTitleChars = 40;
    std::string name =
        in.modelName.empty() ? "(ohne Namen)" : Utf8Prefix(in.modelName, kTitleChars);
    // The sizes differ only when the name was cut. The substitute for an empty name is longer than
    // the name itself and so gets no ellipsis.
    if (name.size() < in.modelName.size()) name += "…";
    rec.text({o.x + 4, o.y + 8}, 5, "Bauplan " + name, TextAlign::Left);
    rec.text({o.x + 4, o.y + 15}, 3.5, "Maßstab 1:1   Datum " + in.date + "   Maße in mm",
             TextAlign::Left);
    rec.text({o.x + 4, o.y + 21}, 3,
             in.results ? "Neutralpunkte und Schwerpunkt ab Nasenleiste der Wurzelrippe"
                        : "Nicht gerechnet: ohne MAC, Neutralpunkte und Schwerpunkt",
             TextAlign::Left);
    DrawCheckBar(rec, {o.x + 4, o.y + 33});

    ReplayPlan(rec.items, canvas);
}

double EstimateTextWidth(std::string_view text, double heightMm) {
    // An average character is taken as 0.62 of the text height, so ten characters at 3.5 mm count
    // as 21.7 mm. The plan's layout rests on this estimate and not on real font metrics.
    return 0.62 * heightMm * static_cast<double>(Utf8Length(text));
}

PlanExtent MeasurePlan(const std::vector<PlanItem>& items) {
    // Starts inside out, so the first point added sets all four sides.
    PlanExtent e{1e300, 1e300, -1e300, -1e300};
    const auto add = [&](double x, double y) {
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
    };
    for (const PlanItem& it : items) {
        if (it.kind != PlanItem::Text) {
            for (const PlanPoint& p : it.points) add(p.x, p.y);
            continue;
        }
        // A text's first point is its anchor on the baseline. The alignment decides where the box
        // starts: right-aligned at -14 with a width of 21.7, it runs from -35.7 to -14.
        const PlanPoint p = it.points.front();
        const double w = EstimateTextWidth(it.text, it.height);
        const double x0 = it.align == TextAlign::Left     ? p.x
                          : it.align == TextAlign::Centre ? p.x - w / 2
                                                          : p.x - w;
        add(x0, p.y - it.height);
        // Allows 0.3 of the height below the baseline for descenders.
        add(x0 + w, p.y + it.height * 0.3);
    }
    // Without items the bounds are still inside out, so a default extent is returned instead.
    if (items.empty()) return {};
    return e;
}

// Draws the items in recorded order, so what covers what is preserved, with every point shifted by
// dx and dy. Layer and colour are taken from each item, so nothing depends on the state the canvas
// was in before.
void ReplayPlan(const std::vector<PlanItem>& items, PlanCanvas& canvas, double dx, double dy) {
    std::vector<PlanPoint> pts;
    for (const PlanItem& it : items) {
        pts.clear();
        for (const PlanPoint& p : it.points) pts.push_back({p.x + dx, p.y + dy});
        canvas.setLayer(it.layer);
        switch (it.kind) {
        case PlanItem::Polyline:
            canvas.setPen(it.color, it.width);
            canvas.polyline(pts, it.closed);
            break;
        case PlanItem::Fill:
            canvas.fillPolygon(pts, it.color);
            break;
        case PlanItem::Text:
            canvas.setPen(it.color, it.width);
            canvas.text(pts.front(), it.height, it.text, it.align);
            break;
        }
    }
}

} // namespace kalmora
