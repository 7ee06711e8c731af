// The typed model: the thirty texts of a model file read into sections and
// written back unchanged, the ribs loaded from it, and the first malformed
// number named by its field.
#include "model/model.h"
#include "platform/grid_layout.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

using namespace kalmora;
namespace fs = std::filesystem;

namespace {

// Searches both directories with their subdirectories, so a .dam file added there is covered by
// the round-trip test without being listed. It then has to be in exactly the form the writer
// produces.
std::vector<fs::path> modelFilesOfTheRepository() {
    std::vector<fs::path> files;
    for (const char* dir : {"tests", "examples"})
        for (const auto& e : fs::recursive_directory_iterator(fs::path(KALMORA_SOURCE_DIR) / dir))
            if (e.is_regular_file() && e.path().extension() == ".dam") files.push_back(e.path());
    return files;
}

// Thirty distinct texts: every line lands in its own field and back.
ModelTexts distinctTexts() {
    ModelTexts t;
    // Each text carries its file line: index 0 holds "t1" and index 29 "t30". The field checks
    // below can be read as line numbers.
    for (std::size_t i = 0; i < t.size(); ++i) {
        t[i] = std::to_string(i + 1);
        t[i].insert(0, 1, 't');
    }
    return t;
}

} // namespace

TEST(ModelTexts, EveryModelFileOfTheRepositoryIsWrittenBackByteForByte) {
    const auto files = modelFilesOfTheRepository();
    // Without this, a search that found nothing would let the loop pass with no file checked.
    ASSERT_GE(files.size(), 3u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::string bytes = kalmora::testing::readBytes(file);
        const ModelFileContents read = ParseModelFile(bytes);
        ASSERT_TRUE(read.texts);
        const AircraftModel model = ModelFromTexts(*read.texts);
        EXPECT_TRUE(FitsModelFile(model));
        EXPECT_EQ(FormatModelFile(ModelToTexts(model)), bytes);
    }
}

TEST(ModelTexts, EachLineHasItsOwnFieldAndComesBack) {
    const ModelTexts texts = distinctTexts();
    const AircraftModel m = ModelFromTexts(texts);
    EXPECT_EQ(ModelToTexts(m), texts);
    // A few fields by name: the file's order is root, tip, kinks per column.
    EXPECT_EQ(m.name, "t1");
    EXPECT_EQ(m.wing.trapezoids.text, "t2");
    EXPECT_EQ(m.wing.sections[1].role, SectionRole::Tip);
    EXPECT_EQ(m.wing.sections[1].span.text, "t3");
    EXPECT_EQ(m.wing.sections[0].chord.text, "t7");
    EXPECT_EQ(m.wing.sections[4].sweep.text, "t16");
    EXPECT_EQ(m.wing.sections[4].kink, 3);
    EXPECT_EQ(m.tail.trapezoids.text, "t17");
    EXPECT_EQ(m.tail.sections[2].span.text, "t19");
    EXPECT_EQ(m.tail.sections[2].sweep.text, "t25");
    EXPECT_EQ(m.tailDistance.text, "t26");
    EXPECT_EQ(m.airfoil.name, "t27");
    EXPECT_EQ(m.airfoil.cm0.text, "t28");
    EXPECT_EQ(m.airfoil.a0.text, "t29");
    EXPECT_EQ(m.weight.text, "t30");
    // The file has no line for the tail height, so it stays empty after reading.
    EXPECT_TRUE(m.tailHeight.text.empty());
}

TEST(ModelTexts, OnlyTheDefaultTailHeightFitsTheModelFile) {
    AircraftModel m = ModelFromTexts(distinctTexts());
    // Empty, or any way of writing zero, counts as the default; the value decides, not the text.
    for (const char* h : {"", "0", " 0.0 ", "-0"}) {
        m.tailHeight.text = h;
        EXPECT_TRUE(FitsModelFile(m)) << h;
    }
    // Nothing is rounded away: 1e-30 is not zero. A text that is no number does not fit either.
    for (const char* h : {"25", "-0.5", "1e-30", "x"}) {
        m.tailHeight.text = h;
        EXPECT_FALSE(FitsModelFile(m)) << h;
    }
}

TEST(ModelTexts, AModelOutOfTheWingsPlaneOrWithAFinDoesNotFitTheModelFile) {
    const AircraftModel flat = ModelFromTexts(distinctTexts());
    const std::pair<ModelNumber AircraftModel::*, const char*> fields[] = {
        {&AircraftModel::tailDihedral, "40"},
        {&AircraftModel::finArea, "1.5"},
        {&AircraftModel::finLever, "800"}};
    for (const auto& [field, text] : fields) {
        AircraftModel m = flat;
        m.*field = ModelNumber{"0"};
        // A tail dihedral of 0 is what a flat model has, so nothing is lost. A fin area or lever
        // of 0 is already an entry the file cannot hold.
        EXPECT_EQ(FitsModelFile(m), field == &AircraftModel::tailDihedral) << text;
        m.*field = ModelNumber{text};
        EXPECT_FALSE(FitsModelFile(m)) << text;
    }
    AircraftModel m = flat;
    m.wing.sections[3].dihedral.text = "0";
    EXPECT_TRUE(FitsModelFile(m));
    m.wing.sections[3].dihedral.text = "5";
    EXPECT_FALSE(FitsModelFile(m));
    EXPECT_TRUE(HasDihedral(m));
}

