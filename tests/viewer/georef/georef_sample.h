// Sheets of the sample installation opened as the selection dialogs' OK
// opens them, with their images decoded, and GDAL's own programs run on the
// files written from them.
#pragma once

#include <QJsonObject>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "geodesy/sheet_shifts.h"
#include "platform/scripted_prompter.h"
#include "viewer/display/image_buffer.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/model/selection_session.h"

namespace velmor::testing {

class SampleSheets {
 public:
  SampleSheets();
  // Opens the sheet of `kind` whose file name is `fileName` into records()
  // and decodes its image; false when either fails.
  bool Open(int kind, const std::string& fileName);

  DisplayRecords& records() { return records_; }
  ImageBuffer& imageBuffer() { return *imageBuffer_; }
  AppPaths& paths() { return paths_; }
  ViewerCatalogues& catalogues() { return catalogues_; }
  int kind() const { return kind_; }
  // The displayed sheet's shift lookup, as the viewer's commands make it.
  SheetShiftResult Lookup();
  // The frame corners NW, SW, SE, NE as the position tool gives them
  // (seconds; without the insets, whose points it moves elsewhere).
  std::array<GeoSeconds, 4> PositionToolCorners();

 private:
  AppPaths paths_;
  ViewerCatalogues catalogues_;
  DisplayRecords records_;
  std::unique_ptr<ImageBuffer> imageBuffer_ = std::make_unique<ImageBuffer>();
  SelectionMemory memory_;
  ScriptedPrompter prompter_;
  int kind_ = 1;
};

// Standard output of a command line; nullopt when it exited non-zero.
std::optional<std::string> RunCommand(const std::string& commandLine);
// `gdalinfo -json FILE`.
QJsonObject GdalInfo(const std::filesystem::path& file);
// `gdaltransform FILE` on output pixel (x, y): longitude, latitude.
std::optional<std::array<double, 2>> GdalTransform(const std::filesystem::path& file, double x,
                                                   double y);
std::string Quoted(const std::filesystem::path& path);

}  // namespace velmor::testing
