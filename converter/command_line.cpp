/*
 * Turns command-line arguments into a mode with options, and runs a conversion without a screen.
 * Parsing reports the first problem it meets as an error text and checks that required options are
 * there only after the last argument. The run fills a converter state from the options, has a
 * replacement parameter file checked if one is given, and then converts. Questions and messages go
 * to the error stream, which leaves the output stream to the result path alone.
 */
#include "converter/command_line.h"

#include <charconv>
#include <system_error>

#include "common/long_option.h"
#include "converter/converter_flow.h"
#include "converter/converter_messages.h"
#include "converter/converter_state.h"
#include "converter/source_checks.h"
#include "converter/stream_prompter.h"
#include "geodesy/parameter_file_cache.h"

#ifndef VELMOR_VERSION
// Stands in when the build defines no version.
#define VELMOR_VERSION "0"
#endif

namespace velmor {
namespace ct = converter_text;
namespace {

ParsedArguments Error(std::string text) {
  ParsedArguments parsed;
  parsed.mode = ParsedArguments::Mode::kError;
  parsed.error = std::move(text);
  return parsed;
}

// The whole text must be one number from 1 to 4: "3x" fails because reading stops before its end,
// and "+3" because from_chars takes no plus sign.
std::optional<int> ParseTarget(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 4) {
    return std::nullopt;
  }
  return value;
}

// Relative paths are resolved against the current directory; if that fails, the path is kept as
// given.
std::filesystem::path Absolute(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute;
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
  ParsedArguments parsed;
  // Set by every option that belongs to a conversion. Once it is set, target, source and output
  // are all required, so "--yes" alone is an error.
  bool conversion = false;
  bool haveTarget = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const LongOption option = SplitLongOption(arguments[i]);
    const std::string& name = option.name;
    // Returns at once, so later arguments are not looked at, while an error in an earlier one has
    // already been returned.
    if (name == "--help" || name == "-h") {
      parsed.mode = ParsedArguments::Mode::kHelp;
      return parsed;
    }
    if (name == "--version") {
      parsed.mode = ParsedArguments::Mode::kVersion;
      return parsed;
    }
    if (name == "--yes") {
      if (option.value) return Error("--yes は値をとりません。");
      parsed.options.yes = true;
      conversion = true;
      continue;
    }
    const bool takesValue = name == "--target" || name == "--source" || name == "--output" ||
                            name == "--parameters" || name == "--folder";
    if (!takesValue) return Error("不明な引数です: " + arguments[i]);
    // May advance `i` onto the value. The next argument is taken whatever it looks like, so
    // "--source --yes" names a file "--yes".
    const std::optional<std::string> value = TakeOptionValue(option, arguments, i);
    if (!value) return Error(name + " の値がありません。");
    // Catches "--source=" as well as an empty separate argument.
    if (value->empty()) return Error(name + " の値が空です。");
    if (name == "--target") {
      const std::optional<int> target = ParseTarget(*value);
      if (!target) return Error("--target は 1 から 4 の数で指定してください: " + *value);
      parsed.options.target = *target;
      haveTarget = true;
      conversion = true;
    } else if (name == "--source") {
      parsed.options.source = *value;
      conversion = true;
    } else if (name == "--output") {
      parsed.options.output = *value;
      conversion = true;
    } else if (name == "--parameters") {
      parsed.options.parameters = std::filesystem::path(*value);
      conversion = true;
    } else {
      // Does not set `conversion`: a folder alone still leaves the mode at its default.
      parsed.options.folder = std::filesystem::path(*value);
    }
  }
  // Checked after the loop, so with a repeated --folder only the last one has to exist.
  if (parsed.options.folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(*parsed.options.folder, error)) {
      return Error("--folder のフォルダがありません: " + parsed.options.folder->string());
    }
  }
  if (!conversion) return parsed;
  if (!haveTarget) return Error("--target の指定がありません。");
  if (parsed.options.source.empty()) return Error("--source の指定がありません。");
  if (parsed.options.output.empty()) return Error("--output の指定がありません。");
  parsed.mode = ParsedArguments::Mode::kConvert;
  return parsed;
}

// The exit codes listed at the end describe what RunCommandLine returns, so the two must change
// together.
std::string UsageText() {
  return "使い方:\n"
         "  tulk [--folder DIR]\n"
         "      管理ファイル変換ソフトの画面を開きます。\n"
         "  tulk --target N --source FILE --output FILE [--parameters FILE] [--folder DIR] "
         "[--yes]\n"
         "      画面を開かずに変換します。\n"
         "\n"
         "  --target N         1 = ルセナ25000 (KANRI.CSV), 2 = ルセナ50000 (KANRI.CSV),\n"
         "                     3 = ルセナ200000 (当該CD-ROM用 KANRI.CSV),\n"
         "                     4 = ルセナ200000 (全国用 KANRIDAT.CSV)\n"
         "  --source FILE      変換元ファイル (日本測地系の管理ファイル)\n"
         "  --output FILE      変換後ファイル (処理結果は拡張子を TXT としたファイル)\n"
         "  --parameters FILE  差し替えの変換パラメータファイルを使用する\n"
         "  --folder DIR       プログラムのフォルダ (path.dat; tbl/ に velmor.ini "
         "と変換パラメータ)。\n"
         "                     既定は tbl/velmor.ini のある現在のフォルダ、無いときは\n"
         "                     $XDG_DATA_HOME/velmor4 (~/.local/share/velmor4)\n"
         "  --yes              確認にはすべて「はい」と答える (無いときは確認で止まる)\n"
         "  --help, --version\n"
         "\n"
         "終了コード: 0 変換済み (処理結果ファイルのパスを標準出力へ), 1 確認や変換で中止,\n"
         "            2 引数の誤り, 3 変換後ファイルは書き込んだが処理結果のファイルを作れない\n";
}

std::string VersionText() { return std::string("tulk ") + VELMOR_VERSION + "\n"; }

int RunCommandLine(const CommandLineOptions& options, std::ostream& out, std::ostream& err) {
  StreamPrompter prompter(err, options.yes);
  ConverterState state;
  // Without --folder the current directory is used; this function does not search other places.
  state.programFolder = Absolute(options.folder.value_or(std::filesystem::path(".")));
  state.tableFolder = state.programFolder / "tbl";
  // Called once the folders are set in the state, and before the options are stored there.
  ReadConverterIni(state);
  state.target = options.target;
  state.sourceFile = Absolute(options.source);
  state.sourceFolder = state.sourceFile.parent_path();
  state.outputFile = Absolute(options.output);
  state.outputFolder = state.outputFile.parent_path();

  // The replacement file is checked against the map kind of the target, and a refusal ends the run
  // before any conversion starts.
  if (options.parameters) {
    const int kind = ct::MapKindOfTarget(state.target);
    const std::filesystem::path file = Absolute(*options.parameters);
    if (!AcceptParameterFile(CheckParameterFile(file, kind), kind, file, prompter)) return 1;
    // The arrays are indexed from 0 and kinds from 1, so kind 2 fills element 1. The path and its
    // flag are set together.
    state.replacementFiles[kind - 1] = file;
    state.useReplacement[kind - 1] = true;
  }

  ParameterFileCache cache;
  const ConversionOutcome outcome = ExecuteConversion(state, prompter, cache);
  if (outcome.kind != ConversionOutcome::Kind::kConverted) return 1;
  // The conversion itself succeeded here, so this case gets its own exit code and prints no path.
  if (!outcome.report.resultFileWritten) return kExitNoResultFile;
  out << outcome.report.resultFile.string() << '\n';
  return 0;
}

}  // namespace velmor
