/*
 * Finds the names around a sheet and turns hash values into place names. NeighbourNames takes a
 * sheet's code apart into a row and column, steps to each neighbour, builds that code again and
 * looks it up in the catalogues of the same scale. Where no sheet matches, it joins two name parts
 * chosen by a hash. Nothing here keeps state, so equal input gives equal names on every run.
 */
#include "tools/sample/map_names.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "tools/sample/terrain.h"

namespace velmor::sample {
namespace {

constexpr const char* kSettlements[] = {
    "上町", "下宿", "中野",   "東原",   "西台", "南町", "北野",   "大久保", "高田", "原",
    "野方", "石原", "小松",   "桜台",   "松原", "本郷", "大山",   "新田",   "柳町", "深谷",
    "岩井", "平井", "小岩",   "芝",     "森",   "大沢", "河合",   "鶴見",   "小山", "宮前",
    "谷津", "長沼", "若葉台", "堀之内", "八幡", "今井", "久保田", "富士見", "緑町", "栄町",
};
constexpr const char* kMountainStems[] = {"高尾", "大岳", "天神", "城",   "愛宕", "浅間",
                                          "権現", "鷹取", "丸",   "三国", "御岳", "大平"};
constexpr const char* kRiverStems[] = {"多摩", "野",   "浅",   "境",   "黒目", "柳瀬",
                                       "落合", "谷田", "残堀", "南浅", "大栗", "湯殿"};
constexpr const char* kSheetHeads[] = {"大", "小", "上", "下", "中", "新", "高", "長",
                                       "石", "松", "千", "吉", "横", "富", "桜", "古"};
constexpr const char* kSheetTails[] = {"宮", "原", "田", "沢", "野", "崎", "井",
                                       "津", "瀬", "岡", "島", "木", "浦", "橋"};

// N is deduced from the table, so the result stays in range when entries are added, though other
// names are then picked. With the 40 settlements, hash 45 gives entry 5, "南町".
template <std::size_t N>
const char* Pick(const char* const (&names)[N], std::uint32_t hash) {
  return names[hash % N];
}

// Row and column of the sheet in units of its own size, and the size in
// second-order meshes (1 for 1:25,000, 2 for 1:50,000, one first-order mesh
// for 1:200,000).
struct MeshIndex {
  int row, col;
};

// "533945" gives row 53 * 8 + 4 = 428 and column 39 * 8 + 5 = 317. Except at 1:200,000 the code
// must have six digits, as positions 4 and 5 are read unchecked.
MeshIndex IndexOf(const Sheet& s) {
  const int pp = std::atoi(s.code.substr(0, 2).c_str());
  const int uu = std::atoi(s.code.substr(2, 2).c_str());
  if (s.scale == Scale::k200000) return {pp, uu};
  return {pp * 8 + (s.code[4] - '0'), uu * 8 + (s.code[5] - '0')};
}

// The inverse of IndexOf. Working on whole rows and columns makes steps across a mesh edge carry
// by themselves: east of "533947" is column 320, which gives "534040".
std::string CodeOf(Scale scale, int row, int col) {
  char buf[48];
  if (scale == Scale::k200000) {
    std::snprintf(buf, sizeof buf, "%02d%02d", row, col);
  } else {
    std::snprintf(buf, sizeof buf, "%02d%02d%d%d", row / 8, col / 8, row % 8, col % 8);
  }
  return buf;
}

}  // namespace

std::array<std::string, 8> NeighbourNames(const Sheet& sheet, const SheetSet& set) {
  std::vector<const std::vector<Sheet>*> lists;
  if (sheet.scale == Scale::k25000) {
    lists = {&set.newDisc, &set.upperCaseDisc, &set.old52, &set.old60, &set.nationwide};
  } else if (sheet.scale == Scale::k50000) {
    lists = {&set.sheets50000};
  } else {
    lists = {&set.sheets200000};
  }
  const int step = sheet.scale == Scale::k50000 ? 2 : 1;
  // Row and column steps; rows grow northwards, so {1, -1} is the north-west.
  static constexpr int kOffsets[8][2] = {{1, -1}, {1, 0},  {1, 1},   {0, 1},
                                         {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}};
  const MeshIndex here = IndexOf(sheet);
  std::array<std::string, 8> names;
  for (int k = 0; k < 8; ++k) {
    const std::string code =
        CodeOf(sheet.scale, here.row + kOffsets[k][0] * step, here.col + kOffsets[k][1] * step);
    for (const auto* list : lists) {
      for (const Sheet& s : *list) {
        // The first match wins, so the order of the lists decides when several discs hold the same
        // sheet.
        if (names[k].empty() && s.code == code) names[k] = s.name;
      }
    }
    if (names[k].empty()) {
      // Hashing the neighbour's code, not this sheet's, makes all sheets around a gap print the
      // same name for it. The tail uses higher bits than the head so that the two vary separately.
      const std::uint32_t h = HashInts(static_cast<std::uint32_t>(std::atoi(code.c_str())), 5,
                                       static_cast<std::uint32_t>(sheet.scale), 0);
      names[k] = std::string(Pick(kSheetHeads, h)) + Pick(kSheetTails, h >> 8);
    }
  }
  return names;
}

std::string SettlementName(std::uint32_t hash) { return Pick(kSettlements, hash); }

std::string MountainName(std::uint32_t hash) {
  return std::string(Pick(kMountainStems, hash)) + ((hash >> 8) % 4 == 0 ? "岳" : "山");
}

std::string RiverName(std::uint32_t hash) { return std::string(Pick(kRiverStems, hash)) + "川"; }

}  // namespace velmor::sample
