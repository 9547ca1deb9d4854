/*
 * Opens GPX tracks from the file dialog, from drops on the window and from the last run's
 * settings, and saves the measured shape to a file. Every source of tracks ends in Queue, which
 * stores a batch in pending_; StartNext hands one batch at a time to a GpsLoadJob, and Loaded adds
 * the result to the layer's list and starts the next. The layer's listChanged signal writes the
 * list back to the settings. The open and save dialogs share lastFolder_.
 */
#include "viewer/shell/tracks_commands.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cctype>

#include "gpx/measured_shape_writer.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/user_settings.h"
#include "viewer/tools/measured_shape.h"
#include "viewer/tools/measurement_tools.h"
#include "viewer/tracks/gps_file_list_dialog.h"
#include "viewer/tracks/track_layer.h"
#include "viewer/view/map_view.h"

namespace velmor {
namespace {

constexpr char kNothingMeasured[] =
    "保存する計測結果がありません。\n\n概略経緯度・概略距離・概略面積で計測してから実行してください"
    "。";
constexpr char kSaveFailed[] = "保存できませんでした。\n\n保存先のドライブを確認してください。";
constexpr char kSaved[] = "保存しました。";

// Keeps just the local .gpx files, so a drop of a.gpx with b.txt yields a.gpx alone. Null data or
// data without URLs gives an empty list, which eventFilter takes to mean that the event is not for
// it.
std::vector<std::filesystem::path> DroppedGpxFiles(const QMimeData* data) {
  std::vector<std::filesystem::path> files;
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    const std::filesystem::path file(url.toLocalFile().toStdString());
    if (IsGpxFileName(file)) files.push_back(file);
  }
  return files;
}

}  // namespace

bool IsGpxFileName(const std::filesystem::path& file) {
  // extension() starts at the last dot: TRACK.GPX passes once lowered, while a.gpx.bak gives .bak
  // and a file named just .gpx has no extension, so both fail.
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".gpx";
}

TracksCommands::TracksCommands(CMainFrame& frame, AppPaths& paths, DisplayRecords& records,
                               ViewerCatalogues& catalogues, Prompter& prompter, QObject* parent)
    : QObject(parent),
      frame_(frame),
      paths_(paths),
      records_(records),
      catalogues_(catalogues),
      prompter_(prompter) {
  // The sheet lookup goes in as a callback, so the layer gets the sheet displayed when it asks and
  // not the one at construction.
  layer_ = &InstallTrackLayer(
      *frame_.view(), records_, [this] { return LookupDisplayedSheet(); },
      [this](const QString& text) { frame_.SetMessagePane(text); });
  connect(layer_, &TrackLayer::listChanged, this,
          [this] { SaveKeptGpsFiles(KeptFilesOf(layer_->logic().list())); });
  frame_.ConnectCommand(kCmdOpenGpsData, [this] { ChooseAndOpen(); });
  frame_.ConnectCommand(kCmdGpsDataList, [this] { ShowList(); });
  frame_.ConnectCommand(kCmdSaveMeasuredPoints, [this] { SaveMeasuredPoints(); });
  frame_.setAcceptDrops(true);
  frame_.installEventFilter(this);

  std::vector<GpsFileRequest> kept;
  for (const KeptGpsFile& file : LoadKeptGpsFiles()) {
    // A file that is gone since the last run is left out without a word.
    std::error_code error;
    // The error_code overload does not throw for an unreachable path; such a file counts as gone.
    // As a save replaces the whole stored list, its entry disappears with the next one.
    if (std::filesystem::is_regular_file(file.path, error)) {
      kept.push_back({file.path, file.style, file.hidden});
    }
  }
  if (!kept.empty()) Queue(std::move(kept));
}

SheetShiftResult TracksCommands::LookupDisplayedSheet() {
  return catalogues_.LookupDisplayedSheet(paths_, records_.sheet,
                                          DisplayedMapKind(records_.view, paths_.mapKind));
}

void TracksCommands::OpenFiles(const std::vector<std::filesystem::path>& files) {
  std::vector<GpsFileRequest> requests;
  // Colours carry on from the number of files already listed: with two loaded, a drop of three
  // asks for colours 2, 3 and 4.
  std::size_t n = layer_->logic().list().files().size();
  for (const std::filesystem::path& file : files) {
    requests.push_back({file, {DefaultTrackColour(n++), TrackStyle{}.width}, false});
  }
  if (!requests.empty()) Queue(std::move(requests));
}

