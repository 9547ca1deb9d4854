/*
 * Turns the argument list into one ViewerArguments value in a single pass from left to right,
 * without printing or exiting; the caller acts on the mode. The first error ends the pass, and so
 * does a request for help or the version. Files and folders are tested for existence after the
 * pass, so a help request is answered even when a path on the same line does not exist.
 */
#include "viewer/shell/viewer_arguments.h"

#include <cctype>
#include <system_error>

#include "common/long_option.h"
#include "viewer/shell/version.h"

namespace velmor {
namespace {

// Starts from a fresh result, so options accepted before the error are dropped and the caller gets
// just the mode and the text.
ViewerArguments Error(std::string text) {
  ViewerArguments parsed;
  parsed.mode = ViewerArguments::Mode::kError;
  parsed.error = std::move(text);
  return parsed;
}

// A GPX file to show: an argument that is no option and ends in .gpx (any case).
bool IsGpxArgument(const std::string& argument) {
  // The length test keeps substr in range and asks for at least one character before the
  // extension: "a.gpx" passes, ".gpx" does not. A file whose name starts with a dash can be given
  // as "./-a.gpx".
  if (argument.empty() || argument.front() == '-' || argument.size() < 5) return false;
  std::string extension = argument.substr(argument.size() - 4);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes of UTF-8 names can be.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".gpx";
}

}  // namespace

ViewerArguments ParseViewerArguments(const std::vector<std::string>& arguments) {
  ViewerArguments parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const LongOption option = SplitLongOption(arguments[i]);
    const std::string& name = option.name;
    // Returns at once, so "--help --foo" shows the help while "--foo --help" is refused.
    if (name == "--help" || name == "-h") {
      parsed.mode = ViewerArguments::Mode::kHelp;
      return parsed;
    }
    if (name == "--version") {
      parsed.mode = ViewerArguments::Mode::kVersion;
      return parsed;
    }
    if (name == "--seamless") {
      if (option.value) return Error("--seamless に値は付けられません。");
      parsed.seamless = true;
      continue;
    }
    if (name == "--open") {
      // The index is passed along so that a value standing in the next argument is consumed with
      // its option. In "--open a.gpx" the name is therefore the search text and not a GPX file.
      const std::optional<std::string> value = TakeOptionValue(option, arguments, i);
      if (!value) return Error("--open の値がありません。");
      if (value->find_first_not_of(" \t") == std::string::npos) {
        return Error("--open の値が空です。");
      }
      parsed.open = *value;
      continue;
    }
    if (IsGpxArgument(arguments[i])) {
      // Absolute: the viewer changes into its program folder before it opens them.
      std::error_code error;
      const std::filesystem::path file = std::filesystem::absolute(arguments[i], error);
      parsed.gpsFiles.push_back(error ? std::filesystem::path(arguments[i]) : file);
      continue;
    }
    // Whatever is left must be --folder. When it is repeated the last one counts, while GPX files
    // add up in their order.
    if (name != "--folder") return Error("不明な引数です: " + arguments[i]);
    const std::optional<std::string> value = TakeOptionValue(option, arguments, i);
    if (!value) return Error("--folder の値がありません。");
    if (value->empty()) return Error("--folder の値が空です。");
    parsed.folder = std::filesystem::path(*value);
  }
  for (const std::filesystem::path& file : parsed.gpsFiles) {
    std::error_code error;
    // With an error code the test does not throw: a path that cannot be examined gives false and
    // is reported like a missing file.
    if (!std::filesystem::is_regular_file(file, error)) {
      return Error("GPSデータのファイルがありません: " + file.string());
    }
  }
  if (parsed.folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(*parsed.folder, error)) {
      return Error("--folder のフォルダがありません: " + parsed.folder->string());
    }
  }
  return parsed;
}

// The exit status 2 in this text has to agree with kViewerExitWrongArguments.
std::string ViewerUsageText() {
  return "使い方:\n"
         "  velmor4 [--folder DIR] [--open 図名|コード|緯度経度] [--seamless]\n"
         "          [FILE.gpx...]\n"
         "      地図画像表示ソフトの画面を開きます。\n"
         "\n"
         "  --folder DIR  プログラムのフォルダ (path.dat、tbl/velmor.ini、管理ファイル)。\n"
         "                既定は tbl/velmor.ini のある現在のフォルダ、無いときは\n"
         "                $XDG_DATA_HOME/velmor4 (~/.local/share/velmor4; 初回に作成)\n"
         "  --open TEXT   起動後、図名・図葉コード・メッシュコード・緯度経度で地図を\n"
         "                検索して表示する (該当が複数のときは一覧から選ぶ)\n"
         "  --seamless    つなぎ表示 (隣り合う地図を図郭でつないだ表示) で始める\n"
         "  FILE.gpx      GPSデータ (GPX 1.0/1.1) の軌跡・経路・地点を地図に重ねる\n"
         "  --help        この説明を表示して終了する\n"
         "  --version     版数を表示して終了する\n"
         "\n"
         "終了コード: 0 正常終了, 1 起動できない (画面またはプログラムのフォルダが無い),\n"
         "            2 引数の誤り\n";
}

std::string ViewerVersionText() { return std::string("velmor4 ") + kVelmorVersion + "\n"; }

}  // namespace velmor
