#include "tools/sample/sheet_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/sample/bitmap_font.h"

namespace velmor::sample {
namespace {

class Canvas {
 public:
  explicit Canvas(PaletteImage& image) : image_(image) {}

  void Or(int x, int y, std::uint8_t bits) {
    if (bits == 0 || x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    image_.pixels[static_cast<std::size_t>(y) * image_.width + x] |= bits;
  }
  void FillRect(int x0, int y0, int x1, int y1, std::uint8_t bits) {
    for (int y = std::max(0, y0); y < std::min(image_.height, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(image_.width, x1); ++x) Or(x, y, bits);
    }
  }
  void Line(int x0, int y0, int x1, int y1, int thickness, std::uint8_t bits) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const int lo = -(thickness - 1) / 2;
    for (int i = 0; i <= steps; ++i) {
      const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
      const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
      const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
      FillRect(x + lo, y + lo, x + lo + thickness, y + lo + thickness, bits);
    }
  }
  // Text with its top-left corner at (x, y); the mask surrounds it.
  void Text(int x, int y, int scale, const std::string& text, std::uint8_t bits,
            std::uint8_t maskBits) {
    const int w = TextWidth(text, scale);
    const int h = kGlyphHeight * scale;
    const int pad = 2 * scale;
    FillRect(x - pad, y - pad, x + w + pad, y + h + pad, maskBits);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto rows = GlyphRows(text[i]);
      const int gx = x + static_cast<int>(i) * (kGlyphWidth + 1) * scale;
      for (int r = 0; r < kGlyphHeight; ++r) {
        for (int c = 0; c < kGlyphWidth; ++c) {
          if ((rows[r] >> (kGlyphWidth - 1 - c)) & 1) {
            FillRect(gx + c * scale, y + r * scale, gx + (c + 1) * scale, y + (r + 1) * scale,
                     bits);
          }
        }
      }
    }
  }
  int Width() const { return image_.width; }
  int Height() const { return image_.height; }

 private:
  PaletteImage& image_;
};

struct Node {
  double lon, lat;  // frame datum, seconds
  TerrainSample t;
};

constexpr const char* kPlaceNames[] = {
    "KAMI",   "SHIMO",  "NAKA",    "HIGASHI",  "NISHI",   "MINAMI", "KITA",      "OKUBO",
    "TAKADA", "HARA",   "NOGATA",  "ISHIHARA", "KOMATSU", "SAKURA", "MATSUBARA", "HONGO",
    "OYAMA",  "NAKANO", "SHINDEN", "YANAGI",   "FUKAYA",  "IWAI",   "HIRAI",     "KOIWA",
    "SHIBA",  "MORI",   "OSAWA",   "KAWAI",    "TSURUMI", "KOYAMA", "MIYAMAE",   "YATSU",
};

int ContourIntervalMetres(Scale scale) {
  return scale == Scale::k25000 ? 10 : scale == Scale::k50000 ? 20 : 100;
}

const char* ScaleText(Scale scale) {
  return scale == Scale::k25000 ? "1:25,000" : scale == Scale::k50000 ? "1:50,000" : "1:200,000";
}

std::string DmText(double seconds) {
  const int total = static_cast<int>(std::lround(seconds / 60.0));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d~%02d'", total / 60, total % 60);
  return buf;
}

}  // namespace

