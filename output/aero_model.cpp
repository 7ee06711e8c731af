/*
 * Turns a document and its results into the surfaces, airfoils and wing figures an export needs,
 * and writes the export's files. AeroModelOf builds wing and tail through surfaceOf; both enter
 * their airfoils in one shared list, and each section refers to its airfoil by index.
 * AirfoilFilesBeside later makes one file per list entry, so the order of the list must not change
 * once sections are built. WriteExportFiles checks all paths before it writes the files as one
 * set.
 */
#include "output/aero_model.h"

#include "calc/errors.h"
#include "model/geometry.h"
#include "output/output_files.h"
#include "platform/path_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace kalmora {

namespace {

// A name that stands on a file's first line and in a file name alike, as the
// analysis programs read them (a whole line, no quotes, no comment marks, a
// short fixed length): ASCII letters, digits, '-' and '_' kept, every other
// byte '_', at most `longest` bytes.
std::string plainName(const std::string& text, std::size_t longest) {
    std::string out;
    // The cut comes first and counts bytes, so a two-byte "ü" becomes two underscores: "Flügel"
    // gives "Fl__gel".
    for (const unsigned char c : text.substr(0, longest))
        out +=
            c < 0x80 && (std::isalnum(c) != 0 || c == '-' || c == '_') ? static_cast<char>(c) : '_';
    return out;
}

// The output's folder and its name without the ending.
std::filesystem::path folderOf(const std::string& output) {
    return PathFromBytes(output).parent_path();
}
std::string stemOf(const std::string& output) {
    return BytesFromPath(PathFromBytes(output).stem());
}

// Appends to the model's own list and hands out positions in it; entries are never removed or
// moved here, so an index stays valid.
struct Airfoils {
    std::vector<AeroAirfoil>& list;
    std::string prefix; // the output's stem and "_"

    int fileOf(const ribs::Section& s) {
        // Sections from the same file share one entry, matched by the exact path text. A section
        // without a file matches nothing and gets an entry of its own, based on "airfoil".
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!s.file.empty() && list[i].section.file == s.file) return static_cast<int>(i);
        std::string name = plainName(BytesFromPath(PathFromBytes(s.file).stem()), 30);
        return add(name.empty() ? "airfoil" : name, s);
    }
    int plate() {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].name == kFlatPlateName) return static_cast<int>(i);
        ribs::Section s;
        // Thickness is 0.005 + 0.005 = 1 % of the chord, tapering to a point over the first and
        // last 5 %.
        s.upper = {{0, 0}, {0.05, 0.005}, {0.95, 0.005}, {1, 0}};
        s.lower = {{0, 0}, {0.05, -0.005}, {0.95, -0.005}, {1, 0}};
        return add("plate", s, kFlatPlateName);
    }

  private:
    // A file "PREFIX_BASE.dat" no other airfoil has (two files of the same
    // name from different folders are two airfoils); named BASE too, or `name`.
    int add(const std::string& base, const ribs::Section& s, const std::string& name = {}) {
        std::string stem = base;
        const auto taken = [&](const std::string& t) {
            return std::any_of(list.begin(), list.end(), [&](const AeroAirfoil& a) {
                return a.name == t || a.fileName == prefix + t + ".dat";
            });
        };
        // The first free name wins: "wing", then "wing_2", "wing_3".
        for (int n = 2; taken(stem); ++n) stem = base + "_" + std::to_string(n);
        list.push_back({name.empty() ? stem : name, prefix + stem + ".dat", s});
        return static_cast<int>(list.size()) - 1;
    }
};

double washoutOf(const ribs::SurfaceBuild& b, std::size_t trapezoid) {
    // Without this check size() - 1 would wrap around. Trapezoids beyond the last one listed take
    // the last one's washout.
    if (b.trapezoids.empty()) return 0;
    return b.trapezoids[std::min(trapezoid, b.trapezoids.size() - 1)].washout;
}

AeroSurface surfaceOf(const SurfacePlanform& planform, const ribs::SurfaceBuild* build, bool wing,
                      bool plateFile, Airfoils& airfoils, FileSystem& fs) {
    AeroSurface s;
    const std::vector<Station>& st = planform.stations;
    // The airfoil files of the build data where every section has one; else a flat plate.
    std::vector<ribs::Section> sections;
    // A single section without a file name drops the files of the whole surface.
    if (build && !build->airfoils.empty() &&
        std::none_of(build->airfoils.begin(), build->airfoils.end(),
                     [](const std::string& f) { return f.empty(); }))
        sections = ribs::LoadSections(*build, st.size(), wing, fs);
    double twist = 0;
    for (std::size_t i = 0; i < st.size(); ++i) {
        // Washout adds up from the root outwards: 1 and 2 degrees on two trapezoids give twists of
        // 0, -1 and -3.
        if (i > 0 && build) twist -= washoutOf(*build, i - 1);
        // Airfoil -1 means none; it stays where neither section files nor a plate file are used.
        AeroSection a{planform.projectedHalfSpan(i), st[i].chord, st[i].sweep, twist, -1};
        a.z = st[i].height;
        a.along = st[i].halfSpan;
        // A section carries the dihedral of the panel that starts at it, which is stored at that
        // panel's outer station; the tip starts no panel and gets 0.
        a.dihedral = i + 1 < st.size() ? st[i + 1].dihedral : 0;
        if (!sections.empty())
            a.airfoil = airfoils.fileOf(sections[i]);
        else if (plateFile)
            a.airfoil = airfoils.plate();
        s.sections.push_back(a);
    }
    s.spanwisePanels = wing ? kAeroWingSpanwisePanels : kAeroTailSpanwisePanels;
    return s;
}

