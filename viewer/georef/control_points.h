// Ground control points on a sheet's frame: the four corners and a grid of
// points inside, each from the frame's own mapping, for a file that keeps the
// scanned pixels and lets GIS programs place them.
#pragma once

#include <vector>

#include "geodesy/geo_point.h"
#include "geodesy/sheet_frame.h"
#include "viewer/georef/affine_fit.h"
#include "viewer/georef/frame_georef.h"

namespace velmor {

struct ControlPoint {
  ImagePoint pixel;  // output pixel (continuous)
  GeoDegrees position;
};

// (divisions + 1)^2 points at the fractions 0, 1/divisions, ... 1 of the
// frame, corners included, in output pixels of `placement`.
std::vector<ControlPoint> FrameControlPoints(const FrameGeoreference& georef,
                                             const OutputPlacement& placement, int divisions = 8);

}  // namespace velmor
