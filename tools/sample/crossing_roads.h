// Trunk roads that run straight along fixed parallels and meridians of the
// Tokyo datum across the 1:25,000 sheets of region 5339: drawn from their
// geographic course in every sheet they cross, so that each continues on
// the neighbouring sheet at the same place.
#pragma once

#include <cstdint>
#include <functional>

#include "tools/sample/sheet_catalogue.h"
#include "tools/sample/tiff_writer.h"

namespace velmor::sample {

struct CrossingRoad {
  bool alongParallel;             // true: constant latitude, else constant longitude
  double fixedSeconds;            // the latitude or longitude it keeps (Tokyo datum)
  double fromSeconds, toSeconds;  // the other coordinate's course
};

// The four roads: two along parallels (through rows 2 and 3 of region 5339)
// and two along meridians (through columns 4 and 5), a third of a sheet
// from the frames' west and south edges, away from the middles of the edges.
const CrossingRoad (&CrossingRoads())[4];

// Draws the roads of a 1:25,000 sheet: a core of `fillBits` with edges of
// `edgeBits` on each side, replacing what lies beneath. `onMap` tells
// whether an image pixel lies on the map (inside the frame or a side the
// map extends to).
void DrawCrossingRoads(PaletteImage& image, const SheetGeometry& geometry, bool small,
                       std::uint8_t fillBits, std::uint8_t edgeBits,
                       const std::function<bool(int x, int y)>& onMap);

}  // namespace velmor::sample
