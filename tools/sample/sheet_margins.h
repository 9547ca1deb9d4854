// The lettering around a sheet's frame: the sheet name large at the top,
// the map series and sheet number, the scale and contour interval at the
// bottom, corner coordinates, the adjacent sheets' names outside each side
// and the index of adjacent sheets.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/sample/canvas.h"
#include "tools/sample/sheet_catalogue.h"
#include "tools/sample/text_renderer.h"

namespace velmor::sample {

struct MarginLettering {
  const TextRenderer* text = nullptr;
  std::array<std::string, 8> neighbours;  // NW, N, NE, E, SE, S, SW, W
  std::uint8_t bits = 0;                  // the annotation layer
  bool small = false;
};

// The typeface of a sheet's lettering: Gothic on new frames, Mincho (when
// installed) on the older editions.
Typeface SheetTypeface(const Sheet& sheet);

// Pixel size of the sheet name in the top margin.
int TitlePixelSize(bool small);

void DrawMargins(Canvas& canvas, const Sheet& sheet, const SheetGeometry& geometry,
                 const MarginLettering& lettering);

}  // namespace velmor::sample
