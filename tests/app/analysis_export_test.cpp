// The model for the analysis programs: the AVL deck and the XFLR5 plane file
// read back line by line and element by element (flat, with dihedral and with a
// V-tail), the airfoil files beside them, the refusal of a file over an input,
// and, where AVL is installed (KALMORA_AVL or the PATH), AVL's neutral point
// against the lattice's.
#include "app/cli.h"
#include "app/document_services.h"
#include "app/headless_window.h"
#include "app/messages.h"
#include "model/calculation.h"
#include "model/document.h"
#include "output/aero_model.h"
#include "output/avl_export.h"
#include "output/output_files.h"
#include "output/xflr5_export.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using namespace kalmora;
using kalmora::testing::readBytes;
using kalmora::testing::TempDir;

namespace {

// A wing of two trapezoids (root 200, kink 180 at 1000 mm span, tip 120 at
// 2000 mm, swept 10 and 40 mm), a swept tail 800 mm behind and 50 mm above it.
// Half area 95000 + 75000 mm², MAC 520/3 mm.
Document smallModel() {
    AircraftModel m = EmptyModel();
    m.name = "Test";
    m.wing.trapezoids.text = "2";
    m.wing.sections[0].chord.text = "200";
    m.wing.sections[1].span.text = "2000";
    m.wing.sections[1].chord.text = "120";
    m.wing.sections[1].sweep.text = "40";
    m.wing.sections[2].span.text = "1000";
    m.wing.sections[2].chord.text = "180";
    m.wing.sections[2].sweep.text = "10";
    m.tail.trapezoids.text = "1";
    m.tail.sections[0].chord.text = "120";
    m.tail.sections[1].span.text = "500";
    m.tail.sections[1].chord.text = "100";
    m.tail.sections[1].sweep.text = "10";
    m.tailDistance.text = "800";
    m.tailHeight.text = "50";
    m.airfoil = {"E205", {"-0.05"}, {"-2"}, std::nullopt};
    m.weight.text = "1.5";
    ribs::RibBuildData b = ribs::DefaultBuildData();
    b.wing.trapezoids = {{}, {}};
    b.wing.trapezoids[0].washout = 0.5;
    b.wing.trapezoids[1].washout = 1.5;
    return {m, b, {}};
}

CalculationResults calculated(const Document& d) {
    ModelState state;
    CalculationResults r = Calculate(d.model, kRange01To12, state);
    EXPECT_TRUE(r.complete) << r.failure.value_or("");
    return r;
}

double latticeCg(const CalculationResults& r) {
    for (const MethodNeutralPoint& n : r.neutralPoints)
        if (n.method == NeutralPointMethod::VortexLattice) return n.cgAtSlope;
    ADD_FAILURE() << "no lattice neutral point";
    return 0;
}

// The small model with dihedral (3° on the inner trapezoid, 8° on the outer)
// and its tail as a V at 40°: every span along the panels as before.
Document bentModel() {
    Document d = smallModel();
    d.model.wing.sections[2].dihedral.text = "3";
    d.model.wing.sections[1].dihedral.text = "8";
    d.model.tailDihedral.text = "40";
    return d;
}

double cosd(double deg) {
    return std::cos(deg * std::numbers::pi / 180);
}
double sind(double deg) {
    return std::sin(deg * std::numbers::pi / 180);
}

std::vector<double> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

// The deck as AVL reads it: the lines that are not comments, and every
// keyword with the data lines after it.
struct Deck {
    std::vector<std::string> header; // title, Mach, symmetry, Sref.., Xref..
    struct Surface {
        std::string name;
        std::map<std::string, std::string> keys; // COMPONENT, YDUPLICATE, TRANSLATE
        std::vector<int> panelling;              // Nchord Cspace on the surface line
        std::vector<std::vector<double>> sections;
        std::vector<std::string> afiles; // per section, empty for none
        int plateComments = 0;
    };
    std::vector<Surface> surfaces;
};

Deck parseDeck(const std::string& text) {
    Deck d;
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.rfind("# flat plate", 0) == 0 && !d.surfaces.empty()) {
            ++d.surfaces.back().plateComments;
            continue;
        }
        if (l.empty() || l[0] == '#' || l[0] == '!') continue;
        const auto next = [&] {
            while (++i < lines.size() && (lines[i].empty() || lines[i][0] == '#')) {
            }
            return i < lines.size() ? lines[i] : std::string();
        };
        if (l == "SURFACE") {
            Deck::Surface s;
            s.name = next();
            for (double v : numbers(next())) s.panelling.push_back(static_cast<int>(v));
            d.surfaces.push_back(s);
        } else if (l == "SECTION") {
            d.surfaces.back().sections.push_back(numbers(next()));
            d.surfaces.back().afiles.push_back({});
        } else if (l == "AFILE") {
            d.surfaces.back().afiles.back() = next();
        } else if (l == "COMPONENT" || l == "YDUPLICATE" || l == "TRANSLATE") {
            d.surfaces.back().keys[l] = next();
        } else if (d.surfaces.empty()) {
            d.header.push_back(l);
        } else {
            ADD_FAILURE() << "line not read: " << l;
        }
    }
    return d;
}

