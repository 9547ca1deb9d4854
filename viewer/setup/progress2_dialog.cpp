#include "viewer/setup/progress2_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace velmor {

namespace {
// The bar moves once a second; the end of the load, which takes a few
// milliseconds, is looked for on a short tick so that the window is ready
// as soon as the catalogues are.
constexpr int kTickMs = 4;
constexpr int kTicksPerBarUpdate = 250;
}  // namespace

Progress2Dialog::Progress2Dialog(std::function<int()> position, std::function<bool()> done,
                                 QWidget* parent)
    : QDialog(parent), position_(std::move(position)), done_(std::move(done)) {
  setWindowTitle(QStringLiteral("ルセナ（地図画像）表示ソフト Ver.4.2"));
  setModal(true);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* text = new QLabel(QStringLiteral("基本管理ファイルの読込み中．．．"), this);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(bar_);
  setMinimumWidth(360);
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &Progress2Dialog::Tick);
}

void Progress2Dialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  bar_->setValue(position_());
  // The first check waits for the dialog's event loop: a load that ended
  // before the dialog was shown would otherwise end the dialog before
  // exec() runs its loop, and exec() would never return. It runs as soon as
  // that loop does.
  QTimer::singleShot(0, this, &Progress2Dialog::Tick);
  timer_.start();
}

void Progress2Dialog::Tick() {
  if (!timer_.isActive()) return;  // ended already
  if (ticks_++ % kTicksPerBarUpdate == 0) bar_->setValue(position_());
  if (done_()) {
    timer_.stop();
    bar_->setValue(100);
    accept();
  }
}

// The load cannot be interrupted: the dialog ignores closing and Escape.
void Progress2Dialog::closeEvent(QCloseEvent* event) {
  if (done_()) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

void Progress2Dialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

}  // namespace velmor
