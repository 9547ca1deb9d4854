// The command line of velmor-export:
//   velmor-export [--folder PROGRAM_FOLDER] [--kind 25000|50000|200000]
//                 [--jobs N] [--form scanned|north-up] OUTPUT_DIR
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "viewer/georef/geotiff_writer.h"

namespace velmor {

struct ExportOptions {
  std::optional<std::filesystem::path> folder;  // the program folder (path.dat, tbl/)
  std::optional<int> mapKind;                   // 1, 2 or 3; else the one path.dat names
  int jobs = 0;                                 // 0: one per core
  GeoTiffForm form = GeoTiffForm::kNorthUp;
  std::filesystem::path outputFolder;
};

struct ExportArguments {
  enum class Mode { kExport, kHelp, kVersion, kError };
  Mode mode = Mode::kExport;
  ExportOptions options;
  std::string error;  // UTF-8
};

ExportArguments ParseExportArguments(const std::vector<std::string>& arguments);

std::string ExportUsageText();
std::string ExportVersionText();

inline constexpr int kExportExitFailures = 1;        // some sheets were not written
inline constexpr int kExportExitWrongArguments = 2;  // and nothing was done

}  // namespace velmor
