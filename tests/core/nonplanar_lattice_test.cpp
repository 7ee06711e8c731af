// The vortex lattice on surfaces out of the wing's plane: V-tails and wings
// with dihedral against a plain three-dimensional lattice written apart, the
// example glider's V-tail against the reference lattice program's figure (and
// against the program itself where it is installed), the convergence of the
// default lattice, and the symmetries a non-planar lattice must keep.
#include "lattice/vortex_lattice.h"

#include "tests/support/temp_dir.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#define popen _popen
#define pclose _pclose
#endif

namespace kalmora {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

LatticeSurface surface(std::vector<LatticeRib> ribs, double xOffset = 0, double zOffset = 0) {
    LatticeSurface s;
    s.ribs = std::move(ribs);
    s.xOffset = xOffset;
    s.zOffset = zOffset;
    return s;
}

// The example glider (examples/segler.dam): wing 250/220/140 mm over 2400 mm,
// its tip trapezoid (or both) at a dihedral; tail 120 × 500 mm at 800 mm.
LatticeSurface gliderWing(double inner = 0, double outer = 0) {
    return surface({{0, 250, 0, 0}, {500, 220, 10, inner}, {1200, 140, 60, outer}});
}
// The tail's two panels 250 mm along the panel at the V angle.
LatticeSurface vTail(double gamma, double zOffset = 0) {
    return surface({{0, 120, 0, 0}, {250, 120, 0, gamma}}, 800, zOffset);
}

double mac(const LatticeSurface& wing) {
    return SolveLattice(wing, nullptr).referenceChord;
}

// A plain three-dimensional horseshoe lattice, written apart from the one under
// test: no vortex core, legs 10 km long, each trapezoid a flat panel whose
// strips follow one cosine law, control points in the middle of their strips,
// flow tangency on each panel's normal. It needs no core as long as the tail
// stays out of the wing's wake.
namespace plain {

using V = Eigen::Vector3d;

V segment(const V& a, const V& b, const V& p) {
    const V r0 = b - a, r1 = p - a, r2 = p - b;
    const V c = r1.cross(r2);
    if (c.squaredNorm() < 1e-12) return V::Zero();
    return c / c.squaredNorm() * r0.dot(r1.normalized() - r2.normalized()) / (4 * std::numbers::pi);
}

V horseshoe(const V& a, const V& b, const V& p) {
    const V far(1e7, 0, 0);
    const V aFar = a + far, bFar = b + far;
    return segment(aFar, a, p) + segment(a, b, p) + segment(b, bFar, p);
}

struct Vortex {
    V a, b, control, normal;
};

void divide(std::vector<Vortex>& out, const LatticeSurface& s, int strips, int chordwise) {
    V root(s.xOffset, 0, s.zOffset);
    for (std::size_t i = 0; i + 1 < s.ribs.size(); ++i) {
        const LatticeRib &r0 = s.ribs[i], &r1 = s.ribs[i + 1];
        const double g = r1.dihedral * kDeg;
        const V along(0, std::cos(g), std::sin(g)), normal(0, -std::sin(g), std::cos(g));
        const double width = r1.y - r0.y;
        const auto at = [&](double t, double fraction) -> V {
            const double le = r0.sweep + t * (r1.sweep - r0.sweep);
            const double chord = r0.chord + t * (r1.chord - r0.chord);
            return V(root.x() + le + fraction * chord, root.y(), root.z()) + t * width * along;
        };
        for (int k = 0; k < strips; ++k) {
            const double ta = (1 - std::cos(std::numbers::pi * k / strips)) / 2;
            const double tb = (1 - std::cos(std::numbers::pi * (k + 1) / strips)) / 2;
            for (int c = 0; c < chordwise; ++c) {
                const double bound = (c + 0.25) / chordwise, control = (c + 0.75) / chordwise;
                out.push_back({at(ta, bound), at(tb, bound), at((ta + tb) / 2, control), normal});
            }
        }
        root += width * along;
    }
}

double neutralPoint(const LatticeSurface& wing, const LatticeSurface* tail) {
    std::vector<Vortex> v;
    divide(v, wing, 60, 4);
    if (tail) divide(v, *tail, 40, 4);
    const auto n = static_cast<Eigen::Index>(v.size());
    Eigen::MatrixXd m(n, n);
    Eigen::VectorXd rhs(n);
    const auto mirror = [](const V& p) -> V { return V(p.x(), -p.y(), p.z()); };
    for (Eigen::Index i = 0; i < n; ++i) {
        const Vortex& d = v[std::size_t(i)];
        rhs(i) = -d.normal.z();
        for (Eigen::Index j = 0; j < n; ++j) {
            const Vortex& s = v[std::size_t(j)];
            m(i, j) = d.normal.dot(horseshoe(s.a, s.b, d.control) +
                                   horseshoe(mirror(s.b), mirror(s.a), d.control));
        }
    }
    const Eigen::VectorXd gamma = m.partialPivLu().solve(rhs);
    double lift = 0, moment = 0;
    for (Eigen::Index j = 0; j < n; ++j) {
        const Vortex& s = v[std::size_t(j)];
        lift += gamma(j) * (s.b.y() - s.a.y());
        moment += gamma(j) * (s.b.y() - s.a.y()) * (s.a.x() + s.b.x()) / 2;
    }
    return moment / lift;
}

} // namespace plain

struct ShapeCase {
    std::string name;
    LatticeSurface wing;
    std::optional<LatticeSurface> tail;
};
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class NonPlanar : public ::testing::TestWithParam<ShapeCase> {
  protected:
    double neutralPoint(const LatticeDensity& density = {}) const {
        const ShapeCase& c = GetParam();
        return SolveLattice(c.wing, c.tail ? &*c.tail : nullptr, density).neutralPoint;
    }
};

// V-tails raised out of the wing's wake (where the plain lattice needs no core)
// and wings with dihedral, alone and with a flat tail above the wake.
TEST_P(NonPlanar, MatchesAPlainThreeDimensionalLattice) {
    const ShapeCase& c = GetParam();
    EXPECT_NEAR(neutralPoint(), plain::neutralPoint(c.wing, c.tail ? &*c.tail : nullptr),
                0.005 * mac(c.wing));
}

TEST_P(NonPlanar, DefaultLatticeIsWithinAThirdPercentOfAFourTimesFinerOne) {
    EXPECT_NEAR(neutralPoint(), neutralPoint(LatticeDensity{}.finer(4)),
                0.003 * mac(GetParam().wing));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, NonPlanar,
    ::testing::Values(ShapeCase{"VTail30Raised", gliderWing(), vTail(30, 60)},
                      ShapeCase{"VTail40Raised", gliderWing(), vTail(40, 60)},
                      ShapeCase{"VTail50Raised", gliderWing(), vTail(50, 60)},
                      ShapeCase{"WingDihedral10Alone", gliderWing(10, 10), std::nullopt},
                      ShapeCase{"WingPolyhedral", gliderWing(3, 10), vTail(0, 80)},
                      ShapeCase{"VTailAndDihedral", gliderWing(5, 5), vTail(40, 80)}),
    [](const auto& info) { return info.param.name; });

// In the wing's plane, where the core acts, the convergence must hold too.
TEST(NonPlanarLattice, VTailsInTheWingsPlaneConverge) {
    for (double gamma : {30.0, 40.0, 50.0}) {
        const LatticeSurface wing = gliderWing(), tail = vTail(gamma);
        EXPECT_NEAR(SolveLattice(wing, &tail).neutralPoint,
                    SolveLattice(wing, &tail, LatticeDensity{}.finer(4)).neutralPoint,
                    0.003 * mac(wing))
            << gamma << "°";
    }
}

// The reference lattice program's figures for the example glider: the V-tail
// at 40° gives 99.16 mm, the flat tail of the same panels 114.06 mm.
TEST(NonPlanarLattice, ExampleGlidersVTailWithinOnePercentOfTheReference) {
    const LatticeSurface wing = gliderWing();
    const LatticeSurface v40 = vTail(40), flat = vTail(0);
    const double c = mac(wing);
    EXPECT_NEAR(SolveLattice(wing, &v40).neutralPoint, 99.16, 0.01 * c);
    EXPECT_NEAR(SolveLattice(wing, &flat).neutralPoint, 114.06, 0.01 * c);
}

TEST(NonPlanarLattice, KeepsTheSymmetriesOfTheGeometry) {
    const LatticeSurface wing = gliderWing();
    // A zero angle is the flat surface, exactly.
    const LatticeSurface flat = vTail(0), zero = vTail(-0.0);
    EXPECT_EQ(SolveLattice(wing, &flat).neutralPoint, SolveLattice(wing, &zero).neutralPoint);
    // An inverted V below the wing's plane is the mirror image of one above it.
    const LatticeSurface up = vTail(40, 60), down = vTail(-40, -60);
    EXPECT_NEAR(SolveLattice(wing, &up).neutralPoint, SolveLattice(wing, &down).neutralPoint,
                1e-9 * mac(wing));
    // Dihedral and anhedral of a wing alone.
    EXPECT_NEAR(SolveLattice(gliderWing(8, 8), nullptr).neutralPoint,
                SolveLattice(gliderWing(-8, -8), nullptr).neutralPoint, 1e-9 * mac(wing));
    // A V-tail carries less of the lift change than its flat panels: the
    // neutral point moves forward as the V steepens.
    double last = SolveLattice(wing, &flat).neutralPoint;
    for (double gamma : {20.0, 40.0, 60.0}) {
        const LatticeSurface t = vTail(gamma);
        const double np = SolveLattice(wing, &t).neutralPoint;
        EXPECT_LT(np, last) << gamma << "°";
        last = np;
    }
}

// The reference lattice program itself, where it is installed (KALMORA_AVL
// names it, else `avl` on the PATH): the example glider with V-tails of 30°,
// 40° and 50° and a wing with 10° dihedral on its outer panels, each within
// 1 % of the mean chord.
std::optional<std::string> referenceProgram() {
    if (const char* env = std::getenv("KALMORA_AVL"); env && *env) return std::string(env);
    if (const char* path = std::getenv("PATH")) {
        std::stringstream dirs(path);
        for (std::string dir; std::getline(dirs, dir, ':');)
            if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / "avl"))
                return (std::filesystem::path(dir) / "avl").string();
    }
    return std::nullopt;
}

