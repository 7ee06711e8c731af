#include "output/avl_export.h"

#include <algorithm>

namespace kalmora {

namespace {

// A line of the deck from free text: no line break, no control character, no
// comment mark (AVL drops a line that starts with one, and the rest of a line
// after "!").
std::string oneLine(const std::string& text) {
    std::string out;
    for (const char c : text)
        out += static_cast<unsigned char>(c) < 0x20 || c == '!' || c == '#' ? ' ' : c;
    return out;
}

void surface(std::string& out, const char* name, int component, const AeroSurface& s,
             const AeroModel& m) {
    out += "#\n#==============================================================\n";
    out += std::string("SURFACE\n") + name + "\n";
    out += "#Nchord  Cspace\n" + std::to_string(kAeroChordwisePanels) + "  1.0\n";
    // Wing and tail never share an index: that would take the vortex core
    // between them away.
    out += "COMPONENT\n" + std::to_string(component) + "\n";
    // The left half as the mirror image of the right.
    out += "YDUPLICATE\n0.0\n";
    if (s.x != 0 || s.z != 0)
        out += "TRANSLATE\n" + AeroNumber(s.x) + "  0.0  " + AeroNumber(s.z) + "\n";
    const std::vector<int> spanwise = SpanwisePanels(s);
    for (std::size_t i = 0; i < s.sections.size(); ++i) {
        const AeroSection& a = s.sections[i];
        const int n = spanwise[std::min(i, spanwise.size() - 1)];
        out += "#\nSECTION\n#Xle  Yle  Zle  Chord  Ainc  Nspan  Sspace\n";
        // Placed in space: seen from the front and raised by the dihedral.
        const std::string zle = a.z == 0 ? "0.0" : AeroNumber(a.z);
        out += AeroNumber(a.xLe) + "  " + AeroNumber(a.y) + "  " + zle + "  " +
               AeroNumber(a.chord) + "  " + AeroNumber(a.twist) + "  " + std::to_string(n) +
               "  1.0\n";
        if (a.airfoil < 0)
            out += "# flat plate: no airfoil file in the build data, camber not known\n";
        else
            out += "AFILE\n" + m.airfoils[static_cast<std::size_t>(a.airfoil)].fileName + "\n";
    }
}

} // namespace

std::string FormatAvlDeck(const AeroModel& m) {
    // The title: the first line that is no comment; never empty.
    std::string title = oneLine(m.name);
    if (title.find_first_not_of(' ') == std::string::npos) title = "Kalmora";
    std::string out = title + "\n";
    out += "# Kalmora calculated with airfoil " + oneLine(m.airfoilName) +
           ": cm0 = " + oneLine(m.cm0) + ", a0 = " + oneLine(m.a0) + " deg; lengths in mm\n";
    out += "#Mach\n0.0\n";
    // Symmetry by YDUPLICATE on each surface, never also by iYsym.
    out += "#iYsym  iZsym  Zsym\n0  0  0.0\n";
    out += "#Sref  Cref  Bref\n" + AeroNumber(m.area) + "  " + AeroNumber(m.meanChord) + "  " +
           AeroNumber(m.span) + "\n";
    out += "#Xref  Yref  Zref (the CG at the smaller margin)\n" + AeroNumber(m.cg) + "  0.0  0.0\n";
    surface(out, "Wing", 1, m.wing, m);
    if (m.tail) surface(out, m.tail->flat() ? "Horizontal tail" : "V-tail", 2, *m.tail, m);
    return out;
}

std::vector<ExportFile> AvlFiles(const std::string& path, const AeroModel& model) {
    std::vector<ExportFile> files{{path, FormatAvlDeck(model)}};
    for (ExportFile& f : AirfoilFilesBeside(path, model)) files.push_back(std::move(f));
    return files;
}

} // namespace kalmora
