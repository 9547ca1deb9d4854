/*
 * Decodes map sheets and legend pictures into 8-bit bitmaps stored bottom row first. A sheet goes
 * into the shared ImageBuffer, which the caller sizes beforehand, with progress sent to the
 * observer and an abort flag polled between rows; a legend goes into memory of its own without
 * either. In both cases a loaded flag of 1 makes the call return early, so it has to be reset
 * before another picture can be decoded.
 */
#include "viewer/display/image_decoder.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "viewer/display/strip_decoder.h"
#include "viewer/display/tiff_header.h"

namespace velmor {
namespace {

// LoadingTitle's factor 20 is twice this number, so the two must change together.
constexpr int kProgressSteps = 10;

void Notify(const std::function<void(const std::string&)>& sink, const std::string& text) {
  if (sink) sink(text);
}

}  // namespace

// Reading the flag also clears it, so one request stops one decode. The plain load comes first
// because this runs for each row and an exchange costs more.
int UserAbortRequested(std::atomic<bool>& abort_requested) {
  if (!abort_requested.load(std::memory_order_relaxed)) return 0;
  return abort_requested.exchange(false, std::memory_order_acq_rel) ? -1 : 0;
}

std::string ProgressBar(int filled) {
  filled = std::clamp(filled, 0, kProgressSteps);
  std::string bar;
  for (int i = 0; i < kProgressSteps; ++i) bar += i < filled ? "■" : "□";
  return bar;
}

std::string SheetTitle(const TitleNames& names) {
  return names.display_name + " [" + names.sheet_name + "]";
}

std::string LoadingTitle(const TitleNames& names, std::int32_t r, std::int32_t height) {
  // 10 * r / height rounded to the nearest integer.
  const std::int64_t h = std::max(height, 1);
  // With r = 250 of 1000 rows this is (5000 + 1000) / 2000 = 3, the exact 2.5 rounded up. The
  // 64-bit arithmetic keeps 20 * r from overflowing.
  const int filled = static_cast<int>((std::int64_t{20} * r + h) / (2 * h));
  return SheetTitle(names) + " 読込み中 " + ProgressBar(filled);
}

int DecodeMapImage(std::span<const std::uint8_t> file, ImageInfo& info, ImageBuffer& image,
                   const TitleNames& names, const DecodeObserver& observer,
                   std::atomic<bool>& abort_requested) {
  if (info.image_loaded == 1) return 0;
  const PixelRows rows = image.Rows(info);
  std::int32_t r = 0;
  if (rows.empty()) {
    // A sheet that does not fit the buffer leaves a blank image, and r stays 0.
    image.ClearCapacity();
  } else {
    std::uint8_t* const base = image.pixels();
    const std::size_t stride = static_cast<std::size_t>(info.stride);
    // At least 1, since an image of fewer than ten rows would otherwise make the modulo below
    // divide by zero.
    const std::int32_t step = std::max(1, info.height / kProgressSteps);
    StripRowDecoder decoder(file, info);
    while (r < info.height) {
      if (r % step == 0) {
        Notify(observer.set_title, LoadingTitle(names, r, info.height));
        if (UserAbortRequested(abort_requested)) break;
      }
      // The file's top row goes last in memory: of 3 rows, row 0 lands at 2 * stride.
      decoder.DecodeRow(r, base + static_cast<std::size_t>(info.height - 1 - r) * stride);
      ++r;
      if (UserAbortRequested(abort_requested)) break;
    }
    // Rows r ... height - 1 lie at the start of the block, one after another.
    std::memset(base, 0, static_cast<std::size_t>(info.height - r) * stride);
  }
  // An aborted sheet counts as loaded too and returns 0, with its undecoded rows blank; the caller
  // cannot tell it from a complete one by the result.
  info.image_loaded = 1;
  Notify(observer.set_title, SheetTitle(names) + " 読込み中 " + ProgressBar(kProgressSteps));
  Notify(observer.set_title, SheetTitle(names));
  Notify(observer.set_status, "　");
  return 0;
}

int DecodeMapImage(const std::filesystem::path& path, ImageInfo& info, ImageBuffer& image,
                   const TitleNames& names, const DecodeObserver& observer,
                   std::atomic<bool>& abort_requested) {
  // Tested before reading so that a loaded sheet costs no file access.
  if (info.image_loaded == 1) return 0;
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return -1;
  return DecodeMapImage(*bytes, info, image, names, observer, abort_requested);
}

PixelRows LegendImage::Rows() const {
  const std::size_t needed =
      static_cast<std::size_t>(std::max(info.stride, 0)) * std::max(info.height, 0);
  if (info.width <= 0 || pixels.size() < needed || needed == 0) return {};
  return PixelRows{pixels.data(), info.width, info.stride, info.height};
}

LegendResult DecodeLegendImage(std::span<const std::uint8_t> file, const ImageInfo& header,
                               std::int16_t& image_loaded, LegendImage& legend) {
  if (image_loaded == 1) return {2, {}};
  legend.pixels.clear();
  // Gives up the old picture first, so that both need not be in memory at once.
  legend.pixels.shrink_to_fit();
  legend.info = header;
  // The strides are derived again from the width in the legend's own copy; the caller's header
  // stays as it was.
  legend.info.stride = StrideForWidth(header.width);
  legend.info.half_stride = HalfStrideForWidth(header.width);
  const std::size_t stride = static_cast<std::size_t>(legend.info.stride);
  const std::size_t height = static_cast<std::size_t>(std::max(header.height, 0));
  try {
    legend.pixels.assign(stride * height, 0);
  } catch (const std::bad_alloc&) {
    // A cleared header makes Rows() return empty. image_loaded is left alone, so a later call
    // tries again.
    legend.info = ImageInfo{};
    return {-2, "メモリが確保できません。"};
  }
  if (stride > 0) {
    StripRowDecoder decoder(file, legend.info);
    for (std::size_t r = 0; r < height; ++r) {
      decoder.DecodeRow(static_cast<std::int32_t>(r),
                        legend.pixels.data() + (height - 1 - r) * stride);
    }
  }
  image_loaded = 1;
  return {0, {}};
}

LegendResult DecodeLegendImage(const std::filesystem::path& path, const ImageInfo& header,
                               std::int16_t& image_loaded, LegendImage& legend) {
  if (image_loaded == 1) return {2, {}};
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return {-1, "ファイルがオープンできません。"};
  return DecodeLegendImage(*bytes, header, image_loaded, legend);
}

}  // namespace velmor
