// The region lists of the 1:50,000 and 1:200,000 dialogs: the regions of
// index.csv and the blocks of blkarea.dat, both in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

inline constexpr std::size_t kMaxRegionBlocks = 40;
inline constexpr std::size_t kMaxBlockFileNameBytes = 19;

// A block of blkarea.dat: "%ld%ld%s%s" per line (south-west and north-east
// corners as third-order mesh codes, block file name, block name).
struct RegionBlock {
  std::int32_t swCorner = 0;  // third-order mesh code
  std::int32_t neCorner = 0;
  std::string fileName;  // at most 19 bytes
  std::string name;      // CP932, shown in the block list
};

// Blocks whose file is one of these get fixed corners.
inline constexpr std::string_view kBlockFileIslands = "map22.dat";    // 44350000 .. 53430000
inline constexpr std::string_view kBlockFileSouthWest = "map33.dat";  // 36230000 .. 46310000

// Parses the text of blkarea.dat: at most 40 lines; a line without its four
// fields is left out.
std::vector<RegionBlock> ParseBlockAreas(std::string_view text);

// Reads blkarea.dat of the data folder (name matched without regard to
// case); nullopt when it cannot be opened.
std::optional<std::vector<RegionBlock>> ReadBlockAreas(const std::filesystem::path& dataFolder);

// A region of the 1:50,000 dialog: index.csv lines start with a four-digit
// region code and one separator; the text after the fifth character is shown.
inline constexpr std::size_t kMaxAreaRegions = 200;
struct AreaRegion {
  std::int32_t code = 0;
  std::string text;  // CP932
};
std::vector<AreaRegion> ParseAreaRegions(std::string_view text);
// nullopt when index.csv cannot be opened (name matched without regard to case).
std::optional<std::vector<AreaRegion>> ReadAreaRegions(const std::filesystem::path& dataFolder);

}  // namespace velmor
