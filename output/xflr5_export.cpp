/*
 * Writes an aeroplane model as an XFLR5 plane in XML, built up as one string from indented
 * fragments. FormatXflr5Plane sets the units, the name and the point mass, then has wing() append
 * the main wing and, where the model has one, the tail. Xflr5Files puts that text first in a set
 * with the airfoil files. The sections refer to their airfoils only by name, so the names here and
 * in those files must agree.
 */
#include "output/xflr5_export.h"

#include "calc/xml_text.h"

#include <algorithm>
#include <cmath>

namespace kalmora {

namespace {

// The text goes in as it is, so names that come from the model must pass through EscapeXml first;
// the fixed words and numbers need none.
std::string element(const std::string& indent, const std::string& name, const std::string& text) {
    return indent + "<" + name + ">" + text + "</" + name + ">\n";
}

std::string point(double x, double y, double z) {
    return AeroNumber(x) + ", " + AeroNumber(y) + ", " + AeroNumber(z);
}

void wing(std::string& out, const char* name, const char* type, const AeroSurface& s,
          const AeroModel& m) {
    const std::string in = "        ";
    const std::string in2 = in + "    ";
    out += in + "<wing>\n";
    out += element(in2, "Name", name);
    out += element(in2, "Type", type);
    out += element(in2, "Description", "");
    out += element(in2, "Position", point(s.x, 0, s.z));
    out += element(in2, "Tilt_angle", "0.000");
    out += element(in2, "Symetric", "true");
    out += element(in2, "isFin", "false");
    out += element(in2, "isDoubleFin", "false");
    out += element(in2, "isSymFin", "false");
    // Read in kg whatever the units say: the masses go into the plane's point masses.
    out +=
        in2 + "<Inertia>\n" + element(in2 + "    ", "Volume_Mass", "0.000") + in2 + "</Inertia>\n";
    out += in2 + "<Sections>\n";
    const std::vector<int> spanwise = SpanwisePanels(s);
    const std::string in3 = in2 + "    ", in4 = in3 + "    ";
    for (std::size_t i = 0; i < s.sections.size(); ++i) {
        const AeroSection& a = s.sections[i];
        // A negative index stands for the flat plate and must be caught before the cast, which
        // would turn -1 into a huge index.
        const std::string foil = a.airfoil < 0
                                     ? std::string(kFlatPlateName)
                                     : m.airfoils[static_cast<std::size_t>(a.airfoil)].name;
        out += in3 + "<Section>\n";
        // Measured along the panels from the root; XFLR5 raises each panel
        // by the dihedral of the section at its inner end.
        out += element(in4, "y_position", AeroNumber(a.along));
        out += element(in4, "Chord", AeroNumber(a.chord));
        out += element(in4, "xOffset", AeroNumber(a.xLe));
        out += element(in4, "Dihedral", AeroNumber(a.dihedral, 3));
        out += element(in4, "Twist", AeroNumber(a.twist, 3));
        out += element(in4, "x_number_of_panels", std::to_string(kAeroChordwisePanels));
        out += element(in4, "x_panel_distribution", "COSINE");
        // Where the list of counts is shorter than the sections, the index stops at its last
        // entry: 3 sections with 2 counts use entries 0, 1 and 1. The list needs at least one
        // entry, or size() - 1 would wrap round.
        out += element(in4, "y_number_of_panels",
                       std::to_string(spanwise[std::min(i, spanwise.size() - 1)]));
        out += element(in4, "y_panel_distribution", "COSINE");
        out += element(in4, "Left_Side_FoilName", EscapeXml(foil));
        out += element(in4, "Right_Side_FoilName", EscapeXml(foil));
        out += in3 + "</Section>\n";
    }
    out += in2 + "</Sections>\n";
    out += in + "</wing>\n";
}

} // namespace

std::string FormatXflr5Plane(const AeroModel& m) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE explane>\n";
    out += "<explane version=\"1.0\">\n";
    out += "    <Units>\n";
    // Numbers are written without conversion, and these factors make them mm and grams: a mass of
    // 1200 is read as 1.2 kg, a chord of 250 as 0.25 m.
    out += element("        ", "length_unit_to_meter", "0.001");
    out += element("        ", "mass_unit_to_kg", "0.001");
    out += "    </Units>\n";
    out += "    <Plane>\n";
    const std::string in = "        ";
    out += element(in, "Name", EscapeXml(m.name.empty() ? std::string("Kalmora") : m.name));
    out += element(in, "Description",
                   EscapeXml("Kalmora: airfoil " + m.airfoilName + ", cm0 = " + m.cm0 +
                             ", a0 = " + m.a0 + " deg"));
    out += in + "<Inertia>\n";
    // Without a weight the Inertia element is still written, but empty, rather than with a point
    // mass of 0.
    if (m.mass > 0) {
        const std::string in2 = in + "    ", in3 = in2 + "    ";
        out += in2 + "<Point_Mass>\n";
        out += element(in3, "Tag", "Kalmora");
        out += element(in3, "Mass", AeroNumber(m.mass));
        out += element(in3, "coordinates", point(m.cg, 0, 0));
        out += in2 + "</Point_Mass>\n";
    }
    out += in + "</Inertia>\n";
    out += element(in, "has_body", "false");
    wing(out, "Main Wing", "MAINWING", m.wing, m);
    if (m.tail) wing(out, "Elevator", "ELEVATOR", *m.tail, m);
    out += "    </Plane>\n</explane>\n";
    return out;
}

std::vector<ExportFile> Xflr5Files(const std::string& path, const AeroModel& model) {
    std::vector<ExportFile> files{{path, FormatXflr5Plane(model)}};
    for (ExportFile& f : AirfoilFilesBeside(path, model)) files.push_back(std::move(f));
    return files;
}

} // namespace kalmora
