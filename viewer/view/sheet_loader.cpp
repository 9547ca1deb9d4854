/*
 * Runs a sheet decode on a worker thread and brings its results back to the GUI thread. The worker
 * touches the GUI only through queued calls to this object, so title and status texts arrive in
 * the order they were posted, with the call to Finish after them. Finish joins the thread,
 * publishes the sheet description and lifts the input block before it emits the result.
 */
#include "viewer/view/sheet_loader.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace velmor {

// Joining here is essential: the worker uses this object and the caller's image, and destroying a
// joinable std::thread ends the program.
SheetLoader::~SheetLoader() {
  if (worker_.joinable()) {
    abort_ = true;
    worker_.join();
  }
  if (running_) {
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
  }
}

void SheetLoader::Start(const std::filesystem::path& path, ImageBuffer& image,
                        const TitleNames& names) {
  if (running_) return;
  running_ = true;
  abort_ = false;
  workInfo_ = ImageInfo{};
  QApplication::setOverrideCursor(Qt::WaitCursor);
  qApp->installEventFilter(this);
  // Captures the path and names by value because the thread outlives this call; the image is a
  // reference and must outlive the load.
  worker_ = std::thread([this, path, &image, names] {
    DecodeObserver observer;
    observer.set_title = [this](const std::string& title) {
      QMetaObject::invokeMethod(
          this, [this, text = QString::fromStdString(title)] { emit titleChanged(text); },
          Qt::QueuedConnection);
    };
    observer.set_status = [this](const std::string& status) {
      QMetaObject::invokeMethod(
          this, [this, text = QString::fromStdString(status)] { emit statusChanged(text); },
          Qt::QueuedConnection);
    };
    const MapLoadResult result = LoadMapImage(path, workInfo_, image, names, observer, abort_);
    QMetaObject::invokeMethod(
        this, [this, result] { Finish(result); }, Qt::QueuedConnection);
  });
}

void SheetLoader::Finish(const MapLoadResult& result) {
  // The join comes first so that workInfo_ is no longer being written when it is copied, and so
  // that a slot of finished() can call Start again.
  worker_.join();
  info_ = workInfo_;
  running_ = false;
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
  emit finished(result);
}

bool SheetLoader::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) abort_ = true;
      return true;
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) abort_ = true;
      return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace velmor
