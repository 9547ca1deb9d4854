// The display library decoding every sheet and legend image of the sample
// installation, checked against libtiff, the layer bits of the map kind and
// the frame corners that the management files give in pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/profile_file.h"
#include "geodesy/sheet_frame.h"
#include "tests/integration/sample_installation.h"
#include "tests/support/libtiff_reader.h"
#include "viewer/display/image_buffer.h"
#include "viewer/display/image_decoder.h"
#include "viewer/display/tiff_header.h"

namespace velmor::integration {
namespace {

namespace fs = std::filesystem;

// The layer bits of each map kind: 1:25,000 and 1:50,000 sheets use all
// eight; the northern islands in the 1917 style only their four layers;
// 1:200,000 sheets have no layer at bit 0.
constexpr std::uint8_t kAllLayers = 0xFF;
constexpr std::uint8_t kNorthern1917Layers = 0x2D;  // bits 0, 2, 3, 5
constexpr std::uint8_t k200000Layers = 0xFE;

std::uint8_t LayersOf(int mapKind, int northernFlag) {
  if (mapKind == 3) return k200000Layers;
  if (mapKind == 2 && northernFlag == 1) return kNorthern1917Layers;
  return kAllLayers;
}

// The frame and the annotation share one layer: bit 7, or for the 1917
// style of the northern islands the base-map bit 3.
std::uint8_t FrameBitOf(int mapKind, int northernFlag) {
  return mapKind == 2 && northernFlag == 1 ? 0x08 : 0x80;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

using Picture = velmor::testing::LibtiffImage;
using velmor::testing::ReadWithLibtiff;

Picture FromRows(const PixelRows& rows) {
  Picture p{rows.width, rows.height, {}};
  for (std::int32_t r = 0; r < rows.height; ++r) {
    p.pixels.insert(p.pixels.end(), rows.Row(r), rows.Row(r) + rows.width);
  }
  return p;
}

// A sheet image as the display library decodes it; nullopt (with a failure)
// when it cannot.
std::optional<Picture> DecodeSheet(const fs::path& path, ImageBuffer& buffer) {
  ImageInfo info;
  const int header = ReadMapHeader(path, info);
  EXPECT_EQ(header, 0) << path;
  if (header != 0) return std::nullopt;
  if (!buffer.Fits(info.stride, info.height)) {
    EXPECT_EQ(buffer.EnsureImageMemory(info.stride, info.height), 0) << path;
  }
  std::atomic<bool> abort{false};
  info.image_loaded = 0;
  EXPECT_EQ(DecodeMapImage(path, info, buffer, {path.filename().string(), ""}, {}, abort), 0)
      << path;
  EXPECT_EQ(info.image_loaded, 1) << path;
  const PixelRows rows = buffer.Rows(info);
  EXPECT_FALSE(rows.empty()) << path;
  if (rows.empty()) return std::nullopt;
  return FromRows(rows);
}

std::optional<Picture> DecodeLegend(const fs::path& path) {
  ImageInfo header;
  const int code = ReadLegendHeader(path, header);
  EXPECT_EQ(code, 0) << path;
  if (code != 0) return std::nullopt;
  std::int16_t loaded = 0;
  LegendImage legend;
  const LegendResult result = DecodeLegendImage(path, header, loaded, legend);
  EXPECT_EQ(result.code, 0) << path << " " << result.message;
  EXPECT_EQ(loaded, 1) << path;
  if (result.code != 0 || legend.Rows().empty()) return std::nullopt;
  return FromRows(legend.Rows());
}

// One record line that names a sheet image, with its frame corners in pixels.
struct SheetRecord {
  std::string where;  // folder, file and sheet, for messages
  fs::path image;     // empty when the record's image is missing on purpose
  int mapKind = 0;
  int northernFlag = 0;
  std::vector<std::string> fields;
  int pixelPosition = -1;
  int extensionPosition = -1;  // the eight extension flags; -1 when the layout has none
  bool displayed = true;       // false for an inset's record
};

// Extension flags NW, N, NE, E, SE, S, SW, W of a record layout.
int ExtensionPosition(int mapKind, int variant) {
  if (mapKind == 1) return variant == 4 ? 57 : variant == 5 ? 54 : 52;
  if (mapKind == 2) return 51;
  return -1;  // 1:200,000: the fixed table by sheet code
}

// Sides a sheet's map reaches beyond its frame.
struct Sides {
  bool north = false, east = false, south = false, west = false;
};

Sides SidesOfFlags(const std::vector<std::string>& fields, std::size_t position) {
  auto flag = [&](std::size_t i) {
    return position + i < fields.size() && fields[position + i] == "1";
  };
  return {flag(0) || flag(1) || flag(2), flag(2) || flag(3) || flag(4),
          flag(4) || flag(5) || flag(6), flag(6) || flag(7) || flag(0)};
}

// The 1:200,000 sheets whose map reaches beyond the frame, by sheet code.
Sides SidesOf200000(long code) {
  Sides s;
  for (long c : {4042L, 5129L, 6339L, 6440L}) s.north = s.north || code == c;
  for (long c : {5034L, 6343L, 4128L}) s.south = s.south || code == c;
  for (long c : {4128L, 4630L, 5540L, 5640L, 5941L, 6841L}) s.east = s.east || code == c;
  for (long c : {5433L, 6140L, 6841L}) s.west = s.west || code == c;
  return s;
}

std::vector<SheetRecord> SheetRecords() {
  std::vector<SheetRecord> records;
  for (const DataFolderCase& c : DataFolderCases()) {
    const fs::path folder = SampleRoot() / c.folder;
    for (const ManagementFileCase& f : c.files) {
      if (f.cornerPosition < 0) continue;
      for (const std::string& line : DataLines(folder / f.name)) {
        SheetRecord r;
        r.fields = SplitFields(line);
        // kanri2kz.csv has the sheet code first and the file name second.
        const std::string& fileName = r.fields[f.variant == 7 ? 1 : 0];
        r.where = std::string(c.folder) + "/" + f.name + " " + fileName;
        r.mapKind = c.mapKind;
        r.northernFlag = c.mapKind == 2 ? static_cast<int>(IntegerOf(r.fields[5])) : 0;
        r.pixelPosition = f.pixelPosition;
        if (f.variant == 7) {
          r.displayed = r.fields[3] == "1";
        } else if (f.variant == 4) {
          r.displayed = r.fields[1] == "1";
        }
        if (f.variant != 7 && !(c.mapKind == 1 && f.variant == 1 && r.fields.size() < 60)) {
          r.extensionPosition = ExtensionPosition(c.mapKind, f.variant);
        }
        std::vector<std::int32_t> codes = {
            static_cast<std::int32_t>(IntegerOf(fileName.substr(0, 4)))};
        for (std::int32_t code :
             CornerRegions(r.fields, static_cast<std::size_t>(f.cornerPosition))) {
          codes.push_back(code);
        }
        if (auto image = FindSheetImage(folder, c.mapKind, fileName, codes)) {
          r.image = *image;
        } else {
          const auto unfound =
              std::find_if(UnfoundImages().begin(), UnfoundImages().end(), [&](const auto& u) {
                return u.folder == std::string(c.folder) && u.fileName == fileName;
              });
          EXPECT_NE(unfound, UnfoundImages().end()) << r.where << ": no image found";
          if (unfound != UnfoundImages().end() && unfound->handLocated != nullptr) {
            r.image = SampleRoot() / unfound->handLocated / (fileName + ".tif");
            EXPECT_TRUE(fs::is_regular_file(r.image)) << r.image;
          }
        }
        records.push_back(std::move(r));
      }
    }
  }
  return records;
}

// Every bit set anywhere in the picture.
std::uint8_t BitsUsed(const Picture& p) {
  std::uint8_t used = 0;
  for (std::uint8_t v : p.pixels) used |= v;
  return used;
}

bool HasBitNear(const Picture& p, int x, int y, std::uint8_t bit) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < p.width && py < p.height && (p.At(px, py) & bit) != 0) {
        return true;
      }
    }
  }
  return false;
}