TEST(AvlDeck, HoldsTheModelSectionBySection) {
    const Document doc = smallModel();
    const CalculationResults r = calculated(doc);
    const AeroModel model = AeroModelOf(doc, r, "/tmp/x/test.avl", false);
    const std::string text = FormatAvlDeck(model);
    // The first comment names the airfoil values Kalmora calculated with.
    EXPECT_NE(text.find("\n# Kalmora calculated with airfoil E205: cm0 = -0.05, a0 = -2 deg"),
              std::string::npos);
    const Deck d = parseDeck(text);
    ASSERT_EQ(d.header.size(), 5u);
    EXPECT_EQ(d.header[0], "Test");
    EXPECT_EQ(numbers(d.header[1]), std::vector<double>{0});
    EXPECT_EQ(numbers(d.header[2]), (std::vector<double>{0, 0, 0})); // iYsym 0
    const std::vector<double> ref = numbers(d.header[3]);
    ASSERT_EQ(ref.size(), 3u);
    EXPECT_NEAR(ref[0] / 340000.0, 1, 1e-6);
    EXPECT_NEAR(ref[1] / (520.0 / 3), 1, 1e-6);
    EXPECT_NEAR(ref[2] / 2000.0, 1, 1e-6);
    // The run's own figures agree (float32 as stored).
    EXPECT_NEAR(ref[0] / (double(r.wing.area) * 10000), 1, 1e-6);
    EXPECT_NEAR(ref[1] / double(r.wing.meanChord), 1, 1e-6);
    const std::vector<double> xref = numbers(d.header[4]);
    ASSERT_EQ(xref.size(), 3u);
    EXPECT_NEAR(xref[0], latticeCg(r), 1e-6);

    ASSERT_EQ(d.surfaces.size(), 2u);
    const Deck::Surface& wing = d.surfaces[0];
    const Deck::Surface& tail = d.surfaces[1];
    EXPECT_EQ(wing.panelling, (std::vector<int>{8, 1}));
    EXPECT_EQ(wing.keys.at("COMPONENT"), "1");
    EXPECT_EQ(tail.keys.at("COMPONENT"), "2");
    EXPECT_EQ(numbers(wing.keys.at("YDUPLICATE")), std::vector<double>{0});
    EXPECT_EQ(numbers(tail.keys.at("YDUPLICATE")), std::vector<double>{0});
    EXPECT_EQ(wing.keys.count("TRANSLATE"), 0u);
    EXPECT_EQ(numbers(tail.keys.at("TRANSLATE")), (std::vector<double>{800, 0, 50}));
    // Xle Yle Zle Chord Ainc (washout nose down) Nspan Sspace, root first.
    const std::vector<std::vector<double>> wingSections{
        {0, 0, 0, 200, 0, 15, 1}, {10, 500, 0, 180, -0.5, 15, 1}, {40, 1000, 0, 120, -2, 15, 1}};
    const std::vector<std::vector<double>> tailSections{{0, 0, 0, 120, 0, 12, 1},
                                                        {10, 250, 0, 100, 0, 12, 1}};
    EXPECT_EQ(wing.sections, wingSections);
    EXPECT_EQ(tail.sections, tailSections);
    // No airfoil files: flat plates, each said so.
    EXPECT_EQ(wing.afiles, std::vector<std::string>(3));
    EXPECT_EQ(wing.plateComments, 3);
    EXPECT_EQ(tail.plateComments, 2);
    // Under AVL 3.40's 6000 vortices, both halves.
    int vortices = 0;
    for (const Deck::Surface& s : d.surfaces)
        for (std::size_t i = 0; i + 1 < s.sections.size(); ++i)
            vortices += 2 * s.panelling[0] * static_cast<int>(s.sections[i][5]);
    EXPECT_EQ(vortices, 2 * 8 * 30 + 2 * 8 * 12);
}

