/*
 * Carries a bitmap output from the request to the final message. The range is cut to the image,
 * grid and declination lines are computed, and the dialog then works on context.settings, from
 * which the rest of the run reads the choices. Mesh lines, pictures and the BMP follow only after
 * OK, and the world files only after a successful write. The whole-sheet command adds its own
 * checks and then takes the same path with the full image.
 */
#include "viewer/output/bitmap_output_flow.h"

#include <algorithm>
#include <optional>

#include "viewer/georef/world_files.h"
#include "viewer/output/bitmap_lines.h"
#include "viewer/output/map_bmp_writer.h"
#include "viewer/output/output_pictures.h"
#include "viewer/overlays/overlay_commands.h"

namespace velmor {
namespace {

constexpr char kNoSheet[] = "地図が選択されていません。";
constexpr char kLegendShown[] = "凡例表示中は利用できません。";
constexpr char kRangeTooSmall[] = "出力範囲が小さすぎます。\n\nもう一度指定してください。";
constexpr char kWriting[] = "ビットマップファイルを出力中です。";
constexpr char kWritten[] = "出力しました。";
constexpr char kWriteFailed[] = "出力できませんでした。\n\n出力先のドライブを確認してください。";

// The callbacks in the context are optional; calling an empty std::function would throw.
void SetStatus(const BitmapOutputContext& context, const std::string& text) {
  if (context.setStatus) context.setStatus(text);
}

// The range cut to the image.
BitmapRange WithinImage(const BitmapRange& range, const PixelRows& image) {
  const std::int64_t left = std::max<std::int64_t>(0, range.firstColumn);
  const std::int64_t bottom = std::max<std::int64_t>(0, range.firstRow);
  // The sum is made in 64 bits, since first column plus width may exceed 32 bits. A range from
  // column -10 with width 50 becomes columns 0 to 39, width 40, if the image is wide enough.
  const std::int64_t right =
      std::min<std::int64_t>(image.width, std::int64_t{range.firstColumn} + range.width);
  const std::int64_t top =
      std::min<std::int64_t>(image.height, std::int64_t{range.firstRow} + range.height);
  // A range wholly outside the image gets size 0 instead of a negative one, and the caller's
  // minimum size then refuses it.
  return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(bottom),
          static_cast<std::int32_t>(std::max<std::int64_t>(0, right - left)),
          static_cast<std::int32_t>(std::max<std::int64_t>(0, top - bottom))};
}

// The world file, .prj and .aux.xml beside the written BMP; the residual of
// the corner fit goes to the status bar and the log. A sheet without a usable
// frame gets none, and only the log says why.
void WriteBmpWorldFiles(BitmapOutputContext& context, const BitmapRange& range, int mapKind,
                        const SheetShiftResult& lookup) {
  const SheetState& sheet = context.records.sheet;
  const BmpOutputSettings& settings = context.settings;
  if (const std::optional<std::string> problem = GeoreferenceProblem(sheet)) {
    if (context.log) context.log(settings.fileName + ": " + *problem);
    return;
  }
  std::string report;
  {
    const BitmapSizeFigures sizes = ComputeSizeFigures(range.width, range.height);
    // The placement is given the height of the picture as written, so the halved height when half
    // size is chosen.
    const OutputPlacement placement =
        BmpPlacement(context.records.image.height, range.firstColumn, range.firstRow,
                     settings.halfSize ? sizes.halfHeight : sizes.height, settings.halfSize);
    const auto written = WriteWorldFiles(settings.fileName, GeoreferenceOf(sheet, lookup),
                                         placement, SheetMetadata(sheet, mapKind));
    // WriteWorldFiles returns either its figures or an error text. A failure is shown to the user
    // but does not change the command's result, because the BMP itself is already written.
    if (const auto* done = std::get_if<WorldFilesWritten>(&written)) {
      report = WorldFilesStatus(*done);
    } else {
      report = std::get<std::string>(written);
      context.prompter.ShowMessage(report);
    }
  }
  SetStatus(context, report);
  if (context.log) context.log(settings.fileName + ": " + report);
}

}  // namespace

