/*
 * Runs a fixed set of worker threads that turn requested sheets into decoded images. A job moves
 * from queue_ to running_, where its key alone is kept, and ends as a result in done_; mutex_
 * guards these three and stopping_. Workers sleep on wake_ until there is a job or the pool stops.
 * A sheet whose result waits in done_ no longer counts as pending, so requesting it again before
 * TakeFinished decodes it a second time.
 */
#include "viewer/seamless/sheet_decode_pool.h"

#include <algorithm>
#include <utility>

namespace velmor {

int SheetDecodePool::DefaultThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into one
  // thread; 6 cores give 3 and 16 give 4.
  return static_cast<int>(std::clamp(cores / 2, 1u, 4u));
}

SheetDecodePool::SheetDecodePool(int threads, std::function<void()> finished)
    : finished_(std::move(finished)) {
  for (int i = 0; i < std::max(1, threads); ++i) workers_.emplace_back([this] { Work(); });
}

SheetDecodePool::~SheetDecodePool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  // A decode under way is not interrupted, so the join lasts until it ends, and finished_ can
  // still be called meanwhile; what it uses must outlive the pool.
  for (std::thread& worker : workers_) worker.join();
}

void SheetDecodePool::Request(const SheetKey& key, const std::filesystem::path& path, int urgency) {
  {
    const std::lock_guard lock(mutex_);
    if (std::find(running_.begin(), running_.end(), key) != running_.end()) return;
    const auto queued =
        std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
    if (queued != queue_.end()) {
      queued->urgency = urgency;
      return;
    }
    queue_.push_back({key, path, urgency});
  }
  wake_.notify_one();
}

void SheetDecodePool::Retain(std::span<const SheetKey> wanted) {
  const std::lock_guard lock(mutex_);
  std::erase_if(queue_, [&](const Job& j) {
    return std::find(wanted.begin(), wanted.end(), j.key) == wanted.end();
  });
}

bool SheetDecodePool::Pending(const SheetKey& key) const {
  const std::lock_guard lock(mutex_);
  return std::find(running_.begin(), running_.end(), key) != running_.end() ||
         std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
}

std::vector<SheetDecodePool::Result> SheetDecodePool::TakeFinished() {
  const std::lock_guard lock(mutex_);
  return std::exchange(done_, {});
}

void SheetDecodePool::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      const auto next =
          std::min_element(queue_.begin(), queue_.end(),
                           [](const Job& a, const Job& b) { return a.urgency < b.urgency; });
      job = std::move(*next);
      queue_.erase(next);
      running_.push_back(job.key);
    }
    std::optional<DecodedSheet> decoded = DecodeSheetImage(job.path);
    {
      const std::lock_guard lock(mutex_);
      std::erase(running_, job.key);
      done_.push_back(
          {job.key, decoded ? std::make_shared<const DecodedSheet>(std::move(*decoded)) : nullptr});
    }
    // Called with the lock released, so the callback does not hold up the other workers or block a
    // thread that takes the results.
    if (finished_) finished_();
  }
}

}  // namespace velmor
