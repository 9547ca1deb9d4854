/*
 * Turns pixel values into colours by the highest bit that counts: BitLength of the bits left after
 * masking is the index into a nine-colour table. LoadDefaultColours fills the current and default
 * tables from files or from kBuiltIn, so it comes before the palette builders. BuildMapPalette
 * combines the current table with a mask from HiddenLayerMask, while BuildDefaultPalette uses the
 * default table alone. A palette is a snapshot and has to be built again after a change of
 * colours, visibility or map kind.
 */
#include "viewer/display/layer_colours.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "common/file_lookup.h"
#include "viewer/display/tiff_header.h"

namespace velmor {
namespace {

// Indexed by MapKindIndex, so the order of the three tables is fixed; within a table, position n
// belongs to values whose BitLength is n.
constexpr std::array<ColourTable, 3> kBuiltIn{{
    // 25000
    {{{255, 255, 255},
      {234, 243, 31},
      {68, 234, 235},
      {0, 190, 50},
      {123, 89, 83},
      {6, 48, 242},
      {64, 64, 64},
      {255, 255, 255},
      {0, 0, 0}}},
    // 50000
    {{{255, 255, 255},
      {0, 255, 0},
      {255, 255, 0},
      {0, 255, 255},
      {128, 0, 0},
      {0, 0, 255},
      {128, 128, 128},
      {255, 255, 255},
      {0, 0, 0}}},
    // 200000
    {{{255, 255, 255},
      {255, 255, 255},
      {0, 255, 255},
      {0, 0, 255},
      {0, 255, 0},
      {255, 128, 0},
      {255, 0, 0},
      {128, 128, 128},
      {0, 0, 0}}},
}};

// Bit of the layer of each visibility flag V[0] ... V[7].
constexpr std::array<std::uint16_t, 8> kFlagBits{128, 32, 16, 8, 4, 2, 1, 64};

// The line length a default colour file line is read with.
constexpr std::size_t kColourLineBytes = 80;

// '\r' counts as blank, so CR LF line ends do not disturb the parsing of a line.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A decimal integer as "%d" reads it: blanks, an optional sign, digits.
// Values past the 16-bit range are limited to it.
std::optional<long> ScanInteger(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  std::size_t p = pos;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  if (p >= text.size() || !std::isdigit(static_cast<unsigned char>(text[p]))) return std::nullopt;
  long value = 0;
  for (; p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])); ++p) {
    // Limiting at each digit keeps a long digit string from overflowing; ChannelValue later
    // narrows the result to 0 ... 255.
    value = std::min(value * 10 + (text[p] - '0'), 100000L);
  }
  // Moved past the number only on success; a failed scan has skipped blanks at most.
  pos = p;
  return negative ? -value : value;
}

std::int16_t ChannelValue(long v) { return static_cast<std::int16_t>(std::clamp(v, 0L, 255L)); }

}  // namespace

int MapKindIndex(int map_kind) { return (map_kind >= 1 && map_kind <= 3) ? map_kind - 1 : 0; }

const ColourTable& BuiltInColours(int map_kind) { return kBuiltIn[MapKindIndex(map_kind)]; }

std::string_view DefaultColourFileName(int map_kind) {
  switch (MapKindIndex(map_kind)) {
    case 1:
      return "defcol5.dat";
    case 2:
      return "defcol20.dat";
    default:
      return "defcol.dat";
  }
}

// Flag i stands for kFlagBits[i], not for bit i: hiding flags 0 and 7 gives 128 + 64 = 192.
std::uint16_t HiddenLayerMask(const LayerVisibility& visibility) {
  std::uint16_t mask = 0;
  for (std::size_t i = 0; i < kFlagBits.size(); ++i) {
    if (visibility.shown[i] == 0) mask |= kFlagBits[i];
  }
  return mask;
}

int BitLength(std::uint32_t v) {
  int n = 0;
  for (; v != 0; v >>= 1) ++n;
  return n;
}

