#pragma once
// T_Prof: an airfoil and its contour points.
//
// TProfil2 reads an airfoil coordinate file (LoadCoordinates) and derives the
// characteristic values of the section from its contour (Evaluate): thickness
// and camber maxima, the zero-lift angle a0 and the zero-lift moment cm0, by a
// quadrature over 11 fixed chord stations.
#include "calc/errors.h"
#include "platform/file_access.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalmora {

struct TKoordinate {
    long double x = 0; // chordwise, 0 at the leading and 1 at the trailing edge after loading
    long double y = 0; // normal to the chord, same unit as x
};

// A coordinate file or a contour that cannot be used: the message says what is
// wrong with it.
class AirfoilError : public KalmoraError {
  public:
    using KalmoraError::KalmoraError;
};

inline constexpr const char* kNoCoordinates = "Die Profildatei enthält keine Koordinaten.";
inline constexpr const char* kTooManyPoints =
    "Die Profildatei enthält mehr als 65535 Koordinatenpunkte.";
inline constexpr const char* kTooFewPoints = "Die Profilkontur hat weniger als zwei Punkte.";
inline constexpr const char* kNoLeadingEdge =
    "Die Profilkontur hat keine Nase: die x-Werte fallen bis zum letzten Punkt.";
inline constexpr const char* kUpperSurfaceShort =
    "Die Oberseite der Profilkontur reicht nicht bis an die Profilnase.";
inline constexpr const char* kLowerSurfaceShort =
    "Die Unterseite der Profilkontur reicht nicht bis an die Profilnase.";
// Followed by the cause (FileErrorText): "…: Zugriff verweigert".
inline constexpr const char* kFileUnreadablePrefix = "Die Profildatei kann nicht gelesen werden: ";
// After "Zeile N („text“): ".
inline constexpr const char* kTooManyNumbersInLine =
    "mehr als zwei Zahlen in der Zeile; eine Koordinatenzeile enthält genau ein Paar x y.";

// Point counts and indices are 16 bits wide.
inline constexpr std::size_t kMaxPoints = 65535;

// How reading a coordinate file ended, when it did not raise an error: every
// line read, the contour on its chord. A line that is not read raises instead,
// since the points before it would give believable but wrong values.
enum class LoadOutcome { Complete };

class TProfil2 {
    std::vector<TKoordinate> points; // file order; owned, at most kMaxPoints

  public:
    TProfil2() = default;

    std::uint16_t PointCount() const { return static_cast<std::uint16_t>(points.size()); }
    std::optional<TKoordinate> PointAt(std::uint16_t i) const {
        if (i >= points.size()) return std::nullopt;
        return points[i];
    }
    const std::vector<TKoordinate>& Points() const { return points; }

    // Replaces the contour by the points of the file at `path`, brought onto
    // its own chord (airfoil::NormaliseToChord); sets fileName and title. Raises
    // FileError when the file cannot be opened or read ("Datei nicht gefunden",
    // otherwise kFileUnreadablePrefix and the cause), ConversionError for a
    // malformed number and AirfoilError for a line with more than two numbers
    // (both naming the line; the points before it stay, as read) and for a
    // file without points or with too many.
    [[nodiscard]] LoadOutcome LoadCoordinates(const std::string& path,
                                              FileSystem& fs = SystemFileSystem());

    // Replaces the contour by the given points, as they are (no normalisation).
    // Raises AirfoilError for more than kMaxPoints points.
    void SetContour(std::vector<TKoordinate> contour);

    // Sets the ten characteristic values from the contour, which must run from
    // the trailing edge over one surface to the leading edge and back over the
    // other. Raises ArithmeticError (two neighbouring points with the same x at
    // an interpolation) or AirfoilError (no leading edge, a surface that does
    // not reach it); the values are then left as they were.
    void Evaluate();

    std::string fileName;         // file name without directory, with extension
    std::string title;            // heading up to its first ","; empty without a comma or a heading
    long double maxThickness = 0; // percent of chord
    long double maxThicknessPosition = 0;  // percent of chord
    long double maxCamber = 0;             // percent of chord, signed
    long double maxCamberPosition = 0;     // percent of chord
    long double zeroLiftAngle = 0;         // a0, degrees
    long double zeroMomentCoefficient = 0; // cm0
    long double liftSlope = 0;             // per radian
    long double profileNeutralPoint = 0;   // percent of chord
    long double idealAngle = 0;            // degrees
    long double idealLiftCoefficient = 0;
};

} // namespace kalmora
