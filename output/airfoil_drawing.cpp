/*
 * Draws an airfoil section and its key figures onto a pixel canvas. One Scale, built from the
 * contour, turns chord fractions into pixels for everything in the picture, so contour, camber
 * line and marks line up. The parts are painted in a fixed order, from the white background over
 * chord, contour and camber line to the marks and the name, so later parts lie on top of earlier
 * ones.
 */
#include "output/airfoil_drawing.h"

#include "calc/number_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kalmora {

namespace {

constexpr int kMargin = 40;

// Chord fractions to pixels, y upwards; far-off points are held inside a range
// that the integer pixel coordinates keep.
class Scale {
  public:
    explicit Scale(const airfoil::ThinAirfoil& s) {
        // Both bounds start at 0, so the chord line always counts towards the height that is
        // centred. Points that are not finite are left out here.
        long double lo = 0, hi = 0;
        for (const auto& p : s.contour) {
            if (std::isfinite(p.y)) {
                lo = std::min(lo, p.y);
                hi = std::max(hi, p.y);
            }
        }
        length_ = kAirfoilDrawingWidth - 2 * kMargin;
        // Puts the middle of the height range at half the picture height. With hi 0.09, lo -0.03
        // and a length of 655, the base is 165 + 19.65 = 184.65, and the contour runs from 125.7
        // to 204.3.
        baseY_ = kAirfoilDrawingHeight / 2.0 + static_cast<double>((hi + lo) / 2) * length_;
        lowest_ = lo;
    }
    // Just below the lowest point of the contour.
    int bottom() const { return y(lowest_); }
    int x(long double v) const { return static_cast<int>(std::lround(exactX(v))); }
    int y(long double v) const { return static_cast<int>(std::lround(exactY(v))); }
    double exactX(long double v) const { return clamp(kMargin + static_cast<double>(v) * length_); }
    double exactY(long double v) const { return clamp(baseY_ - static_cast<double>(v) * length_); }

  private:
    static double clamp(double v) {
        // The negated comparison also catches NaN, which would have no defined result in lround.
        if (!(v > -100000)) return -100000;
        if (!(v < 100000)) return 100000;
        return v;
    }
    double length_;
    double baseY_;
    long double lowest_;
};

// A polyline through the points, one line per pixel step; vector output draws
// each at its exact place rather than on whole pixels.
void polyline(const std::vector<TKoordinate>& pts, const Scale& s, Canvas& c) {
    if (pts.empty()) return;
    int px = s.x(pts.front().x), py = s.y(pts.front().y);
    c.moveToAt(px, py, s.exactX(pts.front().x), s.exactY(pts.front().y));
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const int x = s.x(pts[i].x), y = s.y(pts[i].y);
        // Compared with the last point drawn, not the last one read, so tiny steps add up until
        // they reach a new pixel.
        if (x == px && y == py) continue;
        c.lineToAt(x, y, s.exactX(pts[i].x), s.exactY(pts[i].y));
        px = x;
        py = y;
    }
}

std::string percent(long double v) {
    return FormatFixed(v, 0, 2) + " %";
}

} // namespace

void DrawAirfoil(const airfoil::ThinAirfoil& section, const std::string& name, Canvas& canvas) {
    canvas.setFillColor(kWhite);
    canvas.fillRect(0, 0, kAirfoilDrawingWidth, kAirfoilDrawingHeight);
    canvas.setPenSolid();
    const Scale s(section);

    canvas.setPenColor(kChordColor);
    canvas.moveTo(s.x(0), s.y(0));
    canvas.lineTo(s.x(1) + 1, s.y(0));

    canvas.setPenColor(kBlack);
    polyline(section.contour, s, canvas);
    if (!section.contour.empty()) {
        // Closed at the trailing edge.
        canvas.lineTo(s.x(section.contour.front().x), s.y(section.contour.front().y));
    }

    canvas.setPenColor(kCamberColor);
    polyline(section.camber, s, canvas);

    canvas.setPenColor(kMarkColor);
    if (section.maxThickness > 0) {
        const int x = s.x(section.thicknessTop.x);
        const int top = s.y(section.thicknessTop.y), bottom = s.y(section.thicknessBottom.y);
        canvas.moveTo(x, top - 12);
        canvas.lineTo(x, bottom + 1);
        canvas.textOut(x + 4, top - 26,
                       "Dicke " + percent(section.maxThickness) + " bei " +
                           percent(section.maxThicknessPosition));
    }
    // Tested against zero rather than for a positive value, so negative camber is marked too.
    if (section.maxCamber != 0) {
        const long double xf = section.maxCamberPosition / 100;
        const int x = s.x(xf), chord = s.y(0), camber = s.y(section.maxCamber / 100);
        canvas.moveTo(x, chord);
        canvas.lineTo(x, camber);
        // Pixel y grows downwards, so the maximum is the lowest of contour, chord and camber
        // point. The label thus stays clear of the section.
        const int below = std::max(s.bottom(), std::max(chord, camber)) + 12;
        canvas.moveTo(x, std::max(chord, camber));
        canvas.lineTo(x, below);
        canvas.textOut(x + 4, below - 4,
                       "Wölbung " + percent(section.maxCamber) + " bei " +
                           percent(section.maxCamberPosition));
    }
    canvas.setPenColor(kBlack);
    canvas.textOut(8, 6, name);
}

} // namespace kalmora
