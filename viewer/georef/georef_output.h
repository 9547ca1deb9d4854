// The desktop entry points of the georeferenced output: the GeoTIFF of the
// whole sheet or of a range chosen with the range tool (dialog and wait
// cursor), and the PNG of the view as shown, overlays included, with its
// world file.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "platform/prompter.h"
#include "viewer/georef/geotiff_output_flow.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"

namespace velmor {

class CVelmor3View;

// 1 written, 0 refused or cancelled, -1 the file could not be written.
int RunGeoTiffOutput(const ImagePart& part, GeoTiffOutputContext& context, QWidget* parent);
int RunWholeSheetGeoTiffOutput(GeoTiffOutputContext& context, QWidget* parent);

struct ViewPngContext {
  CVelmor3View& view;
  DisplayRecords& records;
  const AppPaths& paths;
  Prompter& prompter;
  std::function<SheetShiftResult()> lookupSheet;
  std::function<void(const std::string&)> setStatus;
  std::function<void(const std::string&)> log;
};

// 表示範囲のPNGファイル作成: the map area of the view as it is painted now
// (the caller has run the command guard).
int RunViewPngOutput(ViewPngContext& context);

}  // namespace velmor
