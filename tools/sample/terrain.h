// One synthetic landscape for the whole country, evaluated at Tokyo-datum
// positions so that neighbouring sheets and sheets of every scale show the
// same ground: elevation with a Tokyo-Bay-like coast near Kanto, and smooth
// fields whose zero lines are rivers, roads, national roads and railways.
#pragma once

#include <cstdint>

namespace velmor::sample {

struct TerrainSample {
  float elevation;     // metres; the sea is below 0
  float river;         // river network: the zero line of this field
  float road;          // roads: zero line
  float street;        // streets of settled areas: zero line
  float nationalRoad;  // national roads: zero line
  float railway;       // railways: zero line
  float settlement;    // settled where positive, built-up above 0.35
  float vegetation;    // vegetation boundaries: zero line
};

class Terrain {
 public:
  explicit Terrain(std::uint32_t seed) : seed_(seed) {}

  // Position in degrees of the Tokyo datum.
  TerrainSample At(double lonDeg, double latDeg) const;

 private:
  float Fbm(double x, double y, int octaves, std::uint32_t salt) const;
  float Noise(double x, double y, std::uint32_t salt) const;
  std::uint32_t seed_;
};

// A hash of integers, used wherever a deterministic choice is needed.
std::uint32_t HashInts(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

}  // namespace velmor::sample