// The small model's deck as flat models have always been written.
const char* const kFlatDeck = R"(Test
# Kalmora calculated with airfoil E205: cm0 = -0.05, a0 = -2 deg; lengths in mm
#Mach
0.0
#iYsym  iZsym  Zsym
0  0  0.0
#Sref  Cref  Bref
340000.000000  173.333333  2000.000000
#Xref  Yref  Zref (the CG at the smaller margin)
103.639659  0.0  0.0
#
#==============================================================
SURFACE
Wing
#Nchord  Cspace
8  1.0
COMPONENT
1
YDUPLICATE
0.0
#
SECTION
#Xle  Yle  Zle  Chord  Ainc  Nspan  Sspace
0.000000  0.000000  0.0  200.000000  0.000000  15  1.0
# flat plate: no airfoil file in the build data, camber not known
#
SECTION
#Xle  Yle  Zle  Chord  Ainc  Nspan  Sspace
10.000000  500.000000  0.0  180.000000  -0.500000  15  1.0
# flat plate: no airfoil file in the build data, camber not known
#
SECTION
#Xle  Yle  Zle  Chord  Ainc  Nspan  Sspace
40.000000  1000.000000  0.0  120.000000  -2.000000  15  1.0
# flat plate: no airfoil file in the build data, camber not known
#
#==============================================================
SURFACE
Horizontal tail
#Nchord  Cspace
8  1.0
COMPONENT
2
YDUPLICATE
0.0
TRANSLATE
800.000000  0.0  50.000000
#
SECTION
#Xle  Yle  Zle  Chord  Ainc  Nspan  Sspace
0.000000  0.000000  0.0  120.000000  0.000000  12  1.0
# flat plate: no airfoil file in the build data, camber not known
#
SECTION
#Xle  Yle  Zle  Chord  Ainc  Nspan  Sspace
10.000000  250.000000  0.0  100.000000  0.000000  12  1.0
# flat plate: no airfoil file in the build data, camber not known
)";

// A flat model's deck, byte for byte; a dihedral typed as 0 is no dihedral.
TEST(AvlDeck, FlatModelsKeepTheirDeck) {
    const Document doc = smallModel();
    const std::string text =
        FormatAvlDeck(AeroModelOf(doc, calculated(doc), "/tmp/x/t.avl", false));
    EXPECT_EQ(text, kFlatDeck);
    Document zero = bentModel();
    zero.model.wing.sections[1].dihedral.text = "0";
    zero.model.wing.sections[2].dihedral.text = "0";
    zero.model.tailDihedral.text = "0";
    EXPECT_EQ(FormatAvlDeck(AeroModelOf(zero, calculated(zero), "/tmp/x/t.avl", false)), text);
}

// Dihedral and V-tail in space: each section seen from the front (Yle) and
// raised (Zle) panel by panel; the V-tail's root at the tail's height, the
// left half still AVL's mirror image.
TEST(AvlDeck, PlacesDihedralAndTheVTailInSpace) {
    const Document doc = bentModel();
    const CalculationResults r = calculated(doc);
    const Deck d = parseDeck(FormatAvlDeck(AeroModelOf(doc, r, "/tmp/x/test.avl", false)));
    ASSERT_EQ(d.surfaces.size(), 2u);
    const Deck::Surface& wing = d.surfaces[0];
    const Deck::Surface& tail = d.surfaces[1];
    EXPECT_EQ(tail.name, "V-tail");
    EXPECT_EQ(numbers(wing.keys.at("YDUPLICATE")), std::vector<double>{0});
    EXPECT_EQ(numbers(tail.keys.at("YDUPLICATE")), std::vector<double>{0});
    EXPECT_EQ(numbers(tail.keys.at("TRANSLATE")), (std::vector<double>{800, 0, 50}));
    // Xle Yle Zle Chord Ainc Nspan Sspace; 500 mm along each wing panel, 250 on the tail's.
    const std::vector<std::vector<double>> wingSections{
        {0, 0, 0, 200, 0, 15, 1},
        {10, 500 * cosd(3), 500 * sind(3), 180, -0.5, 15, 1},
        {40, 500 * (cosd(3) + cosd(8)), 500 * (sind(3) + sind(8)), 120, -2, 15, 1}};
    const std::vector<std::vector<double>> tailSections{
        {0, 0, 0, 120, 0, 12, 1}, {10, 250 * cosd(40), 250 * sind(40), 100, 0, 12, 1}};
    for (const auto& [read, expected] :
         {std::pair{&wing.sections, &wingSections}, std::pair{&tail.sections, &tailSections}}) {
        ASSERT_EQ(read->size(), expected->size());
        for (std::size_t i = 0; i < read->size(); ++i) {
            ASSERT_EQ((*read)[i].size(), 7u);
            for (std::size_t k = 0; k < 7; ++k)
                EXPECT_NEAR((*read)[i][k], (*expected)[i][k], 1e-6) << "section " << i << ", " << k;
        }
    }
    // The tip seen from the front is the run's projected span; the reference
    // figures stay the wing's as built.
    EXPECT_NEAR(2 * wing.sections.back()[1], r.wingProjectedSpan, 1e-5);
    const std::vector<double> ref = numbers(d.header[3]);
    ASSERT_EQ(ref.size(), 3u);
    EXPECT_NEAR(ref[0] / 340000.0, 1, 1e-6);
    EXPECT_NEAR(ref[2] / 2000.0, 1, 1e-6);
}

