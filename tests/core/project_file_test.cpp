// The project file: every model of the repository through it and back, a file
// of a later minor version opened with what this version knows, and files that
// are no project refused with a message.
#include "calc/errors.h"
#include "model/project_file.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

using namespace kalmora;
namespace fs = std::filesystem;

namespace {

// Takes models through FormatProjectFile and ParseProjectFile and compares what comes back: texts,
// ignored keys, build data, or the message of the error thrown. Files the program would not write
// itself are made by editing the JSON or the bytes between the two calls. Parsing returns the
// model, an optional buildData and the list of ignored keys, so a full read is shown by an empty
// list, and a partial one by the names in it and their number. The inputs lie under
// KALMORA_SOURCE_DIR, so the tests need the source tree at run time.
std::vector<fs::path> repositoryFiles(const char* extension) {
    std::vector<fs::path> files;
    for (const char* dir : {"tests", "examples"})
        for (const auto& e : fs::recursive_directory_iterator(fs::path(KALMORA_SOURCE_DIR) / dir))
            if (e.is_regular_file() && e.path().extension() == extension) files.push_back(e.path());
    return files;
}

// Reads the file anew on each call, so a test can change its model without touching the one
// another call returns.
AircraftModel exampleModel() {
    const auto read = ParseModelFile(
        kalmora::testing::readBytes(fs::path(KALMORA_SOURCE_DIR) / "examples/segler.dam"));
    return ModelFromTexts(*read.texts);
}

} // namespace

TEST(ProjectFile, EveryModelOfTheRepositoryComesBackTextForText) {
    for (const fs::path& file : repositoryFiles(".dam")) {
        // Puts the file's name into any failure below, which would otherwise not say which model
        // of the loop broke.
        SCOPED_TRACE(file.string());
        AircraftModel model =
            ModelFromTexts(*ParseModelFile(kalmora::testing::readBytes(file)).texts);
        // Each model gets the same negative tail height, so this value is covered whatever the
        // .dam file holds. It is checked on its own below as well as through the texts.
        model.tailHeight.text = "-12.5";
        const std::string bytes = FormatProjectFile(model);
        // The name passed here still ends in .dam and the bytes are read all the same: the parser
        // goes by the content, not by the ending.
        const ProjectFileContents back = ParseProjectFile(bytes, file.string());
        EXPECT_TRUE(back.ignored.empty());
        EXPECT_EQ(ModelToTexts(back.model), ModelToTexts(model));
        EXPECT_EQ(back.model.tailHeight.text, "-12.5");
        // And once more: the file itself is written the same.
        EXPECT_EQ(FormatProjectFile(back.model), bytes);
    }
}

TEST(ProjectFile, DihedralsAndTheFinComeBackAndAFlatModelWritesNoneOfThem) {
    // The keys are searched for in the whole text, so one written in a wing or tail section would
    // be found too.
    const std::string flat = FormatProjectFile(exampleModel());
    for (const char* key : {"dihedral_deg", "tailDihedral_deg", "finArea_dm2", "finLever_mm"})
        EXPECT_EQ(flat.find(key), std::string::npos) << key;
    AircraftModel m = exampleModel();
    m.tailHeight.text = "0"; // as a project file gives it back
    m.tailDihedral.text = "40";
    m.finArea.text = "1.50";
    m.finLever.text = "820";
    // The sections do not run in span order: index 1 is the tip and index 2 a further section. Two
    // different values show that neither ends up in the other's place.
    m.wing.sections[1].dihedral.text = "6"; // the tip
    m.wing.sections[2].dihedral.text = "2.5";
    const std::string bytes = FormatProjectFile(m);
    const ProjectFileContents back = ParseProjectFile(bytes, "v.kalmora");
    EXPECT_TRUE(back.ignored.empty());
    // Compares the whole model, not just its texts. That is why the tail height had to be set to
    // "0" first: parsing fills it in, and any other text there would make the models differ.
    EXPECT_EQ(back.model, m);
    EXPECT_FALSE(FitsModelFile(m));
    // The root has no dihedral, the tail's ribs none of their own: both named.
    auto j = nlohmann::ordered_json::parse(bytes);
    // The value 3 is a valid angle, so it is the place and not the value that gets these two keys
    // ignored.
    j["model"]["wing"]["sections"][0]["dihedral_deg"] = 3;
    j["model"]["tail"]["sections"][1]["dihedral_deg"] = 3;
    const ProjectFileContents named = ParseProjectFile(j.dump(), "v.kalmora");
    // The vectors are compared as they stand, so the order counts too: wing before tail.
    EXPECT_EQ(named.ignored, (std::vector<std::string>{"model.wing.sections[0].dihedral_deg",
                                                       "model.tail.sections[1].dihedral_deg"}));
    EXPECT_EQ(named.model, m);
}

