// Any bytes as a model file opened in the main window, followed by what a user
// does next: "Rechnen" (with one of the three lift ranges), a typed SP value,
// "Modellgeometrie" and "Drucken". Nothing may crash or show an infinite or
// undefined number; saving what was opened and opening it again gives the same
// inputs.
#include "app/headless_window.h"
#include "app/tform1.h"
#include "fuzz/scratch_file.h"
#include "tests/app/model_fixtures.h"
#include "tests/support/non_finite.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace kalmora;

namespace {

// The page repeats the typed texts (the model name cut to its first characters);
// any other text on it is made by the program and must be a plain number or caption.
bool echoesAnInput(const std::string& printed, const ModelTexts& typed) {
    for (const std::string& t : typed)
        if (!t.empty() && (printed.find(t) != std::string::npos || t.rfind(printed, 0) == 0))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::writeScratchFile("modell.dam", bytes);
    const std::string saved = fuzz::scratchDir() + "/gespeichert.dam";

    HeadlessWindow w;
    w.f.handle([&] { w.f.openModelFile(path); });
    const ModelTexts typed = CollectModelTexts(w.form);

    // Saved and opened again, the model has the same inputs.
    w.dialogs.answers.push_back(saved);
    w.run(&TForm1::Speichernunter1Click);
    HeadlessWindow again;
    again.f.handle([&] { again.f.openModelFile(saved); });
    if (CollectModelTexts(again.form) != typed) std::abort();

    switch (size % 3) {
    case 1:
        w.run(&TForm1::Click2);
        break;
    case 2:
        w.run(&TForm1::Click3);
        break;
    default:
        break;
    }
    w.run(&TForm1::Button1MouseDown);
    if (!fixtures::nonFiniteTexts(fixtures::screenOf(w.form)).empty()) std::abort();
    // The vortex lattice runs inside "Rechnen": solved means finite figures.
    const LatticeResult& lattice = w.f.model().latticeResult;
    if (lattice.solved && (!std::isfinite(lattice.neutralPoint) ||
                           !std::isfinite(lattice.liftSlope) || lattice.panels <= 0))
        std::abort();

    // The airfoil name's line typed into SP after the run, key by key through the
    // field's filter, as a user would.
    w.run(&TForm1::Edit8MouseDown);
    std::string sp = w.form.text(EditId::Edit8);
    const std::string keys = w.form.text(EditId::Edit4).substr(0, 40);
    for (char key : keys) {
        const auto passed = TForm1::FilterNumberKey(key);
        if (!passed) continue;
        if (*passed == '\b') {
            if (!sp.empty()) sp.pop_back();
        } else {
            sp += *passed;
        }
        w.f.handle([&] { w.form.setText(EditId::Edit8, sp); });
    }
    if (!fixtures::nonFiniteTexts(fixtures::screenOf(w.form)).empty()) std::abort();

    w.run(&TForm1::Button3Click);
    w.run(&TForm1::ErgebnisDrucken1Click);
    for (const PageText& t : w.printer.canvas.texts)
        if (kalmora::testing::showsNonFinite(t.text) && !echoesAnInput(t.text, typed)) std::abort();
    return 0;
}
