// GeoTIFF files of a sheet through GDAL, in two forms: the scanned 8-bit
// pixels with the palette as shown, placed by ground control points on the
// frame; or warped north up into a regular grid of longitude and latitude
// cropped to the frame, with internal overviews. Both are written under a
// temporary name and renamed only when GDAL reported no failure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "viewer/display/image_info.h"
#include "viewer/display/layer_colours.h"
#include "viewer/georef/crs_text.h"
#include "viewer/georef/frame_georef.h"

namespace velmor {

enum class GeoTiffForm {
  kScanned,  // 地図画像のまま (GCP)
  kNorthUp,  // 北を上に経緯度格子へ変換
};

// A part of the sheet image, rows counted from the bottom of the image.
struct ImagePart {
  std::int32_t firstColumn = 0, firstRow = 0, width = 0, height = 0;
};

struct GeoTiffInput {
  PixelRows image;    // the decoded sheet, bottom row first
  ImagePart part;     // the part written; the whole image when its width or height is 0
  Palette palette{};  // the map palette as shown
  FrameGeoreference georef;
  MetadataItems metadata;  // the sheet's code and name
  // Threads of the Deflate compression: 0 all cores (one file at a time),
  // 1 for programs that write a file per core.
  int compressionThreads = 0;
};

// nullopt when written; else why not (UTF-8, with GDAL's own text). An older
// file of that name is then left as it was.
std::optional<std::string> WriteGeoTiff(const std::filesystem::path& target,
                                        const GeoTiffInput& input, GeoTiffForm form);

inline constexpr char kGeoTiffFailed[] = "GeoTIFFファイルを出力できませんでした。";
inline constexpr char kNoFrameInRange[] = "出力範囲に図郭が含まれていません。";

}  // namespace velmor
