/*
 * Writes the building plan as SVG text and supplies the layer names that the DXF drawing uses too.
 * FormatPlanSvg measures the items, opens an svg element whose size and viewBox use the same
 * millimetres, then appends one element per item in list order, so later items cover earlier ones.
 * Coordinates are rounded by PlanNumber but not flipped, since SVG's y also grows downwards.
 */
#include "output/plan_files.h"

#include "calc/errors.h"
#include "calc/xml_text.h"

#include <charconv>
#include <cmath>

namespace kalmora {

namespace {

std::string color(Rgb c) {
    // Two hex digits per channel, high half first: 200 gives 12 and 8, so "c8". The buffer has no
    // terminating zero, hence the explicit length 7 below.
    char buf[8];
    static const char* hex = "0123456789abcdef";
    buf[0] = '#';
    const std::uint8_t v[] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        buf[1 + 2 * i] = hex[v[i] >> 4];
        buf[2 + 2 * i] = hex[v[i] & 15];
    }
    return std::string(buf, 7);
}

std::string points(const std::vector<PlanPoint>& pts) {
    std::string out;
    for (const PlanPoint& p : pts) {
        if (!out.empty()) out += ' ';
        out += PlanNumber(p.x) + ',' + PlanNumber(p.y);
    }
    return out;
}

} // namespace

const char* PlanLayerName(PlanLayer layer) {
    switch (layer) {
    case PlanLayer::Outline:
        return "UMRISS";
    case PlanLayer::Ribs:
        return "RIPPEN";
    case PlanLayer::Mac:
        return "MAC";
    case PlanLayer::Marks:
        return "MARKEN";
    case PlanLayer::Text:
        return "TEXT";
    }
    return "0";
}

std::string PlanNumber(double v) {
    // Rounded to thousandths: 12.3456 becomes 12346 / 1000, so 12.346. A tiny negative such as
    // -0.0004 rounds to -0, which compares equal to 0 and is replaced.
    double r = std::round(v * 1000) / 1000;
    if (r == 0) r = 0; // no "-0"
    // Room for every finite double in fixed notation; nothing else reaches a file.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 3);
    // to_chars writes infinity and NaN as words without an error, so they are tested apart.
    if (!std::isfinite(r) || res.ec != std::errc()) throw ArithmeticError(kInvalidOperation);
    std::string s(buf, res.ptr);
    // Trailing zeros say nothing.
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point stops the zero loop, so 100.000 ends as 100, not 1; 2.500 ends as 2.5 and keeps
    // its point.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string FormatPlanSvg(const std::vector<PlanItem>& items, std::string_view title) {
    PlanExtent e = MeasurePlan(items);
    e.left -= 5;
    e.top -= 5;
    e.right += 5;
    e.bottom += 5;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           PlanNumber(e.width()) + "mm\" height=\"" + PlanNumber(e.height()) + "mm\" viewBox=\"" +
           PlanNumber(e.left) + ' ' + PlanNumber(e.top) + ' ' + PlanNumber(e.width()) + ' ' +
           PlanNumber(e.height()) + "\">\n";
    out += "<title>" + EscapeXml(title) + "</title>\n";
    bool open = false;
    PlanLayer layer{};
    for (const PlanItem& it : items) {
        // A group opens at each change of layer, so a layer that returns later gets a second group
        // and the drawing order stays. `open` is needed because the initial `layer` may equal the
        // first item's.
        if (!open || it.layer != layer) {
            if (open) out += "</g>\n";
            out += "<g class=\"" + std::string(PlanLayerName(it.layer)) + "\">\n";
            open = true;
            layer = it.layer;
        }
        switch (it.kind) {
        case PlanItem::Polyline:
            out += std::string(it.closed ? "<polygon" : "<polyline") + " points=\"" +
                   points(it.points) + "\" fill=\"none\" stroke=\"" + color(it.color) +
                   "\" stroke-width=\"" + PlanNumber(it.width) + "\"/>\n";
            break;
        case PlanItem::Fill:
            out += "<polygon points=\"" + points(it.points) + "\" fill=\"" + color(it.color) +
                   "\" stroke=\"none\"/>\n";
            break;
        case PlanItem::Text: {
            const char* anchor = it.align == TextAlign::Left     ? "start"
                                 : it.align == TextAlign::Centre ? "middle"
                                                                 : "end";
            out += "<text x=\"" + PlanNumber(it.points.front().x) + "\" y=\"" +
                   PlanNumber(it.points.front().y) + "\" font-size=\"" + PlanNumber(it.height) +
                   "\" font-family=\"Liberation Sans, Arial, sans-serif\" text-anchor=\"" + anchor +
                   "\" fill=\"" + color(it.color) + "\">" + EscapeXml(it.text) + "</text>\n";
            break;
        }
        }
    }
    if (open) out += "</g>\n";
    out += "</svg>\n";
    return out;
}

} // namespace kalmora
