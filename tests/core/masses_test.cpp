// The masses: their place in the project file (a file with masses comes back
// byte for byte, one without is written as before), what they are read as, and
// the balance: the weighing, the lead, the ballast combinations, the split of
// two slots and the FAI flags, each a table of cases.
#include "calc/text_pattern.h"
#include "model/mass_balance.h"
#include "model/masses.h"
#include "model/project_file.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace kalmora;
namespace fs = std::filesystem;

namespace {

// Anchored at the source directory the build passes in, so the tests find the file whatever the
// working directory is.
const fs::path kMassesFile =
    fs::path(KALMORA_SOURCE_DIR) / "tests/data/masses/segler_massen.kalmora";

} // namespace

TEST(MassesFile, AProjectWithMassesComesBackByteForByte) {
    const std::string bytes = kalmora::testing::readBytes(kMassesFile);
    const ProjectFileContents read = ParseProjectFile(bytes, kMassesFile.string());
    EXPECT_TRUE(read.ignored.empty());
    ASSERT_TRUE(read.masses);
    const Masses& m = *read.masses;
    // The fatal assertion stops the test here, because the checks below index the vector up to
    // [2].
    ASSERT_EQ(m.components.size(), 3u);
    EXPECT_EQ(m.components[0], (MassComponent{"Fläche", 620, 100, {}, {}}));
    // Whole structs are compared, so a member that was not read, or read into the wrong place,
    // fails here too. The Fläche entry above leaves its last two members at their defaults, while
    // this one sets both; its 0.0 is a value entered in the file.
    EXPECT_EQ(m.components[2], (MassComponent{"Empfängerakku", 95, -150, 0.0, -12.5}));
    EXPECT_EQ(m.trim, (TrimMass{"Blei Nase", -280, 1, 60.0}));
    ASSERT_EQ(m.ballast.size(), 2u);
    EXPECT_EQ(m.ballast[1], (BallastSlot{"Rohr", 120, 30, 6}));
    EXPECT_EQ(m.target, (MassTarget{NeutralPointMethod::VortexLattice, 10, 0.5, 34.0}));
    EXPECT_EQ(m.weighing, (Weighing{-100, 300, 800, 500}));
    // The optional goes back to the writer just as the reader returned it. Comparing bytes, not
    // parsed JSON, also pins key order, number format and white space.
    EXPECT_EQ(FormatProjectFile(read.model, read.buildData, kMassesFile.string(), read.masses),
              bytes);
}

TEST(MassesFile, AProjectWithoutMassesIsWrittenAsBefore) {
    const fs::path example = fs::path(KALMORA_SOURCE_DIR) / "examples/segler.kalmora";
    const std::string bytes = kalmora::testing::readBytes(example);
    const ProjectFileContents read = ParseProjectFile(bytes, example.string());
    EXPECT_FALSE(read.masses);
    // An empty optional means no masses section at all, which keeps files from before the masses
    // unchanged.
    EXPECT_EQ(FormatProjectFile(read.model, read.buildData, example.string(), read.masses), bytes);
    // Masses, even none entered, make it the later minor version.
    const auto j =
        nlohmann::json::parse(FormatProjectFile(read.model, read.buildData, "", Masses{}));
    EXPECT_EQ(j["format"], "kalmora/1.1");
    // The whole object is compared. Trim, target and weighing are left out while they are not set,
    // but the two lists are written even when empty.
    EXPECT_EQ(j["masses"], nlohmann::json::parse(R"({"components": [], "ballast": []})"));
}