TEST(SampleImages, EverySheetImageDecodesLikeLibtiffWithTheLayersOfItsKind) {
  ASSERT_TRUE(SampleReady());
  ImageBuffer buffer;
  ASSERT_TRUE(buffer.ready());
  std::map<fs::path, std::uint8_t> layersOfImage;
  for (const SheetRecord& r : SheetRecords()) {
    if (r.image.empty()) continue;
    const std::uint8_t layers = LayersOf(r.mapKind, r.northernFlag);
    const auto [it, added] = layersOfImage.emplace(r.image, layers);
    EXPECT_EQ(it->second, layers) << r.where << ": one image, two map styles";
  }
  ASSERT_GE(layersOfImage.size(), 40u);
  for (const auto& [image, layers] : layersOfImage) {
    SCOPED_TRACE(image.string());
    const std::optional<Picture> reference = ReadWithLibtiff(image);
    ASSERT_TRUE(reference.has_value());
    const std::optional<Picture> decoded = DecodeSheet(image, buffer);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, reference->width);
    EXPECT_EQ(decoded->height, reference->height);
    EXPECT_TRUE(decoded->pixels == reference->pixels) << "pixels differ from libtiff's";
    const std::uint8_t used = BitsUsed(*decoded);
    EXPECT_EQ(used & ~layers, 0) << "bits outside the layers of the kind: 0x" << std::hex
                                 << static_cast<int>(used & ~layers);
  }

  // No image of a data folder is left unnamed by the management files.
  std::set<fs::path> named;
  for (const auto& [image, layers] : layersOfImage) named.insert(fs::weakly_canonical(image));
  for (const auto& e : fs::recursive_directory_iterator(SampleRoot())) {
    if (!e.is_regular_file() || Lower(e.path().extension().string()) != ".tif") continue;
    if (e.path().parent_path() == ProgramFolder()) continue;  // legends
    EXPECT_TRUE(named.count(fs::weakly_canonical(e.path())) == 1)
        << e.path() << " is named nowhere";
  }
}

