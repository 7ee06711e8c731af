#pragma once
// The files the program makes from a model: which endings each command takes
// (one table for the dialogs, the command line and its help), and the one way
// they are written.
#include "platform/file_access.h"
#include "ribs/rib_geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// An output refused because it would replace an input; a wrong call rather
// than a failed write.
class OutputIsInputError : public ribs::RibError {
  public:
    using RibError::RibError;
};

// The commands that write an output file, combined as bits.
namespace output_use {
enum : unsigned {
    Picture = 1,     // the planform and airfoil pictures, --drawing
    ResultsPage = 2, // "Als PDF speichern…", --pdf
    PlanSheets = 4,  // "Bauplan als PDF speichern…", --plan
    PlanExport = 8,  // "Bauplan exportieren…", --plan
    Plan = PlanSheets | PlanExport,
    RibSheet = 16, // --ribs (the PDF as templates tiled 1:1)
    Cores = 32,    // --cores, one section file per trapezoid end
    Avl = 64,      // "Exportieren → AVL…", --avl (the deck, airfoil files beside it)
    Xflr5 = 128,   // "Exportieren → XFLR5…", --xflr5 (the plane, airfoil files beside it)
};
} // namespace output_use

struct OutputFormat {
    std::string_view ending;     // "png", lower case, without the dot
    std::string_view filterText; // the file dialog's entry, "PNG-Bild(*.png)"
    unsigned uses;               // output_use bits
};

// Every output format, in the order the dialogs and messages list them.
inline constexpr OutputFormat kOutputFormats[] = {
    {"pdf", "PDF-Datei(*.pdf)",
     output_use::ResultsPage | output_use::PlanSheets | output_use::RibSheet},
    {"png", "PNG-Bild(*.png)", output_use::Picture},
    {"svg", "SVG-Grafik(*.svg)",
     output_use::Picture | output_use::PlanExport | output_use::RibSheet},
    {"dxf", "DXF-Zeichnung(*.dxf)", output_use::PlanExport | output_use::RibSheet},
    {"dat", "Profildatei(*.dat)", output_use::Cores},
    {"avl", "AVL-Eingabedatei(*.avl)", output_use::Avl},
    {"xml", "XFLR5-Flugzeug(*.xml)", output_use::Xflr5},
};

// The ending of the file name's last part, lower case, without the dot; empty
// when it has none.
std::string FileEnding(std::string_view path);

// Whether a command of `uses` writes files with this name's ending.
bool TakesOutputName(unsigned uses, std::string_view path);

// The endings for a message: ".png oder .svg", ".pdf, .svg oder .dxf".
std::string OutputEndingsText(unsigned uses);

// The file dialog's filter: "PNG-Bild(*.png)|*.png|SVG-Grafik(*.svg)|*.svg".
std::string OutputDialogFilter(unsigned uses);

// A name that only model and airfoil files have (.dam, .kalmora, .dat): an output of
// that name would pass for an input.
bool HasInputEnding(std::string_view path);

// The input among `inputs` (model, build data, airfoil files of one call) that
// `output` would replace: the same existing file, however named (a link, a
// further hard link); nothing when there is none.
std::optional<std::string> InputUnderOutput(const std::string& output,
                                            const std::vector<std::string>& inputs);

// The refusal of an output that is an input of the same call.
inline constexpr const char* kOutputIsInput =
    "Die Ausgabedatei „%s“ ist zugleich die Eingabedatei „%s“; es wird nichts geschrieben.";

// Raises OutputIsInputError when `output` is one of `inputs` (InputUnderOutput).
void RefuseOutputOverInputs(const std::string& output, const std::vector<std::string>& inputs);

// "Die Datei "NAME" kann nicht geschrieben werden: CAUSE" for an errno value.
std::string OutputNotWrittenText(const std::string& path, int error);

// Writes an output file made whole in memory (WriteFileSafely); a failure
// raises a FileError with OutputNotWrittenText, and an old file of that name
// stays as it was.
void WriteOutputFile(const std::string& path, std::string_view bytes,
                     FileSystem& fs = SystemFileSystem());

} // namespace kalmora
