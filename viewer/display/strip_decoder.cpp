#include "viewer/display/strip_decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace velmor {

std::size_t DecodePackBitsRow(const std::uint8_t* src, std::size_t pos, std::size_t end,
                              std::uint8_t* row, std::int32_t width, std::int32_t stride) {
  // Runs are moved in whole 16-byte blocks where the row and the source leave
  // room: the bytes past a run are overwritten by the next run or zeroed
  // below, and never leave the row. Near the row end runs are moved exactly.
  constexpr std::int32_t kBlock = 16;
  constexpr std::int32_t kLongestRun = 128;
  // Every run writes at least this many blocks: one fixed step covers most
  // runs of map rows without a data-dependent branch.
  constexpr int kBlocksPerStep = 4;
  std::int32_t c = 0;
  // While the longest run fits in the row and the longest literal in the
  // data, runs need no bounds checks: all their blocks stay inside both.
  while (c < width && c + kLongestRun <= stride && end - pos > kLongestRun) {
    const std::uint32_t h = src[pos];
    const std::uint8_t* const data = src + pos + 1;
    const bool literal = h < 128;
    const bool repeat = h > 128;
    const std::int32_t n = literal ? static_cast<std::int32_t>(h) + 1
                                   : (repeat ? 257 - static_cast<std::int32_t>(h) : 0);
    const std::size_t bytes = literal ? 1 + static_cast<std::size_t>(n) : (repeat ? 2 : 1);
    // A literal copies its bytes; a repeat copies a block of its value over
    // and over; a no-op (128) writes blocks that the next run overwrites.
    std::uint8_t fill[kBlock];
    std::memset(fill, *data, kBlock);
    const std::uint8_t* source = literal ? data : fill;
    const std::int32_t source_step = literal ? kBlock : 0;
    std::int32_t b = 0;
    do {
      for (int k = 0; k < kBlocksPerStep; ++k, b += kBlock, source += source_step) {
        std::memcpy(row + c + b, source, kBlock);
      }
    } while (b < n);
    pos += bytes;
    c += n;
  }
  while (c < width && pos < end) {
    const std::uint32_t h = src[pos++];
    if (h < 128) {
      const std::int32_t n = static_cast<std::int32_t>(h) + 1;
      const std::int32_t blocks = (n + kBlock - 1) / kBlock;
      if (c + blocks * kBlock <= stride && end - pos >= static_cast<std::size_t>(blocks * kBlock)) {
        for (std::int32_t b = 0; b < blocks; ++b) {
          std::memcpy(row + c + b * kBlock, src + pos + b * kBlock, kBlock);
        }
        pos += n;
        c += n;
        continue;
      }
      const std::size_t avail = std::min<std::size_t>(n, end - pos);
      const std::size_t kept = std::min<std::size_t>(avail, width - c);
      std::memcpy(row + c, src + pos, kept);
      pos += avail;
      c += static_cast<std::int32_t>(kept);
      if (avail < static_cast<std::size_t>(n)) break;
    } else if (h > 128) {
      if (pos >= end) break;
      const std::int32_t n = 257 - static_cast<std::int32_t>(h);
      const std::uint8_t value = src[pos++];
      const std::int32_t blocks = (n + kBlock - 1) / kBlock;
      if (c + blocks * kBlock <= stride) {
        for (std::int32_t b = 0; b < blocks; ++b) std::memset(row + c + b * kBlock, value, kBlock);
      } else {
        std::memset(row + c, value, std::min(n, width - c));
      }
      c += n;
    }
    // h == 128 is a no-op: only the header byte is consumed.
  }
  c = std::min(c, width);
  std::memset(row + c, 0, static_cast<std::size_t>(stride - c));
  return pos;
}

namespace {

std::size_t DecodeRawRow(const std::uint8_t* src, std::size_t pos, std::size_t end,
                         std::uint8_t* row, std::int32_t width, std::int32_t stride) {
  const std::size_t n = pos < end ? std::min<std::size_t>(width, end - pos) : 0;
  if (n > 0) std::memcpy(row, src + pos, n);
  std::memset(row + n, 0, static_cast<std::size_t>(stride) - n);
  return pos + n;
}

}  // namespace

bool StripsHoldImage(std::span<const std::uint8_t> file, const ImageInfo& info) {
  if (info.width <= 0 || info.height <= 0) return false;
  // A PackBits run covers at most 128 pixels in two bytes.
  const std::uint64_t row_bytes = info.compression == 1
                                      ? static_cast<std::uint64_t>(info.width)
                                      : 2 * ((static_cast<std::uint64_t>(info.width) + 127) / 128);
  const std::uint64_t needed = row_bytes * static_cast<std::uint64_t>(info.height);
  std::uint64_t present = 0;
  for (std::size_t i = 0; i < info.strip_offsets.size(); ++i) {
    const std::uint64_t offset = info.strip_offsets[i];
    if (offset >= file.size()) continue;
    std::uint64_t bytes = file.size() - offset;
    if (i < info.strip_byte_counts.size() && info.strip_byte_counts[i] > 0) {
      bytes = std::min<std::uint64_t>(bytes, info.strip_byte_counts[i]);
    }
    present += bytes;
    if (present >= needed) return true;
  }
  return false;
}

StripRowDecoder::StripRowDecoder(std::span<const std::uint8_t> file, const ImageInfo& info)
    : file_(file), info_(info), packbits_(info.compression != 1) {
  const std::size_t strips = info.strip_offsets.size();
  if (info.rows_per_strip > 0) {
    rows_per_strip_ = info.rows_per_strip;
  } else if (strips > 1) {
    rows_per_strip_ = static_cast<std::int32_t>((info.height + strips - 1) / strips);
  } else {
    rows_per_strip_ = std::max(info.height, 1);
  }
  pos_ = end_ = file_.size();
  next_strip_row_ = INT64_MAX;  // without strips every row is 0
  if (strips > 0) EnterStrip(0);
}

void StripRowDecoder::EnterStrip(std::size_t strip) {
  strip_ = strip;
  pos_ = std::min<std::size_t>(info_.strip_offsets[strip], file_.size());
  end_ = file_.size();
  if (strip < info_.strip_byte_counts.size() && info_.strip_byte_counts[strip] > 0) {
    end_ = std::min<std::size_t>(pos_ + info_.strip_byte_counts[strip], end_);
  }
  next_strip_row_ = strip + 1 < info_.strip_offsets.size()
                        ? static_cast<std::int64_t>(strip + 1) * rows_per_strip_
                        : INT64_MAX;
}

void StripRowDecoder::DecodeRow(std::int32_t r, std::uint8_t* row) {
  while (r >= next_strip_row_) EnterStrip(strip_ + 1);
  pos_ = packbits_ ? DecodePackBitsRow(file_.data(), pos_, end_, row, info_.width, info_.stride)
                   : DecodeRawRow(file_.data(), pos_, end_, row, info_.width, info_.stride);
}

}  // namespace velmor
