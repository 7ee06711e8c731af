// Any bytes as an airfoil coordinate file picked with "Profildatei" for a typed
// model, then "Rechnen" and "Drucken": the airfoil's values through the whole
// run and onto the page (airfoil_command_fuzz takes the airfoil path alone, at
// a far higher rate). Nothing may crash, a failed load leaves the three airfoil
// fields as they were, and no text shows an infinite or undefined number.
#include "airfoil/t_prof.h"
#include "app/headless_window.h"
#include "app/tform1.h"
#include "fuzz/scratch_file.h"
#include "tests/app/model_fixtures.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::writeScratchFile(
        "profil.dat", std::string_view(reinterpret_cast<const char*>(data), size));

    HeadlessWindow w;
    MemoryForm& form = w.form;
    ScriptedDialogs& dialogs = w.dialogs;
    RecordingPrinter& printer = w.printer;
    TForm1& f = w.f;
    fixtures::typeWorkedModel(form);
    form.setText(EditId::Edit4, "vorher");

    dialogs.answers.push_back(path);
    f.handle([&] { f.Button2MouseDown(); });
    if (form.messages.empty()) {
        const TProfil2* airfoil = f.currentAirfoil();
        if (!airfoil || form.text(EditId::Edit4) != "profil.dat") std::abort();
        if (!std::isfinite(airfoil->zeroMomentCoefficient) ||
            !std::isfinite(airfoil->zeroLiftAngle))
            std::abort();
    } else if (form.messages.size() != 1 || form.text(EditId::Edit4) != "vorher" ||
               form.text(EditId::Edit5) != "-0.05" || form.text(EditId::Edit6) != "-2") {
        std::abort();
    }

    f.handle([&] { f.Button1MouseDown(); });
    if (!fixtures::nonFiniteTexts(fixtures::screenOf(form)).empty()) std::abort();
    f.handle([&] { f.ErgebnisDrucken1Click(); });
    for (const PageText& t : printer.canvas.texts)
        for (const char* word : {"inf", "nan", "INF", "NAN", "Inf", "NaN"})
            if (t.text.find(word) != std::string::npos) std::abort();
    return 0;
}