TEST(SampleImages, FrameCornersOfEveryRecordLieOnTheFrameDrawnInItsImage) {
  ASSERT_TRUE(SampleReady());
  ImageBuffer buffer;
  std::map<fs::path, Picture> decoded;
  int checked = 0;
  for (const SheetRecord& r : SheetRecords()) {
    if (r.image.empty() || r.pixelPosition < 0) continue;
    SCOPED_TRACE(r.where);
    if (decoded.count(r.image) == 0) {
      std::optional<Picture> p = DecodeSheet(r.image, buffer);
      ASSERT_TRUE(p.has_value());
      decoded.emplace(r.image, std::move(*p));
    }
    const Picture& picture = decoded.at(r.image);
    const auto pos = static_cast<std::size_t>(r.pixelPosition);
    ASSERT_GE(r.fields.size(), pos + 8);
    std::array<PixelPoint, 4> corners;  // NW, SW, SE, NE
    for (std::size_t k = 0; k < 4; ++k) {
      corners[k] = {static_cast<int>(IntegerOf(r.fields[pos + 2 * k])),
                    static_cast<int>(IntegerOf(r.fields[pos + 2 * k + 1]))};
      EXPECT_TRUE(corners[k].x >= 0 && corners[k].x < picture.width && corners[k].y >= 0 &&
                  corners[k].y < picture.height)
          << "corner " << k << " (" << corners[k].x << ", " << corners[k].y << ") outside "
          << picture.width << " x " << picture.height;
    }
    const std::uint8_t frameBit = FrameBitOf(r.mapKind, r.northernFlag);
    for (std::size_t k = 0; k < 4; ++k) {
      const PixelPoint a = corners[k], b = corners[(k + 1) % 4];
      EXPECT_TRUE(HasBitNear(picture, a.x, a.y, frameBit)) << "no frame at corner " << k;
      EXPECT_TRUE(HasBitNear(picture, (a.x + b.x) / 2, (a.y + b.y) / 2, frameBit))
          << "no frame between corners " << k << " and " << (k + 1) % 4;
    }
    // The corners make a frame the view can map: north-west at the top left.
    SheetFrame frame;
    SetSheetFrame(frame, corners);
    EXPECT_TRUE(frame.hasInverse);
    EXPECT_GT(frame.frameWidth, 0);
    EXPECT_GT(frame.frameHeight, 0);
    const SheetFraction nw = ImageToSheetFraction(frame, {1.0 * corners[0].x, 1.0 * corners[0].y});
    EXPECT_NEAR(nw.s, 0.0, 1e-6);
    EXPECT_NEAR(nw.t, 1.0, 1e-6);
    ++checked;
  }
  EXPECT_GE(checked, 60);
}

// Pixels of the map layers (anything but the frame, annotation and mask
// bits) in a rectangle of the picture, clipped to it.
int MapPixelsIn(const Picture& p, int x0, int y0, int x1, int y1, std::uint8_t textBits) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x) {
      if ((p.At(x, y) & ~textBits) != 0) ++n;
    }
  }
  return n;
}

