// GDAL as the writers use it: registered once per process, and the errors
// of one piece of work collected on its own thread instead of printed.
#pragma once

#include <string>

namespace velmor {

// Registers GDAL's drivers the first time it is called; safe from any thread.
void EnsureGdalRegistered();

// While it lives, GDAL's messages on this thread are kept here; failures
// (CE_Failure and worse) count.
class GdalErrorCollector {
 public:
  GdalErrorCollector();
  ~GdalErrorCollector();
  GdalErrorCollector(const GdalErrorCollector&) = delete;
  GdalErrorCollector& operator=(const GdalErrorCollector&) = delete;

  bool failed() const { return failed_; }
  // The first failure's text, as GDAL gave it.
  const std::string& firstFailure() const { return first_; }

 private:
  bool failed_ = false;
  std::string first_;
};

}  // namespace velmor
