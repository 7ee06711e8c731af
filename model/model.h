#pragma once
// The typed model: what a builder enters, as wing and tail sections (with the
// dihedrals), tail position and V angle, fin, airfoil and weight. The window,
// the .dam file and the project file are views of it.
//
// Every number keeps the text it was typed as: a model file is written back
// byte for byte, and a number is converted exactly where the calculation has
// always converted it (the float32 store raises on a value beyond its range).
#include "calc/model_state.h"
#include "modelfile/model_file.h"

#include <optional>
#include <string>
#include <vector>

namespace kalmora {

// A number as typed, in mm, kg or degrees as its field says.
struct ModelNumber {
    std::string text;

    // The text as a float32 store: the longest well-formed beginning, 0 for an
    // empty text; raises ArithmeticError beyond float range.
    float value() const;
    // Whether the whole text is one number (blanks around it and an empty text
    // allowed).
    bool wellFormed() const;
    bool operator==(const ModelNumber&) const = default;
};

enum class SectionRole { Root, Tip, Kink };

// One rib of a surface: span position (full span between the ribs of a pair),
// chord and sweep of the leading edge behind the root's, all mm. The root has
// no span position.
struct ModelSection {
    SectionRole role = SectionRole::Root;
    int kink = 0; // 1.. for a kink
    ModelNumber span, chord, sweep;
    // Wing only: the dihedral (degrees, tip up) of the trapezoid that ends at
    // this rib; empty is 0, a flat trapezoid. The root has none.
    ModelNumber dihedral;
    bool operator==(const ModelSection&) const = default;
};

struct ModelSurface {
    ModelNumber trapezoids; // the count as typed (an integer)
    int maxTrapezoids = 0;
    // Root, tip, then every kink the surface can have, in use or not, as the
    // rib grid lists them.
    std::vector<ModelSection> sections;

    // The trapezoid count, or nothing when the text is no integer.
    std::optional<int> trapezoidCount() const;
    // The sections of the trapezoids in use, root to tip: root, kinks 1..n-1,
    // tip (for a count outside 1..max, those of the nearest count).
    std::vector<const ModelSection*> sectionsInUse() const;
    bool operator==(const ModelSurface&) const = default;
};

struct ModelAirfoil {
    std::string name;
    ModelNumber cm0; // zero-lift moment coefficient
    ModelNumber a0;  // zero-lift angle, degrees
    // The coordinate file the values came from, where known.
    std::optional<std::string> file;
    bool operator==(const ModelAirfoil&) const = default;
};

struct AircraftModel {
    std::string name;
    ModelSurface wing;
    ModelSurface tail;
    ModelNumber tailDistance; // mm, wing root LE to tail root LE; 0 = flying wing
    ModelNumber tailHeight;   // mm above the wing's plane, negative below
    // The tail's V angle Γ (degrees): each tail panel rises by it from the root,
    // its spans measured along the panel; empty or 0 is a flat tail.
    ModelNumber tailDihedral;
    // An optional fin: its area (dm²) and its lever (mm, wing neutral point to
    // the fin's); empty when there is none.
    ModelNumber finArea, finLever;
    ModelAirfoil airfoil;
    ModelNumber weight; // kg
    bool operator==(const AircraftModel&) const = default;
};

// An empty model with the wing's and the tail's sections in place.
AircraftModel EmptyModel();

// The model held by the thirty texts of a .dam file (the tail height, which
// the file has no line for, is empty: 0).
AircraftModel ModelFromTexts(const ModelTexts& texts);
// The thirty texts of a .dam file; ModelFromTexts of them gives the model back.
ModelTexts ModelToTexts(const AircraftModel& model);
// Whether the .dam file can hold the model without dropping anything.
bool FitsModelFile(const AircraftModel& model);

// A number the calculation would read that is not well formed: its field's
// name (German parts, most general first) and the text.
struct MalformedNumber {
    std::vector<std::string> field;
    std::string text;
};

// The first input the calculation reads that is not a well-formed number, in
// the order it reads them; nothing when all are numbers. A count that is no
// integer is left to the step that reads it.
std::optional<MalformedNumber> FirstMalformedNumber(const AircraftModel& model);
// The same for the inputs of the planform alone (the rib tables, the tail's
// distance and height): what the plan, the ribs and the cores read.
std::optional<MalformedNumber> FirstMalformedPlanformNumber(const AircraftModel& model);

// Names of the rib rows (column 0 of the rib grids, and the printout), from row 1:
// root, tip, then the kinks.
inline constexpr const char* kRibRowNames[] = {"Wurzel", "Endrippe", "Knick1", "Knick2", "Knick3"};
constexpr const char* RibRowName(int row) {
    return kRibRowNames[row - 1];
}

// Loads a surface's ribs into the cleared working table: the root's chord, the
// tip's and every kink's span, chord and sweep, whatever the trapezoid count
// (the tip into kTipSlot, kink k into slot k). Raises on a number beyond float
// range.
void LoadRibs(const ModelSurface& surface, Planform& p);

// The German names of the fields, for messages.
inline constexpr const char* kTailDistanceField = "Abstand Flügel–Höhenleitwerk";
inline constexpr const char* kWingField = "Flügel";
inline constexpr const char* kTailField = "Höhenleitwerk";
inline constexpr const char* kSpanField = "Spannweite";
inline constexpr const char* kChordField = "Profiltiefe";
inline constexpr const char* kSweepField = "Pfeilung";
inline constexpr const char* kCm0Field = "Momentenbeiwert (cm0)";
inline constexpr const char* kA0Field = "Nullauftriebswinkel (a0)";
inline constexpr const char* kWeightField = "Modellgewicht in kg";
inline constexpr const char* kTailHeightField = "Höhe des Höhenleitwerks über der Flügelebene";
inline constexpr const char* kTailDihedralField = "V-Form des Leitwerks Γ (°)";
inline constexpr const char* kDihedralField = "V-Form (°)";
inline constexpr const char* kFinAreaField = "Seitenleitwerksfläche (dm²)";
inline constexpr const char* kFinLeverField = "Hebelarm des Seitenleitwerks (mm)";

// Whether a text stands for 0 where empty means 0: empty, or a number that is 0.
bool IsZeroOrEmpty(const ModelNumber& n);
// Whether the model leaves the wing's plane: a V-tail or a wing trapezoid with
// dihedral (the project file keeps them; a .dam file knows only flat models).
bool HasDihedral(const AircraftModel& model);
// The inputs the main window's controls do not hold (the dihedrals, the V angle
// and the fin) from `from` into `to`; the rest of `to` stays.
void CopyOutOfPlaneInputs(const AircraftModel& from, AircraftModel& to);

} // namespace kalmora
