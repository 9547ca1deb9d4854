// Reads GPX 1.0 and 1.1 files as a stream through expat: tracks with their
// segments, routes and waypoints with names, times and elevations.
//
// A file is read whole or not at all: malformed XML, another document than
// GPX, an unknown namespace, a document type declaration (no DTD or entity is
// ever expanded), a point without or with an impossible latitude or
// longitude, an elevation that is not a number, too many points, too deep a
// nesting or one token longer than a megabyte give a status and a message,
// and no data. Memory stays proportional to the points kept.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "gpx/gpx_data.h"

namespace velmor {

enum class GpxReadStatus {
  kRead,
  kCannotOpen,
  kNotGpx,            // not XML at all, or XML whose root is not <gpx>
  kMalformedXml,      // broken after the <gpx> root began
  kUnknownEncoding,   // an encoding expat does not read (UTF-8, UTF-16, ISO-8859-1, ASCII)
  kUnknownNamespace,  // <gpx> of another namespace than GPX 1.0 or 1.1
  kDoctype,           // a document type declaration (DTD, entities)
  kMissingPosition,   // a point without lat or lon
  kBadPosition,       // lat or lon not a number or out of range
  kBadElevation,      // <ele> not a number
  kTooManyPoints,
  kTooDeep,
  kTokenTooLong,
  kCancelled,
};

// The largest number of points of one file, and the other limits.
inline constexpr std::size_t kMaxGpxPoints = 5'000'000;
inline constexpr int kMaxGpxDepth = 100;
inline constexpr std::size_t kMaxGpxTokenBytes = 1 << 20;

struct GpxReadResult {
  GpxReadStatus status = GpxReadStatus::kRead;
  GpxData data;            // empty unless kRead
  unsigned long line = 0;  // where the fault lies (1-based), 0 when it has no place
  std::string detail;      // UTF-8: the namespace or element concerned, may be empty
};

// For a worker thread: a cancel flag read between pieces of the file, and
// the bytes read so far of the total after each piece.
struct GpxReadControl {
  const std::atomic<bool>* cancel = nullptr;
  std::function<void(std::uint64_t done, std::uint64_t total)> progress;
  std::size_t maxPoints = kMaxGpxPoints;
};

GpxReadResult ReadGpxFile(const std::filesystem::path& file, const GpxReadControl& control = {});
GpxReadResult ReadGpxBytes(std::string_view bytes, const GpxReadControl& control = {});

// The message box text of a failed read (UTF-8; empty for kRead and
// kCancelled): what went wrong, the file's name and where.
std::string GpxReadMessage(const GpxReadResult& result, const std::string& fileNameUtf8);

}  // namespace velmor
