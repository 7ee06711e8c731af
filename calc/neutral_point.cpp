/*
 * Places the neutral point of wing plus tail as the wing's own neutral point plus a shift caused
 * by the tail. ComputeLeverArm must run after both geometries are known and before the three
 * methods, which all read its result but not each other's. Intermediate terms are rounded to
 * float32 one by one, so merging or reordering the formulas can change the last digits.
 */
#include "calc/neutral_point.h"

#include "calc/checked.h"

namespace kalmora {

void ComputeLeverArm(ModelState& m) {
    m.neutralPoints.leverArm = f32(double(m.modelData.tailDistance) - m.wingGeometry.neutralPoint +
                                   m.tailGeometry.neutralPoint);
}

float SchenkFactor(float x32) {
    const double x = x32;
    // The bounds are compared as written with the float32 x.
    if (x >= 1.6) return 1.65f;
    // The lines nearly meet at the bounds: at x = 1.0 both neighbours give 1.8, at 0.6 they give
    // 2.25 and 2.248.
    if (x >= 1.0) return f32(2.05 - 0.25 * x);
    if (x >= 0.6) return f32(2.92 - 1.12 * x);
    if (x >= 0.4) return f32(4.05 - 3 * x);
    if (x >= 0.2) return f32(6.15 - 8.25 * x);
    return 1.65f;
}

SchenkTerms ComputeSchenkTerms(const ModelState& m) {
    const PlanformGeometry& w = m.wingGeometry;
    const PlanformGeometry& t = m.tailGeometry;
    const double lw = w.aspectRatio, lt = t.aspectRatio;
    SchenkTerms s;
    s.a = f32(div(double(w.area), double(t.area)));
    s.b = f32(div(div((lt + 2) * lw, lt), lw + 2));
    // Capped at 1, so a tail wider than the wing lowers q and a narrower one leaves it alone.
    s.q = w.span >= t.span ? 1.0f : f32(div(double(w.span), double(t.span)));
    s.x = f32(div(2 * double(m.neutralPoints.leverArm), double(w.span)));
    s.k = SchenkFactor(s.x);
    // For lw = 8, q = 1 and k = 1.8, D = 1 - 1.8 / 5 = 0.64. D is a divisor in
    // ComputeNeutralPointSchenk, so zero raises there.
    s.d = f32(1 - div(1.0, 0.5 * lw + 1) * s.q * s.k);
    return s;
}

void ComputeNeutralPointSchenk(ModelState& m) {
    const SchenkTerms s = ComputeSchenkTerms(m);
    const double r = m.neutralPoints.leverArm;
    m.neutralPoints.schenk =
        f32(div(r, div(double(s.a) * s.b, double(s.d)) + 1) + m.wingGeometry.neutralPoint);
}

void ComputeNeutralPointAltenkirch(ModelState& m) {
    const PlanformGeometry& w = m.wingGeometry;
    const PlanformGeometry& t = m.tailGeometry;
    const double lw = w.aspectRatio, lt = t.aspectRatio;
    const double r = m.neutralPoints.leverArm;
    const double cw = w.meanChord;

    const double g = f32(div(4.0, lw + 2));
    const double aw = f32(div(6.28 * lw, lw + 2));
    const double v = f32(div(double(t.area) * r, double(w.area) * cw));
    // Negative for a positive lever arm, so subtracting it below moves the neutral point aft.
    const double tt = f32(div(-0.9 * v * lt * 3.14, sqrtChecked((lt / 2) * (lt / 2) + 1) + 1));
    const double h = f32(0.25 - div(tt, aw) * (1 - g));
    // h counts from the leading edge of the mean chord; taking off its quarter leaves only the
    // tail's shift to add to the wing's neutral point.
    m.neutralPoints.altenkirch = f32((-0.25 * cw + h * cw) + w.neutralPoint);
}

void ComputeNeutralPointRussow(ModelState& m) {
    const PlanformGeometry& w = m.wingGeometry;
    const PlanformGeometry& t = m.tailGeometry;
    const double lw = w.aspectRatio, lt = t.aspectRatio;
    const double r = m.neutralPoints.leverArm;
    const double bw = w.span;

    const double sw = f32(sqrtChecked(lw * lw / 4 + 1));
    const double st = f32(sqrtChecked(lt * lt / 4 + 1));
    const double aw = f32(div(3.14 * lw, sw + 1));
    const double at = f32(div(3.14 * lt, st + 1));
    // Lever arm in half spans, the same ratio as x in the Schenk method; zero raises at the
    // division by its square.
    const double rel = div(2 * r, bw);
    const double d = f32(div((2 * sw - 2) - div(0.5, rel * rel), 2 * sw + 2));
    const double areaRatio = div(double(t.area), double(w.area));
    const double a = f32(areaRatio * at * d + aw);
    m.neutralPoints.russow = f32((areaRatio * r) * div(at, a) * d + w.neutralPoint);
}

} // namespace kalmora