int MapLayerEntry(int map_kind, std::uint8_t v, std::uint16_t hidden_mask) {
  unsigned value = v;
  // The test looks at the raw value, before hidden layers are removed, so hiding a layer does not
  // change whether bit 6 gives way. 0x48 loses bit 6 and yields entry 4; 0x44 keeps it and yields
  // entry 7, or entry 3 when bit 6 is hidden; 0x40 alone becomes background.
  if (MapKindIndex(map_kind) == 0 && (value & 0x40) && !(value & 0x20) &&
      (!(value & 0x04) || (value & 0x08) || (value & 0x10))) {
    value &= ~0x40u;
  }
  return BitLength(value & ~static_cast<unsigned>(hidden_mask) & 0xFFu);
}

void ParseDefaultColourFile(std::string_view text, ColourTable& table) {
  std::size_t entry = 0;
  std::size_t start = 0;
  while (start < text.size() && entry < table.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Text past the 79th character of a line is dropped, not carried over into the next entry.
    const std::string_view line = text.substr(start, std::min(end - start, kColourLineBytes - 1));
    std::size_t pos = 0;
    std::int16_t* const channels[] = {&table[entry].red, &table[entry].green, &table[entry].blue};
    for (std::int16_t* channel : channels) {
      const auto value = ScanInteger(line, pos);
      // Stops at the first channel that does not parse: "10 20" sets red and green and keeps blue,
      // and "10,20,30" sets red alone. A blank line changes nothing but still uses up its entry.
      if (!value) break;
      *channel = ChannelValue(*value);
    }
    ++entry;
    start = end + 1;
  }
}

bool ReadDefaultColourFile(const std::filesystem::path& table_folder, int map_kind,
                           ColourTable& table) {
  const auto path = FindFileNoCase(table_folder, DefaultColourFileName(map_kind));
  if (!path) return false;
  const auto bytes = ReadFileBytes(*path, 1 << 20);
  if (!bytes) return false;
  ParseDefaultColourFile(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), table);
  return true;
}

void LoadDefaultColours(const std::filesystem::path& table_folder, LayerColours& colours) {
  for (int kind = 1; kind <= 3; ++kind) {
    // The built-in table replaces the whole current table, but only when the file could not be
    // read; a short file does not trigger it.
    if (!ReadDefaultColourFile(table_folder, kind, colours.Current(kind))) {
      colours.Current(kind) = BuiltInColours(kind);
    }
    colours.Default(kind) = colours.Current(kind);
  }
}

Palette BuildMapPalette(const LayerColours& colours, int map_kind, std::uint16_t hidden_mask) {
  const ColourTable& table = colours.Current(map_kind);
  Palette palette;
  for (int v = 0; v < 256; ++v) {
    palette[v] = table[MapLayerEntry(map_kind, static_cast<std::uint8_t>(v), hidden_mask)];
  }
  return palette;
}

// Neither hidden layers nor the bit 6 rule apply here: 0x48 takes entry 7, where the 25000 map
// takes entry 4.
Palette BuildDefaultPalette(const LayerColours& colours, int map_kind) {
  const ColourTable& table = colours.Default(map_kind);
  Palette palette;
  for (int v = 0; v < 256; ++v) palette[v] = table[BitLength(v)];
  return palette;
}

Argb32Palette ToArgb32(const Palette& palette) {
  Argb32Palette out;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // Limits each channel to one byte so that it cannot spill into its neighbours; {234, 243, 31}
    // becomes 0xFFEAF31F.
    const auto channel = [](std::int16_t c) {
      return static_cast<std::uint32_t>(std::clamp<int>(c, 0, 255));
    };
    out[i] = 0xFF000000u | channel(palette[i].red) << 16 | channel(palette[i].green) << 8 |
             channel(palette[i].blue);
  }
  return out;
}

bool LayerSettingsChanged(const LayerColours& colours, const LayerVisibility& visibility,
                          int map_kind) {
  return colours.Current(map_kind) != colours.Default(map_kind) ||
         std::any_of(visibility.shown.begin(), visibility.shown.end(),
                     [](std::int16_t flag) { return flag != 1; });
}

// The visibility flags are not kept per map kind, so they are reset for all kinds, while only the
// colours of `map_kind` are restored.
void ResetLayerSettings(LayerColours& colours, LayerVisibility& visibility, int map_kind) {
  visibility = LayerVisibility{};
  colours.Current(map_kind) = colours.Default(map_kind);
}

}  // namespace velmor
