/*
 * Spreads the bands of one job over waiting threads and the caller. Run publishes the job under
 * the mutex and wakes the workers; everyone then draws band numbers from the shared counter until
 * none is left, and Run waits for the last running band.
 */
#include "viewer/seamless/band_workers.h"

#include <algorithm>

namespace velmor {

BandWorkers::BandWorkers(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

BandWorkers::~BandWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

int BandWorkers::DefaultThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores / 2, 1u, 4u)) - 1;
}

// The lock is held on entry and on return, and released only while a band is being worked on.
void BandWorkers::TakeBands(std::unique_lock<std::mutex>& lock) {
  while (next_ < count_) {
    const int band = next_++;
    ++running_;
    const std::function<void(int)>& work = *band_;
    lock.unlock();
    work(band);
    lock.lock();
    --running_;
  }
  if (running_ == 0) done_.notify_all();
}

void BandWorkers::Run(int bands, const std::function<void(int)>& band) {
  if (bands <= 0) return;
  if (threads_.empty() || bands == 1) {
    for (int i = 0; i < bands; ++i) band(i);
    return;
  }
  std::unique_lock lock(mutex_);
  band_ = &band;
  next_ = 0;
  count_ = bands;
  ++generation_;
  wake_.notify_all();
  TakeBands(lock);
  done_.wait(lock, [this] { return next_ >= count_ && running_ == 0; });
  band_ = nullptr;
  count_ = 0;
}

void BandWorkers::Work() {
  unsigned seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    // The generation wakes a worker once per job, and the band count lets a late one skip a job
    // already handed out.
    wake_.wait(lock, [&] { return stopping_ || (generation_ != seen && next_ < count_); });
    if (stopping_) return;
    seen = generation_;
    TakeBands(lock);
  }
}

}  // namespace velmor
