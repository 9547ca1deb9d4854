/*
 * Computes the synthetic ground at a position purely from the seed and the coordinates. HashInts
 * gives each lattice corner a fixed pseudo-random number, Noise blends the four corners of a cell,
 * Fbm sums octaves of that, and At shapes the results into an elevation and a set of line fields.
 * Nothing changes after construction, so sheets can be evaluated in whatever order and still agree
 * along their edges.
 */
#include "tools/sample/terrain.h"

#include <algorithm>
#include <cmath>

namespace velmor::sample {

std::uint32_t HashInts(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  std::uint32_t h = 0x9E3779B9u ^ a;
  for (std::uint32_t v : {b, c, d}) {
    h ^= v + 0x7F4A7C15u + (h << 6) + (h >> 2);
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
  }
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

float Terrain::Noise(double x, double y, std::uint32_t salt) const {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<std::int32_t>(fx);
  const auto iy = static_cast<std::int32_t>(fy);
  const double tx = x - fx;
  const double ty = y - fy;
  // The smoothstep weight has zero slope at 0 and 1, so neighbouring cells meet without a crease;
  // 0.25 becomes 0.15625.
  const double sx = tx * tx * (3.0 - 2.0 * tx);
  const double sy = ty * ty * (3.0 - 2.0 * ty);
  auto corner = [&](std::int32_t dx, std::int32_t dy) {
    // Negative lattice indices wrap to large unsigned values, which is well defined and keeps
    // cells on either side of the origin distinct.
    const std::uint32_t h = HashInts(static_cast<std::uint32_t>(ix + dx),
                                     static_cast<std::uint32_t>(iy + dy), seed_, salt);
    return static_cast<double>(h) / 2147483647.5 - 1.0;
  };
  const double a = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * sx;
  const double b = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * sx;
  return static_cast<float>(a + (b - a) * sy);
}

float Terrain::Fbm(double x, double y, int octaves, std::uint32_t salt) const {
  double sum = 0.0, amplitude = 1.0, norm = 0.0;
  for (int o = 0; o < octaves; ++o) {
    // Sixteen salts are set aside per field, so its octaves never share noise with another field
    // as long as there are at most 16.
    sum += amplitude * Noise(x, y, salt * 16u + static_cast<std::uint32_t>(o));
    norm += amplitude;
    amplitude *= 0.5;
    x = x * 2.03 + 17.1;
    y = y * 2.03 - 9.7;
  }
  return static_cast<float>(sum / norm);
}

TerrainSample Terrain::At(double lonDeg, double latDeg) const {
  // Kilometre-like plane coordinates around 139 E, 35 N.
  const double x = (lonDeg - 139.0) * 91.0;
  const double y = (latDeg - 35.0) * 111.0;

  // Kanto: a bay south-east of Tokyo, the ocean to the south, mountains to
  // the west; blended into a generic island landscape farther away.
  const double bx = (x - 74.5) / 12.0;
  const double by = (y - 44.0) / 26.0;
  // Scaled distance from the bay's ellipse: -12 at its centre, 0 on the shore and positive on
  // land.
  const double bayDistance = (std::sqrt(bx * bx + by * by) - 1.0) * 12.0;
  const double oceanDistance = y - 14.0;
  const double landDistance = std::min(bayDistance, oceanDistance);
  const double mountains = 1300.0 * std::clamp((-x - 20.0) / 45.0, 0.0, 1.0);
  const double kanto = 7.0 * landDistance + mountains;
  const double rx = x - 64.0, ry = y - 67.0;
  const double weight = std::exp(-(rx * rx + ry * ry) / (140.0 * 140.0));
  const double generic = 900.0 * (Fbm(x / 60.0, y / 60.0, 3, 1) + 0.15);
  double h = weight * kanto + (1.0 - weight) * generic;
  const double detail = Fbm(x / 6.0, y / 6.0, 5, 2);
  // Relief grows with height: the detail swings by up to 12 m at sea level but by up to 312 m at
  // 1000 m.
  h += (12.0 + 0.3 * std::max(0.0, h)) * detail;

  TerrainSample s{};
  s.elevation = static_cast<float>(h);
  s.river = Fbm(x / 9.0, y / 9.0, 4, 3);
  s.road = Fbm(x / 2.2, y / 2.2, 3, 4);
  s.street = Fbm(x / 0.8, y / 0.8, 3, 9);
  s.nationalRoad = Fbm(x / 22.0, y / 22.0, 2, 5);
  s.railway = Fbm(x / 30.0, y / 30.0, 2, 6);
  const double town = Fbm(x / 7.0, y / 7.0, 3, 7);
  const double tokyo = 0.7 * std::exp(-(rx * rx + ry * ry) / (25.0 * 25.0));
  // Height works against settlement: 100 m of elevation costs 0.4, more than half of the bonus at
  // the centre of Tokyo.
  s.settlement = static_cast<float>(town + tokyo - 0.004 * std::max(0.0, h));
  s.vegetation = Fbm(x / 1.5, y / 1.5, 2, 8);
  return s;
}

}  // namespace velmor::sample
