#pragma once
// The rib sheet as SVG and the hot-wire sections as coordinate files (the DXF
// is made in app/ with dxflib); all written by WriteOutputFile.
#include "ribs/nesting.h"

#include <string>

namespace kalmora {

// What each sheet of a cut file carries on ENGRAVE besides the labels: its
// frame, "Blatt 2/3" and a 100 mm check bar in the strip below the parts
// (ribs::kMarkStrip high).
struct RibSheetMarks {
    struct Text {
        ribs::Point at; // on the baseline: its start, or its end when `right`
        double height = 0;
        std::string text;
        bool right = false;
    };
    std::vector<ribs::Polyline> frames; // closed
    std::vector<ribs::Polyline> lines;  // open: the bars and their end ticks
    std::vector<Text> texts;
};
// `sheetPattern` is "Blatt %s/%s" in the language shown.
RibSheetMarks SheetMarks(const ribs::Layout& layout, const std::string& sheetPattern);

// The texts of a cut file in the language shown.
struct RibFileTexts {
    std::string title = "Kalmora Rippen 1:1";
    std::string sheet = "Blatt %s/%s";
};

// Millimetres at true size: width, height and viewBox in mm (y downwards as SVG
// has it), the cut outlines in a red hairline in group "CUT", the labels in
// blue in group "ENGRAVE". On screen the hairline is drawn a pixel wide.
std::string FormatRibSvg(const ribs::Layout& layout, const RibFileTexts& texts = {});

// A section file in Selig order: a heading line (`heading`, then the panel:
// "L=700.0 mm  sweep=50.0 mm  washout=1.50 deg"), then one "x y" pair per
// line, LF line ends, six decimals.
std::string FormatCoreDat(const ribs::CoreSection& core, const std::string& heading);

// The lines of a core pair's description in the language shown; each a
// pattern for FillPattern.
struct CorePairTexts {
    std::string pair = "Kernpaar %s: %s (innen), %s (außen)";
    std::string length = "Länge des Trapezes: %s mm";
    std::string sweep = "Nasenleiste außen hinter innen: %s mm";
    std::string washout = "Schränkung außen: %s° (Nase nach unten)";
    std::string points = "Je Schnitt %s Punkte in mm, Punkt für Punkt zusammengehörig, Beplankung "
                         "abgezogen";
};

// The small text beside a pair of sections (`W2.txt` beside `W2_innen.dat` and
// `W2_aussen.dat`): the pair's files and what a hot-wire program asks for
// besides the two contours, one item per line, LF line ends.
std::string FormatCorePairText(const std::string& pair, const ribs::CoreSection& inner,
                               const ribs::CoreSection& outer, const CorePairTexts& texts = {});

} // namespace kalmora
