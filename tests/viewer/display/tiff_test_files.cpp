/*
 * Builds small TIFF files byte by byte in memory and has the tiffcp tool and libtiff convert or
 * decode files on disk. BuildTiff writes header, strips, value arrays and directory in one pass,
 * with Writer putting each number in the chosen byte order, and fills in the directory offset last
 * because it is not known earlier. Strips go in exactly as given, so a caller that wants PackBits
 * data encodes the rows first with PackBitsRow. WriteFile has to put the bytes at a path before
 * RunTiffcp or LibtiffRows can use them.
 */
#include "tiff_test_files.h"

#include "tests/support/libtiff_reader.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace velmor::testing {
namespace {

class Writer {
 public:
  explicit Writer(bool big_endian) : big_endian_(big_endian) {}
  void U16(std::uint16_t v) {
    if (big_endian_) {
      bytes.push_back(v >> 8);
      bytes.push_back(v & 0xFF);
    } else {
      bytes.push_back(v & 0xFF);
      bytes.push_back(v >> 8);
    }
  }
  // Orders the two halves here and leaves the bytes in each half to U16: 0x01020304 becomes 01 02
  // 03 04 in big-endian order and 04 03 02 01 in little-endian order.
  void U32(std::uint32_t v) {
    if (big_endian_) {
      U16(v >> 16);
      U16(v & 0xFFFF);
    } else {
      U16(v & 0xFFFF);
      U16(v >> 16);
    }
  }
  Bytes bytes;

 private:
  bool big_endian_;
};

// A directory entry before encoding. Values are held in 32 bits whatever the type and cut to 16
// bits when an entry of type 3 is written.
struct Entry {
  std::uint16_t tag, type;
  std::vector<std::uint32_t> values;
};

}  // namespace

Bytes BuildTiff(const TiffLayout& layout) {
  Writer w(layout.big_endian);
  w.bytes = {static_cast<std::uint8_t>(layout.big_endian ? 'M' : 'I'),
             static_cast<std::uint8_t>(layout.big_endian ? 'M' : 'I')};
  w.U16(layout.magic);
  w.U32(0);  // directory offset, patched below
  std::vector<std::uint32_t> offsets, counts;
  for (const Bytes& strip : layout.strips) {
    w.bytes.insert(w.bytes.end(), layout.gap_bytes, 0xFF);
    // Taken after the gap bytes, so the offset points at the strip's data and not at the 0xFF
    // filler.
    offsets.push_back(static_cast<std::uint32_t>(w.bytes.size()));
    counts.push_back(static_cast<std::uint32_t>(strip.size()));
    w.bytes.insert(w.bytes.end(), strip.begin(), strip.end());
    // Keeps the file length even, so that the arrays and the directory start on a word boundary as
    // TIFF asks. The pad byte is not part of the strip's count, which was taken above.
    if (w.bytes.size() % 2) w.bytes.push_back(0);
  }
  const std::uint16_t size_type = layout.sizes_as_long ? 4 : 3;
  // TIFF wants the entries in ascending tag order and nothing sorts them later, so the optional
  // ones below are appended at their place in that order.
  std::vector<Entry> entries = {
      {256, size_type, {layout.width}},
      {257, size_type, {layout.height}},
      {258, 3, {8}},
      {259, 3, {layout.compression}},
      {262, 3, {layout.palette ? 3u : 1u}},
      {273, layout.offsets_type, offsets},
      {277, 3, {1}},
  };
  if (layout.rows_per_strip) entries.push_back({278, 4, {layout.rows_per_strip}});
  entries.push_back({279, 4, counts});
  if (layout.palette) {
    std::vector<std::uint32_t> map(768);
    // 256 reds, then 256 greens, then 256 blues, each a ramp over 16 bits: index 255 gives 255 *
    // 257 = 65535. Equal channels make the palette a grey scale.
    for (std::uint32_t i = 0; i < 768; ++i) map[i] = (i % 256) * 257;
    entries.push_back({320, 3, map});
  }
  // Arrays that do not fit in an entry go before the directory.
  std::vector<std::uint32_t> value_field(entries.size());
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const std::size_t size = entries[e].type == 3 ? 2 : 4;
    // Four bytes fit in the entry itself: one LONG or two SHORTs. Three SHORTs take 6 bytes and
    // are written here, with their position kept for the directory.
    if (entries[e].values.size() * size <= 4) continue;
    value_field[e] = static_cast<std::uint32_t>(w.bytes.size());
    for (std::uint32_t v : entries[e].values) size == 2 ? w.U16(v) : w.U32(v);
  }
  const std::uint32_t directory = static_cast<std::uint32_t>(w.bytes.size());
  w.U16(static_cast<std::uint16_t>(entries.size()));
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const Entry& entry = entries[e];
    w.U16(entry.tag);
    w.U16(entry.type);
    w.U32(static_cast<std::uint32_t>(entry.values.size()));
    const std::size_t size = entry.type == 3 ? 2 : 4;
    if (entry.values.size() * size > 4) {
      w.U32(value_field[e]);
    } else if (size == 2) {
      // SHORTs fill the value field from its first byte in both byte orders, so a single 8 in
      // big-endian order is 00 08 00 00. Writing it with U32 would put it in the wrong half.
      w.U16(entry.values.empty() ? 0 : entry.values[0]);
      w.U16(entry.values.size() > 1 ? entry.values[1] : 0);
    } else {
      w.U32(entry.values.empty() ? 0 : entry.values[0]);
    }
  }
  // A next-directory offset of zero ends the chain: the file holds one image.
  w.U32(0);
  Writer patch(layout.big_endian);
  patch.U32(directory);
  // Bytes 4 to 7 are the placeholder after the two order marks and the magic number.
  std::copy(patch.bytes.begin(), patch.bytes.end(), w.bytes.begin() + 4);
  return w.bytes;
}

