/*
 * Runs an import and then the copy of new images behind a modal dialog, each on a worker thread of
 * its own, and closes with the result. Showing the dialog starts the importer; its queued call to
 * ImportEnded shows messages and asks about copying, StartCopy starts the copier, and CopyEnded
 * closes the dialog. `phase_` tells which of these steps is current, and a timer moves the bar
 * from the workers' positions. StopWorkers may come in between, so the later steps test `stopped_`
 * and then end with a rejection.
 */
#include "viewer/import/import_progress_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QVBoxLayout>
#include <exception>

#include "viewer/import/copy_offer.h"
#include "viewer/import/import_texts.h"
#include "viewer/import/ui_thread_prompter.h"

namespace velmor {

namespace {
// The bar follows the workers once a second; the end of a worker is noticed
// at once through its queued call.
constexpr int kBarUpdateMs = 1000;

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Shown when a worker fails in a way that has no message of its own.
constexpr std::string_view kImportFailed = "インポート処理に失敗しました。";
}  // namespace

ImportProgressDialog::ImportProgressDialog(std::filesystem::path folder, ImportServices services,
                                           QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), services_(std::move(services)) {
  setWindowTitle(Text(import_text::kCaption));
  setModal(true);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* running = new QLabel(Text(import_text::kRunning), this);
  status_ = new QLabel(Text(import_text::kStatusReading), this);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(running);
  layout->addWidget(status_);
  layout->addWidget(bar_);
  setMinimumWidth(380);
  timer_.setInterval(kBarUpdateMs);
  connect(&timer_, &QTimer::timeout, this, &ImportProgressDialog::ShowPosition);
}

// The workers use members of this object, so they must have ended before those are destroyed.
// Destroying a std::thread that is still joinable would also terminate the program.
ImportProgressDialog::~ImportProgressDialog() { StopWorkers(); }

// The stop flag and Cancel come before the joins, since a copier held up in a question would keep
// the join waiting. The importer gets no such signal, so its join lasts until the import has run
// to its end. Repeated calls do no harm because joined threads are passed over.
void ImportProgressDialog::StopWorkers() {
  stopped_ = true;
  if (copyProgress_) copyProgress_->stop = true;
  if (copyPrompter_) copyPrompter_->Cancel();
  if (importer_.joinable()) importer_.join();
  if (copier_.joinable()) copier_.join();
}

void ImportProgressDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can be shown more than once; the phase makes sure that the import starts only the
  // first time.
  if (phase_ == Phase::kWaiting) StartImport();
}

void ImportProgressDialog::StartImport() {
  phase_ = Phase::kImporting;
  services_.sheet.worldRecord = 1;
  timer_.start();
  importer_ = std::thread([this] {
    ImportTargets targets{services_.catalogues, services_.workArea, services_.lookup,
                          services_.drives};
    try {
      outcome_ = RunImport(folder_, targets, importProgress_);
    } catch (const std::exception&) {
      importProgress_.done = false;
      outcome_.code = -1;
      outcome_.message = std::string(kImportFailed);
    }
    // Queued, so that ImportEnded runs on the dialog's thread, where it may join this worker and
    // use widgets.
    QMetaObject::invokeMethod(
        this, [this] { ImportEnded(); }, Qt::QueuedConnection);
  });
}

void ImportProgressDialog::ImportEnded() {
  // After the join `outcome_` can be read without a lock, as its only writer has ended. The thread
  // is no longer joinable if StopWorkers came first.
  if (importer_.joinable()) importer_.join();
  if (stopped_) {
    End(false);
    return;
  }
  ShowPosition();
  Prompter& prompter = services_.prompter;
  if (!importProgress_.done) {
    // A missing or empty file changed nothing: the marks that earlier
    // imports and merges of this run left keep waiting for their offer.
    if (!outcome_.message.empty()) prompter.ShowMessage(outcome_.message);
    End(false);
    return;
  }
  importProgress_.done = false;
  status_->setText(Text(import_text::kStatusRead));
  // An import that succeeded can have a message as well; it is shown before the copy question.
  if (!outcome_.message.empty()) prompter.ShowMessage(outcome_.message);

  ImageCopySession session{services_.paths,  services_.catalogues.sheetNames,
                           services_.drives, prompter,
                           nullptr,          services_.copier};
  // Set only when there is something to call: a lambda around an empty function would look usable
  // to ChooseImagesToCopy and throw when called.
  if (services_.openEnvironment)
    session.openEnvironment = [this] { services_.openEnvironment(this); };
  std::vector<std::size_t> rows = ChooseImagesToCopy(session, folder_);
  if (stopped_) {  // a shutdown came while the offer was shown
    End(false);
    return;
  }
  if (rows.empty()) {
    End(true);
    return;
  }
  StartCopy(std::move(rows));
}

void ImportProgressDialog::StartCopy(std::vector<std::size_t> rows) {
  phase_ = Phase::kCopying;
  status_->setText(Text(import_text::kStatusCopying));
  bar_->setValue(0);
  // Everything the copier uses is put into members before the thread starts, because it runs on
  // after this function has returned. The copy folder is read only now and so includes a choice
  // just made in SetUp.
  copyRows_ = std::move(rows);
  copyProgress_ = std::make_unique<CopyProgress>(copyRows_.size());
  copyPrompter_ = std::make_unique<UiThreadPrompter>(services_.prompter, *this);
  copyJob_ = std::make_unique<CopyJob>(CopyJob{services_.paths.copyFolders[kMapKind25000 - 1],
                                               services_.catalogues.sheetNames, services_.drives,
                                               *copyPrompter_, services_.copier});
  copier_ = std::thread([this] {
    try {
      RunImageCopy(*copyJob_, copyRows_, *copyProgress_);
    } catch (const std::exception&) {
      // No row may stay pending after the worker has gone.
      for (std::atomic<std::int32_t>& result : copyProgress_->results) result = 1;
    }
    QMetaObject::invokeMethod(
        this, [this] { CopyEnded(); }, Qt::QueuedConnection);
  });
}

void ImportProgressDialog::CopyEnded() {
  if (copier_.joinable()) copier_.join();
  ShowPosition();
  // Images that failed were reported one by one, and neither they nor a copy the user broke off
  // turn the finished import into a failure.
  End(!stopped_);
}

void ImportProgressDialog::ShowPosition() {
  if (phase_ == Phase::kCopying && copyProgress_) {
    const std::size_t rows = copyRows_.size();
    const int done = copyProgress_->position.load();
    // With 1 of 3 rows done the bar shows 100 * 1 / 3 = 33. An empty list counts as complete,
    // which also avoids a division by zero.
    bar_->setValue(rows == 0 ? 100 : static_cast<int>(100 * static_cast<std::size_t>(done) / rows));
  } else if (phase_ == Phase::kImporting) {
    bar_->setValue(importProgress_.position.load());
  }
}

void ImportProgressDialog::End(bool ok) {
  timer_.stop();
  // Set before the dialog is closed, so that closeEvent no longer ignores a close.
  phase_ = Phase::kEnded;
  if (ok) {
    accept();
  } else {
    reject();
  }
}

// The import cannot be interrupted: closing and Escape are ignored while it runs.
void ImportProgressDialog::closeEvent(QCloseEvent* event) {
  if (phase_ == Phase::kEnded) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

void ImportProgressDialog::keyPressEvent(QKeyEvent* event) {
  // QDialog would answer Escape with reject() and leave exec() while a worker is still running.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

}  // namespace velmor
