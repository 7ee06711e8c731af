// Random models through everything that works with typed numbers: "Rechnen" in
// each lift range, the three single-value calculators, "Modellgeometrie" and
// "Drucken". Whatever the rib tables, distance, coefficients and weight hold,
// no handler may crash, and no text on screen or on the page may show an
// infinite or undefined number. The cases are drawn from a fixed seed, so a
// failure names a case that can be replayed.
#include "app/headless_window.h"
#include "app/tform1.h"
#include "tests/app/model_fixtures.h"
#include "tests/support/non_finite.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>

using namespace kalmora;
using namespace kalmora::fixtures;

namespace {

constexpr int kCases = 600;

// Texts of numbers of every kind a user or an old file may hold: ordinary model
// sizes most of the time, and zero, negatives, empty fields, denormal, huge and
// overflowing values, and forms the conversion reads only in part.
class NumberTexts {
  public:
    explicit NumberTexts(std::uint32_t seed) : rng_(seed) {}

    // How many texts of a case are out of the ordinary, in percent.
    void setOddness(int percent) { oddness_ = percent; }

    std::string value(double typicalMax) {
        if (pick(100) >= oddness_) return fixed(uniform(0, typicalMax), pick(4));
        switch (pick(8)) {
        case 0:
            return fixed(-uniform(0, typicalMax), pick(4));
        case 1:
            return pick(2) ? "0" : "";
        case 2:
            return scientific(uniform(1, 10), -pick(320)); // down to denormals
        case 3:
            return scientific(uniform(1, 10), 20 + pick(300)); // up to overflow
        case 4:
            return pick(2) ? "3.4028235e38" : "-3.4028236e38";
        case 5:
            return fixed(uniform(0, 1e-3), 6);
        default: {
            static const char* const odd[] = {".5",  "5.", "-0",    "-.0",   "1.2.3",
                                              "12-", "+7", "1e",    "  40",  "1,5",
                                              "-",   ".",  "00012", "9e9999"};
            return odd[pick(std::size(odd))];
        }
        }
    }
    // A trapezoid count: usually valid, sometimes out of range or no integer.
    std::string count(int maximum) {
        if (pick(100) >= oddness_ || pick(4) > 0) return std::to_string(1 + pick(maximum));
        static const char* const odd[] = {"0", "-1",         "5",         "",
                                          "x", "2147483648", "$7FFFFFFF", "1.5"};
        return odd[pick(std::size(odd))];
    }
    int pick(std::size_t n) {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_));
    }

  private:
    double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng_); }
    static std::string fixed(double v, int decimals) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        return buf;
    }
    static std::string scientific(double mantissa, int exponent) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.3fe%d", mantissa, exponent);
        return buf;
    }
    std::mt19937 rng_;
    int oddness_ = 0;
};

Surface randomSurface(NumberTexts& n, int maxCount, int kinks) {
    Surface s{n.count(maxCount), n.value(400), {n.value(3000), n.value(400), n.value(300)}, {}};
    for (int k = 0; k < kinks; ++k) s.kinks.push_back({n.value(3000), n.value(400), n.value(300)});
    return s;
}

std::string describe(const Model& m) {
    std::ostringstream out;
    const auto surface = [&](const char* name, const Surface& s) {
        out << name << " count '" << s.count << "' root '" << s.rootChord << "' tip ('"
            << s.tip.span << "','" << s.tip.chord << "','" << s.tip.sweep << "')";
        for (const Rib& k : s.kinks)
            out << " kink ('" << k.span << "','" << k.chord << "','" << k.sweep << "')";
        out << "\n";
    };
    surface("wing", m.wing);
    surface("tail", m.tail);
    out << "distance '" << m.tailDistance << "' cm0 '" << m.cm0 << "' a0 '" << m.a0 << "' weight '"
        << m.weight << "'";
    return out.str();
}

// Types a value into a calculator field key by key, as the user would.
void typeInto(HeadlessWindow& w, void (TForm1::*press)(), EditId field, const std::string& value) {
    w.run(press);
    std::string text;
    for (char key : value) {
        const auto passed = TForm1::FilterNumberKey(key);
        if (!passed) continue;
        text += *passed;
        w.f.handle([&] { w.form.setText(field, text); });
    }
}

void expectFiniteScreen(const HeadlessWindow& w, const char* after) {
    const auto bad = nonFiniteTexts(screenOf(w.form));
    EXPECT_TRUE(bad.empty()) << after << ": " << bad.front();
    for (const std::string& m : w.form.messages)
        EXPECT_FALSE(kalmora::testing::showsNonFinite(m)) << after << ": " << m;
}

} // namespace

TEST(RandomModels, NeverCrashNorShowInfiniteOrUndefinedNumbers) {
    NumberTexts n(20261215);
    int calculated = 0;
    for (int i = 0; i < kCases; ++i) {
        n.setOddness(std::array{0, 5, 20, 100}[static_cast<std::size_t>(n.pick(4))]);
        const Model m{randomSurface(n, 4, 3),
                      randomSurface(n, 2, 1),
                      n.pick(5) == 0 ? "0" : n.value(1500),
                      n.value(0.2),
                      n.value(5),
                      n.value(10)};
        SCOPED_TRACE("case " + std::to_string(i) + "\n" + describe(m));
        HeadlessWindow w;
        // No handler may let anything but the program's own errors out.
        w.f.errorDisplay = [&w](const std::string& text) {
            EXPECT_FALSE(text.empty());
            w.form.showMessage(text);
        };
        typeModel(w.form, m);
        // Every text typed went into the document the run and the files read.
        AircraftModel shown = ModelFromTexts(CollectModelTexts(w.form));
        shown.tailHeight.text = w.form.text(model_edit::kTailHeight);
        EXPECT_EQ(w.f.currentModel(), shown);
        void (TForm1::*const ranges[])() = {&TForm1::Click1, &TForm1::Click2, &TForm1::Click3};
        w.run(ranges[n.pick(3)]);
        w.run(&TForm1::Button1MouseDown);
        expectFiniteScreen(w, "Rechnen");
        if (w.form.messages.empty()) ++calculated;

        typeInto(w, &TForm1::Edit8MouseDown, EditId::Edit8, n.value(300));
        expectFiniteScreen(w, "SP");
        typeInto(w, &TForm1::Edit9MouseDown, EditId::Edit9, n.value(10));
        expectFiniteScreen(w, "EWD");
        typeInto(w, &TForm1::Edit10MouseDown, EditId::Edit10, n.value(40));
        expectFiniteScreen(w, "Stabi");

        w.run(&TForm1::Button3Click);
        w.run(&TForm1::ErgebnisDrucken1Click);
        for (const PageText& t : w.printer.canvas.texts)
            EXPECT_FALSE(kalmora::testing::showsNonFinite(t.text)) << "Drucken: " << t.text;
        expectFiniteScreen(w, "Drucken");
        if (HasFailure()) break; // one case in full is enough to go on
    }
    // The cases must reach the results, not only the input checks.
    EXPECT_GT(calculated, kCases / 10);
}
