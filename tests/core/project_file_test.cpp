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

std::vector<fs::path> repositoryFiles(const char* extension) {
    std::vector<fs::path> files;
    for (const char* dir : {"tests", "examples"})
        for (const auto& e : fs::recursive_directory_iterator(fs::path(KALMORA_SOURCE_DIR) / dir))
            if (e.is_regular_file() && e.path().extension() == extension) files.push_back(e.path());
    return files;
}

AircraftModel exampleModel() {
    const auto read = ParseModelFile(
        kalmora::testing::readBytes(fs::path(KALMORA_SOURCE_DIR) / "examples/segler.dam"));
    return ModelFromTexts(*read.texts);
}

} // namespace

TEST(ProjectFile, EveryModelOfTheRepositoryComesBackTextForText) {
    for (const fs::path& file : repositoryFiles(".dam")) {
        SCOPED_TRACE(file.string());
        AircraftModel model =
            ModelFromTexts(*ParseModelFile(kalmora::testing::readBytes(file)).texts);
        model.tailHeight.text = "-12.5";
        const std::string bytes = FormatProjectFile(model);
        const ProjectFileContents back = ParseProjectFile(bytes, file.string());
        EXPECT_TRUE(back.ignored.empty());
        EXPECT_EQ(ModelToTexts(back.model), ModelToTexts(model));
        EXPECT_EQ(back.model.tailHeight.text, "-12.5");
        // And once more: the file itself is written the same.
        EXPECT_EQ(FormatProjectFile(back.model), bytes);
    }
}

TEST(ProjectFile, KeepsTextsThatNoNumberGivesBack) {
    AircraftModel m = exampleModel();
    m.weight.text = "1.50";
    m.tailDistance.text = " 800";
    m.airfoil.cm0.text = "-0,05";
    m.wing.sections[2].span.text = "";
    const ProjectFileContents back = ParseProjectFile(FormatProjectFile(m), "m.kalmora");
    EXPECT_EQ(ModelToTexts(back.model), ModelToTexts(m));
    // Plain numbers are JSON numbers.
    const auto j = nlohmann::json::parse(FormatProjectFile(m));
    EXPECT_TRUE(j["model"]["weight_kg"].is_string());
    EXPECT_TRUE(j["model"]["wing"]["sections"][0]["chord_mm"].is_number());
    EXPECT_EQ(j["format"], "kalmora/1.0");
    EXPECT_TRUE(j["buildData"].is_object());
}

TEST(ProjectFile, AFileOfALaterMinorVersionOpensWithItsKnownParts) {
    auto j = nlohmann::ordered_json::parse(FormatProjectFile(exampleModel()));
    j["format"] = "kalmora/1.7";
    j["model"]["vTail"] = {{"angle_deg", 110}};
    j["model"]["wing"]["sections"][1]["washout_deg"] = -1.5;
    j["model"]["wing"]["sections"].push_back({{"role", "winglet"}});
    j["buildData"]["ribTemplates"] = {{"sheeting_mm", 1.5}};
    j["masses"] = nlohmann::ordered_json::array();
    const ProjectFileContents back = ParseProjectFile(j.dump(), "neu.kalmora");
    EXPECT_EQ(ModelToTexts(back.model), ModelToTexts(exampleModel()));
    const std::vector<std::string> ignored = {"model.vTail", "model.wing.sections[1].washout_deg",
                                              "model.wing.sections[3]", "buildData.ribTemplates",
                                              "masses"};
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

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedProjectFiles : public ::testing::TestWithParam<RefusedCase> {};

} // namespace

TEST_P(RefusedProjectFiles, SayWhy) {
    try {
        ParseProjectFile(GetParam().bytes, "x.kalmora");
        FAIL() << "read";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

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

TEST(ProjectFile, NameEndingDecidesTheFormat) {
    EXPECT_TRUE(IsProjectFileName("/a/b/Segler.kalmora"));
    EXPECT_TRUE(IsProjectFileName("SEGLER.KALMORA"));
    EXPECT_FALSE(IsProjectFileName("segler.dam"));
    EXPECT_FALSE(IsProjectFileName("kalmora"));
}
