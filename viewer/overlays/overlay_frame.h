// The shared inputs of the map overlays and the sheet frame in view
// coordinates (including the scroll position), moved or not by the mean
// datum shift.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "geodesy/sheet_frame.h"
#include "geodesy/sheet_shifts.h"
#include "geodesy/sub_sheets.h"
#include "viewer/model/sheet_state.h"
#include "viewer/overlays/overlay_drawing.h"

namespace velmor {

// An inset of a 1:200,000 sheet: where it is printed (in the datum of the
// sheet's frame), its true south-west corner in the world datum, its size in
// image pixels and its own corners NW, SW, SE, NE in seconds.
struct InsetFrame {
  SubSheet printed;
  int width = 0, height = 0;
  std::array<GeoSeconds, 4> corners{};
};

struct OverlayView {
  int mapKind = 1;  // 1 = 25000, 2 = 50000, 3 = 200000
  ViewMapping mapping;
  int clientWidth = 0, clientHeight = 0;  // window pixels
  int imageWidth = 0, imageHeight = 0;    // image pixels
  // The shifts of a lookup made for the sheet's north-west corner; nullopt
  // when the lookup reported a negative result.
  std::optional<CornerShifts> lookup;
  // 1:200,000 sheets only; when empty, the insets are taken from the
  // sheet's sub-sheet table (InsetFramesOf).
  std::vector<InsetFrame> insets;
};

// Truncation toward zero of a pixel value, kept within +-2^28 so that bad
// corner data can neither overflow nor reach undefined conversions.
inline int TruncPixels(double value) {
  constexpr double kLimit = 268435456.0;
  if (!(value > -kLimit)) return value != value ? 0 : -static_cast<int>(kLimit);
  if (value >= kLimit) return static_cast<int>(kLimit);
  return static_cast<int>(value);
}
// Adding 0.5 and truncating.
inline int RoundPixels(double value) { return TruncPixels(value + 0.5); }

// Truncation of a pixel position computed through a division, such as
// pixels-per-minute times minutes or a pixel over the view scale: a value
// within a millionth of a pixel of a whole number is that number, so that a
// line on a frame edge does not land a pixel short through rounding error.
inline int TruncSnapped(double value) {
  const double nearest = std::nearbyint(value);
  return TruncPixels(std::fabs(value - nearest) < 1e-6 ? nearest : value);
}

struct ViewQuad {
  ViewPoint nw, sw, se, ne;
};

struct ViewRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Frame corners at offset + trunc(pixel / scale); with `moved`, shifted by
// the mean of the lookup's extreme shifts converted to pixels per edge.
ViewQuad FrameInView(const SheetState& sheet, const OverlayView& view, bool moved);

// The client area in view coordinates.
ViewRect ClientInView(const OverlayView& view);

// The image's extent in view coordinates.
ViewRect ImageInView(const OverlayView& view);

// The frame's west, north, east and south edges in view coordinates (its
// north-west, north-east and south-west pixel corners), at the same
// truncation as the corners, so that a line on an edge is kept at every scale.
ViewRect FrameEdgesInView(const SheetState& sheet, const OverlayView& view);

// The world-datum north-west corner of a 1:25,000 sheet in seconds: the
// catalogue's values for frame types 1 and 2, else the frame's north-west
// edges plus the north-west shifts of the lookup, less a millionth of a second.
GeoSeconds WorldNorthWest(const SheetState& sheet, const OverlayView& view);

double SecondsOf(const DmsAngle& angle);

// The true south-west corner of an inset in the world datum. The sub-sheet
// table keeps it in the Tokyo datum of the frame, moved by the sheet's
// south-west shift; the world-datum overlays move it back.
GeoSeconds WorldTrueOrigin(const SheetState& sheet, const SubSheet& inset);

// The insets of a 1:200,000 sheet from its sub-sheet table: the printed
// rectangle at the frame's pixels per second gives the size in image
// pixels, the true corner and the rectangle's extent the inset's corners.
std::vector<InsetFrame> InsetFramesOf(const SheetState& sheet);

// The segment with the parts inside any of the rectangles removed.
void AppendInterrupted(std::vector<Segment>& out, Segment line, const std::vector<ViewRect>& holes);

// "%dﾟ%d'" of whole degrees and minutes.
std::string DegreeMinuteText(int degrees, int minutes);

// The label of a position in seconds: degrees = trunc(V / 3600), minutes =
// trunc((V - degrees * 3600) / 60 + 0.005).
std::string PositionLabel(double seconds);

}  // namespace velmor
