// The GPS data commands: 「GPSデータを開く」, 「GPSデータの一覧」, GPX files
// dropped on the window or named on the command line, the files kept in the
// per-user settings, and 「計測した点を保存」.
#pragma once

#include <QObject>
#include <deque>
#include <filesystem>
#include <vector>

#include "platform/prompter.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/display_records.h"
#include "viewer/model/viewer_catalogues.h"
#include "viewer/overlays/overlay_drawing.h"
#include "viewer/tracks/gps_loading.h"

namespace velmor {

class CMainFrame;
class TrackLayer;

class TracksCommands : public QObject {
  Q_OBJECT

 public:
  // Reads the files kept from the last run.
  TracksCommands(CMainFrame& frame, AppPaths& paths, DisplayRecords& records,
                 ViewerCatalogues& catalogues, Prompter& prompter, QObject* parent = nullptr);

  // Loads GPX files (the command line, a drop): one after another on the
  // worker, each refusal reported.
  void OpenFiles(const std::vector<std::filesystem::path>& files);
  void ChooseAndOpen();
  void ShowList();
  void SaveMeasuredPoints();
  // The shown tracks in image pixels of the displayed sheet (bitmap output).
  std::vector<Segment> BitmapLines();
  TrackLayer& layer() { return *layer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Queue(std::vector<GpsFileRequest> requests);
  void StartNext();
  void Loaded(GpsLoadOutcome outcome);
  SheetShiftResult LookupDisplayedSheet();

  CMainFrame& frame_;
  AppPaths& paths_;
  DisplayRecords& records_;
  ViewerCatalogues& catalogues_;
  Prompter& prompter_;
  TrackLayer* layer_ = nullptr;  // a child of the view
  std::deque<std::vector<GpsFileRequest>> pending_;
  bool loading_ = false;
  std::filesystem::path lastFolder_;
};

// True for a name ending in .gpx (any case).
bool IsGpxFileName(const std::filesystem::path& file);

}  // namespace velmor
