// A few threads that render horizontal bands of one frame together: Run
// hands out band numbers to the workers and the calling thread and returns
// when every band is done.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velmor {

class BandWorkers {
 public:
  // `threads` helpers besides the calling thread (0: Run works alone).
  explicit BandWorkers(int threads);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  // Threads that take part in a Run, the caller included.
  int parallelism() const { return static_cast<int>(threads_.size()) + 1; }
  // Calls band(0) ... band(bands - 1), each once, spread over the threads.
  void Run(int bands, const std::function<void(int)>& band);

  // Helpers for this machine: half its cores, at most three.
  static int DefaultThreads();

 private:
  void Work();
  void TakeBands(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* band_ = nullptr;
  int next_ = 0, count_ = 0, running_ = 0;
  unsigned generation_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace velmor