TEST(ProjectFile, KeepsTextsThatNoNumberGivesBack) {
    AircraftModel m = exampleModel();
    // Each text would change if it went through a number: "1.50" would lose its zero, " 800" its
    // blank, "-0,05" has a decimal comma, and an empty field is no number at all.
    m.weight.text = "1.50";
    m.tailDistance.text = " 800";
    m.airfoil.cm0.text = "-0,05";
    m.wing.sections[2].span.text = "";
    const ProjectFileContents back = ParseProjectFile(FormatProjectFile(m), "m.kalmora");
    EXPECT_EQ(ModelToTexts(back.model), ModelToTexts(m));
    // Plain numbers are JSON numbers.
    const auto j = nlohmann::json::parse(FormatProjectFile(m));
    // "1.50" has to be a JSON string to keep its last zero, while a chord whose text a number
    // gives back stays a number.
    EXPECT_TRUE(j["model"]["weight_kg"].is_string());
    EXPECT_TRUE(j["model"]["wing"]["sections"][0]["chord_mm"].is_number());
    EXPECT_EQ(j["format"], "kalmora/1.0");
    // The slot is written as an object even though no build data was passed.
    EXPECT_TRUE(j["buildData"].is_object());
}

TEST(ProjectFile, AFileOfALaterMinorVersionOpensWithItsKnownParts) {
    auto j = nlohmann::ordered_json::parse(FormatProjectFile(exampleModel()));
    // The major version stays 1, so the file must open. The refused cases below show the other
    // side with 2.0.
    j["format"] = "kalmora/1.7";
    // An unknown object is reported once under its own key. Its inner angle_deg must not appear as
    // a second entry, which the count at the end would show.
    j["model"]["vTail"] = {{"angle_deg", 110}};
    j["model"]["wing"]["sections"][1]["washout_deg"] = -1.5;
    // The wing has three sections, so this one gets index 3. Its role is unknown, and the section
    // is dropped as a whole instead of being read as one of the known ones.
    j["model"]["wing"]["sections"].push_back({{"role", "winglet"}});
    j["buildData"]["ribTemplates"] = {{"sheeting_mm", 1.5}};
    j["masses"] = nlohmann::ordered_json::array();
    const ProjectFileContents back = ParseProjectFile(j.dump(), "neu.kalmora");
    EXPECT_EQ(ModelToTexts(back.model), ModelToTexts(exampleModel()));
    const std::vector<std::string> ignored = {"model.vTail", "model.wing.sections[1].washout_deg",
                                              "model.wing.sections[3]", "buildData.ribTemplates",
                                              "masses"};
    // Looks up each name without regard to order. Together with the equal count below this makes
    // the list exact: nothing missing and nothing extra.
    for (const std::string& key : ignored)
        EXPECT_NE(std::find(back.ignored.begin(), back.ignored.end(), key), back.ignored.end())
            << key;
    EXPECT_EQ(back.ignored.size(), ignored.size());
}

namespace {

struct RefusedCase {
    const char* name;
    std::string bytes;
    const char* message;
};

// GoogleTest finds this overload through the type's namespace and prints the short name instead of
// the bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedProjectFiles : public ::testing::TestWithParam<RefusedCase> {};

} // namespace

