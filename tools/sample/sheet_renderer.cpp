/*
 * Draws a sheet as a palette image in which each pixel is a set of layer bits and the palette
 * shows the highest one. RenderSheet samples the terrain on a coarse lattice, interpolates it for
 * each pixel and turns the zero lines and levels of the terrain fields into lines of steady pixel
 * width. Later passes probe the same lattice to place houses, heights, names and symbols through a
 * Canvas, then add inset frames, the map frame and the margins. Scattered features are chosen by
 * hashing positions, not by a running random state, so one pass does not disturb the choices of
 * another. The order of the passes matters, since later ones mask or overdraw earlier ones.
 */
#include "tools/sample/sheet_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/sample/canvas.h"
#include "tools/sample/crossing_roads.h"
#include "tools/sample/map_names.h"
#include "tools/sample/sheet_margins.h"

namespace velmor::sample {
namespace {

// lon and lat are the place where the node is printed; inside an inset, t comes from the inset's
// true place instead.
struct Node {
  double lon, lat;  // frame datum, seconds
  TerrainSample t;
};

// Bilinear mix of four lattice nodes at fractions (a, b) from n00.
Node Blend(const Node& n00, const Node& n10, const Node& n01, const Node& n11, double a, double b) {
  // The weights sum to 1. With a = 0.25 and b = 0.5 they are 0.375, 0.125, 0.375 and 0.125.
  const double w00 = (1 - a) * (1 - b), w10 = a * (1 - b), w01 = (1 - a) * b, w11 = a * b;
  auto mix = [&](auto field) {
    return w00 * n00.*field + w10 * n10.*field + w01 * n01.*field + w11 * n11.*field;
  };
  auto mixT = [&](float TerrainSample::*f) {
    return static_cast<float>(w00 * n00.t.*f + w10 * n10.t.*f + w01 * n01.t.*f + w11 * n11.t.*f);
  };
  Node n;
  n.lon = mix(&Node::lon);
  n.lat = mix(&Node::lat);
  // Fields are blended by name, so a field that a probe is to read must be in this list.
  for (auto f : {&TerrainSample::elevation, &TerrainSample::river, &TerrainSample::road,
                 &TerrainSample::street, &TerrainSample::nationalRoad, &TerrainSample::railway,
                 &TerrainSample::settlement, &TerrainSample::vegetation}) {
    n.t.*f = mixT(f);
  }
  return n;
}

// The shrine symbol, a gate of two beams on two posts, `size` pixels square.
GlyphMask ShrineGate(int size) {
  GlyphMask m;
  m.width = m.height = size;
  m.ink.assign(static_cast<std::size_t>(size) * size, 0);
  // At size 22 the beams are 2 pixels thick: the top one on rows 0 and 1, the lower one on rows 7
  // and 8, with posts at columns 5 to 6 and 15 to 16.
  const int t = size >= 12 ? 2 : 1;
  auto fill = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) m.ink[static_cast<std::size_t>(y) * size + x] = 1;
    }
  };
  fill(0, 0, size, t);
  fill(t, size / 3, size - t, size / 3 + t);
  fill(size / 4, 0, size / 4 + t, size);
  fill(size - size / 4 - t, 0, size - size / 4, size);
  return m;
}

// The outline of an upright triangle `size` pixels wide, lines `thickness`
// pixels thick: the mark of summits and triangulation points.
GlyphMask TriangleMark(int size, int thickness) {
  GlyphMask m;
  m.width = size;
  // Size 14 gives 98 / 8 + 1 = 13 rows. The size must be at least 2, or the division by height - 1
  // below would be by zero.
  m.height = size * 7 / 8 + 1;
  m.ink.assign(static_cast<std::size_t>(m.width) * m.height, 0);
  const double half = (size - 1) / 2.0;
  for (int y = 0; y < m.height; ++y) {
    const double reach = half * y / (m.height - 1);  // half width of the triangle at row y
    for (int x = 0; x < m.width; ++x) {
      const double d = std::fabs(x - half);
      // A pixel is inked when it is inside the triangle and either within `thickness` of a
      // slanting side or in the bottom rows.
      const bool edge = d <= reach && (d > reach - thickness || y >= m.height - thickness);
      if (edge) m.ink[static_cast<std::size_t>(y) * m.width + x] = 1;
    }
  }
  return m;
}