Bytes PackBitsRow(const Bytes& row) {
  Bytes out;
  std::size_t i = 0;
  while (i < row.size()) {
    std::size_t run = 1;
    while (i + run < row.size() && run < 128 && row[i + run] == row[i]) ++run;
    if (run >= 3) {
      // Repeats are coded as 257 minus the length: 3 gives 254 and 128 gives 129, clear of the
      // literal codes 0 to 127.
      out.push_back(static_cast<std::uint8_t>(257 - run));
      out.push_back(row[i]);
      i += run;
      continue;
    }
    std::size_t start = i, n = 0;
    while (i < row.size() && n < 128) {
      // Stops ahead of three equal bytes so that the outer loop can code them as a repeat; a pair
      // stays in the literal. The run test above failed at the first byte, so n is at least 1
      // here. {5, 5, 7, 7, 7} becomes 1, 5, 5, 254, 7.
      if (i + 2 < row.size() && row[i] == row[i + 1] && row[i] == row[i + 2]) break;
      ++i;
      ++n;
    }
    out.push_back(static_cast<std::uint8_t>(n - 1));
    out.insert(out.end(), row.begin() + start, row.begin() + start + n);
  }
  return out;
}

Bytes UncompressedTiff(const Rows& rows, bool big_endian) {
  TiffLayout layout;
  layout.big_endian = big_endian;
  // The first row sets the width for the whole image, so the rows must be equally long.
  layout.width = rows.empty() ? 0 : static_cast<std::uint32_t>(rows[0].size());
  layout.height = static_cast<std::uint32_t>(rows.size());
  layout.compression = 1;
  layout.rows_per_strip = layout.height;
  Bytes strip;
  for (const Bytes& row : rows) strip.insert(strip.end(), row.begin(), row.end());
  layout.strips = {strip};
  return BuildTiff(layout);
}

Rows PatternImage(std::uint32_t width, std::uint32_t height) {
  Rows rows(height, Bytes(width, 0));
  for (std::uint32_t r = 0; r < height; ++r) {
    for (std::uint32_t c = 0; c < width; ++c) {
      // Later rules overwrite earlier ones: at row 7, column 5 of a 50 x 40 image the contour
      // value 0x08 is replaced by the road value 0x20.
      std::uint8_t v = 0;
      if (c % 37 == 5) v = 0x08;                                           // thin vertical contour
      if (r % 23 == 7) v = 0x20;                                           // thin horizontal road
      if ((r * 7 + c * 3) % 101 < 4) v = 0x80 | (c & 0x7F);                // annotation dots
      if (r == c % height) v = static_cast<std::uint8_t>((r + c) & 0xFF);  // every value
      rows[r][c] = v;
    }
  }
  return rows;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so it is reported here too.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::filesystem::path TempDir() {
  // Created on first use, removed with everything in it when the tests end.
  struct Folder {
    std::filesystem::path path;
    ~Folder() {
      std::error_code ignored;
      // The error_code form keeps a failed removal from throwing out of a destructor.
      std::filesystem::remove_all(path, ignored);
    }
  };
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  static const Folder folder{[] {
    auto path = std::filesystem::temp_directory_path() /
                ("velmor-display-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }()};
  return folder.path;
}

bool TiffcpAvailable() { return std::system("command -v tiffcp >/dev/null 2>&1") == 0; }

bool RunTiffcp(const std::string& options, const std::filesystem::path& in,
               const std::filesystem::path& out) {
  // Options go in unquoted so that one string can carry several; the quotes keep paths with spaces
  // whole.
  const std::string command =
      "tiffcp " + options + " '" + in.string() + "' '" + out.string() + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

std::optional<Rows> LibtiffRows(const std::filesystem::path& path) {
  const std::optional<LibtiffImage> image = ReadWithLibtiff(path);
  if (!image) return std::nullopt;
  Rows rows;
  for (int r = 0; r < image->height; ++r) {
    // Rows lie back to back without padding. Widening before the multiplication keeps the offset
    // from overflowing int.
    const auto row = image->pixels.begin() + static_cast<std::ptrdiff_t>(r) * image->width;
    rows.emplace_back(row, row + image->width);
  }
  return rows;
}

}  // namespace velmor::testing
