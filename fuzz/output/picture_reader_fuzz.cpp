// Any bytes as suji.dat and scale.dat, copied into output rows of any width
// at any position: nothing may be read or written outside the file or row.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "viewer/output/output_pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  if (size < 4) return 0;
  // The first bytes choose the row width, the position and the values.
  const std::size_t width = data[0] % 97;
  const int position = static_cast<int>(data[1]) - 128;
  const int row = static_cast<int>(data[2] % 40) - 2;
  const std::uint8_t pick = data[3];
  PictureFile file;
  file.opened = true;
  file.bytes.assign(data + 4, data + size);
  std::vector<std::uint8_t> out(width, 0);
  const GridLabelValue label{(pick & 1) != 0, pick % 200 - 20, pick % 75 - 5};
  ReadLabelRow(file, std::span<std::uint8_t>(out), position, row, label);
  ReadScaleRow(file, std::span<std::uint8_t>(out), position, row, pick % 5, (pick & 2) != 0);
  return 0;
}