// AVL reads the title and each AFILE name as a whole line, drops lines that
// start with "#" or "!" and the rest of a line after "!": names come out plain.
TEST(AvlDeck, NamesAsAvlReadsThem) {
    const std::string src = std::string(KALMORA_SOURCE_DIR) + "/examples/";
    Document doc = smallModel();
    doc.build->wing.airfoils = {src + "mh32.dat"};
    const CalculationResults r = calculated(doc);
    struct Case {
        const char *name, *output, *title, *afile;
    };
    for (const Case& c :
         {Case{"#1 Möwe!", "/x/Mein Segler!.avl", " 1 Möwe ", "Mein_Segler__mh32.dat"},
          Case{"", "/x/d.avl", "Kalmora", "d_mh32.dat"},
          Case{"!", "/x/#.avl", "Kalmora", "__mh32.dat"}}) {
        doc.model.name = c.name;
        const std::string text = FormatAvlDeck(AeroModelOf(doc, r, c.output, false));
        EXPECT_EQ(text.substr(0, text.find('\n')), c.title) << c.name;
        EXPECT_EQ(parseDeck(text).surfaces.at(0).afiles.at(0), c.afile) << c.output;
    }
}

// The example with build data: its airfoil files written beside the deck and
// named by AFILE, each file's first line its name.
TEST(AvlDeck, WritesTheAirfoilFilesBesideIt) {
    TempDir dir;
    const std::string deck = dir.path("segler.avl");
    cli::RibOptions o;
    o.output = deck;
    o.model = std::string(KALMORA_SOURCE_DIR) + "/examples/segler.kalmora";
    std::ostringstream out, err;
    ASSERT_EQ(cli::runAnalysisExport(o, output_use::Avl, out, err), 0) << err.str();
    const Deck d = parseDeck(readBytes(deck));
    ASSERT_EQ(d.surfaces.size(), 2u);
    std::vector<std::string> files = d.surfaces[0].afiles;
    EXPECT_EQ(files.size(), d.surfaces[0].sections.size());
    for (const std::string& f : files) {
        ASSERT_FALSE(f.empty());
        const std::string dat = readBytes(dir.path(f));
        ASSERT_FALSE(dat.empty()) << f;
        // Name line, then coordinate pairs from trailing edge to trailing edge.
        std::istringstream in(dat);
        std::string name, first, last;
        std::getline(in, name);
        EXPECT_EQ("segler_" + name + ".dat", f);
        std::getline(in, first);
        for (std::string l; std::getline(in, l);) last = l;
        EXPECT_EQ(numbers(first)[0], 1.0);
        EXPECT_EQ(numbers(last)[0], 1.0);
    }
    // The tail is a plate in the build data: no file, a comment.
    EXPECT_EQ(d.surfaces[1].afiles, std::vector<std::string>(2));
    EXPECT_EQ(d.surfaces[1].plateComments, 2);
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{"segler.avl", "segler_mh32.dat", "segler_rg15.dat"}));
}

// An airfoil file beside the deck is never one the model reads: nothing is
// written, not even the deck. ("x.dat" goes beside "out.avl" as "out_x.dat",
// which is the model's second airfoil.)
TEST(AnalysisExport, RefusesToReplaceAnAirfoilFileAndWritesNothing) {
    TempDir dir;
    const std::string mh32 = readBytes(std::string(KALMORA_SOURCE_DIR) + "/examples/mh32.dat");
    Document doc = smallModel();
    doc.build->wing.airfoils = {dir.write("x.dat", mh32), dir.write("out_x.dat", mh32)};
    const CalculationResults r = calculated(doc);
    for (const unsigned use : {output_use::Avl, output_use::Xflr5}) {
        const std::string out = dir.path(use == output_use::Avl ? "out.avl" : "out.xml");
        EXPECT_THROW(WriteAnalysisFiles(out, use, doc, r, InputFilesOf(doc)), OutputIsInputError);
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"out_x.dat", "x.dat"}));
    }
    EXPECT_EQ(readBytes(dir.path("out_x.dat")), mh32);
}

// Two airfoil files of one name from different folders, and one named like
// the flat plate's file: each its own file beside the plane, and its own name.
TEST(AnalysisExport, EveryAirfoilGetsAFileAndANameOfItsOwn) {
    TempDir dir;
    const std::string src = std::string(KALMORA_SOURCE_DIR) + "/examples/";
    std::filesystem::create_directory(dir.root() / "a");
    Document doc = smallModel();
    doc.build->wing.airfoils = {src + "mh32.dat",
                                dir.write("a/mh32.dat", readBytes(src + "rg15.dat")),
                                dir.write("plate.dat", readBytes(src + "clarky.dat"))};
    const AeroModel m = AeroModelOf(doc, calculated(doc), dir.path("p.xml"), true);
    std::vector<std::pair<std::string, std::string>> names;
    for (const AeroAirfoil& a : m.airfoils) names.push_back({a.name, a.fileName});
    EXPECT_EQ(names, (std::vector<std::pair<std::string, std::string>>{
                         {"mh32", "p_mh32.dat"},
                         {"mh32_2", "p_mh32_2.dat"},
                         {"plate", "p_plate.dat"},
                         {kFlatPlateName, "p_plate_2.dat"}}));
}