TEST(MassesFile, WhatCannotBeReadIsNamedAndTheRestKept) {
    std::vector<std::string> ignored;
    // Each entry fails in its own way: text for a number, an unknown key, a number for a
    // component, null for a limit, an object for a list, an unknown method name, a weighing that
    // is not accepted, and an unknown section.
    const auto j = nlohmann::json::parse(R"({
      "components": [{"name": "Rumpf", "mass_g": "viel", "x_mm": 150, "colour": "rot"}, 7],
      "trim": {"name": "Blei", "x_mm": -280, "max_g": null},
      "ballast": {"name": "Rohr"},
      "target": {"np": "irgendwo", "margin_pct": 12},
      "weighing": [800, 500],
      "cg": 90
    })");
    // The second argument is the prefix of the reported paths, so an entry inside the section
    // appears as "masses.cg".
    const std::optional<Masses> m = MassesFromJson(j, "masses", ignored);
    ASSERT_TRUE(m);
    // A component with an unreadable mass stays, with mass 0 and its position of 150 mm. The bare
    // 7 is dropped without leaving an empty component in its place.
    EXPECT_EQ(m->components, (std::vector<MassComponent>{{"Rumpf", 0, 150, {}, {}}}));
    EXPECT_EQ(m->trim, (TrimMass{"Blei", -280, 1, {}}));
    EXPECT_TRUE(m->ballast.empty());
    // The unknown method falls back to the vortex lattice, while the margin of 12 from the same
    // object is kept. The 0.5 was not in the input; it is the default.
    EXPECT_EQ(m->target, (MassTarget{NeutralPointMethod::VortexLattice, 12, 0.5, {}}));
    EXPECT_FALSE(m->weighing);
    // Sorting makes the check independent of the order in which the reader reports. The expected
    // list must therefore be kept in sorted order when a case is added.
    std::sort(ignored.begin(), ignored.end());
    EXPECT_EQ(ignored, (std::vector<std::string>{
                           "masses.ballast", "masses.cg", "masses.components[0].colour",
                           "masses.components[0].mass_g", "masses.components[1]",
                           "masses.target.np", "masses.trim.max_g", "masses.weighing"}));
    // The list is only appended to, so it has to be emptied before the next check.
    ignored.clear();
    // A section that is not an object gives no masses at all, not an empty set, and is reported
    // under the bare prefix.
    EXPECT_FALSE(MassesFromJson(nlohmann::json::array(), "masses", ignored));
    EXPECT_EQ(ignored, std::vector<std::string>{"masses"});
}

namespace {

// A wing of 200 mm mean chord and 40 dm² with a 10 dm² tail, its neutral
// point at 112.5 mm: the target CG for 10 % is 92.5 mm.
BalanceGeometry geometry() {
    BalanceGeometry g;
    g.meanChordMm = 200;
    g.wingAreaDm2 = 40;
    g.tailAreaDm2 = 10;
    // The margins of a balance come out in this order. The test of the lead's line also needs
    // Russow to be absent here.
    g.neutralPoints = {{NeutralPointMethod::Schenk, 118.5},
                       {NeutralPointMethod::VortexLattice, 112.5}};
    return g;
}

// Both results empty stand for a weighing that gives nothing. Set both or neither: the test checks
// only the mass for presence before it reads the two.
struct WeighingCase {
    Weighing weighing;
    std::optional<double> massG, cgMm;
};

} // namespace

TEST(MassBalance, TheWeighingGivesMassAndCg) {
    // A weighing lists the front and rear support positions, then the front and rear loads.
    // Moments are taken about the front support: 500 g on the rear one, 400 mm behind, out of 1300
    // g in all puts the CG 153.85 mm behind -100 mm.
    const WeighingCase cases[] = {
        {{-100, 300, 800, 500}, 1300, -100 + 500.0 * 400 / 1300}, // 53.85 mm
        {{0, 400, 0, 1000}, 1000, 400},                           // all on the rear scale
        {{50, 50, 300, 300}, 600, 50},                            // both under one point
        {{-100, 300, 0, 0}, {}, {}},                              // nothing on the scales
    };
    for (const WeighingCase& c : cases) {
        const std::optional<MassPoint> m = WeighedModel(c.weighing);
        ASSERT_EQ(m.has_value(), c.massG.has_value());
        if (!m) continue;
        EXPECT_DOUBLE_EQ(m->massG, *c.massG);
        EXPECT_DOUBLE_EQ(m->cgMm, *c.cgMm);
    }
    // It stands in for the components only where there are none.
    Masses masses;
    masses.weighing = Weighing{-100, 300, 800, 500};
    EXPECT_DOUBLE_EQ(EmptyModelMass(masses)->massG, 1300);
    // The weighing is still set, but is no longer used: the mass is 600 + 400 = 1000 g, and the CG
    // (600 × 100 + 400 × 50) / 1000 = 80 mm.
    masses.components = {{"Fläche", 600, 100, {}, {}}, {"Rumpf", 400, 50, {}, {}}};
    EXPECT_DOUBLE_EQ(EmptyModelMass(masses)->massG, 1000);
    EXPECT_DOUBLE_EQ(EmptyModelMass(masses)->cgMm, 80);
}

