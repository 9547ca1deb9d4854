// What velmor-export is to write: the settings the viewer starts with (the
// program folder's path.dat and velmor.ini, the catalogues of the map kind),
// every sheet of the kind's catalogue opened as the selection dialogs' OK
// opens it, and for each the image, the frame and the output file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "viewer/display/layer_colours.h"
#include "viewer/georef/crs_text.h"
#include "viewer/georef/frame_georef.h"
#include "viewer/model/app_paths.h"

namespace velmor {

struct SheetJob {
  std::string label;  // "533945 西部" (UTF-8), for messages
  std::filesystem::path image;
  std::filesystem::path output;
  FrameGeoreference georef;
  MetadataItems metadata;
  std::optional<std::string> problem;  // why it cannot be georeferenced
};

struct ExportPlan {
  int mapKind = 1;
  std::vector<SheetJob> jobs;
  // Sheets of the catalogue without an image file, and sheets that could not
  // be opened, with why (UTF-8).
  std::vector<std::string> withoutImage;
  std::vector<std::string> notOpened;
  Palette palette{};  // the default colours of the kind, every layer shown
};

// Reads the settings of `programFolder` (made the current directory, as the
// viewer does) and lists the sheets of `mapKind` (else the kind path.dat
// names). The outputs are "<image name>.tif" in `outputFolder`. nullopt and
// `error` when there is nothing to list from.
std::optional<ExportPlan> PlanExport(const std::filesystem::path& programFolder,
                                     std::optional<int> mapKind,
                                     const std::filesystem::path& outputFolder, std::string& error);

}  // namespace velmor