LayerBits BitsFor(Scale scale, int northernFlag) {
  LayerBits b;
  if (scale == Scale::k25000) {
    b.nationalRoadFill = 1 << 0;
    b.water = 1 << 1;
    b.treeSettlement = 1 << 2;
    b.contour = 1 << 3;
    b.shoreline = 1 << 4;
    b.road = b.railway = 1 << 5;
    b.mask = 1 << 6;
    b.annotation = 1 << 7;
  } else if (scale == Scale::k50000 && northernFlag == 1) {
    b.changedArea = 1 << 0;
    b.water = 1 << 2;
    b.contour = b.shoreline = b.railway = b.annotation = 1 << 3;
    b.road = 1 << 5;
  } else if (scale == Scale::k50000) {
    b.vegetation = b.treeSettlement = 1 << 0;
    b.nationalRoadFill = 1 << 1;
    b.water = 1 << 2;
    b.contour = 1 << 3;
    b.shoreline = 1 << 4;
    b.road = b.railway = 1 << 5;
    b.mask = 1 << 6;
    b.annotation = 1 << 7;
  } else {
    b.water = 1 << 1;
    b.shoreline = 1 << 2;
    b.contour = 1 << 3;
    b.road = 1 << 4;
    b.urban = 1 << 5;
    b.railway = 1 << 6;
    b.annotation = 1 << 7;
  }
  return b;
}

std::array<Rgb, 256> DefaultPalette(Scale scale) {
  static constexpr Rgb k25000[9] = {{255, 255, 255}, {234, 243, 31},  {68, 234, 235},
                                    {0, 190, 50},    {123, 89, 83},   {6, 48, 242},
                                    {64, 64, 64},    {255, 255, 255}, {0, 0, 0}};
  static constexpr Rgb k50000[9] = {{255, 255, 255}, {0, 255, 0},     {255, 255, 0},
                                    {0, 255, 255},   {128, 0, 0},     {0, 0, 255},
                                    {128, 128, 128}, {255, 255, 255}, {0, 0, 0}};
  static constexpr Rgb k200000[9] = {{255, 255, 255}, {255, 255, 255}, {0, 255, 255},
                                     {0, 0, 255},     {0, 255, 0},     {255, 128, 0},
                                     {255, 0, 0},     {128, 128, 128}, {0, 0, 0}};
  const Rgb* table = scale == Scale::k25000 ? k25000 : scale == Scale::k50000 ? k50000 : k200000;
  std::array<Rgb, 256> palette{};
  for (int v = 0; v < 256; ++v) {
    int bits = 0;
    while ((v >> bits) != 0) ++bits;
    palette[v] = table[bits];
  }
  return palette;
}

