// The command line of velmor4, GNU style: --folder DIR or --folder=DIR,
// --open CODE_OR_NAME, --seamless, --help, --version, then GPX files. Anything else is refused
// before a window opens.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

struct ViewerArguments {
  enum class Mode { kRun, kHelp, kVersion, kError };
  Mode mode = Mode::kRun;
  std::optional<std::filesystem::path> folder;  // the program folder asked for
  std::optional<std::string> open;              // UTF-8: the sheet search to open at start
  std::vector<std::filesystem::path> gpsFiles;  // GPX files to show over the map
  bool seamless = false;                        // start in つなぎ表示
  std::string error;                            // UTF-8, for kError
};

// The arguments after the program name.
ViewerArguments ParseViewerArguments(const std::vector<std::string>& arguments);

std::string ViewerUsageText();
std::string ViewerVersionText();

// Exit status of wrong arguments.
inline constexpr int kViewerExitWrongArguments = 2;

}  // namespace velmor
