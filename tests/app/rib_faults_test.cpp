// --ribs, --cores and the window's rib and plan files under hostile input:
// no output replaces an input, absurd build data is refused before any
// geometry, a refused or failed set of core files changes nothing.
#include "app/cli.h"
#include "app/headless_window.h"
#include "app/tform1.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <sstream>

using namespace kalmora;
using kalmora::testing::readBytes;
namespace fs = std::filesystem;

namespace {

// Runs the rib and core commands and the headless window on altered copies of the example project
// and checks the exit code, the German message and the files left behind. A fixture fills a
// scratch folder; a test then rewrites the project or build file there and calls ribs() or
// cores(). Both calls append to the same two streams, so err holds the messages of all calls of a
// test in their order. Exit code 2 stands for an output that is also an input, 1 for refused data
// or a failed write, 0 for success, which may still carry a notice in err.
const fs::path kExamples = fs::path(KALMORA_SOURCE_DIR) / "examples";

// Parsed anew on each call, so a test can change its object freely without touching the example or
// another test's data.
nlohmann::json exampleBuild() {
    return nlohmann::json::parse(readBytes(kExamples / "segler_bau.json"));
}

// The worked example's project, its build file and airfoils in a scratch folder.
struct RibFaults : ::testing::Test {
    // Must stay the first member: the three paths below are built from it in declaration order,
    // and it is destroyed after them.
    kalmora::testing::TempDir dir;
    std::string model = dir.path("segler.kalmora");
    std::string mh32 = dir.path("mh32.dat");
    std::string build = dir.path("bau.json");
    std::ostringstream out, err;

