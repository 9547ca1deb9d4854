// The subset of TIFF that map sheets and legend pictures use: the header and
// the first image directory of an 8-bit single-channel image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "viewer/display/image_info.h"

namespace velmor {

// Image files larger than this are not read (sheets are a few megabytes).
inline constexpr std::size_t kMaxImageFileBytes = std::size_t{1} << 30;

// The whole file as bytes; nullopt when it cannot be opened or read, or is
// larger than `max_bytes`.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t max_bytes = kMaxImageFileBytes);

// Parses the header and the first directory of `file` into `info` (every
// field except image_loaded is set afresh; tags the file lacks read as 0).
// Width and height are taken as SHORT or LONG values. Returns 0 on success,
// -2 when the file is not TIFF (no 42 after the byte-order mark, shorter than
// a header, directory outside the file) or a side exceeds kMaxImageSide.
// A directory cut short by the end of the file keeps the entries before it.
int ReadMapHeader(std::span<const std::uint8_t> file, ImageInfo& info);
// The same for a file on disk: -1 when it cannot be opened.
int ReadMapHeader(const std::filesystem::path& path, ImageInfo& info);

// The legend reader shares the map reader; it also relies on the recorded
// compression (1 uncompressed, anything else PackBits).
int ReadLegendHeader(std::span<const std::uint8_t> file, ImageInfo& info);
int ReadLegendHeader(const std::filesystem::path& path, ImageInfo& info);

}  // namespace velmor
