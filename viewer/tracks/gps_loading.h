// Reads GPS files on a worker thread while a progress dialog with a cancel
// button is shown; the window stays responsive throughout.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "viewer/tracks/gps_files.h"

class QProgressDialog;
class QWidget;

namespace velmor {

struct GpsFileRequest {
  std::filesystem::path path;
  TrackStyle style;
  bool hidden = false;
};

struct GpsLoadOutcome {
  std::vector<LoadedGpsFile> loaded;  // in the order asked, without the refused ones
  std::vector<std::string> messages;  // UTF-8, one per refused file
  bool cancelled = false;
};

// One run of the worker; deletes itself after `done` ran on the UI thread.
class GpsLoadJob : public QObject {
  Q_OBJECT

 public:
  // Starts at once. The dialog appears only when reading takes a moment.
  static GpsLoadJob* Start(QWidget* parent, std::vector<GpsFileRequest> files,
                           std::function<void(GpsLoadOutcome)> done);
  ~GpsLoadJob() override;

  // The dialog's cancel button.
  void Cancel() { cancel_ = true; }
  QProgressDialog* dialog() const { return dialog_; }

 private:
  GpsLoadJob(QWidget* parent, std::vector<GpsFileRequest> files,
             std::function<void(GpsLoadOutcome)> done);
  void Work();
  void Poll();

  std::vector<GpsFileRequest> files_;
  std::function<void(GpsLoadOutcome)> done_;
  GpsLoadOutcome outcome_;  // written by the worker until finished_
  std::atomic<bool> cancel_{false};
  std::atomic<bool> finished_{false};
  std::atomic<std::size_t> fileIndex_{0};
  std::atomic<int> permille_{0};  // of the current file
  QProgressDialog* dialog_ = nullptr;
  QTimer poll_;
  bool polling_ = false;
  std::thread worker_;
};

}  // namespace velmor
