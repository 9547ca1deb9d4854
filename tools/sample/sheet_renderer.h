// Drawing of sheet and legend images: every map layer goes into its own bit
// of the pixel value, as the viewer's layer colours expect for the map kind.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/sample/sheet_catalogue.h"
#include "tools/sample/terrain.h"
#include "tools/sample/text_renderer.h"
#include "tools/sample/tiff_writer.h"

namespace velmor::sample {

// Bit masks of the drawn features; 0 where the map kind has no such layer.
struct LayerBits {
  std::uint8_t nationalRoadFill = 0;
  std::uint8_t water = 0;
  std::uint8_t treeSettlement = 0;
  std::uint8_t contour = 0;
  std::uint8_t shoreline = 0;  // shorelines and rivers
  std::uint8_t road = 0;       // roads and buildings
  std::uint8_t railway = 0;
  std::uint8_t urban = 0;  // built-up areas drawn as an area
  std::uint8_t vegetation = 0;
  std::uint8_t changedArea = 0;
  std::uint8_t mask = 0;
  std::uint8_t annotation = 0;  // annotation text, frame and margin texts
};

LayerBits BitsFor(Scale scale, int northernFlag);

// The colour map stored in the files: the built-in layer colours of the kind
// applied to the highest set bit of each value.
std::array<Rgb, 256> DefaultPalette(Scale scale);

// The Japanese lettering of a sheet: the fonts and the names of the eight
// adjacent sheets (NW, N, NE, E, SE, S, SW, W).
struct SheetLettering {
  const TextRenderer* text = nullptr;
  std::array<std::string, 8> neighbours;
};

PaletteImage RenderSheet(const Sheet& sheet, const SheetGeometry& geometry, const Terrain& terrain,
                         const SheetLettering& lettering, bool small);

enum class LegendStyle { kGeneral25000, kOld25000, kNew25000, k50000, kNorthern50000, k200000 };

PaletteImage RenderLegend(LegendStyle style, const TextRenderer& text, bool small);

}  // namespace velmor::sample
