// Loads a map sheet on a worker thread while the window stays responsive.
// The decoder's title and status texts reach the window through queued
// calls on the GUI thread; while loading, every keyboard and mouse input of
// the application is held back, and Escape or the right mouse button
// requests the abort the decoder polls at its row ends.
#pragma once

#include <QObject>
#include <atomic>
#include <filesystem>
#include <thread>

#include "viewer/display/image_buffer.h"
#include "viewer/display/image_decoder.h"
#include "viewer/display/image_info.h"
#include "viewer/display/map_image_loader.h"

namespace velmor {

class SheetLoader : public QObject {
  Q_OBJECT

 public:
  explicit SheetLoader(QObject* parent = nullptr) : QObject(parent) {}
  // Requests an abort and waits for a running load.
  ~SheetLoader() override;

  // Starts decoding `path` into `image`. Until finished() is emitted the
  // caller must not touch `image`. Does nothing while a load runs.
  void Start(const std::filesystem::path& path, ImageBuffer& image, const TitleNames& names);
  bool running() const { return running_; }
  // The sheet's description once finished() was emitted.
  const ImageInfo& info() const { return info_; }

 signals:
  void titleChanged(const QString& title);
  void statusChanged(const QString& text);
  void finished(const velmor::MapLoadResult& result);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Finish(const MapLoadResult& result);

  std::thread worker_;
  std::atomic<bool> abort_{false};
  bool running_ = false;
  ImageInfo info_;  // written by the worker while running
  ImageInfo workInfo_;
};

}  // namespace velmor