namespace {

struct LeadCaseRow {
    const char* name;
    MassPoint empty;
    TrimMass trim;
    LeadCase kind;
    // The exact mass may be negative, when the lead would have to come off. The CG and margin are
    // those with the rounded mass fitted, so they seldom hit the target exactly.
    double exactG, roundedG, cgMm, marginPct;
};

} // namespace

TEST(MassBalance, TheLeadForTheTarget) {
    // The exact mass follows from the moments about the target CG. In the first row the model is
    // 7.5 mm behind it and the lead 372.5 mm ahead, so 1000 × 7.5 / 372.5 = 20.13 g. Rounding goes
    // up to the next step, 21 g, which gives (100000 - 280 × 21) / 1021 = 92.18 mm and a margin of
    // (112.5 - 92.18) / 200 = 10.16 %.
    const LeadCaseRow cases[] = {
        {"Nose",
         {1000, 100},
         {"Blei", -280, 1, {}},
         LeadCase::Needed,
         20.13422818791946,
         21,
         92.18413320274242,
         10.157933398628792},
        {"StepsOf5",
         {1000, 100},
         {"Blei", -280, 5, {}},
         LeadCase::Needed,
         20.13422818791946,
         25,
         90.73170731707317,
         10.884146341463413},
        {"HalfGrams",
         {1000, 100},
         {"Blei", -280, 0.5, {}},
         LeadCase::Needed,
         20.13422818791946,
         20.5,
         92.36648701616855,
         10.066756491915726},
        // 20 g to the gram: not rounded up to 21 by the last bit of a product.
        {"ExactStep", {1000, 99.95}, {"Blei", -280, 1, {}}, LeadCase::Needed, 20, 20, 92.5, 10},
        {"Tail",
         {1000, 90},
         {"Heck", 600, 1, {}},
         LeadCase::Needed,
         4.926108374384237,
         5,
         92.53731343283582,
         9.981343283582092},
        {"AlreadyNoseHeavy",
         {1000, 90},
         {"Blei", -280, 1, 60.0},
         LeadCase::NotNeeded,
         -6.7114093959731544,
         0,
         90,
         11.25},
        {"OverTheLimit",
         {1000, 100},
         {"Blei", -280, 1, 20.0},
         LeadCase::OverLimit,
         20.13422818791946,
         21,
         92.18413320274242,
         10.157933398628792},
        {"AtTheTarget", {1000, 100}, {"Blei", 92.5, 1, {}}, LeadCase::NoPosition, 0, 0, 100, 6.25},
    };
    for (const LeadCaseRow& c : cases) {
        SCOPED_TRACE(c.name);
        // The neutral point, margin and chord are the same for all rows: 112.5 mm less 10 % of 200
        // mm is the 92.5 mm checked below. Lead placed at exactly 92.5 mm has no lever about the
        // target, hence the NoPosition row.
        const LeadResult r = LeadFor(c.empty, c.trim, 112.5, 10, 200);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_DOUBLE_EQ(r.targetCgMm, 92.5);
        // Divisions may differ in the last digits, so this is compared with a tolerance, while the
        // rounded mass is a multiple of the step.
        EXPECT_NEAR(r.exactG, c.exactG, 1e-9);
        EXPECT_DOUBLE_EQ(r.roundedG, c.roundedG);
        EXPECT_NEAR(r.cgMm, c.cgMm, 1e-9);
        EXPECT_NEAR(r.marginPct, c.marginPct, 1e-9);
    }
}

