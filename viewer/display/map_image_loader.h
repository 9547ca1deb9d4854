// The window-free part of loading a map sheet: read the file once, parse its
// header, size the image memory and decode. The caller shows the message,
// resets the view and fits the sheet to the window.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "viewer/display/image_buffer.h"
#include "viewer/display/image_decoder.h"
#include "viewer/display/image_info.h"

namespace velmor {

struct MapLoadResult {
  // ReadMapHeader: 0, -1 cannot open, -2 not TIFF; -3 the strips do not hold
  // the image the header describes.
  int header_code = 0;
  bool exit_requested = false;  // memory not obtained: show `message`, then exit
  std::string message;
};

// A file that cannot be read (header_code < 0) leaves the image block as it
// was, so that the sheet shown before stays intact; `info` then describes
// the rejected file and must not be taken for the block's contents.
MapLoadResult LoadMapImage(const std::filesystem::path& image_path, ImageInfo& info,
                           ImageBuffer& image, const TitleNames& names,
                           const DecodeObserver& observer, std::atomic<bool>& abort_requested);

}  // namespace velmor