    void SetUp() override {
        // Both airfoils lie beside the project under their plain names, because the airfoil lists
        // of the project and build data name them relative to this folder.
        for (const char* name : {"segler.kalmora", "mh32.dat", "rg15.dat"})
            fs::copy_file(kExamples / name, dir.root() / name);
        writeBuild(exampleBuild());
    }
    // Replaces bau.json as a whole. The change takes effect only in a call made with withBuild
    // set, since options() passes the path on only then.
    void writeBuild(const nlohmann::json& j) { dir.write("bau.json", j.dump()); }
    // Without withBuild the build path keeps its default and the command works from the buildData
    // inside the project file. Paths are read from the members at call time, so a test may point
    // model elsewhere first.
    cli::RibOptions options(const std::string& output, bool withBuild) const {
        cli::RibOptions o;
        o.output = output;
        o.model = model;
        if (withBuild) o.build = build;
        return o;
    }
    int ribs(const std::string& output, bool withBuild = false) {
        return cli::runRibs(options(output, withBuild), out, err);
    }
    // Here the output is a folder that receives one file per core section, such as W1_innen.dat,
    // not a single drawing file.
    int cores(const std::string& folder, bool withBuild = false) {
        return cli::runCores(options(folder, withBuild), out, err);
    }
};

// ---- no output may be an input of the call

struct InputCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* name;
    // Makes the output's name in the folder and returns the input it leads to.
    std::function<std::string(RibFaults&)> output;
    // Set where the output counts as an input only through the build file: it is that file itself,
    // or an airfoil named nowhere else.
    bool withBuild;
    bool symbolicLink = false; // not made on Windows (Wine has none)
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface is mixed in instead of deriving from TestWithParam, because RibFaults already
// brings the ::testing::Test base and a second one would be ambiguous.
class OutputOntoInput : public RibFaults, public ::testing::WithParamInterface<InputCase> {};

TEST_P(OutputOntoInput, RibsRefuseIt) {
#ifdef _WIN32
    // The skip has to come before output() is called, as that call is what creates the link.
    if (GetParam().symbolicLink) GTEST_SKIP() << "no symbolic links on Windows";
#endif
    auto& t = static_cast<RibFaults&>(*this);
    const std::string output = GetParam().output(t);
    // Opening a link reads the file it leads to, so these are the bytes of the input itself.
    const std::string before = readBytes(output);
    EXPECT_EQ(ribs(output, GetParam().withBuild), 2) << err.str();
    EXPECT_NE(err.str().find("zugleich die Eingabedatei"), std::string::npos) << err.str();
    // Read under the output's name again: this notices a write through the link as well as a
    // drawing put in the link's place.
    EXPECT_EQ(readBytes(output), before);
}

TEST_P(OutputOntoInput, TheWindowRefusesItForRibsAndPlan) {
#ifdef _WIN32
    if (GetParam().symbolicLink) GTEST_SKIP() << "no symbolic links on Windows";
#endif
    auto& t = static_cast<RibFaults&>(*this);
    const std::string output = GetParam().output(t);
    if (GetParam().withBuild) GTEST_SKIP() << "the window has no build file";
    const std::string before = readBytes(output);
    HeadlessWindow w;
    w.open(model);
    // A message left over from opening would be counted with the one each command has to give
    // below.
    ASSERT_TRUE(w.form.messages.empty()) << w.form.messages[0];
    for (auto command : {&TForm1::RippenSpeichernClick, &TForm1::BauplanExportieren1Click}) {
        // The scripted dialog takes its answer from this queue, so the name must be there before
        // the command runs, once for each command.
        w.dialogs.answers.push_back(output);
        w.run(command);
        ASSERT_EQ(w.form.messages.size(), 1u);
        EXPECT_NE(w.form.messages[0].find("zugleich die Eingabedatei"), std::string::npos)
            << w.form.messages[0];
        // Cleared so that the second command is again held to exactly one message.
        w.form.messages.clear();
    }
    EXPECT_EQ(readBytes(output), before);
}

// Each case reaches an input under a name with a drawing's ending. Comparing path texts would find
// only the first one; the links need a comparison of the files themselves.
INSTANTIATE_TEST_SUITE_P(
    RibFiles, OutputOntoInput,
    ::testing::Values(InputCase{"AirfoilFileNamedLikeAnOutput",
                                [](RibFaults& t) {
                                    // A true copy, not a link to mh32.dat. It is an input only
                                    // because the build file written below lists foil.svg as the
                                    // wing's airfoil, which is why this case needs withBuild.
                                    fs::copy_file(t.mh32, t.dir.path("foil.svg"));
                                    nlohmann::json b = exampleBuild();
                                    b["wing"]["airfoils"] = {"foil.svg"};
                                    t.writeBuild(b);
                                    return t.dir.path("foil.svg");
                                },
                                true},
                      InputCase{"LinkToAnAirfoil",
                                [](RibFaults& t) {
                                    // The target is relative and is resolved from the folder of
                                    // the link, where mh32.dat lies.
                                    fs::create_symlink("mh32.dat", t.dir.path("x.svg"));
                                    return t.dir.path("x.svg");
                                },
                                false, true},
                      InputCase{"HardLinkToAnAirfoil",
                                [](RibFaults& t) {
                                    // A hard link is an equal second name of the same file;
                                    // nothing about the entry x.dxf itself shows that it is
                                    // shared.
                                    fs::create_hard_link(t.mh32, t.dir.path("x.dxf"));
                                    return t.dir.path("x.dxf");
                                },
                                false},
                      InputCase{"HardLinkToTheModel",
                                [](RibFaults& t) {
                                    fs::create_hard_link(t.model, t.dir.path("m.svg"));
                                    return t.dir.path("m.svg");
                                },
                                false},
                      InputCase{"HardLinkToTheBuildFile",
                                [](RibFaults& t) {
                                    fs::create_hard_link(t.build, t.dir.path("b.svg"));
                                    return t.dir.path("b.svg");
                                },
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RibFaults, CoresRefuseAFileThatIsAnAirfoil) {
    fs::create_directory(dir.path("kerne"));
    // The user names only the folder here. The clash arises from a file name the command forms
    // itself, W1_innen.dat, which is already a second name of the airfoil.
    fs::create_hard_link(mh32, dir.path("kerne/W1_innen.dat"));
    const std::string before = readBytes(mh32);
    EXPECT_EQ(cores(dir.path("kerne")), 2) << err.str();
    EXPECT_EQ(readBytes(mh32), before);
    EXPECT_EQ(fs::directory_iterator(dir.path("kerne"))->path().filename(), "W1_innen.dat");
}

// ---- the cores of one design, all or none

TEST_F(RibFaults, ALaterCoreFileThatFailsLeavesTheEarlierOnesAsTheyWere) {
    const std::string folder = dir.path("kerne");
    fs::create_directory(folder);
    const std::string inner = dir.write("kerne/W1_innen.dat", "alt\n");
    // The third file cannot be written: a folder of its name.
    fs::create_directory(dir.path("kerne/W2_innen.dat"));
    // 1, not 2: none of the targets is an input, the set fails at writing.
    EXPECT_EQ(cores(folder), 1);
    EXPECT_NE(err.str().find("W2_innen.dat"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Keine der Kernschnitt-Dateien wurde geändert"), std::string::npos)
        << err.str();
    // W1_innen comes before the file that fails, so a command writing one file after another would
    // have replaced this old text already.
    EXPECT_EQ(readBytes(inner), "alt\n");
    // The whole folder is listed, so a new W1_aussen.dat or a leftover temporary file shows up
    // too. The names are sorted because a directory iterator promises no order.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"W1_innen.dat", "W2_innen.dat"}));
}

// ---- absurd build data, refused before any geometry

struct AbsurdCase {
    const char* name;
    // Receives the parsed example and spoils one thing in it, so the refusal can be traced to that
    // change.
    std::function<void(nlohmann::json&)> change;
    const char* key; // the key the refusal names
};

void PrintTo(const AbsurdCase& c, std::ostream* os) {
    *os << c.name;
}

class AbsurdBuildData : public RibFaults, public ::testing::WithParamInterface<AbsurdCase> {
  protected:
    // The base set-up has to run first: it fills the folder and writes the unchanged build file,
    // which is then replaced by the spoiled one before the test body starts.
    void SetUp() override {
        RibFaults::SetUp();
        nlohmann::json b = exampleBuild();
        GetParam().change(b);
        writeBuild(b);
    }
};

TEST_P(AbsurdBuildData, CoresAndRibsRefuseItNamingTheKey) {
    const std::string folder = dir.path("kerne");
    fs::create_directory(folder);
    EXPECT_EQ(cores(folder, true), 1);
    EXPECT_EQ(ribs(dir.path("r.svg"), true), 1);
    const std::string said = err.str();
    EXPECT_NE(said.find(GetParam().key), std::string::npos) << said;
    // The folder was made by the test, so it must be there and still empty: no core file may
    // appear ahead of the refusal.
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_FALSE(fs::exists(dir.path("r.svg")));
}

// The two huge sheetings differ in their squares: 1e100 squared is 1e200, still a finite double,
// while 1e200 squared would be 1e400, past the largest double of about 1.8e308. A limit tested
// only after such a product would have to cope with infinity.
INSTANTIATE_TEST_SUITE_P(
    RibFiles, AbsurdBuildData,
    ::testing::Values(
        AbsurdCase{"HugeMinimumTrailingEdge", [](auto& b) { b["minTrailingEdge"] = 1e60; },
                   "minTrailingEdge"},
        AbsurdCase{"HugeSheeting",
                   [](auto& b) { b["wing"]["sheeting"]["top"]["thickness"] = 1e100; },
                   "wing.sheeting.top.thickness"},
        AbsurdCase{"SheetingBeyondTheDoubleRangeOfItsSquare",
                   [](auto& b) { b["wing"]["sheeting"]["bottom"]["thickness"] = 1e200; },
                   "wing.sheeting.bottom.thickness"},
        AbsurdCase{
            "SheetingThickerThanTheAirfoil",
            [](auto& b) {
                // 15 mm above and 15 mm below take 30 mm over the whole chord. The refusal comes
                // from comparing with the section, so this case looks for words of the message
                // instead of a key.
                for (const char* side : {"top", "bottom"})
                    b["wing"]["sheeting"][side] = {{"thickness", 15}, {"from", 0}, {"to", 100}};
            },
            "dicker als das Profil"},
        AbsurdCase{"HugeSparPosition",
                   [](auto& b) { b["wing"]["trapezoids"][0]["spars"][0]["root"] = 1e20; },
                   "wing.trapezoids[0].spars[0].root"},
        AbsurdCase{"HugeTrailingEdgeStock", [](auto& b) { b["wing"]["trailingEdge"] = 2e4; },
                   "wing.trailingEdge"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RibFaults, CoresRefuseAChordTooSmallForTheSheetingAsRibsDo) {
    // Sheeting of 6 mm on both sides: the thinnest section (rg15 at 140 mm,
    // about 12.6 mm thick) cannot hold it.
    nlohmann::json b = exampleBuild();
    // The two layers together take 12 mm of about 12.6 mm at the thickest place. Only some 0.6 mm
    // would remain there, and towards nose and trailing edge the section is thinner than the
    // layers.
    for (const char* side : {"top", "bottom"})
        b["wing"]["sheeting"][side] = {{"thickness", 6}, {"from", 0}, {"to", 100}};
    writeBuild(b);
    const std::string folder = dir.path("kerne");
    fs::create_directory(folder);
    EXPECT_EQ(ribs(dir.path("r.svg"), true), 1) << err.str();
    EXPECT_EQ(cores(folder, true), 1) << err.str();
    // The message has to name the section at fault, W2_aussen, and not merely say that some core
    // is impossible.
    EXPECT_NE(err.str().find("Kernschnitt W2_aussen: Die Beplankung ist dicker als das Profil."),
              std::string::npos)
        << err.str();
    EXPECT_TRUE(fs::is_empty(folder));
}

// ---- the build file: every value of the wrong type named

TEST_F(RibFaults, ABuildFileWithAValueOfTheWrongTypeIsRefusedWithItsKeys) {
    nlohmann::json b = exampleBuild();
    // An object where a list of trapezoids belongs; below, a number is given as text. The text "2"
    // must not be converted quietly.
    b["wing"]["trapezoids"] = {{"spacing", 60}};
    b["ribThickness"] = "2";
    writeBuild(b);
    EXPECT_EQ(ribs(dir.path("r.svg"), true), 1);
    // Both keys stand in one message, so a user can mend the file in one go instead of meeting the
    // second fault after the first.
    EXPECT_NE(err.str().find("falscher Typ bei ribThickness, wing.trapezoids"), std::string::npos)
        << err.str();
    EXPECT_FALSE(fs::exists(dir.path("r.svg")));
}

TEST_F(RibFaults, ABuildFileKeyOfANewerVersionIsNamedAndLeftOut) {
    nlohmann::json b = exampleBuild();
    // Unknown keys are no fault: the ribs are still written with exit code 0, and err carries the
    // key's name as a notice.
    b["laserPower"] = 80;
    writeBuild(b);
    EXPECT_EQ(ribs(dir.path("r.svg"), true), 0) << err.str();
    EXPECT_NE(err.str().find("laserPower"), std::string::npos) << err.str();
    EXPECT_TRUE(fs::exists(dir.path("r.svg")));
}

TEST_F(RibFaults, AnAirfoilNameWithANulIsNotTakenForAnotherFile) {
    // The project file names "mh32.dat\0x": read up to the NUL it would be mh32.dat.
    nlohmann::json p = nlohmann::json::parse(readBytes(model));
    // The length 10 is needed, 8 characters of mh32.dat, the NUL and the x; a string built from
    // the literal alone would end at the NUL. As mh32.dat does lie in the folder, a name cut there
    // would be found and the ribs drawn.
    p["buildData"]["wing"]["airfoils"] = {std::string("mh32.dat\0x", 10)};
    dir.write("segler.kalmora", p.dump());
    EXPECT_EQ(ribs(dir.path("r.svg")), 1);
    EXPECT_NE(err.str().find("Flügel, Wurzel: Für die Rippen fehlt die Profildatei"),
              std::string::npos)
        << err.str();
    EXPECT_FALSE(fs::exists(dir.path("r.svg")));
}

// ---- nesting, versions, names

TEST_F(RibFaults, NestingDeeperThanAnyRealFileIsRefusedInEveryReader) {
    const std::string deep(80000, '[');
    nlohmann::json p = nlohmann::json::parse(readBytes(model));
    std::string bytes = p.dump();
    // dump() gives compact text ending in the closing brace, so inserting at size() - 1 puts the
    // extra member just inside the outermost object. Brackets are balanced, which leaves the depth
    // of 80000 as the only thing wrong.
    bytes.insert(bytes.size() - 1, ",\"deep\":" + deep + std::string(80000, ']'));
    dir.write("segler.kalmora", bytes);
    EXPECT_EQ(ribs(dir.path("r.svg")), 1);
    EXPECT_NE(err.str().find("zu tief verschachtelt"), std::string::npos) << err.str();

    err.str("");
    writeBuild(exampleBuild());
    dir.write("bau.json", "{\"wing\":" + deep + std::string(80000, ']') + "}");
    EXPECT_EQ(ribs(dir.path("r.svg"), true), 1);
    EXPECT_NE(err.str().find("zu tief verschachtelt"), std::string::npos) << err.str();
}

TEST_F(RibFaults, AFileOfALaterMinorVersionGivesItsRibsAndCores) {
    nlohmann::json p = nlohmann::json::parse(readBytes(model));
    p["format"] = "kalmora/1.1";
    // A field this version does not know. It must be named in the notice while ribs and cores are
    // still made from the rest.
    p["model"]["vTail"] = true;
    dir.write("segler.kalmora", p.dump());
    EXPECT_EQ(ribs(dir.path("r.svg")), 0) << err.str();
    EXPECT_NE(err.str().find("model.vTail"), std::string::npos) << err.str();
    fs::create_directory(dir.path("kerne"));
    EXPECT_EQ(cores(dir.path("kerne")), 0) << err.str();
    EXPECT_FALSE(fs::is_empty(dir.path("kerne")));
}

TEST_F(RibFaults, AMissingModelIsNamed) {
    model = dir.path("fehlt.kalmora");
    EXPECT_EQ(ribs(dir.path("r.svg")), 1);
    EXPECT_NE(err.str().find("fehlt.kalmora: Datei nicht gefunden"), std::string::npos)
        << err.str();
}

TEST_F(RibFaults, AVersionBeforeOneIsNoNewerVersion) {
    nlohmann::json p = nlohmann::json::parse(readBytes(model));
    p["format"] = "kalmora/0.9";
    dir.write("segler.kalmora", p.dump());
    EXPECT_EQ(ribs(dir.path("r.svg")), 1);
    // Telling the user to get a newer program would mislead for 0.9, so the word of that message
    // must be absent, and the file is called no Kalmora project instead.
    EXPECT_EQ(err.str().find("neueren"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("keine Kalmora-Projektdatei"), std::string::npos) << err.str();
}

// ---- one reading of the planform's numbers in every mode

struct MalformedCase {
    const char* name;
    const char* chord;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedChord : public RibFaults, public ::testing::WithParamInterface<MalformedCase> {
  protected:
    // Section 0 is the wing root, which is why refusal() speaks of "Wurzel". The chord goes in as
    // a JSON text, so the value reaches the number check as it was typed.
    void SetUp() override {
        RibFaults::SetUp();
        nlohmann::json p = nlohmann::json::parse(readBytes(model));
        p["model"]["wing"]["sections"][0]["chord_mm"] = GetParam().chord;
        dir.write("segler.kalmora", p.dump());
    }
    // The bare sentence. The command line puts "kalmora: " before it and a line end after it, the
    // window shows it as it is.
    std::string refusal() const {
        return std::string("Flügel, Wurzel, Profiltiefe: „") + GetParam().chord +
               "“ ist keine Zahl.";
    }
};

TEST_P(MalformedChord, RibsCoresAndPlanRefuseItAsTheReportDoes) {
    EXPECT_EQ(ribs(dir.path("r.svg")), 1);
    fs::create_directory(dir.path("kerne"));
    EXPECT_EQ(cores(dir.path("kerne")), 1);
    // Compared as a whole, so both commands must give the same single sentence and no further
    // line.
    EXPECT_EQ(err.str(), "kalmora: " + refusal() + "\nkalmora: " + refusal() + "\n");
    EXPECT_FALSE(fs::exists(dir.path("r.svg")));
    EXPECT_TRUE(fs::is_empty(dir.path("kerne")));

    HeadlessWindow w;
    w.open(model);
    w.dialogs.answers.push_back(dir.path("plan.svg"));
    w.run(&TForm1::BauplanExportieren1Click);
    ASSERT_EQ(w.form.messages.size(), 1u);
    EXPECT_EQ(w.form.messages[0], refusal());
    EXPECT_FALSE(fs::exists(dir.path("plan.svg")));
}

// Reading up to the first odd character would turn these into 250, 25.0 and 250 and build a wing
// from a wrong or shortened number.
INSTANTIATE_TEST_SUITE_P(RibFiles, MalformedChord,
                         ::testing::Values(MalformedCase{"DecimalComma", "250,5"},
                                           MalformedCase{"TwoPoints", "25.0.5"},
                                           MalformedCase{"TrailingLetter", "250mm"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RibFaults, ABuildFileThatIsNoJsonIsSaidInGerman) {
    dir.write("bau.json", "{\"wing\": [1, 2,");
    EXPECT_EQ(ribs(dir.path("r.svg"), true), 1);
    // The exact text is demanded, so no English wording of the JSON parser can slip into it.
    EXPECT_EQ(err.str(),
              "kalmora: Die Baudaten „" + build + "“ sind fehlerhaft: kein gültiges JSON\n");
}

TEST_F(RibFaults, ATipChordOfAThousandthMillimetreGivesNeitherRibsNorCores) {
    nlohmann::json p = nlohmann::json::parse(readBytes(model));
    // A well-formed positive number, so it does not fail as a malformed text. The cores' refusal
    // names the section W2_aussen that cannot be made of it.
    p["model"]["wing"]["sections"][2]["chord_mm"] = 0.001;
    dir.write("segler.kalmora", p.dump());
    fs::create_directory(dir.path("kerne"));
    EXPECT_EQ(ribs(dir.path("r.svg")), 1);
    EXPECT_EQ(cores(dir.path("kerne")), 1);
    EXPECT_NE(err.str().find("Kernschnitt W2_aussen"), std::string::npos) << err.str();
    EXPECT_TRUE(fs::is_empty(dir.path("kerne")));
}

TEST_F(RibFaults, CoresRefuseSheetingOfHalfTheSectionWhereverItLies) {
    // Thick only over the front quarter: behind it the section has room, but
    // the nose of the core would fold and its pair lose its match.
    nlohmann::json b = exampleBuild();
    // 103 mm on the lower side only, over the first 25 % of the chord; the upper side keeps the
    // example's sheeting. The refusal is the one about the section at W1_innen, not one naming the
    // key.
    b["wing"]["sheeting"]["bottom"] = {{"thickness", 103}, {"from", 0}, {"to", 25}};
    writeBuild(b);
    fs::create_directory(dir.path("kerne"));
    EXPECT_EQ(cores(dir.path("kerne"), true), 1);
    EXPECT_NE(err.str().find("Kernschnitt W1_innen: Die Beplankung ist dicker als das Profil."),
              std::string::npos)
        << err.str();
    EXPECT_TRUE(fs::is_empty(dir.path("kerne")));
}

} // namespace
