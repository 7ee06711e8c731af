// One geometry for every view: the run's working table, the lattice, the ribs
// and the building plan of the example project stand on the stations of
// GeometryOf.
#include "app/headless_window.h"
#include "app/tform1.h"
#include "lattice/vortex_lattice.h"
#include "model/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kalmora;

TEST(GeometryAgreement, RunLatticeRibsAndPlanStandOnTheSameStations) {
    HeadlessWindow w;
    w.open(std::string(KALMORA_SOURCE_DIR) + "/examples/segler.kalmora");
    ASSERT_TRUE(w.form.messages.empty()) << w.form.messages[0];
    const ModelGeometry g = GeometryOf(w.f.currentModel());
    const std::vector<Station>& st = g.wing.stations;
    ASSERT_GE(st.size(), 3u); // a kink between root and tip
    ASSERT_TRUE(g.tail);

    // The run's working table, slots 0..n after the wing is read.
    w.f.ReadWingPlanform();
    const Planform& p = w.f.model().planform;
    ASSERT_EQ(p.trapezoidCount, g.wing.trapezoids());
    for (std::size_t i = 0; i < st.size(); ++i)
        EXPECT_EQ((Station{double(p.ribSpan[i]) / 2, p.ribChord[i], p.ribSweep[i]}), st[i]) << i;

    const LatticeSurface lattice = MakeLatticeSurface(g.wing, 0);
    ASSERT_EQ(lattice.ribs.size(), st.size());
    for (std::size_t i = 0; i < st.size(); ++i) {
        EXPECT_EQ(lattice.ribs[i].y, st[i].halfSpan) << i;
        EXPECT_EQ(lattice.ribs[i].chord, st[i].chord) << i;
        EXPECT_EQ(lattice.ribs[i].sweep, st[i].sweep) << i;
    }

    // Every station has its rib of the wing, at its place.
    const std::vector<ribs::Rib> ribs = w.f.Ribs();
    for (const Station& s : st) {
        const bool found = std::any_of(ribs.begin(), ribs.end(), [&](const ribs::Rib& r) {
            return r.label.rfind("WR", 0) == 0 && !r.mirrored && r.span == s.halfSpan &&
                   r.sweep == s.sweep && std::fabs(r.chord - s.chord) < 1e-9;
        });
        EXPECT_TRUE(found) << s.halfSpan;
    }

    // The plan's wing outline: the leading edges root to tip, then the trailing edges back.
    const std::vector<PlanItem> plan = w.f.BuildingPlan();
    const auto outline = std::find_if(plan.begin(), plan.end(), [](const PlanItem& it) {
        return it.layer == PlanLayer::Outline && it.kind == PlanItem::Polyline;
    });
    ASSERT_NE(outline, plan.end());
    ASSERT_EQ(outline->points.size(), 2 * st.size());
    for (std::size_t i = 0; i < st.size(); ++i) {
        EXPECT_EQ(outline->points[i].x, st[i].halfSpan) << i;
        EXPECT_EQ(outline->points[i].y, st[i].sweep) << i;
        const PlanPoint& te = outline->points[2 * st.size() - 1 - i];
        EXPECT_EQ(te.x, st[i].halfSpan) << i;
        EXPECT_EQ(te.y, st[i].sweep + st[i].chord) << i;
    }
}