PaletteImage RenderSheet(const Sheet& sheet, const SheetGeometry& g, const Terrain& terrain,
                         bool small) {
  PaletteImage image;
  image.width = g.width;
  image.height = g.height;
  image.pixels.assign(static_cast<std::size_t>(g.width) * g.height, 0);
  image.palette = DefaultPalette(sheet.scale);
  const LayerBits bits = BitsFor(sheet.scale, sheet.northernFlag);
  const bool worldFrame = sheet.frame == FrameKind::kNew;
  const double pm = g.metresPerPixel;

  // Geographic values on a coarse lattice, interpolated for every pixel.
  const int step = small ? 2 : 8;
  const int nx = g.width / step + 2;
  const int ny = g.height / step + 2;
  std::vector<Node> nodes(static_cast<std::size_t>(nx) * ny);
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      const EastNorth en{g.originE + i * step * pm, g.originN - j * step * pm};
      const LatLon world = UnprojectTm(en, g.zoneMeridianDeg);
      Node& n = nodes[static_cast<std::size_t>(j) * nx + i];
      n.lon = world.lonSec - (worldFrame ? 0.0 : g.centreShift.lonSec);
      n.lat = world.latSec - (worldFrame ? 0.0 : g.centreShift.latSec);
      double lon = n.lon, lat = n.lat;
      for (const SubSheet& s : sheet.subSheets) {
        if (lon >= s.drawn.west && lon <= s.drawn.east && lat >= s.drawn.south &&
            lat <= s.drawn.north) {
          lon = lon - s.drawn.west + s.trueWest;
          lat = lat - s.drawn.south + s.trueSouth;
          break;
        }
      }
      if (worldFrame) {
        lon -= g.centreShift.lonSec;
        lat -= g.centreShift.latSec;
      }
      n.t = terrain.At(lon / 3600.0, lat / 3600.0);
    }
  }

  GeoRect limit = FrameRect(sheet);
  const auto& e = sheet.extends;  // NW, N, NE, E, SE, S, SW, W
  if (e[0] || e[1] || e[2]) limit.north = 1e12;
  if (e[2] || e[3] || e[4]) limit.east = 1e12;
  if (e[4] || e[5] || e[6]) limit.south = -1e12;
  if (e[6] || e[7] || e[0]) limit.west = -1e12;

  const double interval = ContourIntervalMetres(sheet.scale);
  const bool detailed = sheet.scale != Scale::k200000;
  const int block = small ? 4 : (sheet.scale == Scale::k25000 ? 14 : 8);
  const int streetSpacing = small ? 9 : 44;
  const std::uint32_t codeSalt =
      HashInts(static_cast<std::uint32_t>(std::stoul(sheet.code)), 3, 0, 0);
  const double invStep = 1.0 / step;

  for (int cj = 0; cj + 1 < ny; ++cj) {
    for (int ci = 0; ci + 1 < nx; ++ci) {
      const Node& n00 = nodes[static_cast<std::size_t>(cj) * nx + ci];
      const Node& n10 = nodes[static_cast<std::size_t>(cj) * nx + ci + 1];
      const Node& n01 = nodes[static_cast<std::size_t>(cj + 1) * nx + ci];
      const Node& n11 = nodes[static_cast<std::size_t>(cj + 1) * nx + ci + 1];
      auto gradient = [&](float TerrainSample::*f) {
        const double gx = ((n10.t.*f - n00.t.*f) + (n11.t.*f - n01.t.*f)) * 0.5 * invStep;
        const double gy = ((n01.t.*f - n00.t.*f) + (n11.t.*f - n10.t.*f)) * 0.5 * invStep;
        return std::max(1e-9, std::hypot(gx, gy));
      };
      const double gh = gradient(&TerrainSample::elevation);
      const double gRiver = gradient(&TerrainSample::river);
      const double gRoad = gradient(&TerrainSample::road);
      const double gStreet = gradient(&TerrainSample::street);
      const double gNat = gradient(&TerrainSample::nationalRoad);
      const double gRail = gradient(&TerrainSample::railway);
      const double gVeg = gradient(&TerrainSample::vegetation);
      for (int y = cj * step; y < std::min(g.height, (cj + 1) * step); ++y) {
        const double b = (y - cj * step) * invStep;
        std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * g.width;
        for (int x = ci * step; x < std::min(g.width, (ci + 1) * step); ++x) {
          const double a = (x - ci * step) * invStep;
          const double w00 = (1 - a) * (1 - b), w10 = a * (1 - b), w01 = (1 - a) * b, w11 = a * b;
          const double lon = w00 * n00.lon + w10 * n10.lon + w01 * n01.lon + w11 * n11.lon;
          const double lat = w00 * n00.lat + w10 * n10.lat + w01 * n01.lat + w11 * n11.lat;
          if (lon < limit.west || lon > limit.east || lat < limit.south || lat > limit.north) {
            continue;
          }
          auto at = [&](float TerrainSample::*f) {
            return w00 * n00.t.*f + w10 * n10.t.*f + w01 * n01.t.*f + w11 * n11.t.*f;
          };
          const double h = at(&TerrainSample::elevation);
          std::uint8_t v = 0;
          if (h < 0) v |= bits.water;
          if (std::fabs(h) < 0.8 * gh) v |= bits.shoreline;
          if (h > 0) {
            const double c = h / interval;
            const double r = std::nearbyint(c);
            const bool index = static_cast<long>(r) % 5 == 0;
            if (std::fabs(c - r) * interval < (index ? 1.4 : 0.6) * gh) v |= bits.contour;
            const double river = at(&TerrainSample::river);
            if (h < 500 && std::fabs(river) < (h < 40 ? 1.6 : 0.9) * gRiver) v |= bits.shoreline;
            if (detailed && h < 20 && std::fabs(river) < 4.0 * gRiver) {
              v |= bits.water;
              if (std::fabs(river) > 3.0 * gRiver) v |= bits.shoreline;
            }
            const double s = at(&TerrainSample::settlement);
            if (s > 0.12 && s <= 0.35 && h < 300) v |= bits.treeSettlement;
            if (s > 0.35 && h < 250) {
              v |= bits.urban;
              if (detailed) {
                const int bx = x / block, by = y / block;
                const std::uint32_t hs = HashInts(static_cast<std::uint32_t>(bx),
                                                  static_cast<std::uint32_t>(by), codeSalt, 9);
                const int ox = 1 + static_cast<int>(hs % 3);
                const int oy = 1 + static_cast<int>((hs >> 3) % 3);
                const int bw = block - ox - 1 - static_cast<int>((hs >> 6) % 3);
                const int bh = block - oy - 1 - static_cast<int>((hs >> 9) % 3);
                const int lx = x % block - ox, ly = y % block - oy;
                const double density = std::clamp((s - 0.35) * 3.0, 0.25, 0.85);
                if (lx >= 0 && lx < bw && ly >= 0 && ly < bh &&
                    ((hs >> 12) % 100) < density * 100) {
                  v |= bits.road;
                }
                if (s > 0.45 && (x % streetSpacing == 0 || y % streetSpacing == 0)) v |= bits.road;
              }
            }
            if (s > -0.15 && std::fabs(at(&TerrainSample::road)) < 0.9 * gRoad) v |= bits.road;
            if (detailed && s > (sheet.scale == Scale::k25000 ? 0.0 : 0.2) &&
                std::fabs(at(&TerrainSample::street)) < 0.7 * gStreet) {
              v |= bits.road;
            }
            const double nat = std::fabs(at(&TerrainSample::nationalRoad));
            if (nat < 2.6 * gNat) {
              if (nat < 1.7 * gNat && bits.nationalRoadFill != 0) {
                v |= bits.nationalRoadFill;
              } else {
                v |= bits.road;
              }
            }
            if (std::fabs(at(&TerrainSample::vegetation)) < 0.6 * gVeg && ((x + y) / 2) % 3 != 0) {
              v |= bits.vegetation;
            }
            if (s > 0.2) v |= bits.changedArea;
          }
          if (h < 700 && std::fabs(at(&TerrainSample::railway)) < 1.1 * gRail) v |= bits.railway;
          row[x] |= v;
        }
      }
    }
  }

  Canvas canvas(image);
  auto toPixel = [&](double lonSec, double latSec, int& px, int& py) {
    LatLon world{latSec, lonSec};
    if (!worldFrame) {
      world.latSec += g.centreShift.latSec;
      world.lonSec += g.centreShift.lonSec;
    }
    const EastNorth en = ProjectTm(world, g.zoneMeridianDeg);
    px = static_cast<int>(std::lround((en.easting - g.originE) / pm));
    py = static_cast<int>(std::lround((g.originN - en.northing) / pm));
  };
  const int labelScale = small ? 1 : 2;
  const int titleScale = small ? 1 : 4;
  const int lineWidth = small ? 1 : 4;

  // Place names on a fixed geographic grid, so neighbouring sheets agree.
  const double cell = sheet.scale == Scale::k25000   ? 90.0
                      : sheet.scale == Scale::k50000 ? 180.0
                                                     : 900.0;
  const GeoRect frameRect = FrameRect(sheet);
  for (double cy = std::floor(frameRect.south / cell) * cell; cy < frameRect.north; cy += cell) {
    for (double cx = std::floor(frameRect.west / cell) * cell; cx < frameRect.east; cx += cell) {
      const std::uint32_t h =
          HashInts(static_cast<std::uint32_t>(cx), static_cast<std::uint32_t>(cy), 21, 0);
      if (h % 3 != 0) continue;
      const double lon = cx + cell * ((h >> 4) % 100) / 100.0;
      const double lat = cy + cell * ((h >> 11) % 100) / 100.0;
      if (lon < frameRect.west || lon > frameRect.east || lat < frameRect.south ||
          lat > frameRect.north) {
        continue;
      }
      const double tLon = worldFrame ? lon - g.centreShift.lonSec : lon;
      const double tLat = worldFrame ? lat - g.centreShift.latSec : lat;
      if (terrain.At(tLon / 3600.0, tLat / 3600.0).elevation <= 0) continue;
      const std::string name = kPlaceNames[(h >> 18) % std::size(kPlaceNames)];
      int px = 0, py = 0;
      toPixel(lon, lat, px, py);
      canvas.Text(px - TextWidth(name, labelScale) / 2, py, labelScale, name, bits.annotation,
                  bits.mask);
    }
  }
  {
    int px = 0, py = 0;
    toPixel((frameRect.west + frameRect.east) / 2, (frameRect.south + frameRect.north) / 2, px, py);
    const int s = small ? 1 : 5;
    canvas.Text(px - TextWidth(sheet.romaji, s) / 2, py, s, sheet.romaji, bits.annotation,
                bits.mask);
  }

  // Insets: their own frame and name.
  for (const SubSheet& s : sheet.subSheets) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    toPixel(s.drawn.west, s.drawn.north, x0, y0);
    toPixel(s.drawn.east, s.drawn.south, x1, y1);
    canvas.FillRect(x0, y0, x1 + 1, y0 + lineWidth, bits.annotation);
    canvas.FillRect(x0, y1 - lineWidth + 1, x1 + 1, y1 + 1, bits.annotation);
    canvas.FillRect(x0, y0, x0 + lineWidth, y1 + 1, bits.annotation);
    canvas.FillRect(x1 - lineWidth + 1, y0, x1 + 1, y1 + 1, bits.annotation);
    canvas.Text(x0 + 3 * lineWidth, y0 + 3 * lineWidth, labelScale, s.romaji, bits.annotation,
                bits.mask);
  }

  // Map frame and margin texts.
  const int order[5] = {0, 1, 2, 3, 0};
  for (int i = 0; i < 4; ++i) {
    canvas.Line(g.px[order[i]], g.py[order[i]], g.px[order[i + 1]], g.py[order[i + 1]], lineWidth,
                bits.annotation);
  }
  const int textH = kGlyphHeight * titleScale;
  const int gap = small ? 3 : 10;
  const int top = std::min(g.py[0], g.py[3]);
  const int bottom = std::max(g.py[1], g.py[2]);
  const int centreX = (g.px[0] + g.px[3]) / 2;
  canvas.Text(centreX - TextWidth(sheet.romaji, titleScale) / 2, top - gap - textH, titleScale,
              sheet.romaji, bits.annotation, 0);
  const int codeRise = small ? gap + kGlyphHeight : 2 * gap + 2 * kGlyphHeight * labelScale;
  canvas.Text(g.px[0], top - codeRise, labelScale, sheet.code, bits.annotation, 0);
  char footer[80];
  std::snprintf(footer, sizeof footer, "%s  CONTOUR INTERVAL %dM", ScaleText(sheet.scale),
                ContourIntervalMetres(sheet.scale));
  canvas.Text(centreX - TextWidth(footer, labelScale) / 2, bottom + gap, labelScale, footer,
              bits.annotation, 0);
  if (!small) {
    const std::array<LatLon, 4>& c = worldFrame ? g.world : g.tokyo;
    const int th = kGlyphHeight * labelScale;
    for (int k = 0; k < 4; ++k) {
      const std::string lat = DmText(c[k].latSec);
      const std::string lon = DmText(c[k].lonSec);
      const bool west = k < 2;
      const bool north = k == 0 || k == 3;
      const int latX = west ? g.px[k] - gap / 2 - TextWidth(lat, labelScale) : g.px[k] + gap / 2;
      canvas.Text(latX, g.py[k] - th / 2, labelScale, lat, bits.annotation, 0);
      const int lonY = north ? g.py[k] - gap / 2 - th : g.py[k] + gap / 2;
      canvas.Text(g.px[k] - TextWidth(lon, labelScale) / 2, lonY, labelScale, lon, bits.annotation,
                  0);
    }
  }
  return image;
}

