// The scale bar's length: the round distance (200 m to 20 km) that suits the
// current view, measured on the displayed sheet in the measuring plane, and
// that distance in view pixels. No Qt.
#pragma once

#include <cstdint>
#include <optional>

#include "geodesy/sheet_frame.h"
#include "viewer/model/view_state.h"

namespace velmor {

// One class of the bar: its length, its label and how many parts the inner
// ticks divide it into.
struct ScaleClass {
  std::int16_t hundredMetres = 0;  // 2, 5, 10, 20, 40, 50, 100, 150 or 200
  const char* label = "";          // "200m" ... "20km"
  int divisions = 4;               // 4 quarters, 5 fifths, 3 thirds
};

// The class for a view in which 200 pixels measure `metresPer200Pixels`;
// none when that is 190 m or less (or not a number).
std::optional<ScaleClass> ScaleClassForMetresPer200Pixels(double metresPer200Pixels);

// The class with the given length; none for 0 (not computed yet) and for
// lengths that are no class.
std::optional<ScaleClass> ScaleClassWithHundredMetres(std::int16_t hundredMetres);

// The bar length in view pixels: of the whole numbers next to the exact
// length, the one whose distance differs least from the class length; the
// shorter one on a tie.
std::int16_t ScaleBarLengthFor(std::int16_t hundredMetres, double metresPer200Pixels);

// Metres between the centre of the client area and the point 200 pixels to
// its right, projected into the measuring plane; none when the sheet lies
// outside the plane's bands.
std::optional<double> MeasureMetresPer200Pixels(const SheetFrame& frame, const ViewMapping& mapping,
                                                std::int32_t clientWidth,
                                                std::int32_t clientHeight);

// Recomputes the class and length of view.overlays for the map shown at
// `scroll`. Everything stays as it was when no map is shown, when the sheet
// cannot be measured or when the distance is too small for a class. True
// when new values were stored.
bool RecomputeScaleBar(ViewState& view, const SheetFrame& frame, ScrollPoint scroll);

}  // namespace velmor
