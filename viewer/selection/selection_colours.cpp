/*
 * Reads up to four colours from a text file into the colours of the dialogs. The position of a
 * line decides which colour it sets: background lines, frame outlines, frame labels, highlight.
 * The display depth is applied in a separate step after reading, since it replaces a highlight
 * colour from the file.
 */
#include "viewer/selection/selection_colours.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/leading_number.h"
#include "common/text_file.h"

namespace velmor {
namespace {

// Three blank-separated integers, as "%d %d %d" reads them.
std::optional<Rgb> ParseColourLine(std::string_view line) {
  std::array<long, 3> values{};
  for (long& value : values) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    line.remove_prefix(start);
    const std::optional<long> number = LeadingIntegerIfAny(line);
    if (!number) return std::nullopt;
    value = *number;
    // Characters attached to the number are skipped up to the next blank, where the search for the
    // next value starts.
    const std::size_t end = line.find_first_of(" \t");
    line = end == std::string_view::npos ? std::string_view{} : line.substr(end);
  }
  auto low8 = [](long v) {
    // The cast to unsigned makes negative values well defined: 300 becomes 44 and -1 becomes 255.
    return static_cast<std::uint8_t>(static_cast<unsigned long>(v) & 0xFF);
  };
  return Rgb{low8(values[0]), low8(values[1]), low8(values[2])};
}

}  // namespace

bool ReadSelectionColours(const std::filesystem::path& path, std::size_t lineLimit,
                          SelectionColours& colours) {
  const std::optional<std::string> contents = ReadFileBytes(path);
  if (!contents) return false;
  std::array<Rgb*, 4> slots = {&colours.backgroundLines, &colours.frameOutlines,
                               &colours.frameLabels, &colours.highlight};
  std::size_t next = 0;
  ForEachLine(*contents, [&](std::string_view line) {
    if (next >= slots.size()) return;
    if (line.size() > lineLimit) line = line.substr(0, lineLimit);
    // The colour is stored only after all three numbers were read, so a broken line cannot change
    // just one component.
    if (const std::optional<Rgb> rgb = ParseColourLine(line)) *slots[next] = *rgb;
    // Moves on for unusable lines too, so that later lines keep their meaning: a bad second line
    // leaves frameOutlines alone and the third still sets frameLabels.
    ++next;
  });
  return true;
}

void ApplyDisplayDepth(SelectionColours& colours, int bitsPerPixel) {
  if (bitsPerPixel == 8) colours.highlight = kPaletteDisplayHighlight;
}

}  // namespace velmor
