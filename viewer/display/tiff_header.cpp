/*
 * Turns the bytes of a TIFF file into an ImageInfo; pixel data is located but not decoded. The
 * path overloads load the whole file with ReadFileBytes and then join the span overloads in
 * ParseFirstDirectory, so map and legend headers go through the same parse. That function fixes
 * the byte order from the first two bytes, follows the offset at byte 4 to the directory and walks
 * its entries, reading numbers through ByteOrderReader. Strip arrays go through ReadStripValues,
 * single values through ScalarValue.
 */
#include "viewer/display/tiff_header.h"

#include <algorithm>
#include <fstream>

namespace velmor {
namespace {

constexpr std::uint16_t kTypeShort = 3;
constexpr std::uint16_t kTypeLong = 4;
constexpr std::uint16_t kTagImageWidth = 256;
constexpr std::uint16_t kTagImageLength = 257;
constexpr std::uint16_t kTagCompression = 259;
constexpr std::uint16_t kTagStripOffsets = 273;
constexpr std::uint16_t kTagRowsPerStrip = 278;
constexpr std::uint16_t kTagStripByteCounts = 279;
constexpr std::size_t kEntryBytes = 12;

// Bounds-checked reads of 16- and 32-bit numbers in the file's byte order.
class ByteOrderReader {
 public:
  ByteOrderReader(std::span<const std::uint8_t> bytes, bool big_endian)
      : bytes_(bytes), big_endian_(big_endian) {}

