/*
 * Reads the file once and passes the same bytes through header parsing, the strip check and
 * decoding; a failure in the first two returns before the image block is touched.
 */
#include "viewer/display/map_image_loader.h"

#include "viewer/display/strip_decoder.h"
#include "viewer/display/tiff_header.h"

namespace velmor {

MapLoadResult LoadMapImage(const std::filesystem::path& image_path, ImageInfo& info,
                           ImageBuffer& image, const TitleNames& names,
                           const DecodeObserver& observer, std::atomic<bool>& abort_requested) {
  MapLoadResult result;
  const auto bytes = ReadFileBytes(image_path);
  if (!bytes) {
    // This flag tells about the block, which is kept, so it survives the clearing of the header
    // fields.
    const std::int16_t loaded = info.image_loaded;
    info = ImageInfo{};
    info.image_loaded = loaded;
    result.header_code = -1;
  } else {
    result.header_code = ReadMapHeader(*bytes, info);
    if (result.header_code == 0 && !StripsHoldImage(*bytes, info)) result.header_code = -3;
  }
  if (result.header_code < 0) return result;
  if (image.mode() == ImageBuffer::Mode::kFitted || !image.Fits(info.stride, info.height)) {
    if (image.EnsureImageMemory(info.stride, info.height) < 0) {
      result.exit_requested = true;
      result.message = "メモリがとれません。\n\nソフトを終了します。";
      return result;
    }
  }
  // The return value is dropped: an aborted decoding still reports header_code 0.
  DecodeMapImage(*bytes, info, image, names, observer, abort_requested);
  return result;
}

}  // namespace velmor
