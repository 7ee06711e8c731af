// Any bytes as an airfoil coordinate file picked with "Profildatei" for a typed
// model: the file is loaded (LoadCoordinates) and evaluated (Evaluate, the
// exact values, the plausibility), and its cm0 and a0 go into their fields.
// Nothing may crash, a failed load leaves the three airfoil fields as they
// were, and a loaded airfoil has finite values. The run and the page that
// follow have their own target (airfoil_page_fuzz), so this one stays fast.
#include "airfoil/t_prof.h"
#include "app/headless_window.h"
#include "app/tform1.h"
#include "fuzz/scratch_file.h"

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

    // One window for every input: a fresh one would cost more than the airfoil.
    static HeadlessWindow w;
    MemoryForm& form = w.form;
    TForm1& f = w.f;
    form.messages.clear();
    form.setText(EditId::Edit4, "vorher");
    form.setText(EditId::Edit5, "-0.05");
    form.setText(EditId::Edit6, "-2");

    w.dialogs.answers.push_back(path);
    f.handle([&] { f.Button2MouseDown(); });
    if (form.messages.empty()) {
        const TProfil2* airfoil = f.currentAirfoil();
        if (!airfoil || form.text(EditId::Edit4) != "profil.dat") std::abort();
        if (!std::isfinite(airfoil->zeroMomentCoefficient) ||
            !std::isfinite(airfoil->zeroLiftAngle))
            std::abort();
        for (EditId id : {EditId::Edit5, EditId::Edit6})
            for (const char* word : {"inf", "nan", "INF", "NAN"})
                if (form.text(id).find(word) != std::string::npos) std::abort();
    } else if (form.messages.size() != 1 || form.text(EditId::Edit4) != "vorher" ||
               form.text(EditId::Edit5) != "-0.05" || form.text(EditId::Edit6) != "-2") {
        std::abort();
    }
    w.dialogs.answers.clear();
    return 0;
}
