// The prepared pictures of bitmap output in the table folder: the digit and
// degree/minute glyphs of suji.dat for the grid labels and the printed scales
// of scale.dat. Both files are small and read whole; their pixels are already
// in the output's encoding (two 4-bit pixels per byte, bottom row first).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace velmor {

struct PictureFile {
  bool opened = false;  // false when the file could not be read
  std::vector<std::uint8_t> bytes;
};

// Reads the file named `name` in `tableFolder`, matched without regard to case.
PictureFile LoadPictureFile(const std::filesystem::path& tableFolder, const char* name);

inline constexpr char kDigitPictureFile[] = "suji.dat";
inline constexpr char kScalePictureFile[] = "scale.dat";

// Picture rows used by bitmap output.
inline constexpr int kLabelPictureRows = 13;
inline constexpr int kScalePictureRows = 35;

// A grid label: degrees and minutes of a latitude or longitude line.
struct GridLabelValue {
  bool latitude = true;  // "%2d" degrees; longitude labels print "%3d"
  int degrees = 0;
  int minutes = 0;
};

// Bytes of one composed label row: four per glyph (20/24 for latitudes,
// 24/28 for longitudes).
int LabelRowBytes(const GridLabelValue& label);

// Copies row `row` (0 ... 12, bottom first) of the composed label into `out`
// from byte `outputPos` on. Bytes that would fall before the start or past the
// end of `out` are left out, and so are glyphs the file does not hold and
// blanks of the printed number (the row keeps its pixels there). -1 when the
// file could not be read, else 0.
int ReadLabelRow(const PictureFile& digits, std::span<std::uint8_t> out, int outputPos, int row,
                 const GridLabelValue& label);

// Copies row `row` (0 ... 34, bottom first) of the scale picture of the map
// kind (1 = 25000, 2 = 50000, 3 = 200000) for the full or the half size into
// `out` from byte `outputPos` on, with the same limits. Nothing is copied for
// another map kind. -1 when the file could not be read, else 0.
int ReadScaleRow(const PictureFile& scales, std::span<std::uint8_t> out, int outputPos, int row,
                 int mapKind, bool halfSize);

}  // namespace velmor
