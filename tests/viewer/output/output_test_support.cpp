/*
 * Builds the synthetic images and picture files of the bitmap output tests and reads written files
 * back, either as raw bytes or through PIL. The picture bytes are computed from their position, so
 * tests can work out what any copied byte must be without real data files.
 */
#include "tests/viewer/output/output_test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace velmor::testing {

TestImage::TestImage(std::int32_t w, std::int32_t h)
    : width(w),
      height(h),
      stride(StrideForWidth(w)),
      bytes(static_cast<std::size_t>(stride * h), 0) {}

PictureFile FakeDigits() {
  PictureFile file;
  file.opened = true;
  // Each glyph takes 170 bytes, of which 13 * 4 = 52 are set below. The 0xEE left in the gaps
  // equals no glyph byte, as those end at 0xCD, so a read at a wrong offset is noticed.
  file.bytes.assign(118 + 170 * 12, 0xEE);
  for (int g = 0; g < 12; ++g) {
    for (int r = 0; r < 13; ++r) {
      for (int i = 0; i < 4; ++i) {
        file.bytes[static_cast<std::size_t>(118 + 170 * g + 4 * r + i)] =
            static_cast<std::uint8_t>((g + 1) << 4 | (r + 1));
      }
    }
  }
  return file;
}

std::uint8_t FakeScaleByte(std::size_t offset) {
  // The remainder keeps 127 neighbouring offsets distinct, so a shift by one byte or one row step
  // changes the value; offset 118 gives 0x80 | 119 = 0xF7.
  return static_cast<std::uint8_t>(0x80 | (offset % 127 + 1));
}

PictureFile FakeScales() {
  PictureFile file;
  file.opened = true;
  // Long enough for the last table, whose 35 rows of 76 bytes from 12048 end at 14708.
  file.bytes.resize(14800);
  for (std::size_t i = 0; i < file.bytes.size(); ++i) file.bytes[i] = FakeScaleByte(i);
  return file;
}

std::vector<std::uint8_t> ReadByteValues(const std::filesystem::path& file) {
  const std::string bytes = ReadBytes(file);
  return {bytes.begin(), bytes.end()};
}

std::optional<PilImage> ReadWithPil(const std::filesystem::path& bmp) {
  const std::filesystem::path folder = bmp.parent_path();
  const std::filesystem::path script = folder / "read_bmp.py";
  const std::filesystem::path out = folder / "pil.txt";
  {
    // The inner scope closes the script, and so flushes it, before Python runs it.
    std::ofstream s(script);
    s << "import sys\n"
         "from PIL import Image\n"
         "im = Image.open(sys.argv[1])\n"
         "im.load()\n"
         "with open(sys.argv[2], 'w') as f:\n"
         "    f.write('%s %d %d\\n' % (im.mode, im.size[0], im.size[1]))\n"
         "    f.write(' '.join(str(v) for v in im.getpalette()[:48]) + '\\n')\n"
         "    f.write(' '.join(str(v) for v in im.getdata()) + '\\n')\n";
  }
  for (const char* python : {"/usr/bin/python3", "python3"}) {
    // Removed first so that a result from an earlier call is not taken for this one.
    std::filesystem::remove(out);
    const std::string command = std::string(python) + " '" + script.string() + "' '" +
                                bmp.string() + "' '" + out.string() + "' 2>/dev/null";
    // A missing interpreter, a missing PIL and a BMP that PIL rejects all end here and lead to the
    // next candidate.
    if (std::system(command.c_str()) != 0) continue;
    std::ifstream in(out);
    PilImage image;
    std::string line;
    if (!(in >> image.mode >> image.width >> image.height)) continue;
    // The first getline only takes the rest of the header line; the second gets the palette.
    std::getline(in, line);
    std::getline(in, line);
    std::istringstream palette(line);
    for (int v; palette >> v;) image.palette.push_back(v);
    std::getline(in, line);
    std::istringstream pixels(line);
    for (int v; pixels >> v;) image.pixels.push_back(v);
    return image;
  }
  return std::nullopt;
}

}  // namespace velmor::testing
