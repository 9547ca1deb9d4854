// The records the map view draws from, owned by the application object:
// the view state, the decoded sheet and legend, the layer colours and the
// displayed sheet.
#pragma once

#include <cstdint>

#include "viewer/display/image_decoder.h"
#include "viewer/display/image_info.h"
#include "viewer/display/layer_colours.h"
#include "viewer/model/sheet_state.h"
#include "viewer/model/view_state.h"

namespace velmor {

// The legend picture in memory and the map kind it was loaded for (the
// legend style it was loaded for is kept with the catalogues, whose setup
// and discovery reset it).
struct LegendState {
  LegendImage image;
  bool loaded = false;       // a legend picture is in memory
  std::int16_t mapKind = 0;  // the map kind it was loaded for
};

struct DisplayRecords {
  ViewState view;
  ImageInfo image;  // the map sheet; image.image_loaded is the shared loaded flag
  LegendState legend;
  LayerColours colours;
  LayerVisibility visibility;
  SheetState sheet;
};

}  // namespace velmor
