// The texts of a print: the footer line under the map on every page (the
// sheet, the datum of its map and the printed scale, with the page number
// when the map takes several pages) and the print dialog's page count. No Qt.
#pragma once

#include <string>

#include "viewer/model/sheet_state.h"
#include "viewer/print/print_layout.h"

namespace velmor {

// "世界測地系" for the sheets whose map is drawn in the world datum (new- and
// old-frame 1:25,000 sheets of the world-datum files, 1:200,000 sheets of
// kanri2KZ.csv), else "日本測地系".
std::string SheetDatumText(const SheetState& sheet);

// "縮尺 1:25,000" at the paper scale, "縮尺 約1:37,000" (two significant
// figures) for a map fitted to the page.
std::string PrintScaleText(const PrintLayout& layout);

// "533945.tif [東京西部]　世界測地系　縮尺 1:25,000", followed by "　2/6" on
// page 2 of 6. `page` counts from 0. UTF-8.
std::string PrintFooterText(const SheetState& sheet, const PrintLayout& layout, int page);

// "用紙 6 枚に分けて印刷します。" for a print of several pages; empty for one.
std::string PrintPagesText(std::size_t pages);

}  // namespace velmor
