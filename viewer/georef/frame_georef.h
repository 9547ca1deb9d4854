// Where the pixels of a displayed sheet lie on the ground: the frame's own
// mapping (image pixel -> fraction of the frame -> seconds of the sheet's
// frame) followed by the datum shift the position tool applies, so that a
// georeferenced file names the same coordinates as the position tool.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "geodesy/geo_point.h"
#include "geodesy/sheet_frame.h"
#include "geodesy/sheet_shifts.h"
#include "viewer/model/sheet_state.h"

namespace velmor {

// The datum a georeferenced file is written in.
enum class GeoDatum {
  kWorld,  // JGD2000, EPSG:4612
  kTokyo,  // the Tokyo datum, EPSG:4301
};

int EpsgCode(GeoDatum datum);

// The frame of one sheet with the shift that takes its frame seconds to the
// datum of the output.
struct FrameGeoreference {
  SheetFrame frame;
  GeoDatum datum = GeoDatum::kWorld;
  enum class Shift {
    kNone,       // the frame is in the output datum already
    kBlended,    // the four corner shifts blended at the point
    kNorthWest,  // the north-west corner's shift for every point
  };
  Shift shift = Shift::kNone;
  CornerShifts cornerShifts;  // kBlended
  PointShift northWest;       // kNorthWest
};

// The georeference of `sheet`; `lookup` is the displayed sheet's shift lookup
// (the one its overlays use). The position tool's rule (FrameDatumOf), with
// one exception: a Tokyo-datum sheet whose record holds only Tokyo-datum
// corners and for which no shift was found is written in the Tokyo datum.
FrameGeoreference GeoreferenceOf(const SheetState& sheet, const SheetShiftResult& lookup);

// Why a sheet cannot be georeferenced (UTF-8), or nullopt: corner pixels that
// span no area, or corner coordinates that span none.
std::optional<std::string> GeoreferenceProblem(const SheetState& sheet);

inline constexpr char kDegenerateFrame[] =
    "図郭の四隅の画素位置が面積をもたないため、位置情報を付けられません。";
inline constexpr char kMissingCorners[] =
    "図郭の四隅の経緯度がないため、位置情報を付けられません。";

// Seconds in the output datum of a frame fraction and of an image point.
GeoSeconds FractionToGeo(const FrameGeoreference& georef, SheetFraction fraction);
GeoSeconds ImageToGeo(const FrameGeoreference& georef, ImagePoint pixel);

// The image point of a position in the output datum (the inverse of
// ImageToGeo); nullopt when the frame has no inverse.
std::optional<ImagePoint> GeoToImage(const FrameGeoreference& georef, GeoSeconds geo);

// The frame corners in the output datum, NW, SW, SE, NE.
std::array<GeoSeconds, 4> CornerPositions(const FrameGeoreference& georef);

// The frame fractions of the corners NW, SW, SE, NE.
inline constexpr std::array<SheetFraction, 4> kCornerFractions{{
    {.s = 0.0, .t = 1.0},
    {.s = 0.0, .t = 0.0},
    {.s = 1.0, .t = 0.0},
    {.s = 1.0, .t = 1.0},
}};

}  // namespace velmor
