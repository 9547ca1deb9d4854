// The loaded GPS files and their placement on the displayed sheet, kept up
// to date for the painters, the click readout, the file list and the bitmap
// output: the placement is recomputed only after the sheet or the list
// changed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geodesy/sheet_shifts.h"
#include "viewer/model/sheet_state.h"
#include "viewer/overlays/overlay_drawing.h"
#include "viewer/tracks/gps_files.h"
#include "viewer/tracks/sheet_tracks.h"
#include "viewer/tracks/track_view.h"

namespace velmor {

class TrackLayerLogic {
 public:
  // `sheet` is the displayed sheet (read at each use); `lookupSheet` its
  // datum-shift lookup, asked once per sheet.
  TrackLayerLogic(const SheetState& sheet, std::function<SheetShiftResult()> lookupSheet);

  GpsFileList& list() { return list_; }
  const GpsFileList& list() const { return list_; }
  // The files on the displayed sheet.
  const SheetTracks& Placed();
  // Per file: true unless hidden.
  std::vector<bool> Shown() const;
  // The status text of the GPS point drawn nearest to a device point, if
  // one lies within the pick radius.
  std::optional<std::string> PointTextAt(ImagePoint device, const PixelTransform& transform);
  // The shown lines in image pixels (bitmap output: drawn like its other lines).
  std::vector<Segment> ImageSegments();
  // The parameter files may have changed: the lookup is asked again.
  void ForgetSheet() { placedFor_.reset(); }

 private:
  struct SheetKey {
    std::string fileName, sheetCode, imagePath;
    std::array<PixelPoint, 4> corners{};
    double west = 0.0, south = 0.0, east = 0.0, north = 0.0;
    std::uint64_t revision = 0;
    bool operator==(const SheetKey& other) const;
  };
  SheetKey KeyNow() const;

  const SheetState& sheet_;
  std::function<SheetShiftResult()> lookupSheet_;
  GpsFileList list_;
  std::optional<SheetKey> placedFor_;
  SheetShiftResult shift_;
  SheetTracks placed_;
};

// A row of the file list: "name  12.345 km（図内 3.210 km）", UTF-8.
std::string GpsFileRowText(const LoadedGpsFile& file, double insideMetres);

}  // namespace velmor
