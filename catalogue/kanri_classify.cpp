#include "catalogue/kanri_classify.h"

#include <vector>

#include "catalogue/kanri_file.h"
#include "catalogue/kanri_text.h"
#include "common/sjis_text.h"

namespace velmor {

std::string_view MapKindText(int mapKind) {
  switch (mapKind) {
    case kMapKind25000:
      return "25000";
    case kMapKind50000:
      return "50000";
    case kMapKind200000:
      return "200000";
    default:
      return {};
  }
}

int VariantForSeparatorCount(int separators, int mapKind) {
  switch (mapKind) {
    case kMapKind25000:
      switch (separators) {
        case 51:
        case 59:
          return kKanriTokyo;
        case 72:
          return kKanriWorld;
        case 9:
          return kKanriSheetNames;
        case 132:
          return kKanriNewFrame;
        case 64:
          return kKanriOldFrame;
        case 13:
          return kKanriCombined;
        default:
          return kKanriWrongFieldCount;
      }
    case kMapKind50000:
      if (separators == 58) return kKanriTokyo;
      if (separators == 71) return kKanriWorld;
      return kKanriWrongFieldCount;
    case kMapKind200000:
      if (separators == 47) return kKanriTokyo;
      if (separators == 58) return kKanriWorld;
      if (separators == 105) return kKanri200000Both;
      return kKanriWrongFieldCount;
    default:
      return kKanriWrongFieldCount;
  }
}

int ClassifyKanriFile(const std::filesystem::path& path, int mapKind) {
  const std::optional<std::vector<std::string>> lines = ReadFirstLines(path, 1);
  if (!lines) return kKanriCannotOpen;
  const std::string_view header = lines->empty() ? std::string_view() : (*lines)[0];
  return VariantForSeparatorCount(CountKanriSeparators(header), mapKind);
}

std::string ClassifyMessage(int variant, int mapKind, std::string_view pathUtf8) {
  std::string path(pathUtf8);
  if (variant == kKanriCannotOpen) {
    return "指定されたファイル(" + path + ")は、管理ファイルではありません。";
  }
  if (variant == kKanriWrongFieldCount) {
    return "指定されたファイル(" + path + ")は、\n\nルセナ " + std::string(MapKindText(mapKind)) +
           " の管理ファイルではありません。";
  }
  return {};
}

bool PassesRecordFieldCount(std::string_view line, int mapKind, bool skipCheck) {
  if (skipCheck) return true;
  const int separators = CountKanriSeparators(line);
  switch (mapKind) {
    case kMapKind25000:
      return separators == 72;
    case kMapKind50000:
      return separators == 71;
    case kMapKind200000:
      return separators == 58 || separators == 106;
    default:
      return false;
  }
}

int MapKindFromDataLine(std::string_view dataLine) {
  std::size_t cursor = 0;
  std::string_view field;
  for (int position = 0; position <= 4; ++position) field = NextKanriField(dataLine, cursor);
  return MapKindFromPosition4(field);
}

int MapKindFromPosition4(std::string_view field) {
  if (field.size() < 2 || !IsSjisLeadByte(static_cast<unsigned char>(field[0]))) {
    return kMapKind200000;
  }
  int hyphens = 0;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (IsSjisLeadByte(static_cast<unsigned char>(field[i]))) {
      ++i;
    } else if (field[i] == '-') {
      ++hyphens;
    }
  }
  if (hyphens == 1) return kMapKind25000;
  if (hyphens == 0) return kMapKind50000;
  return kMapKindNone;
}

int MapKindOfKanriFile(const std::filesystem::path& path) {
  const std::optional<std::vector<std::string>> lines = ReadFirstLines(path, 2);
  if (!lines || lines->size() < 2) return kMapKindNone;
  return MapKindFromDataLine((*lines)[1]);
}

namespace {

// Offset of the extension dot of a file name, or its length when it has none.
std::size_t ExtensionStart(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name.size() : dot;
}

}  // namespace

std::string WorldPartnerName(std::string_view tokyoName) {
  const std::size_t dot = ExtensionStart(tokyoName);
  return std::string(tokyoName.substr(0, dot)) + "2K" + std::string(tokyoName.substr(dot));
}

std::optional<std::string> TokyoPartnerName(std::string_view worldName) {
  const std::size_t dot = ExtensionStart(worldName);
  if (dot < 2 || worldName[dot - 2] != '2' ||
      (worldName[dot - 1] != 'K' && worldName[dot - 1] != 'k')) {
    return std::nullopt;
  }
  return std::string(worldName.substr(0, dot - 2)) + std::string(worldName.substr(dot));
}

std::optional<FramePartnerNames> FramePartnerNamesOf(std::string_view sheetNameFile) {
  // The last occurrence belongs to the file name proper.
  for (std::size_t i = sheetNameFile.size() < 3 ? 0 : sheetNameFile.size() - 3 + 1; i-- > 0;) {
    const char k = sheetNameFile[i + 1];
    const char t = sheetNameFile[i + 2];
    if (sheetNameFile[i] == '2' && (k == 'K' || k == 'k') && (t == 'T' || t == 't')) {
      FramePartnerNames names{std::string(sheetNameFile), std::string(sheetNameFile)};
      const bool lower = t == 't';
      names.newFrame[i + 2] = lower ? 'w' : 'W';
      names.oldFrame[i + 2] = lower ? 'n' : 'N';
      return names;
    }
  }
  return std::nullopt;
}

}  // namespace velmor
