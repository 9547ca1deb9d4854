// The commands that hand the map to other programs: the clipboard range and
// whole-view copies, the bitmap range tool and the whole-sheet bitmap file
// (32774, 32799, 32778, 32781), the GeoTIFF of a range or of the whole sheet
// and the PNG of the view.
#pragma once

#include <QObject>
#include <functional>

#include "platform/prompter.h"
#include "viewer/georef/geotiff_output_flow.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/output/bitmap_output_flow.h"
#include "viewer/output/bmp_output_settings.h"

namespace velmor {

class CMainFrame;
class RangeTools;

class OutputCommands : public QObject {
  Q_OBJECT

 public:
  // hachijoNotice: the notice about the 1:50,000 sheets of mesh 4739;
  // syncScaleBar: removes the scale bar's window once its flag was cleared.
  OutputCommands(CMainFrame& frame, AppPaths& paths, DisplayRecords& records,
                 ViewerCatalogues& catalogues, Prompter& prompter,
                 std::function<void()> hachijoNotice, std::function<void()> syncScaleBar,
                 QObject* parent = nullptr);

  // The loaded GPS tracks in image pixels, drawn into the bitmap files.
  void SetTrackLines(std::function<std::vector<Segment>()> lines) {
    trackLines_ = std::move(lines);
  }

 private:
  bool Guard();
  BitmapOutputContext Context();
  GeoTiffOutputContext GeoTiffContext();
  SheetShiftResult LookupDisplayedSheet();

  CMainFrame& frame_;
  AppPaths& paths_;
  DisplayRecords& records_;
  ViewerCatalogues& catalogues_;
  Prompter& prompter_;
  std::function<void()> hachijoNotice_;
  BmpOutputSettings settings_;  // kept for the rest of the run
  std::function<std::vector<Segment>()> trackLines_;
  GeoTiffOutputSettings geoTiffSettings_;
  bool rangeForGeoTiff_ = false;  // the range tool was armed for a GeoTIFF
  RangeTools* range_ = nullptr;   // a child of the view
};

}  // namespace velmor
