/*
 * Registers GDAL's drivers once and gathers GDAL's failures for the lifetime of a collector
 * object, through an error handler that receives the collector as its user data.
 */
#include "viewer/georef/gdal_support.h"

#include <cpl_error.h>
#include <gdal.h>

#include <mutex>

namespace velmor {

void EnsureGdalRegistered() {
  static std::once_flag once;
  std::call_once(once, [] { GDALAllRegister(); });
}

GdalErrorCollector::GdalErrorCollector() {
  CPLPushErrorHandlerEx(
      [](CPLErr errorClass, CPLErrorNum number, const char* message) {
        auto* self = static_cast<GdalErrorCollector*>(CPLGetErrorHandlerUserData());
        // Debug messages and warnings rank below CE_Failure and are dropped.
        if (self == nullptr || errorClass < CE_Failure) return;
        (void)number;
        if (!self->failed_) self->first_ = message != nullptr ? message : "";
        self->failed_ = true;
      },
      this);
}

// GDAL stacks handlers per thread, so a collector must end on the thread that made it, innermost
// first.
GdalErrorCollector::~GdalErrorCollector() { CPLPopErrorHandler(); }

}  // namespace velmor
