// Layer colours: each bit of a pixel value marks one printing layer; the
// 256-entry palette is built from nine colours per map kind, the layers the
// user hides and the priority rule below, never from the file's colour map.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "common/rgb.h"

namespace velmor {

// Entry 0 is the background; entry n (1 ... 8) is the layer of bit n - 1.
using ColourTable = std::array<Rgb, 9>;
using Palette = std::array<Rgb, 256>;
// Palette entries as opaque 0xAARRGGBB pixels.
using Argb32Palette = std::array<std::uint32_t, 256>;

// Map kinds are the MapKind codes 1 (25000), 2 (50000) and 3 (200000); any
// other code is treated as 1.
int MapKindIndex(int map_kind);

// The built-in colours, used when a default colour file is missing.
const ColourTable& BuiltInColours(int map_kind);
// "defcol.dat" (25000), "defcol5.dat" (50000) or "defcol20.dat" (200000).
std::string_view DefaultColourFileName(int map_kind);

struct LayerColours {
  std::array<ColourTable, 3> current{};   // map palette, edited by the dialogs
  std::array<ColourTable, 3> defaults{};  // legend and start-screen palette

  ColourTable& Current(int map_kind) { return current[MapKindIndex(map_kind)]; }
  const ColourTable& Current(int map_kind) const { return current[MapKindIndex(map_kind)]; }
  ColourTable& Default(int map_kind) { return defaults[MapKindIndex(map_kind)]; }
  const ColourTable& Default(int map_kind) const { return defaults[MapKindIndex(map_kind)]; }
};

// Visibility flags V[0] ... V[7] of check boxes 321 ... 328 (1 = shown), for
// bits 7, 5, 4, 3, 2, 1, 0 and 6 in that order.
struct LayerVisibility {
  std::array<std::int16_t, 8> shown{1, 1, 1, 1, 1, 1, 1, 1};
  friend bool operator==(const LayerVisibility&, const LayerVisibility&) = default;
};

// The bit of every hidden layer.
std::uint16_t HiddenLayerMask(const LayerVisibility& visibility);

// The number of bits needed to write v (0 for 0, 8 for 128 ... 255).
int BitLength(std::uint32_t v);

// The colour-table entry of pixel value v on the map: for map kind 25000 the
// annotation mask (bit 6) gives way to the layer beneath it unless it lies
// over roads and buildings (bit 5) or over settlements among trees (bit 2)
// without contour (bit 3) or shoreline (bit 4); then the highest visible bit
// decides.
int MapLayerEntry(int map_kind, std::uint8_t v, std::uint16_t hidden_mask);

// Parses a default colour file: one entry per line from entry 0 on, each line
// three decimal integers red, green, blue separated by white space; at most
// nine lines are used. A line sets the values it holds (values are limited to
// 0 ... 255); entries past the last line keep their values.
void ParseDefaultColourFile(std::string_view text, ColourTable& table);

// Reads the default colour file of `map_kind` from `table_folder` (the name
// matched without regard to case) into `table`; false when it is missing.
bool ReadDefaultColourFile(const std::filesystem::path& table_folder, int map_kind,
                           ColourTable& table);

// Reads the three default colour files into the current tables (the
// built-in colours for a missing file), then copies each to its default table.
void LoadDefaultColours(const std::filesystem::path& table_folder, LayerColours& colours);

// The map palette from the current table, the hidden layers and the layer rule.
Palette BuildMapPalette(const LayerColours& colours, int map_kind, std::uint16_t hidden_mask);
// The legend and start-screen palette: the default table and the bit length of
// the value itself.
Palette BuildDefaultPalette(const LayerColours& colours, int map_kind);

Argb32Palette ToArgb32(const Palette& palette);

// True when the current table of `map_kind` differs from its default table or
// a layer is hidden.
bool LayerSettingsChanged(const LayerColours& colours, const LayerVisibility& visibility,
                          int map_kind);

// All layers shown and the default table copied over the current one.
void ResetLayerSettings(LayerColours& colours, LayerVisibility& visibility, int map_kind);

}  // namespace velmor
