#pragma once
// Command-line modes that need no window system. Each returns the process exit
// status: 0 for success, 1 when a file or a run failed, 2 for bad usage.
#include "platform/file_access.h"
#include "platform/plan_canvas.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace kalmora::cli {

// `kalmora --airfoil FILE...`: one line per airfoil file.
int runAirfoil(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

struct ReportOptions {
    std::vector<std::string> modelFiles;
    std::string range;   // "0.1", "0.5", "1.2" or empty (first range)
    std::string airfoil; // optional airfoil coordinate file
    bool json = false;
};

// `kalmora --report FILE.dam...`: the results of "Rechnen" in text or JSON.
int runReport(const ReportOptions& options, std::ostream& out, std::ostream& err);

struct RibOptions {
    std::string output; // --ribs: the cut file (.dxf, .svg, .pdf); --cores: the folder;
                        // --avl, --xflr5: the deck or plane file
    std::string model;  // the model file
    std::string sheet;  // --sheet A4|A3|WxH; empty: A4, for a .pdf one A4 page
    std::string dxf;    // --dxf r12|r2000; empty: r2000
    std::string build;  // --build FILE.json; empty: the defaults
};

// The PDF document a .pdf of --ribs is drawn into; written as the other
// outputs are.
using RibPdfSheets = std::function<PlanSheets&(const std::string& path)>;

// `kalmora --ribs OUT.dxf|OUT.svg|OUT.pdf MODEL`: every rib of wing and tail,
// nested onto sheets, in one cut file; a PDF prints each sheet at 1:1 over A4
// pages, through `pdf` when given, else the program's own PDF writer.
int runRibs(const RibOptions& options, std::ostream& out, std::ostream& err,
            const RibPdfSheets& pdf = {});

struct PageOptions {
    std::string output; // --pdf, --plan: the file written
    std::string model;  // the model file
    PaperSize paper = PaperSize::A4;
    bool tailAtTrueDistance = false; // --plan-tail-true
};

// `kalmora --pdf OUT.pdf MODEL`: "Rechnen", then the results page as a PDF file.
int runPdf(const PageOptions& options, std::ostream& err, FileSystem& fs = SystemFileSystem());

// `kalmora --plan OUT.pdf|OUT.svg|OUT.dxf MODEL [--paper A4|A3|Letter]`:
// "Rechnen", then the building plan (a PDF on sheets of the paper, with the tail
// at its true distance behind the wing when asked). A run that fails still
// leaves a plan of outlines and ribs, with the run's message as a note.
int runPlan(const PageOptions& options, std::ostream& err, FileSystem& fs = SystemFileSystem());

// `kalmora --cores FOLDER MODEL`: a pair of hot-wire sections per trapezoid.
int runCores(const RibOptions& options, std::ostream& out, std::ostream& err);

// `kalmora --avl DECK.avl MODEL` and `--xflr5 PLANE.xml MODEL` (`use`
// output_use::Avl or Xflr5): the model calculated, written for the analysis
// program with the airfoil files beside it.
int runAnalysisExport(const RibOptions& options, unsigned use, std::ostream& out,
                      std::ostream& err);

} // namespace kalmora::cli