// Has to agree with the intervals ContourText prints in the margin. Every fifth line is drawn as
// an index contour, so 1:25,000 has them at 50 metres.
int ContourIntervalMetres(Scale scale) {
  return scale == Scale::k25000 ? 10 : scale == Scale::k50000 ? 20 : 100;
}

}  // namespace

// Bit order is drawing priority, because DefaultPalette colours a pixel by its highest bit. Layers
// that share a bit cannot be told apart or cleared separately afterwards.
LayerBits BitsFor(Scale scale, int northernFlag) {
  LayerBits b;
  if (scale == Scale::k25000) {
    b.nationalRoadFill = 1 << 0;
    b.water = 1 << 1;
    b.treeSettlement = 1 << 2;
    b.contour = 1 << 3;
    b.shoreline = 1 << 4;
    b.road = b.railway = 1 << 5;
    // The mask sits above all map detail and below the annotation, and its palette colour is
    // white. Setting it around lettering hides the lines beneath without erasing their bits.
    b.mask = 1 << 6;
    b.annotation = 1 << 7;
  } else if (scale == Scale::k50000 && northernFlag == 1) {
    b.changedArea = 1 << 0;
    b.water = 1 << 2;
    // Lettering shares its bit with contours in this style, so clearing contours would also erase
    // lettering. RenderSheet leaves out contour values for that reason.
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
    // Counts the bits needed to hold v, which is one more than the position of its highest set
    // bit. At 1:25,000, v = 40 has the road bit 5 and the contour bit 3, giving entry 6, the road
    // colour. Zero takes entry 0 and 255 the last, entry 8.
    int bits = 0;
    while ((v >> bits) != 0) ++bits;
    palette[v] = table[bits];
  }
  return palette;
}

