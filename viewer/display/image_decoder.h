// Decoding of map sheets into the main image block (with the ten-step
// progress title and an abort request) and of legend pictures into their own
// buffer.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "viewer/display/image_buffer.h"
#include "viewer/display/image_info.h"

namespace velmor {

// -1 when an abort of the decoding was requested (the request is consumed,
// as a released key would be), else 0. Another thread may set the flag.
int UserAbortRequested(std::atomic<bool>& abort_requested);

// Where the decoder reports to the window; texts are UTF-8. Either may be empty.
struct DecodeObserver {
  std::function<void(const std::string& title)> set_title;
  std::function<void(const std::string& text)> set_status;
};

// The two parts of the document title (UTF-8): the display name (image file
// name) and the sheet name.
struct TitleNames {
  std::string display_name;
  std::string sheet_name;
};

// n "■" followed by 10 - n "□" (n limited to 0 ... 10).
std::string ProgressBar(int filled);
// "%s [%s] 読込み中 %s" with the bar for row r of `height` rows.
std::string LoadingTitle(const TitleNames& names, std::int32_t r, std::int32_t height);
// "%s [%s]".
std::string SheetTitle(const TitleNames& names);

// Decodes the map sheet described by `info` (from ReadMapHeader on the same
// bytes) into `image`, bottom row first. Returns 0 at once when
// info.image_loaded is already 1. The title shows the progress bar at every
// tenth of the rows; an abort request, tested at every row end and with the
// progress, stops after the current row. Rows not decoded are 0. Afterwards
// image_loaded is 1 (also after an abort), the title gets ten "■" and then
// "%s [%s]", and the status text a full-width space. An image that does not
// fit the block (EnsureImageMemory was not run) is left empty.
int DecodeMapImage(std::span<const std::uint8_t> file, ImageInfo& info, ImageBuffer& image,
                   const TitleNames& names, const DecodeObserver& observer,
                   std::atomic<bool>& abort_requested);
// The same from a file on disk: -1 when it cannot be opened.
int DecodeMapImage(const std::filesystem::path& path, ImageInfo& info, ImageBuffer& image,
                   const TitleNames& names, const DecodeObserver& observer,
                   std::atomic<bool>& abort_requested);

// A legend picture: its header and stride x height pixel bytes, bottom row first.
struct LegendImage {
  ImageInfo info;
  std::vector<std::uint8_t> pixels;

  PixelRows Rows() const;
};

struct LegendResult {
  int code = 0;         // 0 decoded, 2 already loaded, -1 cannot open, -2 no memory
  std::string message;  // the text to show for -1 and -2
};

// Decodes the legend described by `header` (from ReadLegendHeader) into
// `legend`, replacing its previous contents. `image_loaded` is the shared
// image-loaded flag: 2 is returned at once when it is 1, and it is set to 1
// on success.
LegendResult DecodeLegendImage(std::span<const std::uint8_t> file, const ImageInfo& header,
                               std::int16_t& image_loaded, LegendImage& legend);
LegendResult DecodeLegendImage(const std::filesystem::path& path, const ImageInfo& header,
                               std::int16_t& image_loaded, LegendImage& legend);

}  // namespace velmor