TEST(MassBalance, TheLeadsLineSaysWhatToDo) {
    Masses m;
    m.components = {{"Rumpf", 1000, 90, {}, {}}};
    m.trim = TrimMass{"Blei Nase", -280, 1, 60.0};
    // No target entered: 10 % ahead of the lattice's neutral point.
    const auto noseHeavy = BalanceOf(m, geometry());
    ASSERT_TRUE(noseHeavy);
    // The message is a pattern and its values come separately, so both have to be combined before
    // the text can be compared.
    EXPECT_EQ(FillPattern(noseHeavy->leadMessage, noseHeavy->leadParts),
              "Kein Blei nötig: Der Schwerpunkt liegt 2,5 mm vor dem Ziel (92,5 mm); Ausgleich "
              "müsste hinter 92,5 mm ans Heck.");
    // Where no lead is needed none is added, and the trimmed model weighs the same as the empty
    // one.
    EXPECT_DOUBLE_EQ(noseHeavy->trimmed.massG, 1000);
    // Moving the one component from 90 to 100 mm turns the case round: the model is now 7.5 mm
    // behind the target and needs the 20.13 g, rounded to 21 g.
    m.components[0].xMm = 100;
    const auto nose = BalanceOf(m, geometry());
    EXPECT_EQ(FillPattern(nose->leadMessage, nose->leadParts),
              "Blei Nase: 21 g (genau 20,1 g), Schwerpunkt 92,2 mm, 10,2 % MAC");
    EXPECT_DOUBLE_EQ(nose->trimmed.massG, 1021);
    // The weight text uses the trimmed mass, lead included, and a decimal point where the messages
    // use a comma.
    EXPECT_EQ(WeightKgText(*nose), "1.021");
    m.trim->maxG = 10;
    const auto over = BalanceOf(m, geometry());
    EXPECT_EQ(FillPattern(over->leadMessage, over->leadParts),
              "Blei Nase: 21 g nötig, mehr als die höchstens 10 g.");
    // The geometry has no Russow neutral point, so there is no target CG and no lead. The balance
    // itself still exists, with its message, margins and loadings.
    m.target = MassTarget{NeutralPointMethod::Russow, 10, 0.5, {}};
    const auto none = BalanceOf(m, geometry());
    EXPECT_FALSE(none->lead);
    EXPECT_EQ(FillPattern(none->leadMessage, none->leadParts),
              "Der Neutralpunkt „russow“ ist für dieses Modell nicht gerechnet.");
    // The empty model's margins against every neutral point, and its loadings.
    ASSERT_EQ(none->marginsPct.size(), 2u);
    // The empty model's CG is at 100 mm: (118.5 - 100) / 200 = 9.25 % for Schenk, and 12.5 / 200 =
    // 6.25 % for the lattice.
    EXPECT_DOUBLE_EQ(none->marginsPct[0].second, 9.25);
    EXPECT_DOUBLE_EQ(none->marginsPct[1].second, 6.25);
    EXPECT_DOUBLE_EQ(none->loadingWingGdm2, 25);
    // This loading counts wing and tail together, 1000 g on 50 dm²; the one above counts the
    // wing's 40 dm² alone.
    EXPECT_DOUBLE_EQ(none->loadingStGdm2, 20);
}

namespace {

struct CombinationCase {
    const char* name;
    int maxA, maxB;
    // Each inner list holds the pieces in slot A, then in slot B.
    std::vector<std::vector<int>> counts; // in the order listed
};

} // namespace

TEST(MassBalance, BallastCombinationsHoldTheCgAndAreSortedByBallast) {
    // 1300 g at 95 mm; slot A 50 g pieces at 70 mm, slot B 30 g pieces at
    // 120 mm: 3 × 50 g and 5 × 30 g balance exactly, the others within 0.5 mm.
    const CombinationCase cases[] = {
        {"Capacities",
         4,
         6,
         {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 4}, {3, 5}, {3, 6}, {4, 6}}},
        {"FewerPieces", 2, 3, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}},
        {"NoRoomInOne", 4, 0, {{0, 0}}},
        {"NoRoom", 0, 0, {{0, 0}}},
    };
    // Both slots lie 25 mm from this CG, on opposite sides. One 50 g piece alone moves it by -1250
    // / 1350 = -0.93 mm and one 30 g piece alone by +0.56 mm, both beyond 0.5 mm; one of each
    // gives -500 / 1380 = -0.36 mm and is listed. This is why an empty slot B leaves only the row
    // without ballast.
    const MassPoint trimmed{1300, 95};
    for (const CombinationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<BallastSlot> slots = {{"Verbinder", 70, 50, c.maxA},
                                                {"Rohr", 120, 30, c.maxB}};
        const std::vector<BallastRow> rows = BallastCombinations(trimmed, slots, 0.5, geometry());
        std::vector<std::vector<int>> counts;
        for (const BallastRow& r : rows) counts.push_back(r.counts);
        EXPECT_EQ(counts, c.counts);
    }
    const std::vector<BallastRow> rows = BallastCombinations(
        trimmed, {{"Verbinder", 70, 50, 4}, {"Rohr", 120, 30, 6}}, 0.5, geometry());
    // The index relies on the order by ballast mass: 0 g, 80 g, then this row with 110 g. Its CG
    // moves by (60 × 25 - 50 × 25) / 1410 = 0.177 mm.
    const BallastRow& r = rows[2]; // 1 × 50 g, 2 × 30 g
    EXPECT_DOUBLE_EQ(r.ballastG, 110);
    EXPECT_DOUBLE_EQ(r.totalG, 1410);
    EXPECT_NEAR(r.cgMm, 95.177304964539, 1e-9);
    EXPECT_NEAR(r.deltaCgMm, 0.17730496453900457, 1e-9);
    EXPECT_DOUBLE_EQ(r.loadingWingGdm2, 1410.0 / 40);
    EXPECT_DOUBLE_EQ(r.loadingStGdm2, 1410.0 / 50);
    // Slots of more combinations than listed are not enumerated.
    EXPECT_TRUE(
        BallastCombinations(trimmed, std::vector<BallastSlot>(7, {"x", 95, 1, 9}), 0.5, geometry())
            .empty());
}

