// The size a selection dialog opens at: its design size where the screen
// has room, else as much as the screen's available area gives, but never
// smaller than its controls need or than the map area at which every frame
// name is legible.
#pragma once

#include <functional>
#include <string>

#include "viewer/selection/frame_labels.h"
#include "viewer/selection/selection_frames.h"

namespace velmor {

struct ClientSize {
  int width = 0;
  int height = 0;
};

// The client size of each dialog where the screen has room.
ClientSize DesignClientSize(SelectionScale scale);
// The smallest client size whose controls do not overlap (with a map area
// of at least 80 x 80 pixels).
ClientSize ControlsMinimumSize(SelectionScale scale);

// The map area of the dialog for a client size.
PixelRect MapAreaOf(SelectionScale scale, int clientWidth, int clientHeight);
// The smallest client size whose map area is at least mapWidth x mapHeight.
ClientSize ClientSizeForMapArea(SelectionScale scale, int mapWidth, int mapHeight);

// Width of a CP932 text in the label font (pixels).
using LabelTextWidth = std::function<int(const std::string& cp932)>;

// The smallest map area (pixels) at which, for the frames as `layout` lays
// them out in its map rectangle, every name line of a drawn frame fits in
// the frame's width and the first line (lineHeight pixels high, below the
// frame's top by the dialog's offset) in its height. Frames without width
// or height are passed over; {0, 0} without frames.
ClientSize LegibleMapArea(const CandidateList& list, const FrameLayout& layout,
                          const LabelTextWidth& textWidth, int lineHeight);

// Per direction: the design size where `available` holds it, else the
// available size, but never below `minimum`.
ClientSize FitClientSize(ClientSize design, ClientSize minimum, ClientSize available);

}  // namespace velmor