// The geometry must have been computed for the same sheet and the same `small`, since pixel steps,
// text sizes and corner positions are combined without a check.
PaletteImage RenderSheet(const Sheet& sheet, const SheetGeometry& g, const Terrain& terrain,
                         const SheetLettering& lettering, bool small) {
  PaletteImage image;
  image.width = g.width;
  image.height = g.height;
  image.pixels.assign(static_cast<std::size_t>(g.width) * g.height, 0);
  image.palette = DefaultPalette(sheet.scale);
  // A pixel of the full-size scan is 0.1 mm of the printed sheet; the small
  // sample is scanned coarser by the same factor as its pixel size.
  image.dpiDenominator =
      static_cast<std::uint32_t>(std::lround(g.metresPerPixel * g.utmPixelFactor));
  const LayerBits bits = BitsFor(sheet.scale, sheet.northernFlag);
  const bool worldFrame = sheet.frame == FrameKind::kNew;
  const double pm = g.metresPerPixel;

  // Geographic values on a coarse lattice, interpolated for every pixel.
  const int step = small ? 2 : 8;
  // The two extra nodes give every pixel a node to its right and below. A width of 1,001 at step 8
  // has 127 nodes, whose 126 cells reach pixel 1,008.
  const int nx = g.width / step + 2;
  const int ny = g.height / step + 2;
  std::vector<Node> nodes(static_cast<std::size_t>(nx) * ny);
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      // Rows run downwards in the image, so northing falls as j grows.
      const EastNorth en{g.originE + i * step * pm, g.originN - j * step * pm};
      const LatLon world = UnprojectTm(en, g.zoneMeridianDeg);
      Node& n = nodes[static_cast<std::size_t>(j) * nx + i];
      // Unprojecting gives world-datum values. Old frames are in the Tokyo datum, so the
      // world-minus-Tokyo shift is taken off.
      n.lon = world.lonSec - (worldFrame ? 0.0 : g.centreShift.lonSec);
      n.lat = world.latSec - (worldFrame ? 0.0 : g.centreShift.latSec);
      // Copies, so that the inset move below changes the place sampled but not the node's printed
      // position.
      double lon = n.lon, lat = n.lat;
      for (const SubSheet& s : sheet.subSheets) {
        if (lon >= s.drawn.west && lon <= s.drawn.east && lat >= s.drawn.south &&
            lat <= s.drawn.north) {
          // Keeps the offset within the inset: a point 30 seconds east of drawn.west samples 30
          // seconds east of trueWest. The first inset containing the point wins.
          lon = lon - s.drawn.west + s.trueWest;
          lat = lat - s.drawn.south + s.trueSouth;
          break;
        }
      }
      // The terrain is looked up in Tokyo-datum degrees. This has to follow the inset move,
      // because inset positions are in the frame datum.
      if (worldFrame) {
        lon -= g.centreShift.lonSec;
        lat -= g.centreShift.latSec;
      }
      n.t = terrain.At(lon / 3600.0, lat / 3600.0);
    }
  }

  // Map detail is confined to this rectangle unless the sheet extends past a side.
  GeoRect limit = FrameRect(sheet);
  const auto& e = sheet.extends;  // NW, N, NE, E, SE, S, SW, W
  // A flagged side lifts its limit altogether, and a flagged corner lifts both sides that meet
  // there: NE alone opens north and east. The value lies far beyond any coordinate in seconds.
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
  // Dividing by the step turns differences between nodes into change per pixel.
  const double invStep = 1.0 / step;
  const bool doubleRoads = detailed && !small;

  for (int cj = 0; cj + 1 < ny; ++cj) {
    for (int ci = 0; ci + 1 < nx; ++ci) {
      const Node& n00 = nodes[static_cast<std::size_t>(cj) * nx + ci];
      const Node& n10 = nodes[static_cast<std::size_t>(cj) * nx + ci + 1];
      const Node& n01 = nodes[static_cast<std::size_t>(cj + 1) * nx + ci];
      const Node& n11 = nodes[static_cast<std::size_t>(cj + 1) * nx + ci + 1];
      // Average change of a field per pixel across the cell. A value divided by it approximates
      // the distance in pixels from the field's zero line, which keeps line widths even on steep
      // and gentle ground. The floor avoids a zero divisor where a field is flat.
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
      // Clipped because the lattice reaches past the image edge.
      for (int y = cj * step; y < std::min(g.height, (cj + 1) * step); ++y) {
        const double b = (y - cj * step) * invStep;
        std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * g.width;
        for (int x = ci * step; x < std::min(g.width, (ci + 1) * step); ++x) {
          const double a = (x - ci * step) * invStep;
          const double w00 = (1 - a) * (1 - b), w10 = a * (1 - b), w01 = (1 - a) * b, w11 = a * b;
          const double lon = w00 * n00.lon + w10 * n10.lon + w01 * n01.lon + w11 * n11.lon;
          const double lat = w00 * n00.lat + w10 * n10.lat + w01 * n01.lat + w11 * n11.lat;
          // Pixels outside the limits stay 0, the blank margin.
          if (lon < limit.west || lon > limit.east || lat < limit.south || lat > limit.north) {
            continue;
          }
          auto at = [&](float TerrainSample::*f) {
            return w00 * n00.t.*f + w10 * n10.t.*f + w01 * n01.t.*f + w11 * n11.t.*f;
          };
          const double h = at(&TerrainSample::elevation);
          std::uint8_t v = 0;
          if (h < 0) v |= bits.water;
          // With elevation changing 0.5 metres per pixel, the band is 0.4 metres either side of
          // zero, or 0.8 pixels.
          if (std::fabs(h) < 0.8 * gh) v |= bits.shoreline;
          if (h > 0) {
            const double c = h / interval;
            const double r = std::nearbyint(c);
            const bool index = static_cast<long>(r) % 5 == 0;
            // For an interval of 10 metres, a height of 49.8 is 0.2 metres from level 5, an index
            // contour. At 0.3 metres per pixel the limit is 0.45, so it is drawn; an ordinary
            // contour's limit of 0.165 would leave it blank.
            if (std::fabs(c - r) * interval < (index ? 1.5 : 0.55) * gh) v |= bits.contour;
            const double river = at(&TerrainSample::river);
            if (h < 500 && std::fabs(river) < (h < 40 ? 1.6 : 0.9) * gRiver) v |= bits.shoreline;
            // Low rivers on the detailed scales become a body of water 4 pixels either side of the
            // centre line, its outermost pixel also marked as bank.
            if (detailed && h < 20 && std::fabs(river) < 4.0 * gRiver) {
              v |= bits.water;
              if (std::fabs(river) > 3.0 * gRiver) v |= bits.shoreline;
            }
            const double s = at(&TerrainSample::settlement);
            // Settlement values split into bands: above 0.12 up to 0.35 is the tree settlement
            // layer, and above 0.35 is town.
            if (s > 0.12 && s <= 0.35 && h < 300) v |= bits.treeSettlement;
            if (s > 0.35 && h < 250) {
              v |= bits.urban;
              if (detailed) {
                // Hashing the block's number rather than the pixel gives all pixels of a block the
                // same building.
                const int bx = x / block, by = y / block;
                const std::uint32_t hs = HashInts(static_cast<std::uint32_t>(bx),
                                                  static_cast<std::uint32_t>(by), codeSalt, 9);
                const int ox = 1 + static_cast<int>(hs % 3);
                const int oy = 1 + static_cast<int>((hs >> 3) % 3);
                // In a block of 14 the building is 8 to 12 pixels wide. In the small block of 4
                // the result can be zero or negative, and then the bounds test below draws
                // nothing.
                const int bw = block - ox - 1 - static_cast<int>((hs >> 6) % 3);
                const int bh = block - oy - 1 - static_cast<int>((hs >> 9) % 3);
                const int lx = x % block - ox, ly = y % block - oy;
                // Share of blocks that are built up: settlement 0.45 gives about 0.3, so roughly
                // 30 in 100. The clamp keeps some gaps in the densest centre and some buildings at
                // the town's edge.
                const double density = std::clamp((s - 0.35) * 3.0, 0.25, 0.85);
                if (lx >= 0 && lx < bw && ly >= 0 && ly < bh &&
                    ((hs >> 12) % 100) < density * 100) {
                  v |= bits.road;
                }
                if (s > 0.45 && (x % streetSpacing == 0 || y % streetSpacing == 0)) v |= bits.road;
              }
            }
            if (s > -0.15) {
              // Main roads as two edge lines, minor roads as one line.
              const double road = std::fabs(at(&TerrainSample::road)) / gRoad;
              // The double form leaves the middle 0.8 pixels either side open between two edge
              // lines. Small images and 1:200,000 get one solid line.
              if (doubleRoads ? (road > 0.8 && road < 1.9) : road < 0.9) v |= bits.road;
            }
            if (detailed && s > (sheet.scale == Scale::k25000 ? 0.0 : 0.2) &&
                std::fabs(at(&TerrainSample::street)) < 0.7 * gStreet) {
              v |= bits.road;
            }
            const double nat = std::fabs(at(&TerrainSample::nationalRoad));
            if (nat < 2.6 * gNat) {
              // Fill reaches 1.7 pixels from the centre line, with road-coloured edges from there
              // to 2.6. Where the style has no fill layer, the full width goes into the road
              // layer.
              if (nat < 1.7 * gNat && bits.nationalRoadFill != 0) {
                v |= bits.nationalRoadFill;
              } else {
                v |= bits.road;
              }
            }
            // The pattern breaks the boundary into dashes: along a row, two pixels in every six
            // are left out.
            if (std::fabs(at(&TerrainSample::vegetation)) < 0.6 * gVeg && ((x + y) / 2) % 3 != 0) {
              v |= bits.vegetation;
            }
            if (s > 0.2) v |= bits.changedArea;
          }
          // Outside the land branch, so that a railway carries on across water.
          if (h < 700 && std::fabs(at(&TerrainSample::railway)) < 1.1 * gRail) v |= bits.railway;
          row[x] |= v;
        }
      }
    }
  }

  Canvas canvas(image);
  // The reverse of the lattice conversion: frame datum to world datum, then projection, then
  // pixels. It takes no account of insets, so callers pass printed positions.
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
  // Geographic values at any pixel, from the lattice.
  auto probe = [&](double x, double y) {
    // The clamp keeps the lower node index at most nx - 2, so the node after it exists. Points
    // outside the lattice take the values at its edge.
    x = std::clamp(x / step, 0.0, nx - 1.001);
    y = std::clamp(y / step, 0.0, ny - 1.001);
    const int ci = static_cast<int>(x), cj = static_cast<int>(y);
    return Blend(nodes[static_cast<std::size_t>(cj) * nx + ci],
                 nodes[static_cast<std::size_t>(cj) * nx + ci + 1],
                 nodes[static_cast<std::size_t>(cj + 1) * nx + ci],
                 nodes[static_cast<std::size_t>(cj + 1) * nx + ci + 1], x - ci, y - cj);
  };
  // True when the pixel rectangle lies where the map is drawn.
  auto mapped = [&](int x0, int y0, int x1, int y1) {
    // Tests the four corners alone, which suffices for rectangles as small as a name or symbol.
    // Inset borders are not considered.
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
      const Node n = probe(x, y);
      if (n.lon < limit.west || n.lon > limit.east || n.lat < limit.south || n.lat > limit.north) {
        return false;
      }
    }
    return true;
  };
  // Distance in pixels from the nearest road centre line.
  auto roadDistance = [&](int x, int y) {
    // Estimates each gradient from one-pixel steps, then divides as the pixel loop does to get
    // pixels from the centre line.
    const Node n = probe(x, y), ex = probe(x + 1, y), ey = probe(x, y + 1);
    double d = 1e9;
    for (auto f : {&TerrainSample::road, &TerrainSample::street, &TerrainSample::nationalRoad}) {
      const double grad =
          std::max(1e-9, std::hypot(double{ex.t.*f - n.t.*f}, double{ey.t.*f - n.t.*f}));
      d = std::min(d, std::fabs(n.t.*f) / grad);
    }
    return d;
  };
  const TextRenderer& text = *lettering.text;
  const Typeface face = SheetTypeface(sheet);
  const int halo = small ? 1 : 2;
  const std::uint8_t ink = bits.annotation;
  // Lettering centred on (cx, cy) when it fits on the map; true when drawn.
  auto letter = [&](const std::string& s, const TextStyle& style, int cx, int cy,
                    std::uint8_t layer, std::uint8_t maskBits) {
    // Rendered before the test because the fit depends on the measured size. A false result lets
    // the caller drop the feature or try another place.
    const GlyphMask m = text.Render(s, style);
    const int x = cx - m.width / 2, y = cy - m.height / 2;
    if (!mapped(x - halo, y - halo, x + m.width + halo, y + m.height + halo)) return false;
    canvas.Glyphs(m, x, y, layer, maskBits, halo);
    return true;
  };
  auto hashAt = [&](int i, int j, std::uint32_t salt) {
    // Each kind of feature passes its own salt, so houses, heights and symbols do not fall in
    // step, and the sheet code varies the pattern between sheets.
    return HashInts(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), codeSalt, salt);
  };
  auto px = [&](int full, int smallSize) { return small ? smallSize : full; };

  // Houses beside the roads of villages.
  if (detailed) {
    const int cell = small ? 4 : 12;
    for (int y = cell; y + cell < g.height; y += cell) {
      for (int x = cell; x + cell < g.width; x += cell) {
        const std::uint32_t hs = hashAt(x, y, 31);
        if (hs % 100 >= 55) continue;
        const Node n = probe(x, y);
        // Takes villages only: above 0.35 the pixel loop has already drawn town blocks.
        if (n.t.settlement <= 0.02 || n.t.settlement > 0.35 || n.t.elevation <= 1 ||
            n.t.elevation > 300) {
          continue;
        }
        const int w = small ? 2 : 5 + static_cast<int>((hs >> 8) % 4);
        const int h = small ? 2 : 4 + static_cast<int>((hs >> 12) % 4);
        const double d = roadDistance(x, y);
        // Clearance from the road centre to the house centre. A full-size house 8 by 5 needs 3 + 4
        // = 7 pixels, and with a cell of 12 it is accepted up to 15.4, so houses line the road
        // without covering it.
        const double near = (small ? 1.5 : 3.0) + std::max(w, h) / 2.0;
        if (d < near || d > near + cell * 0.7) continue;
        if (!mapped(x - w / 2, y - h / 2, x + w, y + h)) continue;
        canvas.FillRect(x - w / 2, y - h / 2, x - w / 2 + w, y - h / 2 + h, bits.road);
      }
    }
  }

  // Index contour values, set into the contour layer with the line broken
  // under them: on each of a few rows of a block, the first crossing of an
  // index level.
  if (!small && bits.contour != bits.annotation) {
    const int cell = 480;
    const double indexInterval = 5.0 * interval;
    for (int by = 0; by < g.height; by += cell) {
      for (int bx = 0; bx < g.width; bx += cell) {
        const std::uint32_t hs = hashAt(bx, by, 41);
        bool placed = false;
        for (int k = 0; k < 4 && !placed; ++k) {
          // Up to four hashed rows are tried, and the block stays without a value if none gives a
          // crossing with room for it.
          const int y = by + static_cast<int>(HashInts(hs, k, 2, 0) % cell);
          double previous = probe(bx, y).t.elevation;
          for (int x = bx + 2; x < std::min(g.width, bx + cell) && !placed; x += 2) {
            const double h = probe(x, y).t.elevation;
            // The first index level at or above the lower sample; the line is crossed if the
            // higher sample reaches it. For 48.7 and 50.4 with an interval of 50 the level is 50,
            // a crossing; for 51 and 52 it is 100, which is not.
            const double level = std::ceil(std::min(h, previous) / indexInterval) * indexInterval;
            const bool crossing = level > 0 && level <= std::max(h, previous);
            // Updated before any skip, so that each comparison is between neighbouring samples.
            previous = h;
            if (!crossing) continue;
            const GlyphMask m =
                text.Render(std::to_string(static_cast<int>(level)), {18, Typeface::kGothic});
            const int x0 = x - m.width / 2, y0 = y - m.height / 2;
            if (!mapped(x0 - 3, y0 - 3, x0 + m.width + 3, y0 + m.height + 3)) continue;
            // Clears the contour bits alone, leaving roads and water in place. It must come before
            // the digits, which are written into the same layer.
            canvas.ClearRect(x0 - 2, y0, x0 + m.width + 2, y0 + m.height, bits.contour);
            canvas.Glyphs(m, x0, y0, bits.contour, 0, 0);
            placed = true;
          }
        }
      }
    }
  }

  // Spot heights: a dot and its height; one in sixteen a triangulation point.
  {
    const int cell = sheet.scale == Scale::k200000 ? px(300, 24) : px(240, 18);
    const int numberSize = px(16, 7);
    for (int y = 0; y < g.height; y += cell) {
      for (int x = 0; x < g.width; x += cell) {
        const std::uint32_t hs = hashAt(x, y, 51);
        if (hs % 100 >= 40) continue;
        // Separate parts of the hash choose the presence, the offsets and the kind, so a spot
        // falls anywhere in its cell rather than on a visible grid.
        const int sx = x + static_cast<int>((hs >> 7) % cell);
        const int sy = y + static_cast<int>((hs >> 17) % cell);
        const Node n = probe(sx, sy);
        if (n.t.elevation < 3 || !mapped(sx - 4, sy - 4, sx + 4, sy + 4)) continue;
        const bool triangulation = (hs >> 27) % 16 == 0;
        char value[16];
        if (triangulation) {
          std::snprintf(value, sizeof value, "%.1f", n.t.elevation);
        } else {
          std::snprintf(value, sizeof value, "%d", static_cast<int>(std::lround(n.t.elevation)));
        }
        const GlyphMask m = text.Render(value, {numberSize, Typeface::kGothic});
        const int tx = sx + px(triangulation ? 10 : 6, 2), ty = sy - m.height / 2;
        if (!mapped(tx, ty, tx + m.width + halo, ty + m.height)) continue;
        const int r = small ? 0 : 1;
        if (triangulation && !small) {
          const GlyphMask mark = TriangleMark(14, 2);
          canvas.Glyphs(mark, sx - mark.width / 2, sy - mark.height / 2 - 2, ink, bits.mask, halo);
        }
        // The mask goes down before the dot: at full size a 7-pixel square is masked around a
        // 3-pixel dot, which keeps it apart from contours and roads.
        canvas.FillRect(sx - r - halo, sy - r - halo, sx + r + halo + 1, sy + r + halo + 1,
                        bits.mask);
        canvas.FillRect(sx - r, sy - r, sx + r + 1, sy + r + 1, ink);
        canvas.Glyphs(m, tx, ty, ink, bits.mask, halo);
      }
    }
  }

  // Summits: the highest point of each block when it stands clear of the
  // block's edges, with a triangle, its height and a name.
  {
    const int block = px(700, 60);
    const int probeStep = px(10, 2);
    for (int by = 0; by < g.height; by += block) {
      for (int bx = 0; bx < g.width; bx += block) {
        double best = -1e9;
        int bestX = 0, bestY = 0;
        for (int y = by; y < std::min(g.height, by + block); y += probeStep) {
          for (int x = bx; x < std::min(g.width, bx + block); x += probeStep) {
            const double h = probe(x, y).t.elevation;
            if (h > best) {
              best = h;
              bestX = x;
              bestY = y;
            }
          }
        }
        // A highest point near the edge may be only a slope climbing into the next block, so it is
        // not taken as a summit. For a block of 700 the margin is 116 pixels.
        const int edge = block / 6;
        if (best < 40 || bestX - bx < edge || bestY - by < edge || bx + block - bestX < edge ||
            by + block - bestY < edge) {
          continue;
        }
        const std::string name =
            MountainName(HashInts(static_cast<std::uint32_t>(best * 10), codeSalt, 61, 0));
        char value[16];
        std::snprintf(value, sizeof value, "%.1f", best);
        const int nameSize = px(sheet.scale == Scale::k200000 ? 26 : 28, 8);
        // The name is tried first. If it does not fit, the height and triangle are left out too,
        // so no summit is marked without its name.
        if (!letter(name, {nameSize, face, nameSize / 4}, bestX, bestY - px(34, 8), ink,
                    bits.mask)) {
          continue;
        }
        letter(value, {px(16, 7), Typeface::kGothic}, bestX + px(34, 9), bestY, ink, bits.mask);
        const GlyphMask mark = TriangleMark(px(15, 5), small ? 1 : 2);
        canvas.Glyphs(mark, bestX - mark.width / 2, bestY - mark.height / 2, ink, bits.mask, halo);
      }
    }
  }

  // River names beside a crossing of the river line.
  {
    const int block = px(900, 80);
    const int probeStep = px(6, 2);
    for (int by = 0; by < g.height; by += block) {
      for (int bx = 0; bx < g.width; bx += block) {
        const std::uint32_t hs = hashAt(bx, by, 71);
        // The row lies in the middle half of the block: from 225 to 674 pixels down for a block of
        // 900.
        const int row = by + block / 4 + static_cast<int>(hs % (block / 2));
        double previous = probe(bx, row).t.river;
        for (int x = bx + probeStep; x < std::min(g.width, bx + block); x += probeStep) {
          const Node n = probe(x, row);
          // The river runs where its field is zero, so a change of sign between samples means the
          // row has crossed it.
          const bool crossing = (previous < 0) != (n.t.river < 0);
          previous = n.t.river;
          if (!crossing || n.t.elevation <= 0 || n.t.elevation > 400 || n.t.settlement > 0.35) {
            continue;
          }
          const int size = px(sheet.scale == Scale::k200000 ? 22 : 26, 8);
          // Set vertically, with one character's width of spacing, to the right of the river. The
          // scan stops at the first name drawn, giving at most one per block; a name that does not
          // fit moves on to the next crossing.
          if (letter(RiverName(hs >> 5), {size, face, size, true}, x + px(30, 7), row, ink,
                     bits.mask)) {
            break;
          }
        }
      }
    }
  }

  // Map symbols in settled areas: school, post office, temple, town office
  // (set as characters) and shrine (a gate drawn as lines).
  if (detailed) {
    const int cell = px(240, 20);
    constexpr const char* kSymbols[] = {"文", "〒", "卍", "◎"};
    for (int y = 0; y < g.height; y += cell) {
      for (int x = 0; x < g.width; x += cell) {
        const std::uint32_t hs = hashAt(x, y, 81);
        if (hs % 100 >= 35) continue;
        const int sx = x + static_cast<int>((hs >> 7) % cell);
        const int sy = y + static_cast<int>((hs >> 17) % cell);
        const Node n = probe(sx, sy);
        if (n.t.settlement <= 0.05 || n.t.elevation <= 1 || n.t.elevation > 250) continue;
        // Values 0 to 3 pick a character from kSymbols, and 4 stands for the shrine gate.
        const int kind = static_cast<int>((hs >> 27) % 5);
        const int size = px(22, 7);
        if (kind < 4) {
          letter(kSymbols[kind], {size, Typeface::kGothic}, sx, sy, ink, bits.mask);
          continue;
        }
        const GlyphMask gate = ShrineGate(size);
        const int x0 = sx - gate.width / 2, y0 = sy - gate.height / 2;
        if (!mapped(x0 - halo, y0 - halo, x0 + gate.width + halo, y0 + gate.height + halo)) {
          continue;
        }
        canvas.Glyphs(gate, x0, y0, ink, bits.mask, halo);
      }
    }
  }

  // Place names on a fixed geographic grid, so neighbouring sheets agree.
  const double cell = sheet.scale == Scale::k25000   ? 90.0
                      : sheet.scale == Scale::k50000 ? 180.0
                                                     : 900.0;
  const GeoRect frameRect = FrameRect(sheet);
  // Starts at a multiple of the cell size, not at the sheet's edge: with cells of 90 seconds, a
  // south edge of 127,230 starts at 127,170. The hash leaves out the sheet code, so two sheets in
  // the same datum and scale derive the same name and position for a shared cell.
  for (double cy = std::floor(frameRect.south / cell) * cell; cy < frameRect.north; cy += cell) {
    for (double cx = std::floor(frameRect.west / cell) * cell; cx < frameRect.east; cx += cell) {
      const std::uint32_t h =
          HashInts(static_cast<std::uint32_t>(cx), static_cast<std::uint32_t>(cy), 21, 0);
      if (h % 3 == 2) continue;
      const double lon = cx + cell * ((h >> 4) % 100) / 100.0;
      const double lat = cy + cell * ((h >> 11) % 100) / 100.0;
      // Edge cells reach beyond the frame, so points that fall outside are left to the adjoining
      // sheet.
      if (lon < frameRect.west || lon > frameRect.east || lat < frameRect.south ||
          lat > frameRect.north) {
        continue;
      }
      // Sampled straight from the terrain, which again needs Tokyo-datum values; lon and lat stay
      // in the frame datum for toPixel.
      const double tLon = worldFrame ? lon - g.centreShift.lonSec : lon;
      const double tLat = worldFrame ? lat - g.centreShift.latSec : lat;
      const TerrainSample t = terrain.At(tLon / 3600.0, tLat / 3600.0);
      if (t.elevation <= 0 || t.settlement < 0.0) continue;
      const bool town = t.settlement > 0.35;
      const int size = town ? px(34, 9) : px(24, 8);
      int x = 0, y = 0;
      toPixel(lon, lat, x, y);
      letter(SettlementName(h >> 18), {size, face, size / 3}, x, y, ink, bits.mask);
    }
  }

  // Insets: their own frame and name.
  const int lineWidth = small ? 1 : 4;
  for (const SubSheet& s : sheet.subSheets) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    toPixel(s.drawn.west, s.drawn.north, x0, y0);
    toPixel(s.drawn.east, s.drawn.south, x1, y1);
    // The four lines grow inwards from the drawn rectangle. At width 4 the bottom one covers rows
    // y1 - 3 to y1, so the outer edge stays on the catalogued position.
    canvas.FillRect(x0, y0, x1 + 1, y0 + lineWidth, ink);
    canvas.FillRect(x0, y1 - lineWidth + 1, x1 + 1, y1 + 1, ink);
    canvas.FillRect(x0, y0, x0 + lineWidth, y1 + 1, ink);
    canvas.FillRect(x1 - lineWidth + 1, y0, x1 + 1, y1 + 1, ink);
    const GlyphMask m = text.Render(s.name, {px(30, 8), face, px(8, 1)});
    canvas.Glyphs(m, x0 + 3 * lineWidth, y0 + 3 * lineWidth, ink, bits.mask, halo);
  }

  // Map frame and margin lettering.
  const int order[5] = {0, 1, 2, 3, 0};
  // The order array repeats corner 0 at its end, so the fourth line closes the frame from NE back
  // to NW.
  for (int i = 0; i < 4; ++i) {
    canvas.Line(g.px[order[i]], g.py[order[i]], g.px[order[i + 1]], g.py[order[i + 1]], lineWidth,
                ink);
  }
  // Uses the annotation layer, like the frame, so the margin text takes the top palette colour.
  DrawMargins(canvas, sheet, g, {lettering.text, lettering.neighbours, ink, small});
  // Last, so that lettering and the frame line do not break them; up to
  // the frame line and one pixel beyond it, so that no pixel of the frame's
  // edge misses them.
  if (sheet.scale == Scale::k25000) {
    // The callback accepts a pixel if it or one of its four direct neighbours is on the map, which
    // gives the one-pixel reach past the frame.
    DrawCrossingRoads(image, g, small, bits.nationalRoadFill, bits.road, [&](int x, int y) {
      return mapped(x, y, x, y) || mapped(x - 1, y, x - 1, y) || mapped(x + 1, y, x + 1, y) ||
             mapped(x, y - 1, x, y - 1) || mapped(x, y + 1, x, y + 1);
    });
  }
  return image;
}

}  // namespace velmor::sample
