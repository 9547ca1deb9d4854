// Nearest-neighbour resampling of a decoded sheet onto a north-up grid
// through the frame's smooth map: along each grid row the source position is
// computed exactly at both ends and wherever a straight line between two
// exact points would stray by more than a tolerance, and by that line
// between them. One pass, no library in between.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "geodesy/sheet_frame.h"
#include "viewer/display/image_info.h"

namespace velmor {

// A part of a decoded image, columns and rows from the top.
struct PixelWindow {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
};

// The image point that grid point `grid` (continuous: pixel x covers x ... x
// + 1) shows; nullopt where the map has none.
using GridToImage = std::function<std::optional<ImagePoint>(ImagePoint grid)>;

// The grid's pixels, top row first, `width` a row; a pixel whose centre
// maps outside `window` is 0. nullopt when the map fails at a point it is
// asked for.
std::optional<std::vector<std::uint8_t>> ResampleNearest(const PixelRows& image,
                                                         const PixelWindow& window, int width,
                                                         int height, const GridToImage& toImage,
                                                         double tolerance = 0.125);

}  // namespace velmor
