// What the selection dialogs draw for the sheet frames and how a click
// selects one: the drawing list in dialog pixels, the hit tests, the
// visibility filter and the selection state changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/model/candidate_list.h"
#include "viewer/selection/frame_labels.h"
#include "viewer/selection/selection_colours.h"
#include "viewer/selection/selection_geometry.h"

namespace velmor {

// Resets the selection: no highlight, nothing chosen.
void ResetSelection(SelectionState& state);

// The filter after a click on the new-frame (321) or old-frame (322) check box.
FrameFilter ToggleNewFrames(FrameFilter filter);
FrameFilter ToggleOldFrames(FrameFilter filter);
// The check box texts for a filter: "表示する" or "表示しない" (UTF-8).
std::string_view NewFramesLabel(FrameFilter filter);
std::string_view OldFramesLabel(FrameFilter filter);

// Whether the 1:25,000 dialog draws an entry under the filter.
bool FrameShown25000(const SheetCandidate& entry, FrameFilter filter);

struct PixelLine {
  DialogPoint from, to;
};
struct FrameText {
  std::string text;  // CP932
  int centreX = 0;   // horizontal centre
  int top = 0;       // top of the text
};
struct FrameDrawing {
  FramePixels frame;  // outline through (x1,y1), (x1,y2), (x2,y2), (x2,y1)
  Rgb pen;
  Rgb textColour;
  bool innerFrame = false;            // a second outline 2 pixels inside (replacement record)
  std::optional<PixelLine> diagonal;  // the image was not found
  std::vector<FrameText> texts;       // name lines, then the caption
};

// What the dialog of `scale` needs to place the frames.
struct FrameLayout {
  SelectionScale scale = SelectionScale::k25000;
  SelectionTransform transform;
  PixelRect mapRect;
  FrameFilter filter = FrameFilter::kAll;  // 1:25,000 only
  FrameCaption caption = FrameCaption::kNone;
  SelectionColours colours;   // outline and label colours (1:50,000, 1:200,000)
  bool islandsBlock = false;  // 1:200,000 block of map22.dat
  // Where the whole map lies while the map area is zoomed; mapRect when none.
  std::optional<PixelRect> wholeMapRect;
};

// Whether the dialog draws an entry: the filter of the 1:25,000 dialog, a
// name in the 1:50,000 dialog, a name and a display flag in the 1:200,000 one.
bool FrameDrawn(const SheetCandidate& entry, const FrameLayout& layout);

// How far below a frame's top its first name line starts (pixels).
int FirstNameLineOffset(SelectionScale scale);

// The frames to draw, in list order.
std::vector<FrameDrawing> LayOutFrames(const CandidateList& list, const FrameLayout& layout);

// The pixel frame used for drawing and hit testing: in the map22.dat block
// the frame of sheet 4042 is moved inside the whole map's right and bottom
// edges (its size kept).
FramePixels PlacedFrame(const SheetCandidate& entry, const FrameLayout& layout);

// The highlight of a chosen entry: its frame inside the outline, or in the
// 1:200,000 dialog the frame with its right and bottom edges.
PixelRect FrameHighlight(const SheetCandidate& entry, const FrameLayout& layout);

// The click at (px, py): nothing happens outside the map area. Otherwise
// every hit entry in list order becomes the selection, so the last one hit
// stays selected and highlighted. Returns the chosen entry or nullopt when
// nothing was hit (the state is then unchanged).
std::optional<int> ApplyFrameClick(SelectionState& state, const CandidateList& list,
                                   const FrameLayout& layout, int px, int py);

}  // namespace velmor
