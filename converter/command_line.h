// The command-line mode of tulk: the checks and the conversion of the
// dialog's 変換実行 command without a window.
//
//   tulk --target N --source FILE --output FILE [--parameters FILE]
//        [--folder DIR] [--yes]
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmor {

struct CommandLineOptions {
  int target = 0;  // 1 to 4
  std::filesystem::path source;
  std::filesystem::path output;
  std::optional<std::filesystem::path> parameters;  // replacement parameter file
  std::optional<std::filesystem::path> folder;      // program folder (holds tbl/)
  bool yes = false;                                 // answer every question yes
};

struct ParsedArguments {
  enum class Mode {
    kDialog,   // no conversion options: run the dialog (in `folder` when given)
    kConvert,  // run the conversion without a window
    kHelp,
    kVersion,
    kError,  // wrong arguments; `error` says why
  };
  Mode mode = Mode::kDialog;
  CommandLineOptions options;
  std::string error;  // UTF-8
};

// The arguments after the program name. Options take their value as the
// next argument or after "=" (--target=1).
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText();

// Exit status: 0 done (the result file's path is written to `out`), 1 a check
// or the conversion refused (the messages are written to `err`), 2 wrong
// arguments, 3 the output was written but the result file could not be.
int RunCommandLine(const CommandLineOptions& options, std::ostream& out, std::ostream& err);

// Exit status of wrong arguments.
inline constexpr int kExitWrongArguments = 2;
// Exit status of a conversion whose output was written without its result file
// (no result file of an earlier run is left beside it).
inline constexpr int kExitNoResultFile = 3;

}  // namespace velmor