void TracksCommands::ChooseAndOpen() {
  FileChoice choice;
  choice.caption = "GPSデータを開く";
  choice.start = lastFolder_.empty() ? std::filesystem::path(paths_.programFolder) : lastFolder_;
  choice.filter = "GPXファイル (*.gpx)|*.gpx|";
  choice.defaultExtension = "gpx";
  const std::optional<std::filesystem::path> file = prompter_.ChooseFileToOpen(choice);
  if (!file) return;
  lastFolder_ = file->parent_path();
  OpenFiles({*file});
}

void TracksCommands::Queue(std::vector<GpsFileRequest> requests) {
  // While loading_ is set the batch just waits; Loaded reaches it through StartNext.
  pending_.push_back(std::move(requests));
  if (!loading_) StartNext();
}

void TracksCommands::StartNext() {
  if (pending_.empty()) {
    loading_ = false;
    return;
  }
  loading_ = true;
  std::vector<GpsFileRequest> next = std::move(pending_.front());
  pending_.pop_front();
  GpsLoadJob::Start(&frame_, std::move(next),
                    [this](GpsLoadOutcome outcome) { Loaded(std::move(outcome)); });
}

void TracksCommands::Loaded(GpsLoadOutcome outcome) {
  // Moving the files out leaves the vector's size unchanged, so the empty() test below still tells
  // whether anything was loaded.
  for (LoadedGpsFile& file : outcome.loaded) layer_->logic().list().Add(std::move(file));
  if (!outcome.loaded.empty()) layer_->ListChanged();
  for (const std::string& message : outcome.messages) prompter_.ShowMessage(message);
  // loading_ stays true until here, so a batch queued while a message is shown waits its turn
  // instead of starting a second job.
  StartNext();
}

void TracksCommands::ShowList() {
  GpsFileListDialog dialog(*layer_, &frame_);
  dialog.exec();
}

std::vector<Segment> TracksCommands::BitmapLines() { return layer_->logic().ImageSegments(); }

void TracksCommands::SaveMeasuredPoints() {
  MeasurementTools& tools = InstallMeasurementMarks(*frame_.view(), records_, paths_, prompter_);
  const SheetShiftResult shift = LookupDisplayedSheet();
  // The one shift looked up for the displayed sheet answers for whatever position is asked about.
  const std::optional<MeasuredShape> shape = MeasuredShapeOf(
      tools.session(), records_.view.tools, records_.sheet, [shift](GeoSeconds) { return shift; });
  if (!shape || !records_.view.sheetLoaded) {
    prompter_.ShowMessage(kNothingMeasured);
    return;
  }
  FileChoice choice;
  choice.caption = "計測した点の保存";
  choice.start = lastFolder_.empty() ? std::filesystem::path(paths_.programFolder) : lastFolder_;
  choice.filter = "GPXファイル (*.gpx)|*.gpx|GeoJSONファイル (*.geojson)|*.geojson|";
  choice.defaultExtension = "gpx";
  const std::optional<std::filesystem::path> file = prompter_.ChooseFileToSave(choice);
  if (!file) return;
  lastFolder_ = file->parent_path();
  // The format follows the name the user settled on, not the filter picked in the dialog.
  if (SaveMeasuredShape(*file, *shape, FormatOfFileName(*file))) {
    prompter_.ShowMessage(kSaveFailed);
    return;
  }
  prompter_.ShowMessage(kSaved, MessageIcon::kInformation);
}

bool TracksCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &frame_ && event->type() == QEvent::DragEnter) {
    auto* drag = static_cast<QDragEnterEvent*>(event);
    // Without a GPX file the drag is left unaccepted here and goes on to the base class.
    if (!DroppedGpxFiles(drag->mimeData()).empty()) {
      drag->acceptProposedAction();
      return true;
    }
  }
  if (watched == &frame_ && event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const std::vector<std::filesystem::path> files = DroppedGpxFiles(drop->mimeData());
    if (!files.empty()) {
      drop->acceptProposedAction();
      OpenFiles(files);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velmor