// "Datei → Exportieren → AVL…" and "XFLR5…": only after "Rechnen" on the
// inputs shown, only to their own ending, and then the same files as the
// command line writes.
TEST(AnalysisExport, TheWindowsCommandsWriteWhatTheCommandLineWrites) {
    TempDir dir;
    const std::string model = std::string(KALMORA_SOURCE_DIR) + "/examples/segler.kalmora";
    HeadlessWindow w;
    w.open(model);
    ASSERT_TRUE(w.form.messages.empty()) << w.form.messages[0];
    struct Command {
        void (TForm1::*handler)();
        unsigned use;
        DialogId dialog;
        const char *name, *wrong, *refused, *filter;
    };
    for (const Command& c :
         {Command{&TForm1::AVLExport1Click, output_use::Avl, DialogId::AvlExportDialog, "w.avl",
                  "w.xml", kAvlEndingRefused, "AVL-Eingabedatei(*.avl)|*.avl"},
          Command{&TForm1::XFLR5Export1Click, output_use::Xflr5, DialogId::Xflr5ExportDialog,
                  "w.xml", "w.avl", kXflr5EndingRefused, "XFLR5-Flugzeug(*.xml)|*.xml"}}) {
        w.form.messages.clear();
        w.run(&TForm1::Neu1Click);
        w.open(model);
        w.dialogs.requests.clear();
        w.run(c.handler);
        EXPECT_EQ(w.form.messages, std::vector<std::string>{kAnalysisExportNeedsRun});
        EXPECT_TRUE(w.dialogs.requests.empty());
        w.form.messages.clear();
        w.run(&TForm1::Button1MouseDown);
        w.dialogs.answers.push_back(dir.path(c.wrong));
        w.run(c.handler);
        EXPECT_EQ(w.form.messages, std::vector<std::string>{c.refused});
        ASSERT_EQ(w.dialogs.requests.size(), 1u);
        EXPECT_EQ(w.dialogs.requests[0].first, c.dialog);
        EXPECT_EQ(w.dialogs.requests[0].second.filter, c.filter);
        w.form.messages.clear();
        w.dialogs.answers.push_back(dir.path(c.name));
        w.run(c.handler);
        EXPECT_TRUE(w.form.messages.empty()) << w.form.messages[0];

        TempDir cli;
        cli::RibOptions o;
        o.output = cli.path(c.name);
        o.model = model;
        std::ostringstream out, err;
        ASSERT_EQ(cli::runAnalysisExport(o, c.use, out, err), 0) << err.str();
        for (const std::string& f : cli.entries())
            EXPECT_EQ(readBytes(dir.path(f)), readBytes(cli.path(f))) << f;
    }
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"w.avl", "w.xml", "w_mh32.dat",
                                                       "w_plate.dat", "w_rg15.dat"}));
}

// A small reader of the XML XFLR5 reads: elements, their text, the root's
// attributes; a file that is not well formed fails the test.
struct XmlNode {
    std::string name, text;
    std::map<std::string, std::string> attributes;
    std::vector<XmlNode> children;
    const XmlNode& child(const std::string& n) const {
        for (const XmlNode& c : children)
            if (c.name == n) return c;
        ADD_FAILURE() << name << " has no " << n;
        static const XmlNode none;
        return none;
    }
    std::vector<const XmlNode*> all(const std::string& n) const {
        std::vector<const XmlNode*> out;
        for (const XmlNode& c : children)
            if (c.name == n) out.push_back(&c);
        return out;
    }
    double number(const std::string& n) const { return std::stod(child(n).text); }
};

class XmlReader {
  public:
    explicit XmlReader(const std::string& s) : s_(s) {}
    XmlNode document() {
        skipProlog();
        XmlNode root = element();
        skipSpace();
        EXPECT_EQ(p_, s_.size()) << "text after the root element";
        return root;
    }