// The CG the calculation recommends at the smaller margin of the lattice's
// neutral point (of the first method's where the lattice has none).
double cgOf(const CalculationResults& r) {
    for (const MethodNeutralPoint& n : r.neutralPoints)
        if (n.method == NeutralPointMethod::VortexLattice) return n.cgAtSlope;
    return r.neutralPoints.empty() ? 0 : r.neutralPoints.front().cgAtSlope;
}

} // namespace

AeroModel AeroModelOf(const Document& document, const CalculationResults& results,
                      const std::string& output, bool plateFile, FileSystem& fs) {
    const AircraftModel& m = document.model;
    const ModelGeometry g = GeometryOf(m);
    AeroModel out;
    out.name = m.name;
    // Holds a reference to out.airfoils, so wing and tail fill the same list and a file used by
    // both appears once.
    Airfoils airfoils{out.airfoils, plainName(stemOf(output), 40) + "_"};
    const ribs::SurfaceBuild* wingBuild = document.build ? &document.build->wing : nullptr;
    const ribs::SurfaceBuild* tailBuild = document.build ? &document.build->tail : nullptr;
    out.wing = surfaceOf(g.wing, wingBuild, true, plateFile, airfoils, fs);
    if (g.tail) {
        out.tail = surfaceOf(*g.tail, tailBuild, false, plateFile, airfoils, fs);
        out.tail->x = g.tailDistance;
        out.tail->z = m.tailHeight.value();
    }
    // The wing's figures in closed form over its trapezoids.
    double halfArea = 0, chordSquares = 0;
    const std::vector<Station>& st = g.wing.stations;
    for (std::size_t i = 0; i + 1 < st.size(); ++i) {
        // Lengths run along the panels, not projected, so area, mean chord and span are those of
        // the wing laid flat.
        const double dy = st[i + 1].halfSpan - st[i].halfSpan;
        const double c0 = st[i].chord, c1 = st[i + 1].chord;
        halfArea += dy * (c0 + c1) / 2;
        // Integral of the chord squared over a trapezoid. Chords 200 and 100 over 500 give
        // 11,666,667; divided by the area 75,000, the mean chord is 155.6.
        chordSquares += dy * (c0 * c0 + c0 * c1 + c1 * c1) / 3;
    }
    out.area = 2 * halfArea;
    out.meanChord = halfArea > 0 ? chordSquares / halfArea : 0;
    out.span = 2 * g.wing.tip().halfSpan;
    out.cg = cgOf(results);
    out.mass = double(m.weight.value()) * 1000;
    out.airfoilName = m.airfoil.name;
    out.cm0 = m.airfoil.cm0.text;
    out.a0 = m.airfoil.a0.text;
    return out;
}

std::string AeroNumber(double v, int decimals) {
    // to_chars would otherwise write "inf" or "nan" into the file.
    if (!std::isfinite(v)) throw ArithmeticError(kInvalidOperation);
    // What would round to zero becomes plain 0, so -0.0004 with 3 decimals gives "0.000", not
    // "-0.000".
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0;
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) throw ArithmeticError(kInvalidOperation);
    return std::string(buf, r.ptr);
}

bool AeroSurface::flat() const {
    return std::all_of(sections.begin(), sections.end(),
                       [](const AeroSection& a) { return a.dihedral == 0; });
}

// Shares the surface's panels among its trapezoids by length along the span; needs at least one
// section. Each trapezoid gets at least one panel, so the sum may differ from spanwisePanels: 20
// panels over lengths 300, 690 and 10 give 6, 14 and 1.
std::vector<int> SpanwisePanels(const AeroSurface& surface) {
    std::vector<int> out;
    const std::vector<AeroSection>& s = surface.sections;
    const double half = s.back().along - s.front().along;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const double share = half > 0 ? (s[i + 1].along - s[i].along) / half : 1;
        out.push_back(std::max(1, static_cast<int>(std::lround(surface.spanwisePanels * share))));
    }
    return out;
}

std::string FormatAirfoilDat(const AeroAirfoil& a) {
    std::string out = a.name + "\n";
    const auto point = [&](const ribs::Point& p) {
        out += AeroNumber(p.x) + ' ' + AeroNumber(p.y) + '\n';
    };
    const ribs::Polyline& up = a.section.upper;
    // Both polylines run from nose to trailing edge; reversing the upper one makes a single
    // outline from the trailing edge over the nose and back.
    for (auto it = up.rbegin(); it != up.rend(); ++it) point(*it);
    // The nose once: the lower surface starts where the upper one ends.
    for (std::size_t i = 1; i < a.section.lower.size(); ++i) point(a.section.lower[i]);
    return out;
}

std::vector<ExportFile> AirfoilFilesBeside(const std::string& output, const AeroModel& model) {
    std::vector<ExportFile> out;
    for (const AeroAirfoil& a : model.airfoils)
        out.push_back(
            {BytesFromPath(folderOf(output) / PathFromBytes(a.fileName)), FormatAirfoilDat(a)});
    return out;
}

void WriteExportFiles(const std::vector<ExportFile>& files, const std::vector<std::string>& inputs,
                      FileSystem& fs) {
    std::vector<FileToWrite> set;
    for (const ExportFile& f : files) {
        RefuseOutputOverInputs(f.path, inputs);
        set.push_back({f.path, f.bytes});
    }
    // Set by WriteFilesTogether to the index of the file that failed, which the message names.
    std::size_t failed = 0;
    if (const int err = WriteFilesTogether(set, failed, fs))
        throw FileError("Die Datei \"%s\" kann nicht geschrieben werden: %s",
                        {set[failed].path, FileErrorText(err)});
}

} // namespace kalmora
