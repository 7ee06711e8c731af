#pragma once
// T_Prof: an airfoil and its contour points.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalmora {

struct TKoordinate {
    long double x = 0; // chordwise, 1 at the trailing edge after loading
    long double y = 0;
};

class TProfil2 {
  public:
    TProfil2() = default;

    std::uint16_t PointCount() const { return static_cast<std::uint16_t>(points.size()); }
    std::optional<TKoordinate> PointAt(std::uint16_t i) const {
        if (i >= points.size()) return std::nullopt;
        return points[i];
    }
    void LoadCoordinates(const std::string& path);
    void Evaluate();

    std::vector<TKoordinate> points;
    std::string fileName;
    std::string title;
    long double maxThickness = 0;
    long double maxThicknessPosition = 0;
    long double maxCamber = 0;
    long double maxCamberPosition = 0;
    long double zeroLiftAngle = 0;
    long double zeroMomentCoefficient = 0;
    long double liftSlope = 0;
    long double profileNeutralPoint = 0;
    long double idealAngle = 0;
    long double idealLiftCoefficient = 0;
};

} // namespace kalmora
