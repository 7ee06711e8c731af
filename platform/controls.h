#pragma once
// Typed identifiers of the controls that the handlers work with. The names are
// the controls' own names in the form description.
#include <string>
#include <string_view>

namespace kalmora {

enum class EditId {
    Edit1 = 1,
    Edit2,
    Edit3,
    Edit4,
    Edit5,
    Edit6,
    Edit7,
    Edit8,
    Edit9,
    Edit10,
    Edit11,
    Edit12 // the tail's height above the wing's plane, mm
};
inline constexpr int kEditCount = 12;

// The edits by role; the names above are the form's (and the report's "form" keys).
namespace model_edit {
inline constexpr EditId kName = EditId::Edit7;
inline constexpr EditId kWingTrapezoids = EditId::Edit1; // the trapezoid counts
inline constexpr EditId kTailTrapezoids = EditId::Edit2;
inline constexpr EditId kTailDistance = EditId::Edit3; // mm, wing leading edge to tail leading edge
inline constexpr EditId kTailHeight = EditId::Edit12;  // mm above the wing's plane
inline constexpr EditId kAirfoilName = EditId::Edit4;
inline constexpr EditId kCm0 = EditId::Edit5;
inline constexpr EditId kA0 = EditId::Edit6;      // degrees
inline constexpr EditId kWeight = EditId::Edit11; // kg
// The model's texts as the report's "form" block has listed them from the start
// (the tail height came later and has no key there).
inline constexpr EditId kReported[] = {
    kName, kWingTrapezoids, kTailTrapezoids, kTailDistance, kAirfoilName, kCm0, kA0, kWeight};
} // namespace model_edit

// "Einzelwerte rechnen": a value typed into one of them gives the other two.
namespace single_value_edit {
inline constexpr EditId kCg = EditId::Edit8;       // mm
inline constexpr EditId kDecalage = EditId::Edit9; // degrees
inline constexpr EditId kMargin = EditId::Edit10;  // %
} // namespace single_value_edit

// Label1 .. Label52; the StaticTexts are fixed and never written, so they have no id.
enum class LabelId : int {};
constexpr LabelId Label(int n) {
    return static_cast<LabelId>(n);
}
inline constexpr int kLabelCount = 52;

// The labels the calculation run writes, by role. The three methods go in the
// order Schenk, Altenkirch, Rußow.
namespace result_label {
inline constexpr LabelId kNeutralPoint[3] = {Label(18), Label(19), Label(20)};
// CG for the smaller and the larger stability margin (8 % and 16 %, a flying
// wing 4 % and 8 %); the headings above them name the margins.
inline constexpr LabelId kForwardCg[3] = {Label(21), Label(22), Label(23)};
inline constexpr LabelId kRearCg[3] = {Label(32), Label(33), Label(34)};
inline constexpr LabelId kForwardCgHeading = Label(30);
inline constexpr LabelId kRearCgHeading = Label(31);
inline constexpr LabelId kLiftRange = Label(26); // the range the trim table shows
inline constexpr LabelId kRelativeTailArea = Label(35);
inline constexpr LabelId kFlyingWing = Label(36);    // "( Nurflügel )" or empty
inline constexpr LabelId kReynoldsChord = Label(46); // mm, the chord of the Reynolds numbers
// The vortex-lattice line under "nach Russow": its fixed title, its neutral
// point and the CGs under the two headings, and below it the spread of the
// panel's neutral points or why the lattice refused the model.
inline constexpr LabelId kLatticeRowTitle = Label(47); // "nach Wirbelgitter"
inline constexpr LabelId kLatticeNeutralPoint = Label(48);
inline constexpr LabelId kLatticeForwardCg = Label(49);
inline constexpr LabelId kLatticeRearCg = Label(50);
inline constexpr LabelId kNeutralPointSpread = Label(51);
// Under the trim table: what its highlight means, or a warning that the model is
// unstable.
inline constexpr LabelId kBandNote = Label(28);
// Under the single-value fields: the lift coefficient their values stand for,
// or that the model cannot be trimmed there.
inline constexpr LabelId kCalculatorLift = Label(52);

// Every result label in the form's numbering, as the report lists them.
inline constexpr LabelId kAll[] = {
    kNeutralPoint[0],     kNeutralPoint[1],  kNeutralPoint[2],  kForwardCg[0],      kForwardCg[1],
    kForwardCg[2],        kLiftRange,        kForwardCgHeading, kRearCgHeading,     kRearCg[0],
    kRearCg[1],           kRearCg[2],        kRelativeTailArea, kFlyingWing,        kReynoldsChord,
    kLatticeNeutralPoint, kLatticeForwardCg, kLatticeRearCg,    kNeutralPointSpread};
} // namespace result_label

enum class GridId { StringGrid1 = 1, StringGrid2, StringGrid3, StringGrid4 };

// The grids by role; platform/grid_layout.h names their rows and columns.
namespace grid_role {
inline constexpr GridId kWingRibs = GridId::StringGrid1;
inline constexpr GridId kTailRibs = GridId::StringGrid2;
inline constexpr GridId kGeometry = GridId::StringGrid3; // areas, chords, aspect ratios
inline constexpr GridId kTrim = GridId::StringGrid4;     // the trim table
} // namespace grid_role

enum class RadioId { RadioButton1 = 1, RadioButton2, RadioButton3 };

// A grid cell rectangle (the selection); all -1 means "no cell selected".
struct GridRect {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool operator==(const GridRect&) const = default;
};
inline constexpr GridRect kNoSelection{};

struct GridCell {
    int col = 0, row = 0;
    bool operator==(const GridCell&) const = default;
};

inline int index(EditId id) {
    return static_cast<int>(id);
}
inline int index(LabelId id) {
    return static_cast<int>(id);
}
inline int index(GridId id) {
    return static_cast<int>(id);
}

// The controls' names in the form table: "Edit7", "Label18", "StringGrid3".
inline std::string ControlName(EditId id) {
    return "Edit" + std::to_string(index(id));
}
inline std::string ControlName(LabelId id) {
    return "Label" + std::to_string(index(id));
}
inline std::string ControlName(GridId id) {
    return "StringGrid" + std::to_string(index(id));
}

} // namespace kalmora
