// The overlay lines of bitmap output in image pixels of the sheet (columns
// from the left, rows from the top of the picture): the overlays' own line
// computation taken with a view of scale 1 over the whole image, without the
// lines of the sub-sheet insets, and the columns each line crosses per row.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geodesy/sheet_shifts.h"
#include "viewer/model/sheet_state.h"
#include "viewer/output/output_pictures.h"
#include "viewer/overlays/declination_lines.h"
#include "viewer/overlays/mesh_lines.h"
#include "viewer/overlays/overlay_drawing.h"
#include "viewer/overlays/overlay_frame.h"

namespace velmor {

// The label of one grid line with the line's ends: for a longitude line the
// columns where it meets the image's top and bottom, for a latitude line the
// rows where it meets the image's left and right edges.
struct BitmapGridLabel {
  GridLabelValue value;
  int start = 0;  // top column / left row
  int end = 0;    // bottom column / right row
};

struct BitmapLines {
  std::vector<Segment> segments;  // image pixels
  std::vector<BitmapGridLabel> labels;
};

// What the line computation needs besides the sheet.
struct BitmapLineSource {
  int mapKind = 1;
  int imageWidth = 0, imageHeight = 0;
  std::optional<CornerShifts> lookup;  // nullopt when the sheet's lookup failed
};

// The overlay view whose coordinates are image pixels.
OverlayView ImagePixelView(const BitmapLineSource& source);

BitmapLines ComputeBitmapGridLines(const SheetState& sheet, const BitmapLineSource& source);
BitmapLines ComputeBitmapMeshLines(const SheetState& sheet, const BitmapLineSource& source,
                                   const MeshSettings& mesh);
// Limited to the rows between the frame's top and bottom.
BitmapLines ComputeBitmapDeclinationLines(const SheetState& sheet, const BitmapLineSource& source,
                                          MagneticDeclination declination);

// Degrees and minutes of a label text "%dﾟ%d'"; nullopt for another text.
std::optional<GridLabelValue> ParseGridLabel(const std::string& text, bool latitude);

struct ColumnSpan {
  int first = 0, last = 0;  // image columns, both included
};

// The columns blue in image row `row`: steep lines give one column per row;
// flatter lines give the columns of their run in the row, and, like horizontal
// lines, also paint the row above them so that the line is two rows thick.
void LineSpansAtRow(const std::vector<Segment>& segments, int row, std::vector<ColumnSpan>& out);

}  // namespace velmor