TEST_P(RefusedProjectFiles, SayWhy) {
    try {
        ParseProjectFile(GetParam().bytes, "x.kalmora");
        // Reached when nothing was thrown. An exception of another type is not caught here and
        // fails the test through GoogleTest itself.
        FAIL() << "read";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// Four cases share one message: text that is not JSON, no format, a foreign format name even with
// version 1.0, and no model. The last case has an empty model and must still be told about its
// version, not about the model.
INSTANTIATE_TEST_SUITE_P(
    ProjectFile, RefusedProjectFiles,
    ::testing::Values(RefusedCase{"NoJson", "Thermiksegler\r\n2\r\n",
                                  "Die Datei \"x.kalmora\" ist keine Kalmora-Projektdatei."},
                      RefusedCase{"NoFormat", R"({"model": {}})",
                                  "Die Datei \"x.kalmora\" ist keine Kalmora-Projektdatei."},
                      RefusedCase{"OtherFormat", R"({"format": "xflr5/1.0", "model": {}})",
                                  "Die Datei \"x.kalmora\" ist keine Kalmora-Projektdatei."},
                      RefusedCase{"NoModel", R"({"format": "kalmora/1.0"})",
                                  "Die Datei \"x.kalmora\" ist keine Kalmora-Projektdatei."},
                      RefusedCase{
                          "LaterMajorVersion", R"({"format": "kalmora/2.0", "model": {}})",
                          "Die Datei \"x.kalmora\" stammt aus einer neueren Kalmora-Version "
                          "(kalmora/2.0) und kann nicht gelesen werden."}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The worked example's build data as --build reads it, its airfoils resolved
// against `folder`.
ribs::RibBuildData exampleBuildData(const std::string& folder) {
    ribs::RibBuildData d =
        nlohmann::json::parse(
            kalmora::testing::readBytes(fs::path(KALMORA_SOURCE_DIR) / "examples/segler_bau.json"))
            .get<ribs::RibBuildData>();
    // The names in the JSON are relative. Parsing a project file resolves them against its own
    // folder, so both sides need this step before they can be compared.
    ribs::ResolveAirfoilPaths(d, folder);
    return d;
}

} // namespace

TEST(ProjectFile, TheExampleHoldsTheWorkedExamplesBuildData) {
    const fs::path file = fs::path(KALMORA_SOURCE_DIR) / "examples/segler.kalmora";
    const std::string bytes = kalmora::testing::readBytes(file);
    const ProjectFileContents read = ParseProjectFile(bytes, file.string());
    EXPECT_TRUE(read.ignored.empty());
    // The worked example's model, computed with the airfoils of its ribs
    // ("Aus den Rippenprofilen").
    AircraftModel model = exampleModel();
    // These three fields are what differs from the .dam example, because the project file stores
    // the values taken from the rib airfoils. Everything else must be equal.
    model.airfoil.name = "mh32.dat / rg15.dat";
    model.airfoil.cm0.text = "-0.0593";
    model.airfoil.a0.text = "-2.073";
    EXPECT_EQ(ModelToTexts(read.model), ModelToTexts(model));
    // Stops the test here if the slot is empty, since the lines below dereference it.
    ASSERT_TRUE(read.buildData);
    const std::string folder = file.parent_path().string();
    EXPECT_EQ(*read.buildData, exampleBuildData(folder));
    EXPECT_EQ(fs::path(read.buildData->wing.airfoils[2]), file.parent_path() / "rg15.dat");
    // Written back by the program, byte for byte.
    EXPECT_EQ(FormatProjectFile(read.model, read.buildData, file.string()), bytes);
}

TEST(ProjectFile, AirfoilsBelowTheFolderMoveWithIt) {
    kalmora::testing::TempDir scratch;
    // None of the airfoil files named here is created: writing and reading the project work on the
    // names alone.
    const fs::path dir = scratch.root() / "modell";
    const fs::path elsewhere = scratch.root() / "profile" / "sd7037.dat";
    ribs::RibBuildData d = ribs::DefaultBuildData();
    // Three kinds of name: below the folder, one that starts with the folder but leaves it through
    // "..", and one elsewhere. The second must be normalised before the decision, or it would be
    // taken for a name inside.
    d.wing.airfoils = {(dir / "profile" / "mh32.dat").string(), (dir / ".." / "rg15.dat").string(),
                       elsewhere.string()};
    d.tail.airfoils = {(dir / "ht.dat").string()};
    const std::string bytes =
        FormatProjectFile(exampleModel(), d, (dir / "segler.kalmora").string());
    const auto j = nlohmann::json::parse(bytes);
    // Below the folder relative (with "/"), anything else absolute.
    EXPECT_EQ(j["buildData"]["wing"]["airfoils"],
              nlohmann::json({"profile/mh32.dat", (scratch.root() / "rg15.dat").string(),
                              elsewhere.string()}));
    EXPECT_EQ(j["buildData"]["tail"]["airfoils"], nlohmann::json({"ht.dat"}));
    // Read from a copy in another folder: the relative names follow the copy.
    const fs::path copy = scratch.root() / "kopie";
    // The same bytes are parsed under another path, so just the path passed in can account for the
    // new folder in the results.
    const ProjectFileContents moved = ParseProjectFile(bytes, (copy / "segler.kalmora").string());
    ASSERT_TRUE(moved.buildData);
    const std::vector<std::string>& wing = moved.buildData->wing.airfoils;
    ASSERT_EQ(wing.size(), 3u);
    EXPECT_EQ(fs::path(wing[0]), copy / "profile" / "mh32.dat");
    EXPECT_EQ(fs::path(wing[1]), scratch.root() / "rg15.dat");
    EXPECT_EQ(fs::path(wing[2]), elsewhere);
    EXPECT_EQ(fs::path(moved.buildData->tail.airfoils.at(0)), copy / "ht.dat");
    // Everything but the names comes back as it was.
    ribs::RibBuildData back = *moved.buildData;
    // With the original names put back, one comparison covers all remaining fields of the build
    // data.
    back.wing.airfoils = d.wing.airfoils;
    back.tail.airfoils = d.tail.airfoils;
    EXPECT_EQ(back, d);
}

TEST(ProjectFile, WithoutBuildDataTheSlotStaysEmpty) {
    const std::string bytes = FormatProjectFile(exampleModel());
    // An empty object in the file and an empty optional after reading mean the same: no build
    // data.
    EXPECT_EQ(nlohmann::json::parse(bytes)["buildData"], nlohmann::json::object());
    EXPECT_FALSE(ParseProjectFile(bytes, "m.kalmora").buildData);
}

TEST(ProjectFile, BuildDataItCannotReadIsNamedAndTheRestKept) {
    auto j = nlohmann::ordered_json::parse(
        FormatProjectFile(exampleModel(), exampleBuildData(""), "x.kalmora"));
    auto& b = j["buildData"];
    // From here on the keys are spoilt in different ways: an unknown key, a wrong type, an unknown
    // word for a side, a number beyond a 32-bit int, a wrong array entry, and text in place of an
    // object. The last change, pairs, is valid and must be read in spite of the others.
    b["laserPower"] = 80;
    b["ribThickness"] = "dick";
    b["wing"]["trapezoids"][1]["spars"][0]["side"] = "left";
    b["wing"]["trapezoids"][0]["count"] = 1e12;
    b["wing"]["airfoils"][1] = 5;
    b["tail"]["sheeting"] = "none";
    b["pairs"] = true;
    const ProjectFileContents back = ParseProjectFile(j.dump(), "x.kalmora");
    const std::vector<std::string> ignored = {
        "buildData.laserPower",
        "buildData.ribThickness",
        "buildData.wing.trapezoids[1].spars[0].side",
        "buildData.wing.trapezoids[0].count",
        "buildData.wing.airfoils[1]",
        "buildData.tail.sheeting",
    };
    for (const std::string& key : ignored)
        EXPECT_NE(std::find(back.ignored.begin(), back.ignored.end(), key), back.ignored.end())
            << key;
    EXPECT_EQ(back.ignored.size(), ignored.size());
    ASSERT_TRUE(back.buildData);
    EXPECT_TRUE(back.buildData->pairs);
    // A value that cannot be read falls back to its default, here the thickness of
    // DefaultBuildData.
    EXPECT_EQ(back.buildData->ribThickness, ribs::DefaultBuildData().ribThickness);
    EXPECT_EQ(back.buildData->wing.trapezoids[1].spars[0].side, ribs::SparSide::Top);
    // The width belongs to the same spar whose side was unreadable: one bad key does not cost its
    // neighbours.
    EXPECT_EQ(back.buildData->wing.trapezoids[1].spars[0].width, 10);
    // The file that does not read keeps its place: the tip keeps its own file.
    EXPECT_EQ(back.buildData->wing.airfoils,
              std::vector<std::string>({"mh32.dat", "", "rg15.dat"}));
    EXPECT_EQ(back.buildData->wing.top.thickness, 1.5);
}

TEST(ProjectFile, NameEndingDecidesTheFormat) {
    EXPECT_TRUE(IsProjectFileName("/a/b/Segler.kalmora"));
    // Upper and lower case make no difference to the ending, but the bare word without a dot,
    // tested last, is no ending.
    EXPECT_TRUE(IsProjectFileName("SEGLER.KALMORA"));
    EXPECT_FALSE(IsProjectFileName("segler.dam"));
    EXPECT_FALSE(IsProjectFileName("kalmora"));
}

namespace {

struct NestingCase {
    const char* name;
    int depth;
    bool refused;
};

void PrintTo(const NestingCase& c, std::ostream* os) {
    *os << c.name;
}

class ProjectNesting : public ::testing::TestWithParam<NestingCase> {};

} // namespace

TEST_P(ProjectNesting, DeeperThanAnyRealFileIsRefusedBeforeAnythingRecurses) {
    // Arrays inside a key this version does not know, in the file's own object.
    auto j = nlohmann::json::parse(FormatProjectFile(exampleModel()));
    std::string bytes = j.dump();
    // The file's own object is the first level, so depth 64 means 63 arrays inside it.
    const int inner = GetParam().depth - 1;
    // Inserts before the closing brace, the last character of the dump: {"a":1} with depth 3
    // becomes {"a":1,"later":[[]]}.
    bytes.insert(bytes.size() - 1,
                 ",\"later\":" + std::string(static_cast<std::size_t>(inner), '[') +
                     std::string(static_cast<std::size_t>(inner), ']'));
    if (!GetParam().refused) {
        // At the allowed depth the file is read and the key is merely unknown.
        EXPECT_EQ(ParseProjectFile(bytes, "x.kalmora").ignored, std::vector<std::string>{"later"});
        return;
    }
    try {
        ParseProjectFile(bytes, "x.kalmora");
        ADD_FAILURE() << "read";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(),
                     "Die Datei \"x.kalmora\" ist keine Kalmora-Projektdatei: Sie ist zu tief "
                     "verschachtelt.");
    }
}

// 64 and 65 pin the limit from both sides. With 80000 levels a recursive walk would need as many
// nested calls, so the depth has to be refused before one starts.
INSTANTIATE_TEST_SUITE_P(ProjectFile, ProjectNesting,
                         ::testing::Values(NestingCase{"AsDeepAsAllowed", 64, false},
                                           NestingCase{"OneLevelMore", 65, true},
                                           NestingCase{"EightyThousandLevels", 80000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFile, BracketsInsideTextsAreNoNesting) {
    AircraftModel m = exampleModel();
    // 200 brackets exceed the limit of 64 if they are counted. The quote is escaped in the file
    // and must not be taken for the end of the text, or the brace after it would count as well.
    m.name = std::string(200, '[') + "\"{";
    const ProjectFileContents back = ParseProjectFile(FormatProjectFile(m), "x.kalmora");
    EXPECT_EQ(back.model.name, m.name);
}

TEST(ProjectFile, ManyUnknownKeysAreReadAndNamedInAFewWords) {
    auto j = nlohmann::json::parse(FormatProjectFile(exampleModel()));
    for (int i = 0; i < 90000; ++i) j["model"]["k" + std::to_string(i)] = i;
    const ProjectFileContents back = ParseProjectFile(j.dump(), "x.kalmora");
    ASSERT_EQ(back.ignored.size(), 90000u);
    const std::string list = IgnoredKeysList(back.ignored);
    // Twenty names have 19 commas between them and one more before the ellipsis. The rest is 90000
    // - 20 = 89980.
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), 20);
    EXPECT_TRUE(list.ends_with(", … (+89980)")) << list.substr(list.size() - 40);
    EXPECT_EQ(IgnoredKeysList({"a", "b"}), "a, b");
}
