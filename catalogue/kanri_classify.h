// Telling the management file variants apart by the field count of their
// header line, the record field-count check, the map-kind rule of a kanri.csv
// data line, and the partner-file naming rules.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/map_kind.h"

namespace velmor {

// "25000", "50000", "200000" for the three kinds; empty otherwise.
std::string_view MapKindText(int mapKind);

// Variant codes returned by ClassifyKanriFile (negative values are errors).
enum KanriVariant : int {
  kKanriCannotOpen = -1,
  kKanriWrongFieldCount = -2,
  kKanriTokyo = 1,       // kanri.csv
  kKanriWorld = 2,       // kanri2k.csv
  kKanriSheetNames = 3,  // kanri2kt.csv
  kKanriNewFrame = 4,    // kanri2kw.csv, kanri2kw_all.csv
  kKanriOldFrame = 5,    // kanri2kn.csv, kanri2kn_all.csv
  kKanriCombined = 6,    // kanri2ktn.csv
  kKanri200000Both = 7,  // kanri2kz.csv
};

// The variant of a header line with `separators` separators for a map kind.
int VariantForSeparatorCount(int separators, int mapKind);

// Opens `path` (its file name matched without regard to case), reads the
// header line and classifies it for `mapKind`.
int ClassifyKanriFile(const std::filesystem::path& path, int mapKind);

// The message the caller shows for a ClassifyKanriFile error, UTF-8, with the
// path already in place; empty for a success code.
std::string ClassifyMessage(int variant, int mapKind, std::string_view pathUtf8);

// Shown when a display read meets a data line that fails the field-count
// check; the line is then not used.
inline constexpr std::string_view kFieldCountMessage =
    "管理ファイルの項目数が異なるため、正常に表示できません。";

// True when a world-datum data line has the field count of its map kind
// (72 separators for 25000, 71 for 50000, 58 or 106 for 200000), or when
// `skipCheck` is set. A false verdict goes with kFieldCountMessage.
bool PassesRecordFieldCount(std::string_view line, int mapKind, bool skipCheck = false);

// The map kind told by position 4 of a kanri.csv / kanri2k.csv data line:
// kanji with one "-" is 25000, kanji without "-" is 50000, two or more "-"
// is undecided (-1), a short or single-byte text is 200000.
int MapKindFromDataLine(std::string_view dataLine);
// The same rule applied to the text of position 4 itself.
int MapKindFromPosition4(std::string_view field);

// Reads the header and first data line of `path` and applies
// MapKindFromDataLine; -1 when the file cannot be read or has no data line.
int MapKindOfKanriFile(const std::filesystem::path& path);

// Partner file names (names only, no folder):
// Tokyo-datum file -> world-datum file: "2K" inserted before the extension.
std::string WorldPartnerName(std::string_view tokyoName);
// World-datum file ending in "2K"/"2k" before the extension -> that name
// without those two characters; nullopt when the name does not end so.
std::optional<std::string> TokyoPartnerName(std::string_view worldName);
// Sheet-name file -> its new-frame ("2KW") and old-frame ("2KN") partners;
// nullopt when the name holds no "2KT" (in any case). The case of the
// replaced letter follows the original.
struct FramePartnerNames {
  std::string newFrame;
  std::string oldFrame;
};
std::optional<FramePartnerNames> FramePartnerNamesOf(std::string_view sheetNameFile);

}  // namespace velmor