  private:
    void skipSpace() {
        while (p_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[p_]))) ++p_;
    }
    void skipProlog() {
        for (;;) {
            skipSpace();
            if (s_.compare(p_, 2, "<?") == 0 || s_.compare(p_, 2, "<!") == 0)
                p_ = s_.find('>', p_) + 1;
            else
                return;
        }
    }
    std::string name() {
        const std::size_t b = p_;
        while (p_ < s_.size() &&
               (std::isalnum(static_cast<unsigned char>(s_[p_])) || s_[p_] == '_' || s_[p_] == '-'))
            ++p_;
        return s_.substr(b, p_ - b);
    }
    static std::string unescaped(const std::string& t) {
        std::string out;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] != '&') {
                out += t[i];
                continue;
            }
            const std::size_t e = t.find(';', i);
            const std::string ent = t.substr(i + 1, e - i - 1);
            const std::map<std::string, char> known{
                {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
            EXPECT_TRUE(known.count(ent)) << ent;
            out += known.count(ent) ? known.at(ent) : '?';
            i = e;
        }
        return out;
    }
    XmlNode element() {
        XmlNode n;
        EXPECT_EQ(s_[p_], '<');
        ++p_;
        n.name = name();
        for (;;) {
            skipSpace();
            if (s_[p_] == '>' || s_[p_] == '/') break;
            const std::string a = name();
            EXPECT_EQ(s_[p_], '=');
            const std::size_t e = s_.find('"', p_ + 2);
            n.attributes[a] = s_.substr(p_ + 2, e - p_ - 2);
            p_ = e + 1;
        }
        if (s_[p_] == '/') {
            p_ += 2;
            return n;
        }
        ++p_;
        for (;;) {
            const std::size_t lt = s_.find('<', p_);
            n.text += unescaped(s_.substr(p_, lt - p_));
            p_ = lt;
            if (s_.compare(p_, 2, "</") == 0) break;
            n.children.push_back(element());
        }
        p_ += 2;
        EXPECT_EQ(name(), n.name) << "end tag";
        EXPECT_EQ(s_[p_], '>');
        ++p_;
        if (!n.children.empty()) {
            std::string t = n.text;
            t.erase(
                std::remove_if(t.begin(), t.end(), [](unsigned char c) { return std::isspace(c); }),
                t.end());
            EXPECT_EQ(t, "") << "mixed content in " << n.name;
        }
        return n;
    }
    const std::string& s_;
    std::size_t p_ = 0;
};

std::vector<double> triple(const std::string& t) {
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', ' ');
    return numbers(s);
}

// The wing of a plane file read back as XFLR5 does: the positions along the
// panels, each panel raised by the dihedral of the section at its inner end;
// area, MAC and span as built, and the span and area seen from the front.
struct ReadWing {
    double area = 0, mac = 0, span = 0;
    double projectedArea = 0, projectedSpan = 0;
    std::vector<double> dihedrals;
    std::vector<std::string> foils;
};
ReadWing readWing(const XmlNode& w) {
    ReadWing out;
    const std::vector<const XmlNode*> s = w.child("Sections").all("Section");
    double c2 = 0, y = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        out.foils.push_back(s[i]->child("Left_Side_FoilName").text);
        EXPECT_EQ(s[i]->child("Right_Side_FoilName").text, out.foils.back());
        out.dihedrals.push_back(s[i]->number("Dihedral"));
        for (const char* d : {"x_panel_distribution", "y_panel_distribution"})
            EXPECT_TRUE(s[i]->child(d).text == "COSINE" || s[i]->child(d).text == "UNIFORM" ||
                        s[i]->child(d).text == "SINE" || s[i]->child(d).text == "INVERSESINE");
        if (i == 0) continue;
        const double ds = s[i]->number("y_position") - s[i - 1]->number("y_position");
        const double dy = ds * std::cos(out.dihedrals[i - 1] * std::numbers::pi / 180);
        const double a = s[i - 1]->number("Chord"), b = s[i]->number("Chord");
        out.area += ds * (a + b);
        out.projectedArea += dy * (a + b);
        c2 += 2 * ds * (a * a + a * b + b * b) / 3;
        out.span = 2 * s[i]->number("y_position");
        y += dy;
    }
    out.projectedSpan = 2 * y;
    out.mac = c2 / out.area;
    return out;
}

void expectRelative(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual / expected, 1, 1e-4) << what << ": " << actual << " vs " << expected;
}

