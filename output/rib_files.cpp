#include "output/rib_files.h"

#include "output/plan_files.h"

#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/text_pattern.h"
#include "calc/xml_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kalmora {

namespace {

// Hairline: laser software cuts a stroke this thin rather than engraving it.
constexpr const char* kHairline = "0.01";

std::string path(const ribs::Polyline& pts, double height) {
    std::string out;
    for (const ribs::Point& p : pts) {
        out += out.empty() ? "M" : " L";
        out += PlanNumber(p.x) + ',' + PlanNumber(height - p.y);
    }
    return out + " Z";
}

std::string fixed6(double v) {
    if (std::fabs(v) < 5e-7) v = 0;
    // Room for every finite double in fixed notation; nothing else reaches a file.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    if (!std::isfinite(v) || r.ec != std::errc()) throw ArithmeticError(kInvalidOperation);
    return std::string(buf, r.ptr);
}

} // namespace

RibSheetMarks SheetMarks(const ribs::Layout& layout, const std::string& sheetPattern) {
    RibSheetMarks m;
    const double w = layout.sheet.width, h = layout.sheet.height;
    // Inside the kerf's margin, in the strip the nesting keeps free.
    const double margin = std::max(layout.kerf, 1.0), base = layout.kerf + 0.5, height = 3;
    for (int s = 0; s < layout.sheets; ++s) {
        const double left = s * (w + ribs::kSheetGap);
        m.frames.push_back({{left, 0}, {left + w, 0}, {left + w, h}, {left, h}});
        m.texts.push_back({{left + margin, base},
                           height,
                           ribs::FillPattern(sheetPattern, {std::to_string(s + 1),
                                                            std::to_string(layout.sheets)}),
                           false});
        const double x1 = left + w - margin, x0 = x1 - 100, y = base + height / 2;
        m.lines.push_back({{x0, y}, {x1, y}});
        m.lines.push_back({{x0, base}, {x0, base + height}});
        m.lines.push_back({{x1, base}, {x1, base + height}});
        m.texts.push_back({{x0 - 2, base}, height, "100 mm", true});
    }
    return m;
}

std::string FormatRibSvg(const ribs::Layout& layout, const RibFileTexts& texts) {
    const std::string& title = texts.title;
    const double w = layout.width(), h = layout.height();
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + PlanNumber(w) +
           "mm\" height=\"" + PlanNumber(h) + "mm\" viewBox=\"0 0 " + PlanNumber(w) + ' ' +
           PlanNumber(h) + "\">\n";
    out += "<title>" + EscapeXml(title) + "</title>\n";
    // The hairline stays what laser software reads; on screen, where it would
    // be far thinner than a pixel, the outlines are drawn one pixel wide at
    // every zoom.
    out += "<style>@media screen { #CUT { stroke-width: 1px; vector-effect: non-scaling-stroke; } "
           "}</style>\n";
    out += "<g id=\"CUT\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"" +
           std::string(kHairline) + "\">\n";
    // Holes before their part's outline, so a cutter that follows the file's
    // order does not cut the part free first.
    for (const ribs::PlacedPart& p : layout.parts) {
        for (const ribs::Polyline& hole : p.holes) out += "<path d=\"" + path(hole, h) + "\"/>\n";
        out += "<path d=\"" + path(p.outline, h) + "\"/>\n";
    }
    out += "</g>\n";
    out += "<g id=\"ENGRAVE\" fill=\"#0000ff\" stroke=\"none\" "
           "font-family=\"Liberation Sans, Arial, sans-serif\" text-anchor=\"middle\">\n";
    for (const ribs::PlacedPart& p : layout.parts)
        // The label's middle on the point: the baseline a third of its height below.
        out += "<text x=\"" + PlanNumber(p.labelAt.x) + "\" y=\"" +
               PlanNumber(h - p.labelAt.y + p.labelHeight / 3) + "\" font-size=\"" +
               PlanNumber(p.labelHeight) + "\">" + EscapeXml(p.label) + "</text>\n";
    // Leaders to labels beside their parts, then the sheets' frames, numbers
    // and check bars, engraved too.
    const RibSheetMarks marks = SheetMarks(layout, texts.sheet);
    out += "<g id=\"SHEETS\" fill=\"none\" stroke=\"#0000ff\" stroke-width=\"" +
           std::string(kHairline) + "\">\n";
    for (const ribs::Polyline& f : marks.frames) out += "<path d=\"" + path(f, h) + "\"/>\n";
    for (const ribs::PlacedPart& p : layout.parts) {
        if (p.leader.empty()) continue;
        std::string d = path(p.leader, h);
        d.resize(d.size() - 2); // open
        out += "<path d=\"" + d + "\"/>\n";
    }
    for (const ribs::Polyline& l : marks.lines) {
        std::string d = path(l, h);
        d.resize(d.size() - 2); // open
        out += "<path d=\"" + d + "\"/>\n";
    }
    for (const RibSheetMarks::Text& t : marks.texts)
        out += std::string("<text x=\"") + PlanNumber(t.at.x) + "\" y=\"" + PlanNumber(h - t.at.y) +
               "\" font-size=\"" + PlanNumber(t.height) +
               "\" fill=\"#0000ff\" stroke=\"none\" font-family=\"Liberation Sans, Arial, "
               "sans-serif\" text-anchor=\"" +
               (t.right ? "end" : "start") + "\">" + EscapeXml(t.text) + "</text>\n";
    out += "</g>\n</g>\n</svg>\n";
    return out;
}

std::string FormatCoreDat(const ribs::CoreSection& core, const std::string& heading) {
    // The panel in the heading line, where cutting programs show the name.
    const auto number = [](double v, int decimals) {
        return FormatFixed(static_cast<long double>(v), 0, decimals);
    };
    std::string out = heading;
    if (core.panelLength > 0)
        out += "  L=" + number(core.panelLength, 1) + " mm  sweep=" + number(core.sweepOffset, 1) +
               " mm  washout=" + number(core.washout, 2) + " deg";
    out += "\n";
    for (const ribs::Point& p : core.points) out += fixed6(p.x) + ' ' + fixed6(p.y) + '\n';
    return out;
}

std::string FormatCorePairText(const std::string& pair, const ribs::CoreSection& inner,
                               const ribs::CoreSection& outer, const CorePairTexts& texts) {
    const auto number = [](double v, int decimals) {
        return FormatFixed(static_cast<long double>(v), 0, decimals);
    };
    std::string out = FillPattern(texts.pair, {pair, inner.name + ".dat", outer.name + ".dat"});
    out += '\n' + FillPattern(texts.length, {number(inner.panelLength, 1)});
    out += '\n' + FillPattern(texts.sweep, {number(inner.sweepOffset, 1)});
    out += '\n' + FillPattern(texts.washout, {number(inner.washout, 2)});
    out += '\n' + FillPattern(texts.points, {std::to_string(inner.points.size())}) + '\n';
    return out;
}

} // namespace kalmora
