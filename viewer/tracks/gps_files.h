// The GPS files loaded into the viewer: what each one holds, how its lines
// are drawn and whether they are shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/rgb.h"
#include "gpx/gpx_data.h"

namespace velmor {

struct TrackStyle {
  Rgb colour{255, 0, 255};
  int width = 3;  // screen pixels
  friend bool operator==(const TrackStyle&, const TrackStyle&) = default;
};

inline constexpr int kMinTrackWidth = 1;
inline constexpr int kMaxTrackWidth = 12;

struct LoadedGpsFile {
  std::filesystem::path path;
  GpxData data;
  TrackStyle style;
  bool hidden = false;
  double lengthMetres = 0.0;  // every track and route, on GRS80
};

// A file read: its lengths measured.
LoadedGpsFile MakeLoadedGpsFile(std::filesystem::path path, GpxData data, TrackStyle style);

// The colour the n-th file gets unless the user chose one.
Rgb DefaultTrackColour(std::size_t n);

class GpsFileList {
 public:
  // A file of a path already loaded takes its place (and keeps its style).
  void Add(LoadedGpsFile file);
  void Remove(std::size_t index);
  void SetHidden(std::size_t index, bool hidden);
  void SetStyle(std::size_t index, TrackStyle style);

  const std::vector<LoadedGpsFile>& files() const { return files_; }
  bool empty() const { return files_.empty(); }
  // Grows with every change, so that what is computed from the list can
  // tell when it is out of date.
  std::uint64_t revision() const { return revision_; }

 private:
  std::vector<LoadedGpsFile> files_;
  std::uint64_t revision_ = 0;
};

// What the per-user settings keep of a loaded file.
struct KeptGpsFile {
  std::filesystem::path path;
  TrackStyle style;
  bool hidden = false;
};
std::vector<KeptGpsFile> KeptFilesOf(const GpsFileList& list);

}  // namespace velmor
