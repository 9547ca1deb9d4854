// Any bytes as velmor.ini text: the profile parser, the lookups the
// programs make, and the readers built on it. A value is never longer than
// its buffer allows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/profile_file.h"
#include "fuzz/support/fuzz_files.h"
#include "geodesy/nationwide_shifts.h"
#include "viewer/info/info_texts.h"

namespace {

struct Lookup {
  std::string_view section, key;
};

// Sections and keys the viewer and the converter ask for.
constexpr Lookup kLookups[] = {
    {"全国変換値", "25000_緯度"},
    {"全国変換値", "200000_経度"},
    {"凡例", "凡例"},
    {"凡例", "北方50000凡例"},
    {"管理ファイル項目", "kanri2kw.csv"},
    {"管理ファイル項目", "kanri2ktn.csv"},
    {"分図説明", "概略経緯度"},
    {"世界測地説明", "管理変換"},
    {"管理変換出力説明", "変換なし"},
    {"管理変換出力説明", "差し替え"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmor;
  if (size == 0) return 0;
  // The first byte picks one lookup and its buffer, or one of the readers.
  const std::size_t pick = data[0] % (std::size(kLookups) + 2);
  const ProfileFile profile = ProfileFile::Parse(fuzzing::AsText(data + 1, size - 1));
  if (pick < std::size(kLookups)) {
    constexpr std::size_t kBuffers[] = {1, 2, 99, 255};
    const std::size_t buffer = kBuffers[data[0] / 16 % std::size(kBuffers)];
    const Lookup& lookup = kLookups[pick];
    if (profile.GetString(lookup.section, lookup.key, "def", buffer).size() >= buffer) {
      __builtin_trap();
    }
  } else if (pick == std::size(kLookups)) {
    ReadNationwideShifts(profile);
  } else {
    const InfoExplanations texts = ReadInfoExplanations(profile);
    BreakAtFirstBackslash(texts.worldGroupText);
    BreakAtFirstBackslash(texts.subSheetText);
  }
  return 0;
}
