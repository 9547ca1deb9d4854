// Writes a part of the sheet image as a 16-colour BMP file, row by row from
// the 8-bit layer image: full or half size, with the overlay lines, the grid
// labels and the scale picture drawn in.
#pragma once

#include <cstdint>
#include <filesystem>

#include "viewer/display/image_info.h"
#include "viewer/display/layer_colours.h"
#include "viewer/output/bitmap_lines.h"
#include "viewer/output/output_pictures.h"

namespace velmor {

// Colour-table index of the drawn lines (blue).
inline constexpr std::uint8_t kLineIndex = 9;

struct MapBmpInputs {
  PixelRows image;        // the decoded sheet, bottom row first
  int mapKind = 1;        // 1 = 25000, 2 = 50000, 3 = 200000
  ColourTable colours{};  // the current layer colours of the map kind
  std::uint16_t hiddenMask = 0;
  bool halfSize = false;
  const BitmapLines* lines = nullptr;   // the chosen line option's lines, or none
  // The loaded GPS tracks in image pixels, drawn in the lines' colour; none
  // (or empty) leaves the file as it is without them.
  const std::vector<Segment>* trackLines = nullptr;
  bool gridLabels = false;              // the grid option: labels of `lines`
  bool scale = false;                   // the scale option
  const PictureFile* digits = nullptr;  // suji.dat
  const PictureFile* scales = nullptr;  // scale.dat
};

// The output entry of two pixels combined for the half size, from their
// layer entries: annotation (8) wins; otherwise only entries 1 ... s count (s
// is 6 for 25000, 7 for the other kinds) and the second pixel's entry is
// taken unless the first one is s or the second does not count.
int CombineHalfSizePair(int mapKind, int first, int second);

// The 118 bytes before the pixel rows.
void BuildBmpHead(std::uint8_t (&head)[118], std::int32_t rowWidth, std::int32_t rows,
                  bool halfSize, const ColourTable& colours);

// Writes columns firstColumn ... firstColumn + width - 1 of rows firstRow ...
// firstRow + height - 1 (rows counted from the bottom of the image) to
// `fileName`. 0 on success; -1 when the range is empty or lies outside the
// image, or the file cannot be created or written (an older file of that name
// is then left as it was).
int WriteMapBmp(const std::filesystem::path& fileName, std::int32_t firstColumn,
                std::int32_t firstRow, std::int32_t width, std::int32_t height,
                const MapBmpInputs& inputs);

}  // namespace velmor
