// Texts (UTF-8, stored as CP932) of the management files in the layouts the
// viewer and the converter read.
#pragma once

#include <string>
#include <vector>

#include "tools/sample/sheet_catalogue.h"

namespace velmor::sample {

struct PlacedSheet {
  Sheet sheet;
  SheetGeometry geometry;
};

// 1:25,000 kanri.csv (Tokyo datum) of 52 or 60 fields, and kanri2k.csv (73).
std::string Kanri25000Tokyo(const std::vector<PlacedSheet>& sheets, int fieldCount);
std::string Kanri25000World(const std::vector<PlacedSheet>& sheets);
// Newer discs: the sheet-name list (10), new frames (133), old frames (65).
std::string Kanri2kt(const std::vector<PlacedSheet>& sheets);
std::string Kanri2kw(const std::vector<PlacedSheet>& sheets);
std::string Kanri2kn(const std::vector<PlacedSheet>& sheets);
// 1:50,000 kanri.csv (59) or kanri2k.csv (72).
std::string Kanri50000(const std::vector<PlacedSheet>& sheets, bool world);
// 1:200,000 kanri.csv / kanridat.csv (48) or kanri2k.csv (59).
std::string Kanri200000(const std::vector<PlacedSheet>& sheets, bool world);
// 1:200,000 kanri2kz.csv (106) of the sheets that carry insets.
std::string Kanri2kz(const std::vector<PlacedSheet>& sheets);

// The 予備1 text of world-datum records converted with the parameter files.
inline constexpr const char* kConvertedNote = "変換パラメータファイル(セットアップ時)の値で変換";

}  // namespace velmor::sample
