#pragma once
// The picture of the airfoil window: the section to scale with its chord and
// camber line, and marks at the largest thickness and camber with their values.
#include "airfoil/thin_airfoil.h"
#include "platform/canvas.h"

#include <string>

namespace kalmora {

inline constexpr int kAirfoilDrawingWidth = 735;
inline constexpr int kAirfoilDrawingHeight = 330;

// Colours of the picture's parts.
inline constexpr Rgb kChordColor{128, 128, 128};
inline constexpr Rgb kCamberColor{0, 0, 255};
inline constexpr Rgb kMarkColor{200, 0, 0};

// Draws the section (white background, grey chord, black contour, blue camber
// line, red marks and texts) onto the canvas; the chord spans the width less a
// margin on each side, the thickness is drawn at the same scale.
void DrawAirfoil(const airfoil::ThinAirfoil& section, const std::string& name, Canvas& canvas);

} // namespace kalmora
