// The shared inputs of the map overlays and the sheet frame in view
// coordinates (including the scroll position), moved or not by the mean
// datum shift.
#pragma once

#include <optional>
#include <vector>

#include "geodesy/sheet_frame.h"
#include "geodesy/sheet_shifts.h"
#include "geodesy/sub_sheets.h"
#include "viewer/model/sheet_state.h"
#include "viewer/overlays/overlay_drawing.h"

namespace velmor {

// An inset of a 1:200,000 sheet as the sheet's opening records it.
struct InsetFrame {
  SubSheet printed;                     // printed rectangle and true south-west corner, seconds
  int width = 0, height = 0;            // size in image pixels
  std::array<GeoSeconds, 4> corners{};  // the inset's own corners NW, SW, SE, NE, seconds
};

struct OverlayView {
  int mapKind = 1;  // 1 = 25000, 2 = 50000, 3 = 200000
  ViewMapping mapping;
  int clientWidth = 0, clientHeight = 0;  // window pixels
  int imageWidth = 0, imageHeight = 0;    // image pixels
  // The shifts of a lookup made for the sheet's north-west corner; nullopt
  // when the lookup reported a negative result.
  std::optional<CornerShifts> lookup;
  std::vector<InsetFrame> insets;  // 1:200,000 sheets only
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

// The world-datum north-west corner of a 1:25,000 sheet in seconds: the
// catalogue's values for frame types 1 and 2, else the frame's north-west
// edges plus the north-west shifts of the lookup, less a millionth of a second.
GeoSeconds WorldNorthWest(const SheetState& sheet, const OverlayView& view);

double SecondsOf(const DmsAngle& angle);

// The segment with the parts inside any of the rectangles removed.
void AppendInterrupted(std::vector<Segment>& out, Segment line, const std::vector<ViewRect>& holes);

// "%dﾟ%d'" of whole degrees and minutes.
std::string DegreeMinuteText(int degrees, int minutes);

// The label of a position in seconds: degrees = trunc(V / 3600), minutes =
// trunc((V - degrees * 3600) / 60 + 0.005).
std::string PositionLabel(double seconds);

}  // namespace velmor