namespace {

// Where exists is false the columns after it are not checked. Empty target masses mean that no
// ballast is asked for, which counts as fitting.
struct SplitCase {
    const char* name;
    double cgMm;
    std::optional<double> loading;
    bool exists;
    std::optional<double> targetG, slotAG, slotBG;
    bool fits;
    double maxBallastG, maxLoading;
};

} // namespace

TEST(MassBalance, TheSplitOfTwoSlotsHoldsTheCg) {
    // 1300 g, St 50 dm²; slot A at 70 mm holds 200 g, slot B at 120 mm 180 g.
    const SplitCase cases[] = {
        {"Fits", 95, 30, true, 200, 100, 100, true, 360, 33.2},
        {"MoreThanBFits", 95, 34, true, 400, 200, 200, false, 360, 33.2},
        {"NoBallastNeeded", 95, 20, true, {}, {}, {}, true, 360, 33.2},
        {"NoTarget", 95, {}, true, {}, {}, {}, true, 360, 33.2},
        {"ForwardOfCentre", 80, 30, true, 200, 160, 40, true, 250, 31},
        {"AtSlotB", 120, 30, true, 200, 0, 200, false, 180, 29.6},
        {"BehindBothSlots", 130, 30, false, {}, {}, {}, true, 0, 0},
    };
    // The capacities are 4 × 50 = 200 g and 6 × 30 = 180 g. To hold a CG of 80 mm, slot B takes
    // (80 - 70) / 50 = 20 % of the ballast: of the 30 × 50 - 1300 = 200 g wanted that is 40 g,
    // with 160 g in A. Slot A fills up first, at 200 / 0.8 = 250 g, for a loading of 1550 / 50 =
    // 31.
    const BallastSlot a{"Verbinder", 70, 50, 4}, b{"Rohr", 120, 30, 6};
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = SplitFor({1300, c.cgMm}, a, b, c.loading, 50);
        ASSERT_EQ(s.has_value(), c.exists);
        // A CG outside the two slots cannot be held by ballast in them, so there is nothing more
        // to compare.
        if (!s) continue;
        EXPECT_EQ(s->targetBallastG.has_value(), c.targetG.has_value());
        if (c.targetG) {
            EXPECT_NEAR(*s->targetBallastG, *c.targetG, 1e-9);
            EXPECT_NEAR(*s->slotAG, *c.slotAG, 1e-9);
            EXPECT_NEAR(*s->slotBG, *c.slotBG, 1e-9);
        }
        EXPECT_EQ(s->targetFits, c.fits);
        EXPECT_NEAR(s->maxBallastG, c.maxBallastG, 1e-9);
        EXPECT_NEAR(s->maxLoadingStGdm2, c.maxLoading, 1e-9);
    }
}

TEST(MassBalance, TheFaiLimitsAreFlagged) {
    struct Case {
        double st, massG;
        FaiFlags flags;
    };
    // The flags stand for area above 150 dm², mass above 5000 g, loading below 12 and loading
    // above 75 g/dm². Values on a limit still pass, so each limit has a row on it and one just
    // beyond.
    const Case cases[] = {
        {150, 5000, {}}, // on the limits: 33.3 g/dm²
        {151, 3000, {true, false, false, false}},
        {100, 5001, {false, true, false, false}},
        {100, 1190, {false, false, true, false}}, // 11.9 g/dm²
        {100, 1200, {}},                          // 12 g/dm²
        {60, 4506, {false, false, false, true}},  // 75.1 g/dm²
        {60, 4500, {}},                           // 75 g/dm²
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaiCheck(c.st, c.massG), c.flags) << c.st << " dm², " << c.massG << " g";
}
