// The document title parts of the displayed sheet.
#pragma once

#include <string>

#include "viewer/display/image_decoder.h"
#include "viewer/model/sheet_state.h"

namespace velmor {

// The display name (the image file name after its first folder separator,
// if any) and the sheet name, as UTF-8.
TitleNames TitleNamesOf(const SheetState& sheet);

}  // namespace velmor
