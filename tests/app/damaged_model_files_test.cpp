// Damaged model files opened in the window: whatever they hold, "Öffnen",
// "Rechnen", "Modellgeometrie", "Drucken" and "Speichern" go through or end with
// a short message, nothing shows an infinite or undefined number, and the model
// saved is the model the window shows.
#include "app/headless_window.h"
#include "app/tform1.h"
#include "modelfile/model_file.h"
#include "tests/app/model_fixtures.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

using namespace kalmora;
using namespace kalmora::fixtures;

namespace {

// A field that fills nearly the largest model file.
constexpr std::size_t kHugeField = kMaxModelFileBytes - 1024;
constexpr std::size_t kLongestMessage = 200;

struct Damage {
    const char* name;
    std::function<std::string()> bytes;
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

std::string garbage(std::size_t size, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::string s(size, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xFF);
    return s;
}

// The worked model with one line replaced.
std::string workedModelWithLine(std::size_t line, const std::string& text) {
    ModelTexts t{"Segler", "1", "2000", "",  "", "",    "200", "200",   "",   "",
                 "",       "0", "0",    "",  "", "",    "1",   "500",   "",   "120",
                 "120",    "",  "0",    "0", "", "800", "",    "-0.05", "-2", "1.5"};
    t[line] = text;
    std::string bytes = FormatModelFile(t);
    return bytes;
}

class DamagedModelFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedModelFile, OpensCalculatesDrawsPrintsAndSavesSafely) {
    kalmora::testing::TempDir dir;
    HeadlessWindow w;
    w.open(dir.write("kaputt.dam", GetParam().bytes()));
    const ModelTexts opened = CollectModelTexts(w.form);
    w.run(&TForm1::Button1MouseDown);
    EXPECT_TRUE(nonFiniteTexts(screenOf(w.form)).empty());
    w.run(&TForm1::Button3Click);
    w.run(&TForm1::ErgebnisDrucken1Click);
    for (const std::string& m : w.form.messages)
        EXPECT_LE(m.size(), kLongestMessage) << m.substr(0, 80);
    if (!w.printer.canvas.texts.empty()) {
        EXPECT_LE(w.printer.canvas.texts.front().text.size(), 68u * 4); // the name, cut
    }

    // A file that did not read as a model is not the model's file: "Speichern"
    // asks, offering its name.
    const std::string path = dir.path("kaputt.dam");
    if (w.f.modelFileName().empty()) w.dialogs.answers.push_back(path);
    w.run(&TForm1::Speichern1Click);
    EXPECT_EQ(w.f.modelFileName(), path);
    HeadlessWindow again;
    again.open(dir.path("kaputt.dam"));
    EXPECT_EQ(CollectModelTexts(again.form), opened);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedModelFile,
    ::testing::Values(
        Damage{"BinaryGarbage", [] { return garbage(256 * 1024, 3); }},
        Damage{"NulBytes",
               [] {
                   return workedModelWithLine(6, std::string("2\0"
                                                             "00",
                                                             4));
               }},
        Damage{"HugeName", [] { return workedModelWithLine(0, std::string(kHugeField, 'N')); }},
        Damage{"HugeCount", [] { return workedModelWithLine(1, std::string(kHugeField, '1')); }},
        Damage{"HugeChord", [] { return workedModelWithLine(6, std::string(kHugeField, '9')); }},
        Damage{"TenThousandLines",
               [] {
                   std::string s;
                   for (int i = 0; i < 10000; ++i) s += std::to_string(i % 7) + "\r\n";
                   return s;
               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
