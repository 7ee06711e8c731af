#pragma once
// Rib templates and hot-wire sections of a model: the planform from the model's
// geometry, everything else from the build data. One way for the "Rippen"
// window and for --ribs and --cores.
#include "model/geometry.h"
#include "output/building_plan.h"
#include "output/rib_dxf.h"
#include "platform/file_access.h"
#include "platform/plan_canvas.h"
#include "ribs/nesting.h"
#include "ribs/rib_geometry.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kalmora {

struct RibSurfaces {
    ribs::SurfaceGeometry wing, tail;
    bool withTail = false;
};

// The stations of wing and tail with their sections loaded (RibError naming
// the section and the file). The tail has ribs when it has airfoils or a plate.
RibSurfaces LoadRibSurfaces(const ModelGeometry& geometry, const ribs::RibBuildData& d,
                            FileSystem& fs = SystemFileSystem());
// Every rib, the wing's ("WR") first, then the tail's ("HR").
std::vector<ribs::Rib> AllRibs(const RibSurfaces& s, const ribs::RibBuildData& d);
// The hot-wire section pairs of every trapezoid of the wing and an airfoiled tail.
std::vector<ribs::CoreSection> AllCores(const RibSurfaces& s, const ribs::RibBuildData& d);

// The build data in plan view: every rib (the right one of a pair), each
// trapezoid's spars and the edges of the sheeting.
PlanBuild PlanBuildOf(const RibSurfaces& s, const std::vector<ribs::Rib>& ribs,
                      const ribs::RibBuildData& d);

// The sheet the ribs are nested on: `sheet` ("A4", "A3", "600x400"), empty for
// A4, or for a PDF one A4 page. Nothing for a sheet that does not read.
std::optional<ribs::Sheet> RibSheetFor(const std::string& sheet, const std::string& output);

// The PDF document of printed templates; when none is given, the program's own
// PDF writer (output/pdf_file.h) makes it, through `fs`.
using PdfSheetsFor = std::function<PlanSheets&(const std::string& path)>;

// Nests the ribs and writes them as the name's ending says (.dxf, .svg, .pdf),
// made whole first; returns the share of each sheet the ribs take. Raises
// RibError, FileError.
std::vector<double> WriteRibFile(const std::string& path, const std::vector<ribs::Rib>& ribs,
                                 const ribs::Sheet& sheet, DxfVersion dxf, const PdfSheetsFor& pdf,
                                 FileSystem& fs = SystemFileSystem());

// The core sections into `folder` (one .dat each, and beside each pair a .txt
// that describes it: `W1.txt`), none of them over one of
// `inputs`; all of them or none (WriteFilesTogether).
void WriteCoreFiles(const std::string& folder, const std::vector<ribs::CoreSection>& cores,
                    const std::vector<std::string>& inputs, FileSystem& fs = SystemFileSystem());

// How much of the sheets the ribs take, in the language shown:
// "Rippen auf 2 Blättern, genutzt: 44 %, 39 %".
std::string MaterialUseText(const std::vector<double>& used);

// A refusal as the user reads it, in the language shown: the fixed text and
// the names translated apart.
std::string RibErrorText(const std::exception& e);

// Called in a handler of the error the ribs were refused with: raises it again
// as the window says it, without the command line's option and without the
// conversion error of a count that a click or "Neu" emptied.
[[noreturn]] void RethrowInWindowWords();

inline constexpr const char* kBadRibSheet = "Unbekanntes Blattformat „%s“.";
inline constexpr const char* kNoCoreFolder =
    "Der Ordner „%s“ für die Kernschnitte fehlt oder ist kein Ordner.";
inline constexpr const char* kRibsNeedCounts =
    "Für die Rippen braucht das Modell die Anzahl der Trapeze (Flügel 1 bis 4, Höhenleitwerk 1 "
    "bis 2).";
inline constexpr const char* kRibsNeedWing =
    "Für die Rippen fehlen Spannweite und Profiltiefen des Flügels.";
inline constexpr const char* kNoSectionFileInWindow =
    "%s: Für die Rippen fehlt die Profildatei. Eine Modelldatei nennt nur den Profilnamen; bitte "
    "im Fenster „Rippen“ (Modell → Rippen…) für jeden Schnitt eine Profildatei angeben.";
inline constexpr const char* kCoresNotWritten =
    "Die Kernschnitt-Datei „%s“ kann nicht geschrieben werden: %s. Keine der Kernschnitt-Dateien "
    "wurde geändert.";
inline constexpr const char* kCoreWouldReplaceInput =
    "Die Kernschnitt-Datei „%s“ wäre zugleich eine Eingabedatei; es wird nichts geschrieben.";

} // namespace kalmora