TEST(ModelSurface, SectionsInUseFollowTheCountRootToTip) {
    AircraftModel m = EmptyModel();
    // Sets the count on the shared model and spells the sections as letters. They are stored as
    // root, tip, kinks, but come out with the kinks between root and tip.
    const auto roles = [&](const char* count) {
        m.wing.trapezoids.text = count;
        std::string out;
        for (const ModelSection* s : m.wing.sectionsInUse())
            out += s->role == SectionRole::Root  ? "R"
                   : s->role == SectionRole::Tip ? "T"
                                                 : "K" + std::to_string(s->kink);
        return out;
    };
    EXPECT_EQ(roles("1"), "RT");
    EXPECT_EQ(roles("3"), "RK1K2T");
    EXPECT_EQ(roles("4"), "RK1K2K3T");
    EXPECT_EQ(roles("9"), "RK1K2K3T"); // beyond the grid: all it has
    EXPECT_EQ(roles("zwei"), "RT");    // no integer: the smallest
}

TEST(ModelSurface, RibsLoadIntoTheirSlotsAndTheRootSweepIsNotRead) {
    AircraftModel m = EmptyModel();
    ModelSurface& w = m.wing;
    // The root's span is no number and its sweep is 7, yet both ribs' values must come out as 0.
    w.sections[0] = {SectionRole::Root, 0, {"-----"}, {"250"}, {"7"}, {}};
    w.sections[1] = {SectionRole::Tip, 0, {"2000"}, {"120"}, {"80"}, {}};
    w.sections[2] = {SectionRole::Kink, 1, {"1200"}, {"220"}, {"20"}, {}};
    Planform p;
    // Filled with 99 so that a 0 found below was written by the call and was not there before.
    p.ribSweep.fill(99);
    LoadRibs(w, p);
    EXPECT_EQ(p.ribChord[0], 250.0f);
    EXPECT_EQ(p.ribSweep[0], 0.0f);
    EXPECT_EQ(p.ribSpan[0], 0.0f);
    // The tip has its fixed slot 4 although only one kink is set; kink 1 goes to slot 1. The empty
    // kink 2 gives 0 in slot 2.
    EXPECT_EQ(p.ribSpan[4], 2000.0f);
    EXPECT_EQ(p.ribChord[4], 120.0f);
    EXPECT_EQ(p.ribSpan[1], 1200.0f);
    EXPECT_EQ(p.ribSweep[1], 20.0f);
    EXPECT_EQ(p.ribSpan[2], 0.0f);
}

namespace {

struct MalformedCase {
    const char* name;
    std::vector<std::pair<int, const char*>> lines; // 1-based file line, text
    std::vector<std::string> field;                 // empty: nothing malformed
    const char* text;
};

// GoogleTest finds this by argument lookup and prints the name instead of the object's bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

// A plain model with a tail: two wing trapezoids, one tail trapezoid.
ModelTexts wellFormedModel() {
    ModelTexts t;
    // File line n stands at index n - 1. Kinks that the counts leave out are empty, and so are
    // both sweep entries of the roots where not 0.
    const char* lines[30] = {"M",  "2", "2000", "1200", "", "",    "250",  "150",   "220",  "",
                             "",   "0", "40",   "10",   "", "",    "1",    "600",   "",     "120",
                             "90", "",  "0",    "20",   "", "800", "RG15", "-0.05", "-1.8", "1.5"};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = lines[i];
    return t;
}

class FirstMalformedNumberTable : public ::testing::TestWithParam<MalformedCase> {};

} // namespace

TEST_P(FirstMalformedNumberTable, NamesTheFieldTheCalculationReadsFirst) {
    const MalformedCase& c = GetParam();
    ModelTexts t = wellFormedModel();
    // Each case changes only its own lines of the plain model, given by their number in the file.
    for (const auto& [line, text] : c.lines) t[static_cast<std::size_t>(line - 1)] = text;
    const auto found = FirstMalformedNumber(ModelFromTexts(t));
    if (c.field.empty()) {
        // The text is read only if the check fails, and then there is a value to read.
        EXPECT_FALSE(found) << found->text;
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->field, c.field);
    EXPECT_EQ(found->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    AircraftModel, FirstMalformedNumberTable,
    ::testing::Values(
        MalformedCase{"AllNumbers", {}, {}, ""},
        MalformedCase{"TipSpan", {{3, "2.4.0.0"}}, {"Flügel", "Endrippe", "Spannweite"}, "2.4.0.0"},
        MalformedCase{
            "WingBeforeTail", {{21, "x"}, {13, "4o"}}, {"Flügel", "Endrippe", "Pfeilung"}, "4o"},
        MalformedCase{"UnusedKinkIsNotRead", {{5, "abc"}}, {}, ""},
        MalformedCase{"KinkInUse", {{9, "22O"}}, {"Flügel", "Knick1", "Profiltiefe"}, "22O"},
        MalformedCase{"TailDistance", {{26, "8OO"}}, {"Abstand Flügel–Höhenleitwerk"}, "8OO"},
        MalformedCase{"FlyingWingReadsNoTail", {{26, "0"}, {21, "x"}, {30, "y"}}, {}, ""},
        MalformedCase{
            "TailChord", {{21, "9-"}}, {"Höhenleitwerk", "Endrippe", "Profiltiefe"}, "9-"},
        MalformedCase{"Cm0", {{28, "-0,05"}}, {"Momentenbeiwert (cm0)"}, "-0,05"},
        MalformedCase{"Weight", {{30, "1.5kg"}}, {"Modellgewicht in kg"}, "1.5kg"},
        MalformedCase{"CountNoIntegerReadsOneTrapezoid", {{2, "zwei"}, {4, "x"}}, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });
