/*
 * Reads a batch of GPS files on a worker thread while a timer on the UI thread updates the
 * progress dialog. The two sides share atomics for progress, cancelling and completion; outcome_
 * belongs to the worker until finished_ is set. Poll then joins the thread, hands over the outcome
 * and schedules the job's deletion.
 */
#include "viewer/tracks/gps_loading.h"

#include <QProgressDialog>
#include <QWidget>

#include "gpx/gpx_reader.h"

namespace velmor {
namespace {

constexpr int kPollMilliseconds = 50;

QString FileNameOf(const std::filesystem::path& path) {
  return QString::fromStdString(path.filename().string());
}

}  // namespace

GpsLoadJob* GpsLoadJob::Start(QWidget* parent, std::vector<GpsFileRequest> files,
                              std::function<void(GpsLoadOutcome)> done) {
  return new GpsLoadJob(parent, std::move(files), std::move(done));
}

GpsLoadJob::GpsLoadJob(QWidget* parent, std::vector<GpsFileRequest> files,
                       std::function<void(GpsLoadOutcome)> done)
    : QObject(parent), files_(std::move(files)), done_(std::move(done)) {
  dialog_ = new QProgressDialog(parent);
  dialog_->setWindowTitle(QStringLiteral("GPSデータを開く"));
  dialog_->setCancelButtonText(QStringLiteral("中止"));
  dialog_->setRange(0, 1000);
  dialog_->setMinimumDuration(400);
  dialog_->setWindowModality(Qt::WindowModal);
  // Progress reaches its maximum once per file, so automatic closing or resetting would interfere
  // between files.
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  connect(dialog_, &QProgressDialog::canceled, this, &GpsLoadJob::Cancel);
  connect(&poll_, &QTimer::timeout, this, &GpsLoadJob::Poll);
  poll_.start(kPollMilliseconds);
  // Started last, when all that Work uses is set up. files_ is not changed afterwards, so both
  // threads may read it.
  worker_ = std::thread([this] { Work(); });
}

GpsLoadJob::~GpsLoadJob() {
  // Cancelling comes before the join to shorten the wait. The join is required, as destroying a
  // joinable std::thread ends the program.
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
  delete dialog_;
}

void GpsLoadJob::Work() {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    fileIndex_ = i;
    permille_ = 0;
    GpxReadControl control;
    control.cancel = &cancel_;
    control.progress = [this](std::uint64_t done, std::uint64_t total) {
      // 3 of 8 bytes give 3000 / 8 = 375; a total of 0 counts as complete and avoids a division by
      // zero.
      permille_ = total == 0 ? 1000 : static_cast<int>(done * 1000 / total);
    };
    const GpsFileRequest& request = files_[i];
    GpxReadResult read = ReadGpxFile(request.path, control);
    if (read.status == GpxReadStatus::kCancelled) {
      // Files read before the cancel stay in the outcome, so the receiver must check the flag.
      outcome_.cancelled = true;
      break;
    }
    if (read.status != GpxReadStatus::kRead) {
      outcome_.messages.push_back(GpxReadMessage(read, request.path.string()));
      continue;
    }
    LoadedGpsFile file = MakeLoadedGpsFile(request.path, std::move(read.data), request.style);
    file.hidden = request.hidden;
    outcome_.loaded.push_back(std::move(file));
  }
  // Pairs with the acquire load in Poll, which makes the finished outcome_ visible there without a
  // lock. Nothing may write to it after this.
  finished_.store(true, std::memory_order_release);
}

void GpsLoadJob::Poll() {
  // A modal dialog's setValue runs the event loop, which may call Poll again.
  if (polling_) return;
  polling_ = true;
  if (!finished_.load(std::memory_order_acquire)) {
    const std::size_t index = fileIndex_;
    if (index < files_.size()) {
      dialog_->setLabelText(
          QStringLiteral("GPSデータを読み込んでいます。\n%1").arg(FileNameOf(files_[index].path)));
    }
    dialog_->setValue(permille_);
    polling_ = false;
    return;
  }
  // polling_ stays true from here on, so the outcome is delivered only once, even if done_ runs an
  // event loop.
  poll_.stop();
  worker_.join();
  dialog_->hide();
  if (done_) done_(std::move(outcome_));
  // Deletion waits for the event loop, because this call comes from the job's own timer.
  deleteLater();
}

}  // namespace velmor