int RunBitmapOutputFlow(const BitmapRange& requested, BitmapOutputContext& context,
                        const BmpDialogRunner& runDialog, const BusyRunner& busy) {
  DisplayRecords& records = context.records;
  const PixelRows image = context.imageBuffer.Rows(records.image);
  if (!records.view.sheetLoaded || image.empty()) {
    context.prompter.ShowMessage(kNoSheet);
    return 0;
  }
  const BitmapRange range = WithinImage(requested, image);
  // Tested after the cut, so a large request that only touches the image's edge is refused too.
  if (range.width < 2 || range.height < 2) {
    context.prompter.ShowMessage(kRangeTooSmall);
    return 0;
  }
  // The displayed sheet's kind: a failed data check may have cleared the
  // active one while the sheet stays on screen.
  const int mapKind = DisplayedMapKind(records.view, context.paths.mapKind);
  const SheetState& sheet = records.sheet;
  // Without a lookup callback a default result is judged by LookupFailed like a real one.
  const SheetShiftResult lookup = context.lookupSheet ? context.lookupSheet() : SheetShiftResult{};
  const bool lookupFailed = LookupFailed(lookup);
  BitmapLineSource source{mapKind, image.width, image.height, std::nullopt};
  // On a failed lookup the shifts stay nullopt, which is how the line computations learn of it;
  // the dialog gets the separate flag.
  if (!lookupFailed) source.lookup = lookup.shifts;
  const BitmapLines grid = ComputeBitmapGridLines(sheet, source);
  const BitmapLines declination = ComputeBitmapDeclinationLines(
      sheet, source, {sheet.declinationDegrees, sheet.declinationMinutes});

  BmpDialogInputs inputs;
  inputs.sizes = ComputeSizeFigures(range.width, range.height);
  inputs.mapKind = mapKind;
  inputs.frameType = sheet.frameType;
  inputs.worldRecord = sheet.worldRecord == 1;
  inputs.hachijoSheet = IsHachijoSheet(sheet, mapKind);
  inputs.lookupFailed = lookupFailed;
  inputs.scaleBarShown = context.scaleBarWasShown;
  inputs.gridShown = records.view.overlays.grid;
  inputs.meshShown = records.view.overlays.mesh;
  inputs.declinationShown = records.view.overlays.declination;
  inputs.programFolder = context.paths.programFolder;
  BmpDialogLogic dialog(context.settings, inputs, context.prompter, context.hachijoNotice);
  // A missing runner counts as a cancel. Up to here no file has been written and the status bar is
  // untouched.
  if (!runDialog || !runDialog(dialog)) return 0;

  const BmpOutputSettings& settings = context.settings;
  SetStatus(context, kWriting);
  BitmapLines mesh;
  // Has to wait for the dialog, since the datum and kind of the mesh are chosen there.
  if (settings.meshOption) {
    mesh = ComputeBitmapMeshLines(sheet, source,
                                  {settings.meshDatum, settings.meshKind, lookupFailed});
  }
  MapBmpInputs write;
  write.image = image;
  write.mapKind = mapKind;
  write.colours = records.colours.Current(mapKind);
  write.hiddenMask = records.view.hiddenLayerMask;
  write.halfSize = settings.halfSize;
  // One set of lines at most is written: grid goes before mesh, and mesh before declination.
  // `write` holds plain pointers, so these line sets, the tracks and the pictures are locals that
  // live until the job has run.
  write.lines = settings.gridOption          ? &grid
                : settings.meshOption        ? &mesh
                : settings.declinationOption ? &declination
                                             : nullptr;
  // Tracks are passed beside the chosen lines and do not depend on any of the line options.
  const std::vector<Segment> tracks =
      context.trackLines ? context.trackLines() : std::vector<Segment>{};
  write.trackLines = &tracks;
  write.gridLabels = settings.gridOption;
  write.scale = settings.scaleOption == kScaleOn;
  // The pictures are loaded only for options that are on; otherwise `write` points to empty ones.
  PictureFile digits, scales;
  if (write.gridLabels) digits = LoadPictureFile(context.paths.tableFolder, kDigitPictureFile);
  if (write.scale) scales = LoadPictureFile(context.paths.tableFolder, kScalePictureFile);
  write.digits = &digits;
  write.scales = &scales;
  // Everything is captured by reference, so a busy runner must run the job before it returns and
  // hand back its result, where 0 means written.
  const std::function<int()> job = [&] {
    return WriteMapBmp(settings.fileName, range.firstColumn, range.firstRow, range.width,
                       range.height, write);
  };
  const int result = busy ? busy(job) : job();
  if (result == 0) {
    // Done before the closing message, so the fit report is already in the status bar when that
    // message appears.
    WriteBmpWorldFiles(context, range, mapKind, lookup);
    context.prompter.ShowMessage(kWritten, MessageIcon::kInformation);
    return 1;
  }
  context.prompter.ShowMessage(kWriteFailed);
  return -1;
}

int RunWholeSheetBitmapOutputFlow(BitmapOutputContext& context, const BmpDialogRunner& runDialog,
                                  const BusyRunner& busy) {
  DisplayRecords& records = context.records;
  if (!records.view.sheetLoaded) {
    context.prompter.ShowMessage(kNoSheet);
    return 0;
  }
  // This check belongs to the whole-sheet command alone; RunBitmapOutputFlow does not look at the
  // display mode.
  if (records.view.displayMode == DisplayMode::kLegend) {
    context.prompter.ShowMessage(kLegendShown);
    return 0;
  }
  // The measured points are dropped before the redraw is requested, and they stay dropped if the
  // dialog is cancelled.
  records.view.tools.measuredPoints = 0;
  if (context.invalidate) context.invalidate();
  // Set on each run, because the context may still hold the value of an earlier output.
  context.scaleBarWasShown = records.view.overlays.scaleBar;
  const int result = RunBitmapOutputFlow({0, 0, records.image.width, records.image.height}, context,
                                         runDialog, busy);
  // Replaces whatever text the run left with a full-width blank, after a cancel as well.
  SetStatus(context, "　");
  return result;
}

}  // namespace velmor
