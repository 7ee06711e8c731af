#include "airfoil/plausibility.h"
#include "airfoil/t_prof.h"
#include "airfoil/thin_airfoil.h"
#include "app/cli.h"
#include "app/i18n.h"
#include "calc/number_text.h"
#include "calc/visible_text.h"

#include <exception>
#include <new>
#include <optional>
#include <ostream>

namespace kalmora::cli {

// One tab-separated line per file: the name, cm0 and a0 as the main window shows
// them, then thickness, its position, camber, its position (percent of chord),
// lift slope (per radian), neutral point (percent of chord), ideal angle
// (degrees) and ideal lift coefficient; last the exact thin-airfoil a0 (degrees)
// and cm0, both empty for a contour they cannot be computed for. A file that
// cannot be read, or whose values no real airfoil has, prints its reason on
// the error stream instead, and the status is 1; the other files still print.
int runAirfoil(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const auto& file : files) {
        try {
            TProfil2 airfoil;
            (void)airfoil.LoadCoordinates(file);
            airfoil.Evaluate();
            // The exact values are an addition: a contour they cannot be computed
            // for still has its quick values.
            std::optional<airfoil::ThinAirfoil> exact;
            try {
                exact = airfoil::EvaluateThinAirfoil(airfoil.Points(),
                                                     airfoil::ThinAirfoilPicture::Without);
            } catch (const KalmoraError&) {
            }
            airfoil::CheckPlausible(airfoil, exact ? &*exact : nullptr);
            const long double rest[] = {airfoil.maxThickness, airfoil.maxThicknessPosition,
                                        airfoil.maxCamber,    airfoil.maxCamberPosition,
                                        airfoil.liftSlope,    airfoil.profileNeutralPoint,
                                        airfoil.idealAngle,   airfoil.idealLiftCoefficient};
            // A tab or a line break in the name would shift the columns.
            std::string line = VisibleText(airfoil.fileName);
            line += '\t' + FormatFixed(airfoil.zeroMomentCoefficient, 6, 4);
            line += '\t' + FormatFixed(airfoil.zeroLiftAngle, 5, 3);
            for (const long double v : rest) line += '\t' + FormatFixed(v, 0, 4);
            if (exact) {
                line += '\t' + FormatFixed(exact->zeroLiftAngle, 0, 4);
                line += '\t' + FormatFixed(exact->zeroMomentCoefficient, 0, 4);
            } else {
                line += "\t\t";
            }
            out << line << '\n';
        } catch (const std::bad_alloc&) {
            err << VisibleText(file) << ": " << tr("Zu wenig Arbeitsspeicher") << "\n";
            status = 1;
        } catch (const std::exception& e) {
            err << VisibleText(file) << ": " << VisibleText(trError(e)) << '\n';
            status = 1;
        }
    }
    return status;
}

} // namespace kalmora::cli
