#pragma once
// Rib templates: each rib's section on the ruled surface between its
// trapezoid's end sections, with sheeting and cap strips taken off, spar
// notches, the leading- and trailing-edge stock cut back, a trailing edge no
// thinner than the minimum, and washout. Also the matched end sections of each
// trapezoid for cutting foam cores with a hot wire. Lengths in mm.
#include "calc/errors.h"
#include "calc/planform_geometry.h"
#include "calc/text_pattern.h"
#include "platform/file_access.h"
#include "ribs/build_data.h"

#include <string>
#include <vector>

namespace kalmora::ribs {

struct Point {
    double x = 0, y = 0;
};
using Polyline = std::vector<Point>;

// A refused build: a pattern and its parts, as every KalmoraError.
class RibError : public KalmoraError {
  public:
    using KalmoraError::KalmoraError;
};

// The one pattern filler (calc/text_pattern.h), also by its name here.
using kalmora::FillPattern;

inline constexpr const char* kNoSectionFile =
    "%s: Für die Rippen fehlt die Profildatei. Eine Modelldatei nennt nur den Profilnamen; "
    "bitte in den Baudaten eine Profildatei für jeden Schnitt angeben (--build DATEI.json).";
inline constexpr const char* kSectionFileUnusable =
    "%s: Die Profildatei „%s“ ist nicht brauchbar: %s";
inline constexpr const char* kBadBuildValue = "Baudaten: ungültiger Wert für „%s“.";
inline constexpr const char* kBadStations =
    "Rippen: Die Rippen von %s müssen nach außen zunehmende Spannweiten und Profiltiefen über 0 "
    "haben.";
inline constexpr const char* kTooManyRibs = "Rippen: %s Rippen sind zu viele (höchstens %s).";
inline constexpr const char* kSparOutside =
    "Rippe %s: Holm %s (%s bis %s mm ab Nasenleiste) liegt außerhalb der Rippe (%s bis %s mm).";
inline constexpr const char* kNotchTooDeep =
    "Rippe %s: Die Aussparung für Holm %s ist tiefer als die Rippe.";
inline constexpr const char* kSheetingLeavesNoRoomForSpar =
    "Rippe %s: Unter der Beplankung ist kein Platz für die Aussparung von Holm %s; die "
    "Beplankung ist zu dick.";
inline constexpr const char* kSparHoleTooBig = "Rippe %s: Holm %s passt nicht durch die Rippe.";
inline constexpr const char* kCoreSheetingTooThick =
    "Kernschnitt %s: Die Beplankung ist dicker als das Profil.";
inline constexpr const char* kSheetingTooThick =
    "Rippe %s: Beplankung und Gurte sind dicker als das Profil.";
inline constexpr const char* kNoRoomForFrontJigTab =
    "Rippe %s: Kein Platz für den vorderen Hellingfuß; Holme und Beplankungsende stehen im Weg.";
inline constexpr const char* kNoRoomForRearJigTab =
    "Rippe %s: Kein Platz für den hinteren Hellingfuß; Holme und Beplankungsende stehen im Weg.";

// A section on its own chord: both surfaces from the leading edge rearwards,
// x from 0 to 1 rising.
struct Section {
    std::string file; // the airfoil file, empty for a flat plate
    Polyline upper, lower;
};

// The section of an airfoil file. Raises RibError (kSectionFileUnusable) naming
// `sectionName` and the file, with the reader's reason.
Section LoadSection(const std::string& path, const std::string& sectionName,
                    FileSystem& fs = SystemFileSystem());

// A section taken from a contour already on its chord (Selig order).
Section SectionFromContour(const Polyline& contour, std::string file = {});

// A rib station of the planform as the model's geometry gives it.
using Station = kalmora::Station;

// The ruled surface at span fraction s of a trapezoid: both end sections taken
// at the same chord fractions (every station of either), scaled to their chords
// in mm and interpolated point by point, so each point lies on the straight line
// between the matching points of the end ribs.
struct RuledContour {
    double chord = 0;
    std::vector<double> upperFraction, lowerFraction; // chord fraction of each point
    Polyline upper, lower; // mm from the rib's leading edge, LE to TE; upper[0] is the nose
};

// The chord fractions both end sections are taken at: every point of either,
// and `extra` stations (where the sheeting starts or ends).
struct Stations {
    std::vector<double> upper, lower;
};
Stations CommonStations(const Section& inner, const Section& outer,
                        const std::vector<double>& extra = {});

RuledContour RuledSection(const Section& inner, double innerChord, const Section& outer,
                          double outerChord, double s, const Stations& stations);

// Labels: text height in mm, the width of one character as a share of it (a
// generous estimate for digits and capitals), and the gap between a rib's tail
// and a label beside it.
inline constexpr double kLabelMin = 3, kLabelMax = 5;
inline constexpr double kLabelWidth = 0.7;
inline constexpr double kLabelGap = 2;

// Which surface a part belongs to: "WR" wing ribs, "HR" tail ribs.
struct Rib {
    std::string label;           // "WR1", "HR2"; with pairs "WR1R" and "WR1L"
    int trapezoid = 0;           // from 0 at the root
    double span = 0;             // mm from the root
    double chord = 0;            // mm, the local chord before any cut
    double sweep = 0;            // mm, leading edge behind the root's leading edge
    double twist = 0;            // degrees, nose down
    double front = 0, rear = 0;  // mm from the leading edge where the rib starts and ends
    Polyline outline;            // closed (the first point is not repeated)
    std::vector<Polyline> holes; // closed cuts inside the rib (spars through it)
    Point labelAt;               // the middle of the label
    double labelHeight = 0;      // mm, kLabelMin to kLabelMax
    bool labelOutside = false;   // beside the rib, too thin for it, with a leader
    Polyline leader;             // open: from beside the label into the rib
    bool mirrored = false;
};

// The planform of one surface as the ribs need it: root, kinks, tip.
struct SurfaceGeometry {
    std::vector<Station> stations;
    std::vector<Section> sections; // one per station
};

// Loads the section of every station: the airfoil files of `build` (by station,
// the last one repeating), or the flat plate. Raises RibError.
// With `largestChord` (mm) each file's section is resampled once to what a
// cutter can follow (ResampleSection), so that a file of many thousand points
// costs no more per rib than an ordinary one.
std::vector<Section> LoadSections(const SurfaceBuild& build, std::size_t stationCount, bool wing,
                                  FileSystem& fs = SystemFileSystem(), double largestChord = 0);

// How far a resampled section may lie off the file's contour at the largest
// chord it is cut at (mm): far below what a laser or hot wire resolves.
inline constexpr double kCutterResolution = 0.005;

// The section with as few points as keep the file's contour within
// kCutterResolution at `largestChord` mm: points are dropped only where the
// straight line between their neighbours that stay passes them closer than that.
Section ResampleSection(const Section& section, double largestChord);

// Span positions (mm from the root) of every rib with the trapezoid it lies in.
struct RibStation {
    double span = 0;
    int trapezoid = 0;
    double s = 0; // fraction of the trapezoid's span
};
std::vector<RibStation> RibStations(const std::vector<Station>& stations,
                                    const SurfaceBuild& build);

inline constexpr std::size_t kMaxRibs = 5000;
// The longest length of the build data (mm): thicknesses, stock, spacing,
// spar positions. Anything beyond belongs to no model and would only carry
// absurd numbers into the geometry and the files.
inline constexpr double kMaxBuildLength = 10000;
// The longest span, chord or sweep a rib station may have (mm).
inline constexpr double kMaxPlanformLength = 100000;

// Every rib of a surface. `prefix` is "WR" or "HR". Raises RibError.
std::vector<Rib> BuildRibs(const SurfaceGeometry& geometry, const SurfaceBuild& build,
                           const RibBuildData& common, const std::string& prefix);

// Checks the numbers of the build data (RibError kBadBuildValue naming the key).
void CheckBuildData(const RibBuildData& d);

// A hot-wire section: Selig order (trailing edge, upper surface, nose, lower
// surface, trailing edge), in mm from the leading edge or on chord 1.
struct CoreSection {
    std::string name; // "W1_innen"
    Polyline points;
    // What the cutter needs besides the contours, the same for both of a pair:
    // the panel's length along the span, how far the outer section's leading
    // edge lies behind the inner one's, and the washout between them.
    double panelLength = 0; // mm
    double sweepOffset = 0; // mm
    double washout = 0;     // degrees, nose down
};

// For each trapezoid its inner and outer section with the sheeting taken off
// and the washout turned in; both of a pair have the same number of points at
// the same chord fractions.
std::vector<CoreSection> CoreSections(const SurfaceGeometry& geometry, const SurfaceBuild& build,
                                      const RibBuildData& common, const std::string& prefix);

} // namespace kalmora::ribs