  std::optional<std::uint16_t> U16(std::size_t pos) const {
    // Testing pos against the size first keeps the unsigned subtraction from wrapping; pos + 2
    // could itself overflow for a huge pos.
    if (pos > bytes_.size() || bytes_.size() - pos < 2) return std::nullopt;
    const unsigned b0 = bytes_[pos], b1 = bytes_[pos + 1];
    return static_cast<std::uint16_t>(big_endian_ ? (b0 << 8) | b1 : (b1 << 8) | b0);
  }
  std::optional<std::uint32_t> U32(std::size_t pos) const {
    const auto first = U16(pos), second = U16(pos + 2);
    if (!first || !second) return std::nullopt;
    // The half at the lower position is the high one in big-endian files: 00 00 01 00 gives 0 <<
    // 16 | 256 = 256.
    return big_endian_ ? (std::uint32_t{*first} << 16) | *second
                       : (std::uint32_t{*second} << 16) | *first;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  bool big_endian_;
};

// A SHORT or LONG value held in the entry's value field; nullopt for other types.
std::optional<std::uint32_t> ScalarValue(const ByteOrderReader& in, std::uint16_t type,
                                         std::size_t value_pos) {
  if (type == kTypeShort) return in.U16(value_pos);
  if (type == kTypeLong) return in.U32(value_pos);
  return std::nullopt;
}

// Strip offsets and byte counts: values that fit in the four bytes of the
// entry are stored in the entry itself, otherwise the entry holds the
// position of the array.
std::vector<std::uint32_t> ReadStripValues(const ByteOrderReader& in, std::size_t file_size,
                                           std::uint16_t type, std::uint32_t count,
                                           std::size_t value_pos) {
  std::vector<std::uint32_t> offsets;
  if (type != kTypeShort && type != kTypeLong) return offsets;
  const std::size_t value_bytes = type == kTypeShort ? 2 : 4;
  // There are never more strips than rows.
  const std::size_t wanted = std::min<std::size_t>(count, kMaxImageSide);
  std::size_t pos = value_pos;
  // Two SHORTs (4 bytes) or one LONG sit in the entry; three SHORTs (6 bytes) do not, so the field
  // is then read as a file position.
  if (wanted * value_bytes > 4) {
    const auto array_pos = in.U32(value_pos);
    if (!array_pos) return offsets;
    pos = *array_pos;
  }
  // Keeps file_size - pos below from wrapping; pos equal to file_size passes and yields no values.
  if (pos > file_size) return offsets;
  // An array cut off by the end of the file keeps its whole values: 10 bytes left hold 2 LONGs.
  // This bound is also why the dereference in the loop cannot meet nullopt, provided file_size is
  // the size of the bytes behind `in`.
  const std::size_t present = std::min(wanted, (file_size - pos) / value_bytes);
  offsets.reserve(present);
  for (std::size_t i = 0; i < present; ++i) {
    offsets.push_back(*ScalarValue(in, type, pos + i * value_bytes));
  }
  return offsets;
}

int ParseFirstDirectory(std::span<const std::uint8_t> file, ImageInfo& info) {
  const std::int16_t loaded = info.image_loaded;
  // Clears results of an earlier parse, even when this one fails; width and height are stored only
  // after the last check.
  info = ImageInfo{};
  info.image_loaded = loaded;
  // The 8 bytes guaranteed here make the unchecked dereferences at positions 2 and 4 valid.
  if (file.size() < 8) return -2;
  // Any mark other than MM is read as little-endian, leaving the 42 test to decide.
  info.big_endian = (file[0] == 'M' && file[1] == 'M') ? 1 : 0;
  const ByteOrderReader in(file, info.big_endian != 0);
  if (*in.U16(2) != 42) return -2;
  const std::uint32_t directory = *in.U32(4);
  const auto entry_count = in.U16(directory);
  if (!entry_count) return -2;

  std::uint32_t width = 0, height = 0;
  for (std::size_t i = 0; i < *entry_count; ++i) {
    // Entries follow the 2-byte count: a directory at 8 has them at 10, 22, 34.
    const std::size_t entry = std::size_t{directory} + 2 + i * kEntryBytes;
    // Past this test all 12 bytes are in the file, so the reads below can be dereferenced.
    if (entry + kEntryBytes > file.size()) break;
    const std::uint16_t tag = *in.U16(entry);
    const std::uint16_t type = *in.U16(entry + 2);
    const std::uint32_t count = *in.U32(entry + 4);
    const std::size_t value_pos = entry + 8;
    if (tag == kTagStripOffsets) {
      info.strip_offsets = ReadStripValues(in, file.size(), type, count, value_pos);
      continue;
    }
    if (tag == kTagStripByteCounts) {
      info.strip_byte_counts = ReadStripValues(in, file.size(), type, count, value_pos);
      continue;
    }
    const auto value = ScalarValue(in, type, value_pos);
    // An entry of another type is skipped and leaves the field as it was.
    if (!value) continue;
    switch (tag) {
      case kTagImageWidth:
        width = *value;
        break;
      case kTagImageLength:
        height = *value;
        break;
      case kTagCompression:
        info.compression = static_cast<std::uint16_t>(*value);
        break;
      case kTagRowsPerStrip:
        info.rows_per_strip =
            static_cast<std::int32_t>(std::min<std::uint32_t>(*value, kMaxImageSide));
        break;
      default:
        break;
    }
  }
  // Compared before the casts, which could make an oversized side look negative.
  if (width > kMaxImageSide || height > kMaxImageSide) return -2;
  info.width = static_cast<std::int32_t>(width);
  info.height = static_cast<std::int32_t>(height);
  info.stride = StrideForWidth(info.width);
  info.half_stride = HalfStrideForWidth(info.width);
  info.data_offset = info.strip_offsets.empty() ? 0 : info.strip_offsets.front();
  return 0;
}

int ParseFile(const std::filesystem::path& path, ImageInfo& info) {
  const auto bytes = ReadFileBytes(path);
  // Covers each nullopt of ReadFileBytes, including a file over the size limit.
  if (!bytes) return -1;
  return ParseFirstDirectory(*bytes, info);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t max_bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // tellg gives -1 on failure, so the sign is tested before the unsigned cast.
  if (size < 0 || static_cast<std::uint64_t>(size) > max_bytes) return std::nullopt;
  in.seekg(0, std::ios::beg);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // A short read sets the stream's fail state and discards the bytes; an empty file skips the read
  // and returns an empty vector.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

int ReadMapHeader(std::span<const std::uint8_t> file, ImageInfo& info) {
  return ParseFirstDirectory(file, info);
}
int ReadMapHeader(const std::filesystem::path& path, ImageInfo& info) {
  return ParseFile(path, info);
}
int ReadLegendHeader(std::span<const std::uint8_t> file, ImageInfo& info) {
  return ParseFirstDirectory(file, info);
}
int ReadLegendHeader(const std::filesystem::path& path, ImageInfo& info) {
  return ParseFile(path, info);
}

}  // namespace velmor
