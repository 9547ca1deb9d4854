/*
 * Turns the argument list into an ExportArguments value in one pass from left to right, and
 * supplies the usage and version texts. A request for help or the version ends the pass at once,
 * so a wrong argument is reported only if it stands before them. A failure comes back as a value
 * in error mode with a message for the user. The presence of an output folder and the existence of
 * the program folder are checked after the pass, when the whole list is known.
 */
#include "tools/export/export_arguments.h"

#include <charconv>

#include "common/long_option.h"

#ifndef VELMOR_VERSION
// Must be a string literal, because ExportVersionText joins it to a std::string; a definition
// given to the compiler takes precedence.
#define VELMOR_VERSION "0"
#endif

namespace velmor {
namespace {

// Starts from a fresh value, so options read before the failure are dropped.
ExportArguments Error(std::string text) {
  ExportArguments parsed;
  parsed.mode = ExportArguments::Mode::kError;
  parsed.error = std::move(text);
  return parsed;
}

// from_chars skips no blanks and takes no plus sign, and the end check refuses trailing text: "8"
// gives 8, while " 8", "8x", "0" and "1025" give nullopt. A number too large for int sets the
// error code.
std::optional<int> ParseCount(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 1024) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

ExportArguments ParseExportArguments(const std::vector<std::string>& arguments) {
  ExportArguments parsed;
  std::optional<std::filesystem::path> output;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const LongOption option = SplitLongOption(arguments[i]);
    const std::string& name = option.name;
    if (name == "--help" || name == "-h") {
      parsed.mode = ExportArguments::Mode::kHelp;
      return parsed;
    }
    if (name == "--version") {
      parsed.mode = ExportArguments::Mode::kVersion;
      return parsed;
    }
    // A lone "-" is too short to count as an option and is taken as the output folder.
    if (name.size() > 1 && name[0] == '-') {
      // Checked before the value is taken, so an unknown option is reported as unknown and not as
      // lacking a value.
      if (name != "--folder" && name != "--kind" && name != "--jobs" && name != "--form") {
        return Error("不明な引数です: " + arguments[i]);
      }
      const std::optional<std::string> value = TakeOptionValue(option, arguments, i);
      if (!value) return Error(name + " の値がありません。");
      if (value->empty()) return Error(name + " の値が空です。");
      if (name == "--folder") {
        parsed.options.folder = std::filesystem::path(*value);
      } else if (name == "--kind") {
        // The scale is stored as the kind number that PlanExport later turns into an index:
        // "50000" becomes 2, which selects dataFolders[1].
        if (*value == "25000") {
          parsed.options.mapKind = 1;
        } else if (*value == "50000") {
          parsed.options.mapKind = 2;
        } else if (*value == "200000") {
          parsed.options.mapKind = 3;
        } else {
          return Error("--kind は 25000、50000、200000 のいずれかで指定してください: " + *value);
        }
      } else if (name == "--jobs") {
        const std::optional<int> jobs = ParseCount(*value);
        if (!jobs) return Error("--jobs は 1 以上の数で指定してください: " + *value);
        parsed.options.jobs = *jobs;
      } else if (*value == "scanned") {
        // Only --form can get here, since the other accepted names have branches above.
        parsed.options.form = GeoTiffForm::kScanned;
      } else if (*value == "north-up") {
        parsed.options.form = GeoTiffForm::kNorthUp;
      } else {
        return Error("--form は scanned か north-up で指定してください: " + *value);
      }
      continue;
    }
    // A repeated option replaces the earlier value, but a second folder is refused.
    if (output) return Error("出力フォルダは一つだけ指定してください: " + arguments[i]);
    output = std::filesystem::path(arguments[i]);
  }
  if (!output) return Error("出力フォルダの指定がありません。");
  parsed.options.outputFolder = *output;
  if (parsed.options.folder) {
    // With an error_code the query does not throw; a folder that cannot be examined is reported as
    // absent.
    std::error_code error;
    if (!std::filesystem::is_directory(*parsed.options.folder, error)) {
      return Error("--folder のフォルダがありません: " + parsed.options.folder->string());
    }
  }
  return parsed;
}

std::string ExportUsageText() {
  return "使い方:\n"
         "  velmor-export [--folder DIR] [--kind 25000|50000|200000] [--jobs N]\n"
         "                [--form scanned|north-up] OUTPUT_DIR\n"
         "      地図の種類の管理ファイルにある図葉をすべて GeoTIFF ファイルとして\n"
         "      OUTPUT_DIR に書き出し、全体をまとめた GDAL VRT ファイルを作ります。\n"
         "\n"
         "  --folder DIR   プログラムのフォルダ (path.dat; tbl/ に velmor.ini と変換パラメータ)。\n"
         "                 既定は tbl/velmor.ini のある現在のフォルダ、無いときは\n"
         "                 $XDG_DATA_HOME/velmor4 (~/.local/share/velmor4)\n"
         "  --kind KIND    地図の種類 (既定は path.dat の地図の種類)\n"
         "  --jobs N       同時に書き出す図葉の数 (既定は CPU のコア数)\n"
         "  --form FORM    north-up = 北を上に経緯度格子へ変換し図郭で切り取る (既定)、\n"
         "                 scanned = 地図画像のまま図郭上の基準点で位置付ける\n"
         "  --help, --version\n"
         "\n"
         "書き出し済みで元の画像より新しい GeoTIFF ファイルは書き直しません。\n"
         "終了コード: 0 すべて書き出した, 1 書き出せない図葉があった, 2 引数の誤り\n";
}

std::string ExportVersionText() { return std::string("velmor-export ") + VELMOR_VERSION + "\n"; }

}  // namespace velmor
