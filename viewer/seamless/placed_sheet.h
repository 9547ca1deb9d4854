// A sheet placed on the seamless map: its displayed-sheet record as opening
// it would fill it, and the maps between the map's geographic grid, the
// fractions of its frame and its image pixels.
#pragma once

#include <string>

#include "geodesy/sheet_frame.h"
#include "viewer/model/candidate_list.h"
#include "viewer/model/sheet_state.h"
#include "viewer/seamless/surface_view.h"
#include "viewer/tools/sheet_position.h"

namespace velmor {

// Names a sheet of one map kind: its file name and its two name keys.
using SheetKey = std::string;
SheetKey KeyOf(const SheetCandidate& candidate);
SheetKey KeyOf(const SheetState& sheet, std::int16_t nameKey1, std::int16_t nameKey2);

struct PlacedSheet {
  SheetKey key;
  std::int16_t frameType = 0;  // 1 new frame, 2 old frame, 0 none
  // As opening the sheet fills it; imagePath is empty when the image was
  // not found.
  SheetState state;
  // Both datums of the frame are known: the sheet's shift came from a
  // parameter line, or the records gave both sets of corners.
  bool hasShift = false;
};

// The fraction of the sheet's frame at a point of the grid in `datum`.
// In the world datum the Tokyo position is found by taking off the shift
// interpolated where it lands (the shift varies by hundredths of a second
// across a sheet, so three rounds leave no visible error).
SheetFraction GeoToFraction(const PlacedSheet& sheet, GeoSeconds point, SurfaceDatum datum);
GeoSeconds FractionToGeo(const PlacedSheet& sheet, SheetFraction fraction, SurfaceDatum datum);

// InsideFrame (edges included) is the measuring tools' own.

// The rectangle in `datum` that holds the frame.
GeoRect FrameBounds(const PlacedSheet& sheet, SurfaceDatum datum);

// Seconds of longitude and of latitude per image pixel across the frame.
struct PixelSeconds {
  double lon = 1.0;
  double lat = 1.0;
};
PixelSeconds SecondsPerImagePixel(const SheetFrame& frame);

}  // namespace velmor
