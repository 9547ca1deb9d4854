/*
 * Turns the candidate list and a FrameLayout into the frames to draw and into the outcome of a
 * click. PlacedFrame gives the pixel position to drawing, highlight and hit test alike, so a
 * change there moves them together. LayOutFrames asks FrameDrawn which entries to draw and then
 * adds pens, diagonal and text lines. ApplyFrameClick writes the same SelectionState that
 * ResetSelection clears. The filter functions treat the four FrameFilter values as two independent
 * switches, one for new and one for old frames.
 */
#include "viewer/selection/selection_frames.h"

#include <cmath>

namespace velmor {

void ResetSelection(SelectionState& s) {
  s.highlightShown = -1;
  s.highlightRect = PixelRect{};
  s.selected = false;
  s.chosenIndex = -1;
}

// Flips the new-frame half and leaves the old-frame half alone, so kAll becomes kOldOnly and
// kNewOnly becomes kNone. Calling it twice gives back the first value.
FrameFilter ToggleNewFrames(FrameFilter f) {
  switch (f) {
    case FrameFilter::kAll:
      return FrameFilter::kOldOnly;
    case FrameFilter::kNewOnly:
      return FrameFilter::kNone;
    case FrameFilter::kOldOnly:
      return FrameFilter::kAll;
    case FrameFilter::kNone:
      return FrameFilter::kNewOnly;
  }
  return FrameFilter::kAll;
}

FrameFilter ToggleOldFrames(FrameFilter f) {
  switch (f) {
    case FrameFilter::kAll:
      return FrameFilter::kNewOnly;
    case FrameFilter::kNewOnly:
      return FrameFilter::kAll;
    case FrameFilter::kOldOnly:
      return FrameFilter::kNone;
    case FrameFilter::kNone:
      return FrameFilter::kOldOnly;
  }
  return FrameFilter::kAll;
}

std::string_view NewFramesLabel(FrameFilter f) {
  return f == FrameFilter::kAll || f == FrameFilter::kNewOnly ? "表示する" : "表示しない";
}

std::string_view OldFramesLabel(FrameFilter f) {
  return f == FrameFilter::kAll || f == FrameFilter::kOldOnly ? "表示する" : "表示しない";
}

bool FrameShown25000(const SheetCandidate& e, FrameFilter filter) {
  // A frame type of 1 or more also needs a display flag, while a type below 1 does not. Type 0
  // with flag 0 therefore shows under kAll and kOldOnly, but type 1 with flag 0 shows under no
  // filter.
  if (e.name.empty() || !(e.frameType < 1 || e.displayFlag != 0)) return false;
  switch (filter) {
    case FrameFilter::kAll:
      return true;
    case FrameFilter::kNewOnly:
      return e.frameType == 1;
    case FrameFilter::kOldOnly:
      // Anything but type 1 counts as old here, including types above 1.
      return e.frameType != 1;
    case FrameFilter::kNone:
      return false;
  }
  return false;
}

FramePixels PlacedFrame(const SheetCandidate& e, const FrameLayout& layout) {
  FramePixels f = CandidateFrame(layout.transform, layout.mapRect.bottom, e);
  if (layout.scale == SelectionScale::k200000 && layout.islandsBlock && e.sheetCode == "4042") {
    // The edges of the whole map are used, not those of the visible area: when zoomed in, the
    // frame must keep its place on the map instead of sticking to the border of the view.
    const PixelRect& whole = layout.wholeMapRect ? *layout.wholeMapRect : layout.mapRect;
    if (f.x2 > whole.right) {
      // Both edges move by the same amount, which keeps the size: with the whole map ending at
      // 665, a frame from 640 to 680 moves by 15 to 625 to 665.
      const int dx = f.x2 - whole.right;
      f.x1 -= dx;
      f.x2 -= dx;
    }
    if (f.y1 > whole.bottom) {
      const int dy = f.y1 - whole.bottom;
      f.y1 -= dy;
      f.y2 -= dy;
    }
  }
  return f;
}

bool FrameDrawn(const SheetCandidate& e, const FrameLayout& layout) {
  switch (layout.scale) {
    case SelectionScale::k25000:
      return FrameShown25000(e, layout.filter);
    case SelectionScale::k50000:
      return !e.name.empty();
    case SelectionScale::k200000:
      return !e.name.empty() && e.displayFlag != 0;
  }
  return false;
}

namespace {

// Vertical offsets of the name lines and the caption below the frame's top.
struct TextOffsets {
  int firstLine, secondLineBase, captionBase;
};
// For a frame 60 pixels high the line step is 20, so first name line, second line and caption
// start 6, 25 and 40 pixels below the top at 1:25,000, 2, 21 and 41 at 1:50,000, and 2, 22 and 42
// at 1:200,000.
TextOffsets OffsetsOf(SelectionScale scale) {
  switch (scale) {
    case SelectionScale::k25000:
      return {6, 5, 0};
    case SelectionScale::k50000:
      return {2, 1, 1};
    case SelectionScale::k200000:
      return {2, 2, 2};
  }
  return {6, 5, 0};
}

}  // namespace

int FirstNameLineOffset(SelectionScale scale) { return OffsetsOf(scale).firstLine; }

std::vector<FrameDrawing> LayOutFrames(const CandidateList& list, const FrameLayout& layout) {
  std::vector<FrameDrawing> drawings;
  if (list.entries.empty()) return drawings;
  // Taken from the first entry even if that one is not drawn, and needs the check for an empty
  // list above. Except at 1:200,000, where each frame uses its own height, this step spaces the
  // lines of every frame.
  const double firstStep = LabelLineStep(PlacedFrame(list.entries.front(), layout));
  const TextOffsets offsets = OffsetsOf(layout.scale);
  for (const SheetCandidate& e : list.entries) {
    if (!FrameDrawn(e, layout)) continue;
    FrameDrawing d;
    d.frame = PlacedFrame(e, layout);
    const FramePixels& f = d.frame;
    if (layout.scale == SelectionScale::k25000) {
      d.pen = e.frameType == 1 ? kNewFramePen : kOldFramePen;
      d.textColour = d.pen;
    } else {
      d.pen = layout.colours.frameOutlines;
      d.textColour = layout.colours.frameLabels;
    }
    d.innerFrame = e.recordSource == 2;
    if (e.imageNameUsed == 0) {
      if (d.innerFrame || layout.scale != SelectionScale::k25000) {
        // Runs from the lower left to the upper right corner, pulled in by 2 pixels at each end;
        // with an inner frame it thus ends on that outline's corners.
        d.diagonal = PixelLine{{f.x1 + 2, f.y1 - 2}, {f.x2 - 2, f.y2 + 2}};
      } else {
        d.diagonal = PixelLine{{f.x1, f.y1}, {f.x2, f.y2}};
      }
    }
    const double step = layout.scale == SelectionScale::k200000 ? LabelLineStep(f) : firstStep;
    const int centre = f.x1 + (f.x2 - f.x1) / 2;
    const auto [first, second] = SplitFrameName(e.name, layout.scale);
    d.texts.push_back(FrameText{first, centre, f.y2 + offsets.firstLine});
    if (!second.empty()) {
      d.texts.push_back(
          FrameText{second, centre, f.y2 + offsets.secondLineBase + static_cast<int>(step)});
    }
    std::string caption = FrameCaptionText(e, layout.caption, layout.scale);
    if (!caption.empty()) {
      // The step is doubled before truncation: a height of 101 gives 67, where doubling the
      // truncated step would give 66. The caption keeps this place even when there is no second
      // name line.
      d.texts.push_back(FrameText{std::move(caption), centre,
                                  f.y2 + static_cast<int>(2.0 * step) + offsets.captionBase});
    }
    drawings.push_back(std::move(d));
  }
  return drawings;
}

PixelRect FrameHighlight(const SheetCandidate& e, const FrameLayout& layout) {
  const FramePixels f = PlacedFrame(e, layout);
  // For a frame with x from 10 to 40 and y from 20 to 50 this gives (10, 20, 41, 51), against (11,
  // 21, 40, 50) at the other scales.
  if (layout.scale == SelectionScale::k200000) return PixelRect{f.x1, f.y2, f.x2 + 1, f.y1 + 1};
  return PixelRect{f.x1 + 1, f.y2 + 1, f.x2, f.y1};
}

std::optional<int> ApplyFrameClick(SelectionState& state, const CandidateList& list,
                                   const FrameLayout& layout, int px, int py) {
  if (!Contains(layout.mapRect, px, py)) return std::nullopt;
  std::optional<int> chosen;
  PixelRect highlight;
  const bool block = layout.scale == SelectionScale::k200000;
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    const SheetCandidate& e = list.entries[i];
    if (e.name.empty()) continue;
    if (block && e.displayFlag == 0) continue;
    const FramePixels f = PlacedFrame(e, layout);
    const int right = block ? f.x2 + 1 : f.x2;
    const int bottom = block ? f.y1 + 1 : f.y1;
    // Edges count as hits, so a pixel on the border shared by two frames matches both. The loop
    // does not stop at a hit, which lets the later entry win.
    if (!(f.x1 <= px && px <= right && f.y2 <= py && py <= bottom)) continue;
    chosen = static_cast<int>(i);
    highlight = FrameHighlight(e, layout);
  }
  if (!chosen) return std::nullopt;
  // The state is written after the scan, so a click that hits nothing leaves the earlier choice
  // and its highlight standing.
  state.highlightRect = highlight;
  state.highlightShown = 1;
  state.chosenIndex = *chosen;
  state.selected = true;
  return chosen;
}

}  // namespace velmor
