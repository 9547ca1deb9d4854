// Any bytes as a GPX file: the reader, the lengths of what it read and the
// message of a refusal must never fault, hang or grow without bound.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gpx/geodesic.h"
#include "gpx/gpx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  const GpxReadResult read =
      ReadGpxBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.status != GpxReadStatus::kRead) {
    const std::string message = GpxReadMessage(read, "fuzz.gpx");
    if (message.empty() && read.status != GpxReadStatus::kCancelled) __builtin_trap();
    return 0;
  }
  double total = 0.0;
  for (const GpxTrack& track : read.data.tracks) total += TrackLength(track);
  if (!(total >= 0.0)) __builtin_trap();
  return 0;
}
