#pragma once
// What no real airfoil has. A contour read wrongly (points in another order, a
// stray line, a unit mixed up) still gives numbers; these limits keep such
// numbers out of the fields, where they would make a believable but wrong CG.
#include "airfoil/t_prof.h"
#include "airfoil/thin_airfoil.h"

namespace kalmora::airfoil {

inline constexpr long double kMaxPlausibleA0 = 15;         // degrees
inline constexpr long double kMaxPlausibleCm0 = 0.4;       // magnitude
inline constexpr long double kMaxPlausibleThickness = 0.5; // chord fractions
// Surfaces closer than this (chord fractions) count as touching, not crossing:
// the rounding of the coordinates at a sharp trailing edge.
inline constexpr long double kCrossingSlack = 0.001L;

inline constexpr const char* kImplausibleA0 =
    "Kein brauchbares Profil: der Nullauftriebswinkel a0 läge über 15°, das hat kein echtes "
    "Profil. Die Koordinaten passen nicht zusammen (Reihenfolge, Einheit oder eine fremde Zeile).";
inline constexpr const char* kImplausibleCm0 =
    "Kein brauchbares Profil: der Momentenbeiwert cm0 läge über 0,4 (Betrag), das hat kein "
    "echtes Profil. Die Koordinaten passen nicht zusammen (Reihenfolge, Einheit oder eine fremde "
    "Zeile).";
inline constexpr const char* kImplausibleThickness =
    "Kein brauchbares Profil: die Dicke läge über 50 % der Profiltiefe. Die Koordinaten passen "
    "nicht zusammen (Reihenfolge, Einheit oder eine fremde Zeile).";
inline constexpr const char* kSurfacesCross =
    "Kein brauchbares Profil: Ober- und Unterseite der Kontur kreuzen sich. Die Punkte stehen "
    "nicht in der Reihenfolge Endleiste – Oberseite – Nase – Unterseite – Endleiste.";

inline constexpr const char* kFoamCoreSection =
    "Kein Profil: Die Datei ist ein Kernschnitt für den Heißdraht, an der Beplankung abgesetzt. "
    "Ihre Werte wären die eines falschen Profils; bitte die Profildatei selbst wählen.";
// A sheeting step at least this high (chord fractions): two right-angled turns
// in opposite senses between edges that run on parallel.
inline constexpr long double kCoreStepRise = 0.0005;

// Raises AirfoilError with the reason when the evaluated airfoil (and its exact
// values, when there are any) lies outside what a real section has: |a0| over
// 15 degrees, |cm0| over 0.4, a thickness over half the chord, surfaces that
// cross, or the step where a foam core's sheeting ends. The contour is in file order, on its chord,
// as Evaluate takes it.
void CheckPlausible(const TProfil2& airfoil, const ThinAirfoil* exact);

} // namespace kalmora::airfoil
