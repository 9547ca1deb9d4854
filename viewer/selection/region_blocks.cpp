/*
 * Reads the two region tables of the data folder and turns their lines into lists for the area
 * dialogs. Each reader finds its file, loads it whole and hands the text to a parser that does no
 * file access. A file that is not found or not read gives nullopt, while a readable file without
 * usable lines gives an empty list, so callers can tell the two apart.
 */
#include "viewer/selection/region_blocks.h"

#include <limits>

#include "common/file_lookup.h"
#include "common/leading_number.h"
#include "common/sjis_text.h"
#include "common/text_file.h"

namespace velmor {
namespace {

// The next blank-separated word of `line`, moving past it.
std::string_view NextWord(std::string_view& line) {
  // The carriage return counts as a blank, so one left at the end of a line does not become part
  // of the last word.
  const std::size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(start);
  const std::size_t end = line.find_first_of(" \t\r");
  // Without a further blank `end` is npos, and substr then takes the whole rest of the line.
  const std::string_view word = line.substr(0, end);
  line = end == std::string_view::npos ? std::string_view{} : line.substr(end);
  return word;
}

std::int32_t MeshCode(std::string_view word) {
  const long value = LeadingInteger(word);
  constexpr long kMax = std::numeric_limits<std::int32_t>::max();
  // long can be wider than 32 bits, so the value is limited before the cast: 3000000000 becomes
  // 2147483647 instead of a wrapped number.
  return static_cast<std::int32_t>(value > kMax ? kMax : value < -kMax ? -kMax : value);
}

}  // namespace

std::vector<RegionBlock> ParseBlockAreas(std::string_view text) {
  std::vector<RegionBlock> blocks;
  std::size_t lines = 0;
  ForEachLine(text, [&](std::string_view line) {
    // Lines are counted, not blocks, so lines left out use up the limit too: with 3 of the first
    // 40 unusable, at most 37 blocks result.
    if (lines++ >= kMaxRegionBlocks) return;
    const std::string_view sw = NextWord(line);
    const std::string_view ne = NextWord(line);
    const std::string_view file = NextWord(line);
    const std::string_view name = NextWord(line);
    // The words are taken in order, so an empty fourth word also covers a line where an earlier
    // one is absent.
    if (name.empty() || !LeadingIntegerIfAny(sw) || !LeadingIntegerIfAny(ne)) return;
    RegionBlock block;
    block.swCorner = MeshCode(sw);
    block.neCorner = MeshCode(ne);
    block.fileName = std::string(CutToByteWidth(file, kMaxBlockFileNameBytes));
    block.name = std::string(name);
    // The corners in the line are replaced for these two files, but they must still be numbers, or
    // the line has been left out above. The comparison uses the name already cut and is exact,
    // including upper and lower case.
    if (block.fileName == kBlockFileIslands) {
      block.swCorner = 44350000;
      block.neCorner = 53430000;
    } else if (block.fileName == kBlockFileSouthWest) {
      block.swCorner = 36230000;
      block.neCorner = 46310000;
    }
    blocks.push_back(std::move(block));
  });
  return blocks;
}

std::optional<std::vector<RegionBlock>> ReadBlockAreas(const std::filesystem::path& dataFolder) {
  const std::optional<std::filesystem::path> path = FindFileNoCase(dataFolder, "blkarea.dat");
  if (!path) return std::nullopt;
  const std::optional<std::string> text = ReadFileBytes(*path);
  if (!text) return std::nullopt;
  return ParseBlockAreas(*text);
}

std::vector<AreaRegion> ParseAreaRegions(std::string_view text) {
  std::vector<AreaRegion> regions;
  ForEachLine(text, [&](std::string_view line) {
    if (regions.size() >= kMaxAreaRegions) return;
    AreaRegion region;
    // No line is dropped for its content here, so the limit on regions is also one on lines.
    // "5339,ABC" gives the code 5339 and the text "ABC".
    region.code = static_cast<std::int32_t>(LeadingInteger(line.substr(0, 4)));
    // substr throws when its start lies beyond the end, so short lines are caught first and get an
    // empty text.
    region.text = line.size() > 5 ? std::string(line.substr(5)) : std::string();
    regions.push_back(std::move(region));
  });
  return regions;
}

std::optional<std::vector<AreaRegion>> ReadAreaRegions(const std::filesystem::path& dataFolder) {
  const std::optional<std::filesystem::path> path = FindFileNoCase(dataFolder, "index.csv");
  if (!path) return std::nullopt;
  const std::optional<std::string> text = ReadFileBytes(*path);
  if (!text) return std::nullopt;
  return ParseAreaRegions(*text);
}

}  // namespace velmor
