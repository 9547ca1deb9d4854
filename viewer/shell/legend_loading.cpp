/*
 * Finds and decodes the legend picture for the sheet being opened, or keeps the one in memory.
 * LegendReloadNeeded decides; LegendKey then picks the velmor.ini entry that names the file. The
 * legend record and the styles are shared state: the styles change before the file is read, so a
 * stop has to put them back, while a file without a readable header only marks the legend as not
 * loaded.
 */
#include "viewer/shell/legend_loading.h"

#include <algorithm>
#include <filesystem>

#include "common/cp932.h"
#include "common/file_lookup.h"
#include "common/velmor_ini.h"
#include "viewer/display/tiff_header.h"

namespace velmor {

// Frame type 1 wins over the map kind, and the variant counts only for the 50000 kind: there,
// frame type 0 with variant 1 gives 北方50000凡例, with variant 0 50000凡例.
std::string LegendKey(int mapKind, int frameType, int variant) {
  if (frameType == 1) return "新凡例";
  if (mapKind == kMapKind50000) return variant == 1 ? "北方50000凡例" : "50000凡例";
  if (mapKind == kMapKind25000) return "旧凡例";
  return "200000凡例";
}

bool LegendReloadNeeded(const LegendState& legend, const LegendStyles& styles, int mapKind,
                        int northernStyleFlag) {
  // The kind is compared too: a legend of another map kind never serves.
  return !legend.loaded || legend.mapKind != mapKind || styles.lastLoaded != northernStyleFlag ||
         mapKind == kMapKind25000;
}

LegendOutcome LoadSheetLegend(const AppPaths& paths, DisplayRecords& records, LegendStyles& styles,
                              Prompter& prompter) {
  SheetState& sheet = records.sheet;
  const int kind = paths.mapKind;
  if (!LegendReloadNeeded(records.legend, styles, kind, sheet.northernStyleFlag)) {
    styles.currentSheet = sheet.northernStyleFlag;
    return LegendOutcome::kKept;
  }
  if (kind == kMapKind25000 || kind == kMapKind200000) sheet.northernStyleFlag = 0;
  records.image.image_loaded = 0;
  // What the picture in memory was loaded for, kept when Open stops.
  const LegendStyles keptStyles = styles;
  const std::int16_t keptMapKind = records.legend.mapKind;
  // Set before LegendKey is called, which takes it as the variant; an Open that ends from here on
  // has to return through stop().
  styles.lastLoaded = sheet.northernStyleFlag;
  const auto stop = [&records, &styles, keptStyles, keptMapKind] {
    styles = keptStyles;
    records.legend.mapKind = keptMapKind;
    return LegendOutcome::kStop;
  };

  if (!FindVelmorIni(paths.tableFolder)) {
    prompter.ShowMessage(paths.tableFolder + " にファイル名「velmor.ini」がありません。\n");
  }
  const ProfileFile profile = LoadVelmorIni(paths.tableFolder);
  const std::string key = LegendKey(kind, sheet.frameType, styles.lastLoaded);
  std::string value = Cp932ToUtf8Lossy(profile.GetString("凡例", key, " ", 255));
  std::replace(value.begin(), value.end(), '\\', '/');
  const std::filesystem::path program = paths.programFolder;
  const std::filesystem::path file = FindPathNoCase(program, value).value_or(program / value);

  ImageInfo header;
  if (ReadLegendHeader(file, header) != 0) {
    // The sheet opens without a legend: the previous sheet's picture is not
    // shown in its place.
    records.legend.loaded = false;
    records.legend.mapKind = static_cast<std::int16_t>(kind);
    styles.currentSheet = sheet.northernStyleFlag;
    return LegendOutcome::kWithoutLegend;
  }
  // The product is taken in 64 bits to avoid int overflow. The limit itself is refused: 3000 by
  // 2500 is exactly 7,500,000 and stops.
  if (std::int64_t{header.width} * header.height >= 7'500'000) {
    prompter.ShowMessage("データの横方向の画素がオーバーしています。");
    return stop();
  }
  const LegendResult result =
      DecodeLegendImage(file, header, records.image.image_loaded, records.legend.image);
  if (result.code < 0) {
    // After a failed decode the legend counts as loaded only if the buffer still holds pixels.
    records.legend.loaded = !records.legend.image.pixels.empty();
    prompter.ShowMessage(result.message);
    return stop();
  }
  records.legend.loaded = true;
  records.legend.mapKind = static_cast<std::int16_t>(kind);
  styles.currentSheet = sheet.northernStyleFlag;
  return LegendOutcome::kLoaded;
}

}  // namespace velmor
