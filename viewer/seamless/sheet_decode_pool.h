// Decoding of sheet images on worker threads ahead of the pan: requests are
// taken most urgent first, requests no longer wanted are dropped before they
// start, and finished images wait for the window's thread to take them.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "viewer/seamless/sheet_image_cache.h"

namespace velmor {

class SheetDecodePool {
 public:
  // `finished` is called on a worker thread after each image (it may only
  // post a notice to the window's thread).
  SheetDecodePool(int threads, std::function<void()> finished);
  // Half the cores, one to four: decoding leaves room for the render threads.
  static int DefaultThreads();
  // Drops the queue and waits for the images being decoded.
  ~SheetDecodePool();
  SheetDecodePool(const SheetDecodePool&) = delete;
  SheetDecodePool& operator=(const SheetDecodePool&) = delete;

  // Queues a sheet (lower `urgency` first); a sheet queued or being decoded
  // already only takes the new urgency.
  void Request(const SheetKey& key, const std::filesystem::path& path, int urgency);
  // Drops queued requests for sheets `wanted` does not name.
  void Retain(std::span<const SheetKey> wanted);
  bool Pending(const SheetKey& key) const;

  struct Result {
    SheetKey key;
    std::shared_ptr<const DecodedSheet> image;  // null: the file could not be read
  };
  std::vector<Result> TakeFinished();

 private:
  struct Job {
    SheetKey key;
    std::filesystem::path path;
    int urgency = 0;
  };
  void Work();

  std::function<void()> finished_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::vector<Job> queue_;
  std::vector<SheetKey> running_;
  std::vector<Result> done_;
  std::vector<std::thread> workers_;
};

}  // namespace velmor
