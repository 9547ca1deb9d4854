/*
 * Builds a complete palette TIFF in memory. EncodeTiff packs the pixel rows into strips first,
 * because the packed sizes are needed for the strip tables, then fixes the position of each block
 * and finally writes header, directory, tables, colour map and strips in that order through
 * TiffBytes. The positions are computed and not measured, so a change to the order or size of
 * anything written must be made in the position arithmetic too.
 */
#include "tools/sample/tiff_writer.h"

#include <algorithm>

namespace velmor::sample {
namespace {

// Appends integers to a byte string in the chosen byte order. Put keeps just the low 8 bits, so
// U16 can be given a wider value and writes its low 16 bits: 0x0102 becomes 01 02 big-endian and
// 02 01 little-endian.
class TiffBytes {
 public:
  explicit TiffBytes(ByteOrder order) : big_(order == ByteOrder::kBigEndian) {}

  void U16(std::uint32_t v) {
    if (big_) {
      Put(v >> 8);
      Put(v);
    } else {
      Put(v);
      Put(v >> 8);
    }
  }
  void U32(std::uint32_t v) {
    if (big_) {
      U16(v >> 16);
      U16(v & 0xFFFF);
    } else {
      U16(v & 0xFFFF);
      U16(v >> 16);
    }
  }
  // A directory entry; SHORT values are left-justified in the value field.
  void Entry(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value) {
    U16(tag);
    U16(type);
    U32(count);
    // For a longer array the caller passes the file position of its data as the value instead.
    if (type == kShort && count == 1) {
      U16(value);
      U16(0);
    } else {
      U32(value);
    }
  }
  std::string& Data() { return data_; }

  static constexpr std::uint16_t kShort = 3;
  static constexpr std::uint16_t kLong = 4;
  static constexpr std::uint16_t kRational = 5;

