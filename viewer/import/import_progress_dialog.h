// The import dialog Progress: runs the import of a folder's management files
// on a worker thread, then offers to copy the new images and runs the copy on
// a second worker thread. It cannot be cancelled and ends by itself: accepted
// when the import (and any copy) has ended, rejected after a failed import.
//
// Threads: each worker is the only thread touching the catalogues while it
// runs. The user-interface thread reads only the workers' atomic progress
// values until a worker has posted its end (a queued call) and been joined;
// only then does it read or change the catalogues. Prompts of the copy
// worker are shown on the user-interface thread while the worker waits.
// StopWorkers lets a shutdown write the catalogues while the dialog runs.
#pragma once

#include <QDialog>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "catalogue/catalogues.h"
#include "catalogue/derived_values.h"
#include "platform/prompter.h"
#include "viewer/import/copy_drives.h"
#include "viewer/import/image_copy.h"
#include "viewer/import/import_worker.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/candidate_list.h"
#include "viewer/model/sheet_state.h"

class QLabel;
class QProgressBar;

namespace velmor {

class UiThreadPrompter;

struct ImportServices {
  AppPaths& paths;
  ProgramCatalogues& catalogues;
  CandidateList& workArea;
  SheetState& sheet;
  Prompter& prompter;  // used on the user-interface thread only
  CopyDrives& drives;  // called from both workers
  ShiftLookup lookup;  // called from the import worker
  // The environment dialog SetUp, parented to the given widget.
  std::function<void(QWidget* parent)> openEnvironment;
  FileCopier copier = CopyFileNoOverwrite;
};

class ImportProgressDialog : public QDialog {
  Q_OBJECT

 public:
  ImportProgressDialog(std::filesystem::path folder, ImportServices services,
                       QWidget* parent = nullptr);
  // Stops and waits for a worker that still runs (none does once the
  // dialog has ended by itself).
  ~ImportProgressDialog() override;

  // For a shutdown while the dialog runs: lets the import finish, stops the
  // copy before its next image (a prompt the copy worker waits for is
  // answered No, later ones are not shown) and waits for both workers. The
  // catalogues are then no worker's any more; the dialog ends as failed.
  // User-interface thread only.
  void StopWorkers();

  QLabel* statusLabel() const { return status_; }
  QProgressBar* bar() const { return bar_; }
  // Valid once the import has ended.
  const ImportOutcome& outcome() const { return outcome_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  enum class Phase { kWaiting, kImporting, kCopying, kEnded };

  void StartImport();
  void ImportEnded();
  void StartCopy(std::vector<std::size_t> rows);
  void CopyEnded();
  void ShowPosition();
  void End(bool ok);

  std::filesystem::path folder_;
  ImportServices services_;
  QLabel* status_;
  QProgressBar* bar_;
  QTimer timer_;
  Phase phase_ = Phase::kWaiting;
  bool stopped_ = false;  // StopWorkers ran

  ImportProgress importProgress_;
  ImportOutcome outcome_;
  std::thread importer_;

  std::vector<std::size_t> copyRows_;
  std::unique_ptr<CopyProgress> copyProgress_;
  std::unique_ptr<UiThreadPrompter> copyPrompter_;
  std::unique_ptr<CopyJob> copyJob_;
  std::thread copier_;
};

}  // namespace velmor
