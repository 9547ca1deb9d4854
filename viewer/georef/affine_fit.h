// The affine map that fits the frame corners best (least squares) between the
// pixels of an output file and degrees of longitude and latitude, and the
// six-line world file that carries it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "geodesy/geo_point.h"
#include "geodesy/sheet_frame.h"
#include "viewer/georef/frame_georef.h"

namespace velmor {

// Where an output file's pixels come from in the sheet image: output point
// (x, y) (continuous, y downward) is image point (originX + step x,
// originY + step y).
struct OutputPlacement {
  double originX = 0.0;
  double originY = 0.0;
  double step = 1.0;  // image pixels per output pixel
};

ImagePoint OutputToImage(const OutputPlacement& placement, ImagePoint output);
// The placement of a picture of the view: its pixel (x, y) is view point
// (x, y) / devicePixelRatio, drawn from image point scale * (view point +
// scroll - offset).
OutputPlacement ViewPlacement(const ViewMapping& mapping, double devicePixelRatio);
ImagePoint ImageToOutput(const OutputPlacement& placement, ImagePoint image);

// longitude = lon[0] + lon[1] x + lon[2] y, latitude likewise, in degrees, of
// the continuous output point (x, y).
struct AffineGeoTransform {
  std::array<double, 3> lon{};
  std::array<double, 3> lat{};
};

struct AffineFit {
  AffineGeoTransform transform;
  // The largest distance, in output pixels, between a corner's pixel and the
  // pixel the fitted map gives its coordinates.
  double maxResidualPixels = 0.0;
};

// Least-squares fit of the four corners; nullopt when they do not determine
// an affine map (all on one line).
std::optional<AffineFit> FitCorners(const std::array<ImagePoint, 4>& outputPixels,
                                    const std::array<GeoDegrees, 4>& positions);

// The fit of a sheet's frame corners for an output file placed so.
std::optional<AffineFit> FitFrame(const FrameGeoreference& georef,
                                  const OutputPlacement& placement);

// The world file: x size, row rotation, column rotation, y size, then the
// centre of the top left pixel, one number a line.
std::string WorldFileText(const AffineGeoTransform& transform);

// "四隅の最大残差 %.2f 画素": the residual as the status bar and log show it.
std::string ResidualText(double pixels);

}  // namespace velmor
