#include "airfoil/t_prof.h"
#include "airfoil/thin_airfoil.h"
#include "app/airfoil_file.h"
#include "app/rib_templates.h"
#include "app/tform1.h"
#include "calc/number_text.h"
#include "calc/wing_airfoil.h"
#include "output/airfoil_drawing.h"
#include "output/output_files.h"
#include "platform/airfoil_view.h"
#include "platform/path_text.h"

#include <cmath>
#include <map>

namespace kalmora {

namespace {

// Beyond these differences the quick method is worth replacing.
constexpr long double kA0Difference = 0.25L; // degrees
constexpr long double kCm0Difference = 0.005L;

} // namespace

// "Profildatei": load a coordinate file, evaluate it and show its name, cm0 and
// a0. The three edits change only when everything went through; any error ends
// the command with them as they were, and so does a section whose values no
// real airfoil has (the message says why). Then the airfoil window shows the
// section and the exact values beside the quick ones.
void TForm1::Button2MouseDown() {
    const auto path = dialogs_.openFile(
        DialogId::OpenDialog2,
        FileDialogRequest{
            "Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro", 1, "",
            ""});
    if (!path) return;

    exactAirfoil_.reset();
    airfoilNote_.clear();
    airfoilTaken_ = false;
    exactValuesTaken_ = false;
    currentAirfoil_.reset();
    currentAirfoil_ = std::make_unique<TProfil2>();
    TProfil2& airfoil = *currentAirfoil_;
    std::unique_ptr<airfoil::ThinAirfoil> exact = LoadAirfoilFile(*path, airfoil, airfoilNote_);
    ShowAirfoilValues(form_, airfoil);
    exactAirfoil_ = std::move(exact);
    airfoilTaken_ = true;
    form_.showAirfoilWindow(airfoilView());
}

AirfoilView TForm1::airfoilView() const {
    AirfoilView v;
    if (!currentAirfoil_) {
        v.hint = "Noch keine Profildatei geladen: erst \u201eProfildatei\u201c w\u00e4hlen.";
        return v;
    }
    const TProfil2& a = *currentAirfoil_;
    v.fileName = a.fileName;
    if (!airfoilTaken_) {
        // Refused: no values to show or take, only why.
        v.hint = airfoilNote_;
        v.hintIsWarning = true;
        return v;
    }
    v.quickA0 = A0Text(a.zeroLiftAngle);
    v.quickCm0 = Cm0Text(a.zeroMomentCoefficient);
    v.hint = airfoilNote_;
    v.hintIsWarning = !v.hint.empty();
    if (exactValuesTaken_) {
        // A confirmation, not a fault.
        v.hint = "Die exakten Werte stehen jetzt in \u201eMomentenbeiwert (cm0)\u201c und "
                 "\u201eNullauftriebswinkel (a0)\u201c.";
        v.hintIsWarning = false;
    }
    if (!exactAirfoil_) return v;
    const airfoil::ThinAirfoil& e = *exactAirfoil_;
    v.exactA0 = A0Text(e.zeroLiftAngle);
    v.exactCm0 = Cm0Text(e.zeroMomentCoefficient);
    v.canApply = true;
    DrawAirfoil(e, a.fileName, v.drawing);
    const long double da = std::fabs(e.zeroLiftAngle - a.zeroLiftAngle);
    const long double dm = std::fabs(e.zeroMomentCoefficient - a.zeroMomentCoefficient);
    if (v.hint.empty() && (da > kA0Difference || dm > kCm0Difference)) {
        v.hintIsWarning = true;
        v.hint = "Das Schnellverfahren weicht bei diesem Profil um " + FormatFixed(da, 0, 2) +
                 "\u00b0 (a0) bzw. " + FormatFixed(dm, 0, 4) +
                 " (cm0) von der Profiltheorie ab. Besser die exakten Werte verwenden: "
                 "\u201eExakte Werte \u00fcbernehmen\u201c.";
    }
    return v;
}

void TForm1::Profil1Click() {
    form_.showAirfoilWindow(airfoilView());
}

void TForm1::Form4Button1Click() {
    if (!currentAirfoil_ || !exactAirfoil_) return;
    form_.setText(model_edit::kCm0, Cm0Text(exactAirfoil_->zeroMomentCoefficient));
    form_.setText(model_edit::kA0, A0Text(exactAirfoil_->zeroLiftAngle));
    exactValuesTaken_ = true;
    form_.showAirfoilWindow(airfoilView());
}

void TForm1::Form4Button4Click() {
    Button2MouseDown();
}

void TForm1::Form4Button2Click() {
    // The same dialog as the planform picture's: a name typed without ending
    // gets the chosen kind's before the dialog asks about replacing a file.
    FileDialogRequest req;
    req.filter = OutputDialogFilter(output_use::Picture);
    req.filterIndex = 0;
    req.defaultExt = "png";
    // The airfoil file's name proposed; the ending follows the kind chosen.
    const auto path = askSaveName(
        DialogId::SaveDialog4, req,
        currentAirfoil_ ? BytesFromPath(PathFromBytes(currentAirfoil_->fileName).stem()) : "");
    if (!path) return;
    RefuseOutputOverInputs(*path, inputFiles());
    form_.saveAirfoilPicture(*path);
}

void TForm1::Form4Button3Click() {
    form_.hideAirfoilWindow();
}

void TForm1::Button4Click() {
    // The wing's stations with the airfoil file of each, as the ribs take them.
    RibSurfaces surfaces;
    try {
        surfaces = LoadRibSurfaces(GeometryOf(currentModel()), ribBuildData(), *files_);
    } catch (const KalmoraError&) {
        RethrowInWindowWords();
    }
    const ribs::SurfaceGeometry& wing = surfaces.wing;
    // Each file's exact values once; a section without a file is a flat plate.
    std::map<std::string, SectionAirfoil> values;
    std::vector<SectionAirfoil> sections;
    std::string names;
    for (const ribs::Section& section : wing.sections) {
        if (section.file.empty()) {
            sections.push_back({});
            continue;
        }
        auto it = values.find(section.file);
        if (it == values.end()) {
            TProfil2 airfoil;
            std::string note;
            const std::unique_ptr<airfoil::ThinAirfoil> exact =
                LoadAirfoilFile(section.file, airfoil, note);
            if (!exact) throw AirfoilError(note);
            it = values
                     .emplace(section.file, SectionAirfoil{double(exact->zeroLiftAngle),
                                                           double(exact->zeroMomentCoefficient)})
                     .first;
            names += (names.empty() ? "" : " / ") + airfoil.fileName;
        }
        sections.push_back(it->second);
    }
    std::vector<double> washout;
    for (const ribs::TrapezoidBuild& t : ribBuildData().wing.trapezoids)
        washout.push_back(t.washout);
    const WingAirfoilValues v = WingAirfoilFromSections(wing.stations, sections, washout);
    form_.setText(model_edit::kAirfoilName, names);
    form_.setText(model_edit::kCm0, Cm0Text(v.cm0));
    form_.setText(model_edit::kA0, A0Text(v.a0));
}

} // namespace kalmora