 private:
  void Put(std::uint32_t byte) { data_.push_back(static_cast<char>(byte & 0xFF)); }
  bool big_;
  std::string data_;
};

}  // namespace

// Alternates between two kinds of packet: a repeat for three or more equal bytes, and a literal
// for everything else. The row 5 5 7 7 7 becomes 01 05 05 for the literal pair and FE 07 for the
// run.
void PackBitsRow(const std::uint8_t* row, int width, std::string& out) {
  int i = 0;
  while (i < width) {
    int run = 1;
    while (i + run < width && run < 128 && row[i + run] == row[i]) ++run;
    if (run >= 3) {
      // The count byte is 1 - run as a signed number: a run of 3 gives -2 and one of 128 gives
      // -127, so -128, which PackBits treats as a no-op, is not produced.
      out.push_back(static_cast<char>(257 - run));
      out.push_back(static_cast<char>(row[i]));
      i += run;
      continue;
    }
    // Literal stretch up to the next run of three equal bytes.
    int start = i;
    int len = 0;
    while (i < width && len < 128) {
      // A pair stays in the literal, as a repeat packet would save nothing. The first pass cannot
      // stop here, since a run of three was handled above, so len is at least 1 and len - 1 does
      // not go negative.
      if (i + 2 < width && row[i] == row[i + 1] && row[i] == row[i + 2]) break;
      ++i;
      ++len;
    }
    out.push_back(static_cast<char>(len - 1));
    out.append(reinterpret_cast<const char*>(row + start), static_cast<std::size_t>(len));
  }
}

std::string EncodeTiff(const PaletteImage& image, ByteOrder order, Compression compression,
                       DimensionType dimensions) {
  const int w = image.width;
  const int h = image.height;
  // At least two strips: readers take the strip-offset value as the position
  // of the offset array.
  const int rowsPerStrip = std::max(1, std::min(16, (h + 1) / 2));
  // Rounds up so that a short last strip is counted: 40 rows give strips of 16, 16 and 8, while 20
  // rows give two of 10.
  const int strips = (h + rowsPerStrip - 1) / rowsPerStrip;

  std::vector<std::string> stripData(static_cast<std::size_t>(strips));
  for (int s = 0; s < strips; ++s) {
    for (int r = s * rowsPerStrip; r < std::min(h, (s + 1) * rowsPerStrip); ++r) {
      const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(r) * w;
      if (compression == Compression::kPackBits) {
        PackBitsRow(row, w, stripData[s]);
      } else {
        stripData[s].append(reinterpret_cast<const char*>(row), static_cast<std::size_t>(w));
      }
    }
  }

  constexpr int kEntries = 13;
  const std::uint32_t ifdOffset = 8;
  // Entry count, 13 entries of 12 bytes and the link to the next directory make 162 bytes, so the
  // strip offsets start at byte 170. kEntries has to match the number of Entry calls below.
  const std::uint32_t ifdSize = 2 + 12 * kEntries + 4;
  const std::uint32_t offsetsPos = ifdOffset + ifdSize;
  const std::uint32_t countsPos = offsetsPos + 4 * strips;
  const std::uint32_t resolutionPos = countsPos + 4 * strips;  // two RATIONALs
  const std::uint32_t colourMapPos = resolutionPos + 16;
  const std::uint32_t pixelPos = colourMapPos + 2 * 768;

  TiffBytes out(order);
  out.Data().append(order == ByteOrder::kBigEndian ? "MM" : "II");
  out.U16(42);
  out.U32(ifdOffset);
  out.U16(kEntries);
  const std::uint32_t compressionTag = compression == Compression::kPackBits ? 32773 : 1;
  const std::uint16_t sizeType =
      dimensions == DimensionType::kLong ? TiffBytes::kLong : TiffBytes::kShort;
  // TIFF wants the entries in ascending tag order, so a new one must be inserted at its place.
  out.Entry(256, sizeType, 1, static_cast<std::uint32_t>(w));  // ImageWidth
  out.Entry(257, sizeType, 1, static_cast<std::uint32_t>(h));  // ImageLength
  out.Entry(258, TiffBytes::kShort, 1, 8);                     // BitsPerSample
  out.Entry(259, TiffBytes::kShort, 1, compressionTag);        // Compression
  out.Entry(262, TiffBytes::kShort, 1, 3);                     // Photometric: palette
  out.Entry(273, TiffBytes::kLong, static_cast<std::uint32_t>(strips), offsetsPos);  // StripOffsets
  out.Entry(277, TiffBytes::kShort, 1, 1);  // SamplesPerPixel
  out.Entry(278, TiffBytes::kShort, 1, static_cast<std::uint32_t>(rowsPerStrip));  // RowsPerStrip
  out.Entry(279, TiffBytes::kLong, static_cast<std::uint32_t>(strips),
            countsPos);                                        // StripByteCounts
  out.Entry(282, TiffBytes::kRational, 1, resolutionPos);      // XResolution
  out.Entry(283, TiffBytes::kRational, 1, resolutionPos + 8);  // YResolution
  out.Entry(296, TiffBytes::kShort, 1, 2);                     // ResolutionUnit: inch
  out.Entry(320, TiffBytes::kShort, 768, colourMapPos);        // ColorMap
  out.U32(0);                                                  // no further directory

  std::uint32_t pos = pixelPos;
  for (const std::string& s : stripData) {
    out.U32(pos);
    pos += static_cast<std::uint32_t>(s.size());
  }
  for (const std::string& s : stripData) out.U32(static_cast<std::uint32_t>(s.size()));
  for (int i = 0; i < 2; ++i) {
    out.U32(image.dpiNumerator);
    out.U32(image.dpiDenominator);
  }
  // The colour map holds all reds, then all greens, then all blues. Multiplying by 257 stretches
  // 0-255 over the full 16 bits: 255 becomes 65535.
  for (const Rgb& c : image.palette) out.U16(c.r * 257u);
  for (const Rgb& c : image.palette) out.U16(c.g * 257u);
  for (const Rgb& c : image.palette) out.U16(c.b * 257u);
  for (const std::string& s : stripData) out.Data().append(s);
  // Data() returns a reference to the member, so without the move the whole file would be copied.
  return std::move(out.Data());
}

}  // namespace velmor::sample