TEST(Xflr5Plane, ReadsBackAsTheModel) {
    TempDir dir;
    const std::string src = std::string(KALMORA_SOURCE_DIR) + "/examples/";
    Document doc = smallModel();
    doc.build->wing.airfoils = {src + "mh32.dat", src + "rg15.dat"};
    const CalculationResults r = calculated(doc);
    const std::string path = dir.path("plane.xml");
    WriteAnalysisFiles(path, output_use::Xflr5, doc, r, InputFilesOf(doc));

    const std::string text = readBytes(path);
    const XmlNode root = XmlReader(text).document();
    EXPECT_EQ(root.name, "explane");
    EXPECT_EQ(root.attributes.at("version"), "1.0");
    EXPECT_EQ(root.child("Units").number("length_unit_to_meter"), 0.001);
    EXPECT_EQ(root.child("Units").number("mass_unit_to_kg"), 0.001);
    const XmlNode& plane = root.child("Plane");
    EXPECT_EQ(plane.child("Name").text, "Test");
    EXPECT_EQ(plane.child("has_body").text, "false");
    // The weight as a point mass in grams at the CG.
    const std::vector<const XmlNode*> masses = plane.child("Inertia").all("Point_Mass");
    ASSERT_EQ(masses.size(), 1u);
    expectRelative(masses[0]->number("Mass"), 1500, "mass");
    const std::vector<double> at = triple(masses[0]->child("coordinates").text);
    ASSERT_EQ(at.size(), 3u);
    expectRelative(at[0], latticeCg(r), "CG");

    const std::vector<const XmlNode*> wings = plane.all("wing");
    ASSERT_EQ(wings.size(), 2u);
    EXPECT_EQ(wings[0]->child("Type").text, "MAINWING");
    EXPECT_EQ(wings[1]->child("Type").text, "ELEVATOR");
    for (const XmlNode* w : wings) {
        EXPECT_EQ(w->child("Symetric").text, "true");
        EXPECT_EQ(w->child("isFin").text, "false");
        EXPECT_EQ(w->child("Inertia").number("Volume_Mass"), 0);
    }
    EXPECT_EQ(triple(wings[0]->child("Position").text), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(triple(wings[1]->child("Position").text), (std::vector<double>{800, 0, 50}));
    const ReadWing wing = readWing(*wings[0]);
    EXPECT_EQ(wing.dihedrals, std::vector<double>(3, 0.0));
    EXPECT_EQ(wing.projectedSpan, wing.span);
    expectRelative(wing.area, 340000, "wing area");
    expectRelative(wing.mac, 520.0 / 3, "MAC");
    expectRelative(wing.span, 2000, "span");
    const ReadWing tail = readWing(*wings[1]);
    expectRelative(tail.area, 55000, "tail area");
    expectRelative(tail.span, 500, "tail span");
    // Washout nose down: twist negative.
    const std::vector<const XmlNode*> ws = wings[0]->child("Sections").all("Section");
    EXPECT_EQ(ws[1]->number("Twist"), -0.5);
    EXPECT_EQ(ws[2]->number("Twist"), -2.0);
    EXPECT_EQ(ws[2]->number("xOffset"), 40);

    // Each foil name is the first line of a file beside the plane, as XFLR5
    // names a loaded foil; the tail without airfoils is the named flat plate.
    EXPECT_EQ(wing.foils, (std::vector<std::string>{"mh32", "rg15", "rg15"}));
    EXPECT_EQ(tail.foils, (std::vector<std::string>(2, kFlatPlateName)));
    std::map<std::string, std::string> firstLines;
    for (const std::string& f : dir.entries()) {
        if (FileEnding(f) != "dat") continue;
        std::istringstream in(readBytes(dir.path(f)));
        std::string line;
        std::getline(in, line);
        firstLines[line] = f;
    }
    EXPECT_EQ(firstLines,
              (std::map<std::string, std::string>{{"mh32", "plane_mh32.dat"},
                                                  {"rg15", "plane_rg15.dat"},
                                                  {kFlatPlateName, "plane_plate.dat"}}));
}

// Dihedral and V-tail as XFLR5 rebuilds them: positions along the panels,
// each section the dihedral of the panel outboard of it; seen from the front
// the run's projected span and area, the V-tail's S·cosΓ.
TEST(Xflr5Plane, ReadsBackDihedralAndTheVTail) {
    TempDir dir;
    const Document doc = bentModel();
    const CalculationResults r = calculated(doc);
    const std::string path = dir.path("plane.xml");
    WriteAnalysisFiles(path, output_use::Xflr5, doc, r, InputFilesOf(doc));
    const std::string text = readBytes(path);
    const XmlNode root = XmlReader(text).document();
    const std::vector<const XmlNode*> wings = root.child("Plane").all("wing");
    ASSERT_EQ(wings.size(), 2u);
    EXPECT_EQ(wings[1]->child("Type").text, "ELEVATOR");
    EXPECT_EQ(triple(wings[1]->child("Position").text), (std::vector<double>{800, 0, 50}));
    const ReadWing wing = readWing(*wings[0]), tail = readWing(*wings[1]);
    EXPECT_EQ(wing.dihedrals, (std::vector<double>{3, 8, 0}));
    EXPECT_EQ(tail.dihedrals, (std::vector<double>{40, 0}));
    expectRelative(wing.area, 340000, "wing area as built");
    expectRelative(wing.mac, 520.0 / 3, "MAC");
    expectRelative(wing.span, 2000, "span as built");
    expectRelative(wing.projectedSpan, r.wingProjectedSpan, "projected span");
    expectRelative(wing.projectedArea, r.wingProjectedArea * 10000, "projected area");
    expectRelative(wing.projectedSpan, 1000 * (cosd(3) + cosd(8)), "projected span");
    expectRelative(tail.area, 55000, "tail area as built");
    expectRelative(tail.projectedArea, 55000 * cosd(40), "tail area projected");
    expectRelative(tail.projectedSpan, 500 * cosd(40), "tail span projected");
}

// AVL itself, where it is installed: its neutral point from the deck within
// 1 % of the mean chord of the lattice's, on the examples (the flying wing a
// deck of one surface).
#ifndef _WIN32
std::string avlProgram() {
    if (const char* p = std::getenv("KALMORA_AVL"); p && *p) return p;
    if (const char* path = std::getenv("PATH")) {
        std::istringstream in(path);
        for (std::string d; std::getline(in, d, ':');) {
            const std::filesystem::path p = std::filesystem::path(d) / "avl";
            if (!d.empty() && std::filesystem::is_regular_file(p)) return p.string();
        }
    }
    return {};
}

// AVL's neutral point (Xnp of "st") from `deck` in `dir`; NaN, with a failure
// showing what AVL printed, when it gives none.
double avlNeutralPoint(const std::string& avl, const TempDir& dir, const std::string& deck) {
    // AVL opens the airfoil files in the folder it runs in.
    const std::string command = "cd '" + dir.root().string() +
                                "' && printf 'OPER\\nx\\nst\\n\\n\\n\\nquit\\n' | '" + avl + "' " +
                                deck + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "AVL not started";
        return std::nan("");
    }
    std::string printed;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) printed.append(buf, n);
    ::pclose(pipe);
    const std::size_t at = printed.find("Xnp =");
    if (at == std::string::npos) {
        ADD_FAILURE() << printed;
        return std::nan("");
    }
    return std::stod(printed.substr(at + 5));
}
#endif

