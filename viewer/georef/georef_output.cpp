/*
 * Connects the georeferenced output to the desktop. The two GeoTIFF entry points only supply a
 * dialog and a wait cursor to flows that do the work. The view output does its own: it refuses
 * unsuitable states, asks for a file, grabs the viewport, writes the PNG and then adds the world
 * files, reporting the outcome through the status, log and prompter.
 */
#include "viewer/georef/georef_output.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QImage>
#include <QPixmap>

#include "common/atomic_file.h"
#include "viewer/georef/geotiff_dialog.h"
#include "viewer/georef/world_files.h"
#include "viewer/view/map_view.h"
#include "viewer/view/view_logic.h"

namespace velmor {
namespace {

constexpr char kNoSheet[] = "地図が選択されていません。";
constexpr char kLegendShown[] = "凡例表示中は利用できません。";
constexpr char kWritten[] = "出力しました。";
constexpr char kWriteFailed[] = "出力できませんでした。\n\n出力先のドライブを確認してください。";

// The flow sees only a callable, so it needs no knowledge of the widget that shows the dialog.
GeoTiffDialogRunner DialogRunner(QWidget* parent) {
  return [parent](GeoTiffDialogLogic& logic) { return GeoTiffDialog::Run(logic, parent); };
}

int WithWaitCursor(const std::function<int()>& job) {
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  const int result = job();
  QApplication::restoreOverrideCursor();
  return result;
}

// Replaces any other extension: "map.tif" becomes "map.png", and a name without one gains it.
std::filesystem::path WithPngExtension(std::filesystem::path name) {
  const std::string extension = name.extension().string();
  if (extension != ".png" && extension != ".PNG") name.replace_extension(".png");
  return name;
}

}  // namespace

int RunGeoTiffOutput(const ImagePart& part, GeoTiffOutputContext& context, QWidget* parent) {
  return RunGeoTiffOutputFlow(part, context, DialogRunner(parent), WithWaitCursor);
}

int RunWholeSheetGeoTiffOutput(GeoTiffOutputContext& context, QWidget* parent) {
  return RunWholeSheetGeoTiffOutputFlow(context, DialogRunner(parent), WithWaitCursor);
}

int RunViewPngOutput(ViewPngContext& context) {
  const DisplayRecords& records = context.records;
  if (!records.view.sheetLoaded) {
    context.prompter.ShowMessage(kNoSheet);
    return 0;
  }
  if (records.view.displayMode == DisplayMode::kLegend) {
    context.prompter.ShowMessage(kLegendShown);
    return 0;
  }
  FileChoice choice;
  choice.caption = "出力PNGファイルの設定";
  choice.start = context.paths.programFolder;
  choice.filter = "ファイル (*.png)|*.png|";
  choice.defaultExtension = "png";
  const std::optional<std::filesystem::path> chosen = context.prompter.ChooseFileToSave(choice);
  if (!chosen) return 0;
  const std::filesystem::path target = WithPngExtension(*chosen);

  // The viewport as painted now, with the overlays and the scale bar on it.
  CVelmor3View& view = context.view;
  // Read right before the grab, so that the mapping describes the same scroll position as the
  // pixels.
  const ViewMapping mapping = MappingOf(records.view, view.scrollPosition());
  const QPixmap pixels = view.grab(view.viewport()->geometry());
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The PNG is encoded in memory first, so a failed encoding never touches the target file.
  const bool encoded = !pixels.isNull() && buffer.open(QIODevice::WriteOnly) &&
                       pixels.toImage().save(&buffer, "PNG");
  // A true result from WriteFileAtomically means failure.
  if (!encoded ||
      WriteFileAtomically(
          target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    context.prompter.ShowMessage(kWriteFailed);
    return -1;
  }
  std::string report;
  // From here on the PNG exists. A sheet that cannot be georeferenced keeps its picture without
  // world files, and the reason becomes the report.
  if (const std::optional<std::string> problem = GeoreferenceProblem(records.sheet)) {
    report = *problem;
  } else {
    const SheetShiftResult lookup =
        context.lookupSheet ? context.lookupSheet() : SheetShiftResult{};
    const int mapKind = DisplayedMapKind(records.view, context.paths.mapKind);
    // The grabbed pixmap can hold several device pixels per view point, so its own ratio sets the
    // step of the placement.
    const auto written = WriteWorldFiles(target, GeoreferenceOf(records.sheet, lookup),
                                         ViewPlacement(mapping, pixels.devicePixelRatio()),
                                         SheetMetadata(records.sheet, mapKind));
    if (const auto* done = std::get_if<WorldFilesWritten>(&written)) {
      report = WorldFilesStatus(*done);
    } else {
      // The other alternative of the result is the error text. It is shown at once, yet the
      // function still returns 1 because the picture was written.
      report = std::get<std::string>(written);
      context.prompter.ShowMessage(report);
    }
  }
  if (context.setStatus) context.setStatus(report);
  if (context.log) context.log(target.string() + ": " + report);
  context.prompter.ShowMessage(kWritten, MessageIcon::kInformation);
  return 1;
}

}  // namespace velmor
