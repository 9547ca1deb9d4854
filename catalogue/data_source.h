// Where the catalogue reads the management files of the current map kind:
// the current data folder, or the replacement files chosen by the user.
#pragma once

#include <cstddef>
#include <filesystem>

namespace velmor {

// The six replacement management files of one map kind (empty = not set).
// Each path is at most kReplacementPathBytes bytes long in Shift-JIS.
struct ReplacementPaths {
  std::filesystem::path tokyo;           // Tokyo-datum file
  std::filesystem::path world;           // world-datum file (2K)
  std::filesystem::path sheetNames;      // sheet-name file (2KT)
  std::filesystem::path newFrame;        // new-frame file (2KW)
  std::filesystem::path oldFrame;        // old-frame file (2KN)
  std::filesystem::path combined200000;  // 1:200,000 combined file (2KZ)
  // Set when only a world-datum file was chosen: the Tokyo path then reads
  // "[世界測地ﾌｧｲﾙ]" followed by the world path and names no file to read, so
  // `tokyo` stays empty.
  bool tokyoWorldOnly = false;
};

// The width of a replacement path: 400-byte texts, zero-terminated.
inline constexpr std::size_t kReplacementPathBytes = 399;

// File arrangements of the 1:25,000 kind.
enum FileArrangement : int {
  kArrangementSheetNames = 0,  // kanri2kt.csv with kanri2kw.csv / kanri2kn.csv
  kArrangementFrameFiles = 1,  // kanri2kw.csv and/or kanri2kn.csv alone
  kArrangementNationwide = 2,  // kanri2kw_all.csv / kanri2kn_all.csv
};

struct KanriSource {
  int mapKind = -1;                  // the current map kind (-1 = none)
  std::filesystem::path dataFolder;  // the current data folder
  bool replacementMode = false;      // replacement files in use for the kind
  ReplacementPaths replacement;      // of the current kind
};

}  // namespace velmor
