/*
 * Keeps the loaded GPS files with their styles and measured lengths. Changes go through
 * GpsFileList, which raises its revision with each one, so that results computed from the list can
 * be recognised as stale.
 */
#include "viewer/tracks/gps_files.h"

#include <algorithm>
#include <array>

#include "gpx/geodesic.h"

namespace velmor {

// The length is summed from file.data, because the data parameter has already been moved from.
LoadedGpsFile MakeLoadedGpsFile(std::filesystem::path path, GpxData data, TrackStyle style) {
  LoadedGpsFile file;
  file.path = std::move(path);
  file.data = std::move(data);
  file.style = style;
  for (const GpxTrack& track : file.data.tracks) file.lengthMetres += TrackLength(track);
  return file;
}

Rgb DefaultTrackColour(std::size_t n) {
  // Colours that none of the map layers use, so that tracks stand out.
  static constexpr std::array<Rgb, 6> kColours = {Rgb{255, 0, 255}, Rgb{255, 96, 0},
                                                  Rgb{0, 160, 255}, Rgb{160, 0, 200},
                                                  Rgb{230, 0, 60},  Rgb{0, 190, 120}};
  // The colours repeat after six files: n = 7 gives 7 % 6 = 1, the second colour.
  return kColours[n % kColours.size()];
}

void GpsFileList::Add(LoadedGpsFile file) {
  // Paths are compared as written, without consulting the disk.
  const auto same = std::find_if(files_.begin(), files_.end(),
                                 [&](const LoadedGpsFile& f) { return f.path == file.path; });
  if (same != files_.end()) {
    // The user's settings are carried over before the new file overwrites the old entry, which
    // keeps its place in the list.
    file.style = same->style;
    file.hidden = same->hidden;
    *same = std::move(file);
  } else {
    files_.push_back(std::move(file));
  }
  ++revision_;
}

void GpsFileList::Remove(std::size_t index) {
  // An index out of range changes nothing and leaves the revision alone, so computed results stay
  // valid.
  if (index >= files_.size()) return;
  files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(index));
  ++revision_;
}

void GpsFileList::SetHidden(std::size_t index, bool hidden) {
  if (index >= files_.size()) return;
  files_[index].hidden = hidden;
  ++revision_;
}

void GpsFileList::SetStyle(std::size_t index, TrackStyle style) {
  if (index >= files_.size()) return;
  // A width of 20 becomes 12, and 0 becomes 1.
  style.width = std::clamp(style.width, kMinTrackWidth, kMaxTrackWidth);
  files_[index].style = style;
  ++revision_;
}

std::vector<KeptGpsFile> KeptFilesOf(const GpsFileList& list) {
  std::vector<KeptGpsFile> kept;
  for (const LoadedGpsFile& file : list.files())
    kept.push_back({file.path, file.style, file.hidden});
  return kept;
}

}  // namespace velmor
