#include "output/rib_files.h"

#include "output/plan_files.h"

#include "calc/errors.h"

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

std::string escapeXml(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    }
    return out;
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

std::string FormatRibSvg(const ribs::Layout& layout) {
    const double w = layout.width(), h = layout.height();
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + PlanNumber(w) +
           "mm\" height=\"" + PlanNumber(h) + "mm\" viewBox=\"0 0 " + PlanNumber(w) + ' ' +
           PlanNumber(h) + "\">\n";
    out += "<title>Kalmora Rippen 1:1</title>\n";
    out += "<g id=\"CUT\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"" +
           std::string(kHairline) + "\">\n";
    for (const ribs::PlacedPart& p : layout.parts) {
        out += "<path d=\"" + path(p.outline, h) + "\"/>\n";
        for (const ribs::Polyline& hole : p.holes) out += "<path d=\"" + path(hole, h) + "\"/>\n";
    }
    out += "</g>\n";
    out += "<g id=\"ENGRAVE\" fill=\"#0000ff\" stroke=\"none\" "
           "font-family=\"Liberation Sans, Arial, sans-serif\" text-anchor=\"middle\">\n";
    for (const ribs::PlacedPart& p : layout.parts)
        // The label's middle on the point: the baseline a third of its height below.
        out += "<text x=\"" + PlanNumber(p.labelAt.x) + "\" y=\"" +
               PlanNumber(h - p.labelAt.y + p.labelHeight / 3) + "\" font-size=\"" +
               PlanNumber(p.labelHeight) + "\">" + escapeXml(p.label) + "</text>\n";
    out += "</g>\n</svg>\n";
    return out;
}

std::string FormatCoreDat(const ribs::CoreSection& core, const std::string& heading) {
    std::string out = heading + "\n";
    for (const ribs::Point& p : core.points) out += fixed6(p.x) + ' ' + fixed6(p.y) + '\n';
    return out;
}

} // namespace kalmora
