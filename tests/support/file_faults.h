// Makes the nth call of one step of the file writers fail, for the fault
// tables of the writers' tests.
#pragma once

#include <cerrno>
#include <string>
#include <utility>

#include "common/file_faults.h"

namespace velmor::testing {

inline const char* FileStepName(FileStep step) {
  switch (step) {
    case FileStep::kWrite:
      return "write";
    case FileStep::kSync:
      return "fsync";
    case FileStep::kRename:
      return "rename";
    case FileStep::kClose:
      return "close";
  }
  return "?";
}

inline constexpr FileStep kAllFileSteps[] = {FileStep::kWrite, FileStep::kSync, FileStep::kRename,
                                             FileStep::kClose};

// While it lives, the `nth` call of `step` fails with EIO (one at a time).
class ScopedFileFault {
 public:
  ScopedFileFault(FileStep step, int nth) {
    State() = {step, nth, 0};
    SetFileFaultHook(&Hook);
  }
  ~ScopedFileFault() { SetFileFaultHook(nullptr); }
  ScopedFileFault(const ScopedFileFault&) = delete;
  ScopedFileFault& operator=(const ScopedFileFault&) = delete;

  // True once the fault was injected.
  bool fired() const { return State().calls >= State().nth; }

 private:
  struct Plan {
    FileStep step;
    int nth;
    int calls;
  };
  static Plan& State() {
    static Plan plan{FileStep::kWrite, 0, 0};
    return plan;
  }
  static int Hook(FileStep step) {
    Plan& plan = State();
    if (step != plan.step) return 0;
    return ++plan.calls == plan.nth ? EIO : 0;
  }
};

// Runs `run(fault)` with the 1st, 2nd, … call of each step failing, until a
// run makes fewer calls of that step than the fault waits for; `run` checks
// the files and messages itself (fault.fired() tells whether it failed).
// Returns the number of runs made with a fault.
template <typename Run>
int ForEachFileFault(Run&& run) {
  int faulted = 0;
  for (const FileStep step : kAllFileSteps) {
    for (int nth = 1; nth < 10000; ++nth) {
      const ScopedFileFault fault(step, nth);
      std::forward<Run>(run)(step, nth, fault);
      if (!fault.fired()) break;
      ++faulted;
    }
  }
  return faulted;
}

}  // namespace velmor::testing