class AvlNeutralPoint : public ::testing::TestWithParam<const char*> {};

TEST_P(AvlNeutralPoint, AgreesWithTheLattice) {
#ifdef _WIN32
    GTEST_SKIP() << "AVL is run on POSIX systems only";
#else
    const std::string avl = avlProgram();
    if (avl.empty()) GTEST_SKIP() << "AVL not found (KALMORA_AVL or PATH)";
    TempDir dir;
    const std::string model = std::string(KALMORA_SOURCE_DIR) + "/examples/" + GetParam();
    cli::RibOptions o;
    o.output = dir.path("deck.avl");
    o.model = model;
    std::ostringstream out, err;
    ASSERT_EQ(cli::runAnalysisExport(o, output_use::Avl, out, err), 0) << err.str();
    const double xnp = avlNeutralPoint(avl, dir, "deck.avl");
    ASSERT_TRUE(std::isfinite(xnp));

    ModelState state;
    const OpenedDocument opened = ReadDocument(model);
    ASSERT_TRUE(opened.model);
    const CalculationResults r = Calculate(*opened.model, kRange01To12, state);
    ASSERT_TRUE(r.lattice.solved);
    const double mac = r.wing.meanChord;
    const double pct = 100 * (xnp - r.lattice.neutralPoint) / mac;
    std::printf("%s: AVL Xnp %.2f mm, lattice %.2f mm, %+.2f %% MAC\n", GetParam(), xnp,
                double(r.lattice.neutralPoint), pct);
    EXPECT_LT(std::fabs(pct), 1.0);
#endif
}

INSTANTIATE_TEST_SUITE_P(Examples, AvlNeutralPoint,
                         ::testing::Values("segler.dam", "segler_hoch.kalmora", "vierfach.dam",
                                           "nurfluegel.dam"),
                         [](const auto& info) {
                             std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });

// The V-tail behind the segler wing (two panels 120 mm × 250 mm along the
// panel, 800 mm behind, root at the wing's height, Γ = 40°): AVL on the
// exported deck near its hand-written reference (99.16 mm) and within 1 % of
// the mean chord of the lattice.
TEST(AvlDeck, VTailNeutralPointAgreesWithTheLattice) {
#ifdef _WIN32
    GTEST_SKIP() << "AVL is run on POSIX systems only";
#else
    const std::string avl = avlProgram();
    if (avl.empty()) GTEST_SKIP() << "AVL not found (KALMORA_AVL or PATH)";
    const OpenedDocument opened =
        ReadDocument(std::string(KALMORA_SOURCE_DIR) + "/examples/segler.dam");
    ASSERT_TRUE(opened.model);
    Document doc{*opened.model, opened.build, {}};
    doc.model.tailDihedral.text = "40";
    const CalculationResults r = calculated(doc);
    ASSERT_TRUE(r.lattice.solved);
    TempDir dir;
    WriteAnalysisFiles(dir.path("vtail.avl"), output_use::Avl, doc, r, InputFilesOf(doc));
    const double xnp = avlNeutralPoint(avl, dir, "vtail.avl");
    ASSERT_TRUE(std::isfinite(xnp));
    const double mac = r.wing.meanChord;
    const double pct = 100 * (xnp - r.lattice.neutralPoint) / mac;
    std::printf("V-tail 40°: AVL Xnp %.2f mm, lattice %.2f mm, %+.2f %% MAC\n", xnp,
                double(r.lattice.neutralPoint), pct);
    EXPECT_NEAR(xnp, 99.16, 0.002 * mac);
    EXPECT_LT(std::fabs(pct), 1.0);
#endif
}

} // namespace
