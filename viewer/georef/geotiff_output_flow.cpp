/*
 * Takes a GeoTIFF output command from its checks to its report. RunGeoTiffOutputFlow refuses when
 * the sheet cannot be written, lets the injected runner show the dialog over a GeoTiffDialogLogic,
 * then fills the writer's input from the display records and runs the write, through the busy
 * runner if there is one. The dialog logic works on its own copies of the file name and form;
 * Accept stores them in the settings, which the write then reads, so a cancelled dialog changes
 * nothing there.
 */
#include "viewer/georef/geotiff_output_flow.h"

#include <cstdio>
#include <system_error>

#include "viewer/georef/world_files.h"

namespace velmor {
namespace {

constexpr char kNoSheet[] = "地図が選択されていません。";
constexpr char kLegendShown[] = "凡例表示中は利用できません。";
constexpr char kNoFileName[] = "ﾌｧｲﾙ名を指定してください。";
constexpr char kWriting[] = "GeoTIFFファイルを出力中です。";
constexpr char kWritten[] = "出力しました。";

// A query that fails counts as no file: the error code overload returns false instead of throwing,
// and no overwrite question follows.
bool Exists(const std::string& name) {
  std::error_code error;
  return !name.empty() && std::filesystem::exists(name, error);
}

std::string ReplaceQuestion(const std::string& name) {
  char text[1200];
  std::snprintf(text, sizeof text,
                "(%s) と同じ名前のファイルが存在しています。\n\n上書きしてよろしいですか。",
                name.c_str());
  return text;
}

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

void SetStatus(const GeoTiffOutputContext& context, const std::string& text) {
  if (context.setStatus) context.setStatus(text);
}

}  // namespace

GeoTiffDialogLogic::GeoTiffDialogLogic(GeoTiffOutputSettings& settings, std::string programFolder,
                                       Prompter& prompter)
    : settings_(settings),
      programFolder_(std::move(programFolder)),
      prompter_(prompter),
      fileName_(settings.fileName),
      form_(settings.form) {}

void GeoTiffDialogLogic::ChooseFile() {
  FileChoice choice;
  choice.caption = "出力GeoTIFFファイルの設定";
  choice.start = std::filesystem::path(fileName_.empty() ? programFolder_ : fileName_);
  choice.filter = "ファイル (*.tif)|*.tif|";
  choice.defaultExtension = "tif";
  const std::optional<std::filesystem::path> chosen = prompter_.ChooseFileToSave(choice);
  if (!chosen) return;
  std::filesystem::path name = *chosen;
  const std::string extension = name.extension().string();
  // An extension outside these four spellings is replaced, not extended: "sheet.bmp" becomes
  // "sheet.tif", and so does "sheet.Tif".
  if (extension != ".tif" && extension != ".TIF" && extension != ".tiff" && extension != ".TIFF") {
    name.replace_extension(".tif");
    // The save dialog returned the name before this change, so the new one needs its own check. A
    // No keeps the earlier name and confirmation.
    if (Exists(name.string()) && !prompter_.AskYesNo(ReplaceQuestion(name.string()))) return;
  }
  fileName_ = name.string();
  confirmed_ = fileName_;
}

bool GeoTiffDialogLogic::Accept() {
  const std::string name = WithoutTrailingBlanks(fileName_);
  if (name.empty()) {
    prompter_.ShowMessage(kNoFileName);
    return false;
  }
  // A name picked in ChooseFile passes without a second question; once it is edited it differs
  // from confirmed_ and is checked again.
  if (name != confirmed_ && Exists(name) && !prompter_.AskYesNo(ReplaceQuestion(name))) {
    return false;
  }
  settings_.fileName = name;
  settings_.form = form_;
  return true;
}

int RunGeoTiffOutputFlow(const ImagePart& part, GeoTiffOutputContext& context,
                         const GeoTiffDialogRunner& runDialog, const GeoTiffBusyRunner& busy) {
  DisplayRecords& records = context.records;
  const PixelRows image = context.imageBuffer.Rows(records.image);
  if (!records.view.sheetLoaded || image.empty()) {
    context.prompter.ShowMessage(kNoSheet);
    return 0;
  }
  if (records.view.displayMode == DisplayMode::kLegend) {
    context.prompter.ShowMessage(kLegendShown);
    return 0;
  }
  const SheetState& sheet = records.sheet;
  if (const std::optional<std::string> problem = GeoreferenceProblem(sheet)) {
    context.prompter.ShowMessage(*problem);
    return 0;
  }
  GeoTiffDialogLogic dialog(context.settings, context.paths.programFolder, context.prompter);
  // A missing runner counts as a cancelled dialog.
  if (!runDialog || !runDialog(dialog)) return 0;

  const int mapKind = DisplayedMapKind(records.view, context.paths.mapKind);
  const SheetShiftResult lookup = context.lookupSheet ? context.lookupSheet() : SheetShiftResult{};
  GeoTiffInput input;
  input.image = image;
  input.part = part;
  input.palette = BuildMapPalette(records.colours, mapKind, records.view.hiddenLayerMask);
  input.georef = GeoreferenceOf(sheet, lookup);
  input.metadata = SheetMetadata(sheet, mapKind);
  const GeoTiffOutputSettings& settings = context.settings;
  SetStatus(context, kWriting);
  std::optional<std::string> failure;
  // The job uses the locals by reference, so a busy runner must finish it before returning. The
  // number tells only success or failure; the text comes back through `failure`.
  const std::function<int()> job = [&] {
    failure = WriteGeoTiff(settings.fileName, input, settings.form);
    return failure ? -1 : 0;
  };
  const int result = busy ? busy(job) : job();
  if (result == 0) {
    const std::string report = "GeoTIFF (" + DatumLabel(input.georef.datum) + ") を出力しました。";
    SetStatus(context, report);
    if (context.log) context.log(settings.fileName + ": " + report);
    context.prompter.ShowMessage(kWritten, MessageIcon::kInformation);
    return 1;
  }
  SetStatus(context, "　");
  // The general text covers a nonzero result from a busy runner when the job left no text of its
  // own.
  context.prompter.ShowMessage(failure.value_or(kGeoTiffFailed));
  return -1;
}

int RunWholeSheetGeoTiffOutputFlow(GeoTiffOutputContext& context,
                                   const GeoTiffDialogRunner& runDialog,
                                   const GeoTiffBusyRunner& busy) {
  // The empty part has width and height 0, which the writer takes as the whole image.
  const int result = RunGeoTiffOutputFlow({}, context, runDialog, busy);
  // Blanks the status whatever the result, including the report that a successful write has just
  // put there.
  SetStatus(context, "　");
  return result;
}

}  // namespace velmor
