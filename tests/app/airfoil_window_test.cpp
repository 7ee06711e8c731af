// The airfoil window ("Profil") on the in-memory form: opened by "Profildatei"
// and by its menu item, the table of quick and exact values, the hint when they
// differ, the button that takes the exact values, and the picture to scale.
#include "airfoil/plausibility.h"
#include "airfoil/thin_airfoil.h"
#include "app/headless_window.h"
#include "app/tform1.h"
#include "output/airfoil_drawing.h"
#include "platform/airfoil_view.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace kalmora;

namespace {

const std::string kAirfoils = std::string(KALMORA_TEST_DATA) + "/airfoils/";

struct AirfoilWindow : ::testing::Test, HeadlessWindow {
    kalmora::testing::TempDir dir;
    void load(const std::string& file) {
        dialogs.answers.push_back(kAirfoils + file);
        f.handle([&] { f.Button2MouseDown(); });
        ASSERT_TRUE(form.messages.empty()) << form.messages.front();
    }
    const AirfoilView& view() const { return form.airfoilWindow; }
};

TEST_F(AirfoilWindow, AftLoadedSectionShowsBothMethodsAndSuggestsTheExactValues) {
    load("ah81k144.dat");
    // The fields keep the quick method's values.
    EXPECT_EQ(form.text(EditId::Edit5), "-0.0926");
    EXPECT_EQ(form.text(EditId::Edit6), "-3.816");
    ASSERT_TRUE(form.airfoilVisible);
    EXPECT_EQ(view().fileName, "ah81k144.dat");
    EXPECT_EQ(view().quickA0, "-3.816");
    EXPECT_EQ(view().quickCm0, "-0.0926");
    EXPECT_EQ(view().exactA0, "-4.947");
    EXPECT_EQ(view().exactCm0, "-0.1234");
    EXPECT_NE(view().hint.find("1.13\u00b0"), std::string::npos) << view().hint;
    EXPECT_NE(view().hint.find("0.0308"), std::string::npos) << view().hint;
    EXPECT_TRUE(view().hintIsWarning);
    ASSERT_TRUE(view().canApply);

    f.handle([&] { f.Form4Button1Click(); });
    EXPECT_EQ(form.text(EditId::Edit5), "-0.1234");
    EXPECT_EQ(form.text(EditId::Edit6), "-4.947");
    EXPECT_EQ(form.text(EditId::Edit4), "ah81k144.dat");
    EXPECT_TRUE(form.messages.empty());
    EXPECT_NE(view().hint.find("stehen jetzt"), std::string::npos);
    EXPECT_FALSE(view().hintIsWarning); // a confirmation, not a fault

    f.handle([&] { f.Form4Button3Click(); });
    EXPECT_FALSE(form.airfoilVisible);
    f.handle([&] { f.Profil1Click(); });
    EXPECT_TRUE(form.airfoilVisible);
    EXPECT_EQ(view().exactA0, "-4.947");
}

TEST_F(AirfoilWindow, NoHintWhenTheMethodsAgree) {
    load("mh32.dat");
    EXPECT_EQ(view().quickA0, "-2.410");
    EXPECT_EQ(view().exactA0, "-2.393");
    EXPECT_EQ(view().hint, "");
    EXPECT_TRUE(view().canApply);
}

TEST_F(AirfoilWindow, MenuItemWithoutAirfoilSaysSoAndTakesNothing) {
    form.setText(EditId::Edit5, "-0.0100");
    f.handle([&] { f.Profil1Click(); });
    ASSERT_TRUE(form.airfoilVisible);
    EXPECT_FALSE(view().canApply);
    EXPECT_NE(view().hint.find("Noch keine Profildatei"), std::string::npos);
    EXPECT_FALSE(view().hintIsWarning);
    EXPECT_TRUE(view().drawing.ops.empty());
    f.handle([&] { f.Form4Button1Click(); });
    EXPECT_EQ(form.text(EditId::Edit5), "-0.0100");
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(AirfoilWindow, PictureIsToScaleWithMarksAndValues) {
    load("ah81k144.dat");
    const RecordingCanvas& d = view().drawing;
    ASSERT_FALSE(d.ops.empty());
    // Everything inside the picture; the chord spans 655 pixels from x = 40.
    // Contour and camber line keep their exact places beside the pixels (for
    // vector output), each within half a pixel of its pixel.
    int exactPoints = 0, offPixel = 0;
    for (const CanvasOp& op : d.ops) {
        if (op.kind != CanvasOp::MoveTo && op.kind != CanvasOp::LineTo) continue;
        EXPECT_GE(op.x1, 0);
        EXPECT_LE(op.x1, kAirfoilDrawingWidth);
        EXPECT_GE(op.y1, 0);
        EXPECT_LE(op.y1, kAirfoilDrawingHeight);
        if (!op.exact) continue;
        ++exactPoints;
        EXPECT_LE(std::abs(op.exactX - op.x1), 0.5);
        EXPECT_LE(std::abs(op.exactY - op.y1), 0.5);
        if (op.exactY != std::round(op.exactY)) ++offPixel;
    }
    EXPECT_GT(exactPoints, 200);
    EXPECT_GT(offPixel, exactPoints / 2);
    const auto chord = std::find_if(d.ops.begin(), d.ops.end(), [](const CanvasOp& op) {
        return op.kind == CanvasOp::PenColor && op.color == kChordColor;
    });
    ASSERT_NE(chord, d.ops.end());
    EXPECT_EQ(chord[1].x1, 40);
    EXPECT_EQ(chord[2].x1, 40 + 655 + 1);
    EXPECT_EQ(chord[1].y1, chord[2].y1);
    // Thickness and camber as the exact evaluation finds them, in percent.
    const auto* exact = f.exactAirfoil();
    ASSERT_NE(exact, nullptr);
    EXPECT_NEAR(exact->maxThickness, 14.464, 0.01);
    EXPECT_NEAR(exact->maxCamber, 4.240, 0.01);
    std::vector<std::string> texts;
    for (const CanvasText& t : d.texts) texts.push_back(t.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ah81k144.dat"), texts.end());
    const auto has = [&](const std::string& prefix) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(has("Dicke 14.46 % bei ")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(has("Wölbung 4.24 % bei ")) << ::testing::PrintToString(texts);
}

// A refused section: the message once, the fields as they were, and the
// window, opened from the menu, shows why instead of any value.
TEST_F(AirfoilWindow, RefusedSectionShowsWhyAndNoValues) {
    load("mh32.dat");
    form.setText(EditId::Edit5, "-0.0100");
    form.setText(EditId::Edit6, "-1.000");
    dialogs.answers.push_back(dir.write("dick.dat", "h\n1 0\n0.5 0.4\n0 0\n0.5 -0.4\n1 0\n"));
    f.handle([&] { f.Button2MouseDown(); });
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0], airfoil::kImplausibleThickness);
    EXPECT_EQ(form.beeps, 0);
    EXPECT_EQ(form.text(EditId::Edit4), "mh32.dat");
    EXPECT_EQ(form.text(EditId::Edit5), "-0.0100");
    EXPECT_EQ(form.text(EditId::Edit6), "-1.000");
    f.handle([&] { f.Profil1Click(); });
    EXPECT_EQ(view().fileName, "dick.dat");
    EXPECT_EQ(view().hint, airfoil::kImplausibleThickness);
    EXPECT_TRUE(view().hintIsWarning);
    EXPECT_EQ(view().quickA0, "");
    EXPECT_EQ(view().exactA0, "");
    EXPECT_FALSE(view().canApply);
    EXPECT_TRUE(view().drawing.ops.empty());
    f.handle([&] { f.Form4Button1Click(); });
    EXPECT_EQ(form.text(EditId::Edit5), "-0.0100");
}

TEST_F(AirfoilWindow, FailedLoadLeavesNothingToTake) {
    load("mh32.dat");
    form.setText(EditId::Edit5, "-0.0100");
    dialogs.answers.push_back(kAirfoils + "fehlt.dat");
    f.handle([&] { f.Button2MouseDown(); });
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(f.exactAirfoil(), nullptr);
    f.handle([&] { f.Form4Button1Click(); });
    EXPECT_EQ(form.text(EditId::Edit5), "-0.0100");
}

} // namespace

// "Bild speichern…" asks through the same dialog as the planform picture's (a
// name typed without ending gets the kind's ending, so the dialog's question
// before replacing a file sees the real name), and "Profildatei öffnen…" in the
// window loads as "Profildatei" does.
TEST_F(AirfoilWindow, ItsButtonsSaveThePictureAndLoadAnotherFile) {
    load("ah81k144.dat");
    dialogs.answers = {std::nullopt, dir.path("profil.svg")};
    f.handle([&] { f.Form4Button2Click(); });
    EXPECT_TRUE(form.savedAirfoilPictures.empty());
    f.handle([&] { f.Form4Button2Click(); });
    EXPECT_EQ(form.savedAirfoilPictures, std::vector<std::string>{dir.path("profil.svg")});
    const auto& [id, req] = dialogs.requests.back();
    EXPECT_EQ(id, DialogId::SaveDialog4);
    EXPECT_EQ(req.filter, "PNG-Bild(*.png)|*.png|SVG-Grafik(*.svg)|*.svg");
    EXPECT_EQ(req.defaultExt, "png");
    form.pictureWriteFails = true;
    dialogs.answers = {dir.path("x.png")};
    f.handle([&] { f.Form4Button2Click(); });
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_NE(form.messages[0].find("x.png"), std::string::npos);

    form.messages.clear();
    dialogs.answers = {kAirfoils + "mh32.dat"};
    f.handle([&] { f.Form4Button4Click(); });
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(dialogs.requests.back().first, DialogId::OpenDialog2);
    EXPECT_EQ(view().fileName, "mh32.dat");
    EXPECT_EQ(form.text(EditId::Edit4), "mh32.dat");
}
