/*
 * Samples the frame on an even grid, row by row from the south edge, pairing each point's output
 * pixel with its degrees.
 */
#include "viewer/georef/control_points.h"

namespace velmor {

std::vector<ControlPoint> FrameControlPoints(const FrameGeoreference& georef,
                                             const OutputPlacement& placement, int divisions) {
  std::vector<ControlPoint> points;
  for (int j = 0; j <= divisions; ++j) {
    for (int i = 0; i <= divisions; ++i) {
      // Divisions must be at least 1; the default 8 gives 81 points.
      const SheetFraction f{.s = static_cast<double>(i) / divisions,
                            .t = static_cast<double>(j) / divisions};
      points.push_back({ImageToOutput(placement, SheetFractionToImage(georef.frame, f)),
                        InDegrees(FractionToGeo(georef, f))});
    }
  }
  return points;
}

}  // namespace velmor