// The deck of a model: each trapezoid a surface section at its place in space.
std::string deck(const LatticeSurface& wing, const LatticeSurface& tail) {
    std::ostringstream out;
    out.precision(10);
    out << "Kalmora\n0.0\n0 0 0.0\n1 1 1\n0 0 0\n0.0\n";
    for (const auto* s : {&wing, &tail}) {
        out << "SURFACE\n"
            << (s == &wing ? "Wing" : "Tail") << "\n12 1.0 " << (s == &wing ? 40 : 20)
            << " -2.0\nYDUPLICATE\n0.0\n";
        double y = 0, z = s->zOffset;
        for (std::size_t i = 0; i < s->ribs.size(); ++i) {
            if (i > 0) {
                const double d = s->ribs[i].y - s->ribs[i - 1].y, g = s->ribs[i].dihedral * kDeg;
                y += d * std::cos(g);
                z += d * std::sin(g);
            }
            out << "SECTION\n"
                << s->xOffset + s->ribs[i].sweep << ' ' << y << ' ' << z << ' ' << s->ribs[i].chord
                << " 0\n";
        }
    }
    return out.str();
}

std::optional<double> referenceNeutralPoint(const std::string& program, const LatticeSurface& wing,
                                            const LatticeSurface& tail) {
    const kalmora::testing::TempDir dir;
    const std::filesystem::path model = dir.root() / "m.avl", commands = dir.root() / "c.txt";
    std::ofstream(model) << deck(wing, tail);
    std::ofstream(commands) << "load " << model.string() << "\noper\nx\nst\n\n\nquit\n";
    const std::string command = "\"" + program + "\" < \"" + commands.string() + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), int(buffer.size()), pipe)) output += buffer.data();
    pclose(pipe);
    const std::size_t at = output.find("Xnp =");
    if (at == std::string::npos) return std::nullopt;
    return std::strtod(output.c_str() + at + 5, nullptr);
}

TEST(NonPlanarLattice, AgreesWithTheReferenceProgramWhereInstalled) {
    const auto program = referenceProgram();
    if (!program) GTEST_SKIP() << "reference lattice program not installed";
    const struct {
        const char* name;
        LatticeSurface wing, tail;
    } cases[] = {{"V30", gliderWing(), vTail(30)},
                 {"V40", gliderWing(), vTail(40)},
                 {"V50", gliderWing(), vTail(50)},
                 {"Dihedral10", gliderWing(0, 10), vTail(0)},
                 {"V40Dihedral5", gliderWing(5, 5), vTail(40)}};
    const double c = mac(gliderWing());
    for (const auto& k : cases) {
        const auto reference = referenceNeutralPoint(*program, k.wing, k.tail);
        ASSERT_TRUE(reference) << k.name;
        const double np = SolveLattice(k.wing, &k.tail).neutralPoint;
        RecordProperty(k.name, std::to_string((np - *reference) / c * 100) + " % MAC");
        EXPECT_NEAR(np, *reference, 0.01 * c) << k.name;
    }
}

} // namespace
} // namespace kalmora
