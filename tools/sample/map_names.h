// Japanese names printed on the sample's sheets: neighbouring sheets taken
// from the sample's own catalogues, and made-up but plausible names of
// settlements, mountains and rivers chosen by hash.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/sample/sheet_catalogue.h"

namespace velmor::sample {

// Names of the eight sheets around `sheet` of its scale, in the order NW, N,
// NE, E, SE, S, SW, W: the sample's own sheet where it has one, else a
// made-up name fixed by the neighbour's code.
std::array<std::string, 8> NeighbourNames(const Sheet& sheet, const SheetSet& set);

// UTF-8 names picked by a hash value.
std::string SettlementName(std::uint32_t hash);
std::string MountainName(std::uint32_t hash);
std::string RiverName(std::uint32_t hash);

}  // namespace velmor::sample