TEST(SampleImages, MapsReachBeyondTheFrameExactlyOnTheSidesTheRecordsFlag) {
  ASSERT_TRUE(SampleReady());
  ImageBuffer buffer;
  std::map<fs::path, Picture> decoded;
  int checked = 0;
  for (const SheetRecord& r : SheetRecords()) {
    // The base map of the 1917 style shares its bit with the margin texts.
    if (r.image.empty() || r.pixelPosition < 0 || !r.displayed || r.northernFlag == 1) continue;
    if (r.mapKind != 3 && r.extensionPosition < 0) continue;
    SCOPED_TRACE(r.where);
    if (decoded.count(r.image) == 0) {
      std::optional<Picture> p = DecodeSheet(r.image, buffer);
      ASSERT_TRUE(p.has_value());
      decoded.emplace(r.image, std::move(*p));
    }
    const Picture& p = decoded.at(r.image);
    const auto pos = static_cast<std::size_t>(r.pixelPosition);
    int x[4], y[4];
    for (std::size_t k = 0; k < 4; ++k) {
      x[k] = static_cast<int>(IntegerOf(r.fields[pos + 2 * k]));
      y[k] = static_cast<int>(IntegerOf(r.fields[pos + 2 * k + 1]));
    }
    const Sides sides = r.mapKind == 3
                            ? SidesOf200000(IntegerOf(r.fields[0].substr(0, 4)))
                            : SidesOfFlags(r.fields, static_cast<std::size_t>(r.extensionPosition));
    // Text and its white mask may stand anywhere; only map layers tell.
    const std::uint8_t textBits = r.mapKind == 3 ? 0x80 : 0xC0;
    constexpr int kGap = 3;  // pixels kept clear of the frame line
    const int top = std::min(y[0], y[3]), bottom = std::max(y[1], y[2]);
    const int left = std::min(x[0], x[1]), right = std::max(x[2], x[3]);
    const int innerLeft = std::max(x[0], x[1]) + kGap, innerRight = std::min(x[2], x[3]) - kGap;
    const int innerTop = std::max(y[0], y[3]) + kGap, innerBottom = std::min(y[1], y[2]) - kGap;
    const struct {
      const char* side;
      bool flagged;
      int count;
    } outside[] = {
        {"north", sides.north, MapPixelsIn(p, innerLeft, 0, innerRight, top - kGap, textBits)},
        {"south", sides.south,
         MapPixelsIn(p, innerLeft, bottom + kGap + 1, innerRight, p.height, textBits)},
        {"west", sides.west, MapPixelsIn(p, 0, innerTop, left - kGap, innerBottom, textBits)},
        {"east", sides.east,
         MapPixelsIn(p, right + kGap + 1, innerTop, p.width, innerBottom, textBits)},
    };
    for (const auto& o : outside) {
      if (o.flagged) {
        EXPECT_GT(o.count, 0) << "flagged " << o.side << " but no map beyond the frame";
      } else {
        EXPECT_EQ(o.count, 0) << "map beyond the " << o.side << " edge without its flag";
      }
    }
    ++checked;
  }
  EXPECT_GE(checked, 40);
}

TEST(SampleImages, EveryLegendNamedInVelmorIniDecodesLikeLibtiff) {
  ASSERT_TRUE(SampleReady());
  const ProfileFile ini = ProfileFile::Load(TableFolder() / "velmor.ini");
  struct LegendCase {
    const char* key;
    std::uint8_t layers;
  };
  const LegendCase cases[] = {
      {"凡例", kAllLayers},
      {"旧凡例", kAllLayers},
      {"新凡例", kAllLayers},
      {"50000凡例", kAllLayers},
      {"北方50000凡例", kNorthern1917Layers},
      {"200000凡例", k200000Layers},
  };
  for (const LegendCase& c : cases) {
    const std::string name = ini.GetString("凡例", c.key, " ", 255);
    SCOPED_TRACE(std::string(c.key) + " = " + name);
    const fs::path path = ProgramFolder() / name;
    ASSERT_TRUE(fs::is_regular_file(path));
    const std::optional<Picture> reference = ReadWithLibtiff(path);
    ASSERT_TRUE(reference.has_value());
    const std::optional<Picture> decoded = DecodeLegend(path);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, reference->width);
    EXPECT_EQ(decoded->height, reference->height);
    EXPECT_LT(static_cast<long>(decoded->width) * decoded->height, 7'500'000L);
    EXPECT_TRUE(decoded->pixels == reference->pixels) << "pixels differ from libtiff's";
    const std::uint8_t used = BitsUsed(*decoded);
    EXPECT_EQ(used & ~c.layers, 0) << "bits outside the layers of the kind: 0x" << std::hex
                                   << static_cast<int>(used & ~c.layers);
  }
}

}  // namespace
}  // namespace velmor::integration
