// The process-wide paths and settings of the viewer, filled at start-up from
// the working directory, path.dat and velmor.ini, and changed afterwards only
// by the data setup dialogs and by the Open command's data check.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/data_source.h"
#include "common/map_kind.h"
#include "geodesy/nationwide_shifts.h"

namespace velmor {

// Folder texts are native paths (UTF-8 on Linux) ending with "/", or empty.
// path.dat holds them in CP932; its reader and writer convert.
struct AppPaths {
  std::string programFolder;  // working directory at start + "/"
  std::string tableFolder;    // programFolder + "tbl/"
  std::int16_t mapKind = kMapKind25000;
  std::array<std::string, kMapKindCount> dataFolders;
  std::array<std::string, kMapKindCount> copyFolders;
  std::array<std::int16_t, kMapKindCount> kindValues{};     // carried through path.dat unchanged
  std::array<std::string, kMapKindCount> savedDataFolders;  // as read from path.dat
  std::array<std::string, kMapKindCount> savedCopyFolders;
  std::string currentDataFolder;
  NationwideShifts nationwideShifts;    // velmor.ini, 全国変換値
  std::int16_t screenColourDepth = 32;  // bits per pixel, taken at first activation
  // Replacement management files per kind (not kept between runs): in use
  // when the kind's replacement mode is on.
  std::array<bool, kMapKindCount> replacementMode{};
  std::array<ReplacementPaths, kMapKindCount> replacement;
};

}  // namespace velmor