PaletteImage RenderLegend(LegendStyle style, bool small) {
  struct Entry {
    std::uint8_t bit;
    const char* label;
  };
  Scale scale = Scale::k25000;
  std::vector<Entry> entries;
  const char* title = "LEGEND 1:25,000";
  switch (style) {
    case LegendStyle::kGeneral25000:
    case LegendStyle::kOld25000:
    case LegendStyle::kNew25000:
      title = style == LegendStyle::kNew25000   ? "LEGEND 1:25,000 NEW FRAME"
              : style == LegendStyle::kOld25000 ? "LEGEND 1:25,000 OLD FRAME"
                                                : "LEGEND 1:25,000";
      entries = {{1 << 0, "NATIONAL ROAD"},       {1 << 1, "WATER AREA"},
                 {1 << 2, "SETTLEMENT IN TREES"}, {1 << 3, "CONTOURS, SUBWAY"},
                 {1 << 4, "SHORELINE, RIVERS"},   {1 << 5, "ROADS, RAILWAYS, BUILDINGS"},
                 {1 << 7, "ANNOTATION"}};
      break;
    case LegendStyle::k50000:
      scale = Scale::k50000;
      title = "LEGEND 1:50,000";
      entries = {{1 << 0, "VEGETATION"},       {1 << 1, "NATIONAL ROAD"},
                 {1 << 2, "WATER AREA"},       {1 << 3, "CONTOURS, CLIFFS"},
                 {1 << 4, "SHORELINE, PADDY"}, {1 << 5, "ROADS, RAILWAYS, BUILDINGS"},
                 {1 << 7, "ANNOTATION"}};
      break;
    case LegendStyle::kNorthern50000:
      scale = Scale::k50000;
      title = "LEGEND 1:50,000 (1917)";
      entries = {{1 << 0, "CHANGED AREAS (1992)"},
                 {1 << 2, "WATER (1992)"},
                 {1 << 3, "BASE MAP (1922, 1991)"},
                 {1 << 5, "ROADS, BUILDINGS (1992)"}};
      break;
    case LegendStyle::k200000:
      scale = Scale::k200000;
      title = "LEGEND 1:200,000";
      entries = {{1 << 1, "WATER AREA"},       {1 << 2, "SHORELINE, PADDY, MARSH"},
                 {1 << 3, "CONTOURS, FIELDS"}, {1 << 4, "ROADS, BUILDINGS, CLIFFS"},
                 {1 << 5, "URBAN AREA"},       {1 << 6, "RAILWAYS, BOUNDARIES"},
                 {1 << 7, "ANNOTATION"}};
      break;
  }
  const int unit = small ? 1 : 4;
  PaletteImage image;
  image.width = 320 * unit;  // even, as the uncompressed form needs
  image.height = (40 + 30 * static_cast<int>(entries.size())) * unit;
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  image.palette = DefaultPalette(scale);
  Canvas canvas(image);
  const std::uint8_t textBit = style == LegendStyle::kNorthern50000 ? (1 << 3) : (1 << 7);
  canvas.Text(10 * unit, 10 * unit, 2 * unit, title, textBit, 0);
  int y = 40 * unit;
  for (const Entry& e : entries) {
    canvas.FillRect(10 * unit, y, 60 * unit, y + 20 * unit, e.bit);
    canvas.Line(10 * unit, y, 60 * unit, y, unit, textBit);
    canvas.Line(10 * unit, y + 20 * unit, 60 * unit, y + 20 * unit, unit, textBit);
    canvas.Line(10 * unit, y, 10 * unit, y + 20 * unit, unit, textBit);
    canvas.Line(60 * unit, y, 60 * unit, y + 20 * unit, unit, textBit);
    canvas.Text(70 * unit, y + 6 * unit, unit, e.label, textBit, 0);
    y += 30 * unit;
  }
  return image;
}

}  // namespace velmor::sample
