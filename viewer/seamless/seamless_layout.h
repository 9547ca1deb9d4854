// Which grid the seamless map uses and which sheet lies on top where frames
// overlap: new-frame sheets (world-datum squares) and old-frame sheets
// (Tokyo-datum squares) of 1:25,000 overlap by the datum shift.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "viewer/seamless/placed_sheet.h"

namespace velmor {

enum class OverlapOrder { kNewOverOld, kOldOverNew };

// The world datum when every sheet has both datums, else the Tokyo datum
// (the datum every record gives, directly or through the shift); the world
// datum for no sheets.
SurfaceDatum ChooseSurfaceDatum(std::span<const PlacedSheet* const> sheets);

// Indices of `sheets` from the bottom to the top: the frame type the order
// puts underneath first, each group in the order given.
std::vector<std::size_t> DrawingOrder(std::span<const PlacedSheet* const> sheets,
                                      OverlapOrder order);

// The top sheet whose frame holds the point; none outside every frame.
std::optional<std::size_t> SheetAt(std::span<const PlacedSheet* const> sheets, OverlapOrder order,
                                   GeoSeconds point, SurfaceDatum datum);

}  // namespace velmor
