/*
 * Builds a fixed catalogue of sample map sheets and works out where a sheet lies on the ground and
 * in its image. MakeSheetSet turns rows of codes and names into Sheet records through MakeSheet,
 * which derives rectangle and history from the code, and then adjusts chosen sheets through Find.
 * ComputeGeometry takes a finished sheet and derives its corners in both datums, their projected
 * positions and the pixel layout. It reads the frame kind, outer extension and side flags, so
 * these must be set before it is called. Sheet rectangles are in seconds of arc.
 */
#include "tools/sample/sheet_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "tools/sample/terrain.h"

namespace velmor::sample {
namespace {

struct NameRow {
  const char* code;
  const char* name;
  const char* reading;
  const char* romaji;
};

// Gives the south-west corner from the code and adds the sheet size for the scale. The first two
// digits count bands of 2400 seconds of latitude and the next two are degrees east of 100. "5339"
// thus spans 127200 to 129600 north and 500400 to 504000 east.
GeoRect MeshRect(Scale scale, const std::string& code) {
  const int pp = std::atoi(code.substr(0, 2).c_str());
  const int uu = std::atoi(code.substr(2, 2).c_str());
  GeoRect r{};
  r.south = pp * 2400.0;
  r.west = (100 + uu) * 3600.0;
  // This case must return before the fifth and sixth digits are read, because codes of this scale
  // have four.
  if (scale == Scale::k200000) {
    r.north = r.south + 2400.0;
    r.east = r.west + 3600.0;
    return r;
  }
  const int q = code[4] - '0';
  const int v = code[5] - '0';
  r.south += q * 300.0;
  r.west += v * 450.0;
  // One factor serves both directions: a 1:50,000 sheet is two cells high and two wide, 600 by 900
  // seconds.
  const double rows = scale == Scale::k50000 ? 2.0 : 1.0;
  r.north = r.south + 300.0 * rows;
  r.east = r.west + 450.0 * rows;
  return r;
}

// Needs n to be zero or more, since a minus sign would index outside the table. 12 gives "１２".
std::string FullWidthDigits(int n) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string s;
  for (char c : std::to_string(n)) s += kDigits[c - '0'];
  return s;
}

// Dates and survey history that look like those of real editions, chosen
// from the sheet code so that every run gives the same values.
void FillHistory(Sheet& s) {
  // Different bit ranges of one hash feed the individual fields, so the values vary between sheets
  // without any stored state. HashInts receives the code as a number.
  const std::uint32_t h = HashInts(static_cast<std::uint32_t>(std::atoi(s.code.c_str())), 11, 0, 0);
  const int basic = 1925 + static_cast<int>(h % 15);            // basic survey
  const int resurvey = 1965 + static_cast<int>((h >> 4) % 12);  // resurvey
  const int revision = 1993 + static_cast<int>((h >> 8) % 8);   // revision
  // The ranges keep the events in order: basic survey 1925 to 1939, resurvey 1965 to 1976,
  // revision 1993 to 2000, and partial revision two to four years after the revision.
  const int partial = revision + 2 + static_cast<int>((h >> 12) % 3);
  // Converts by year alone, without the change of era inside 1989 that EraDate observes: 1993
  // gives "H5" and 1965 gives "S40".
  auto era = [](int year) {
    char buf[16];
    if (year >= 1989) {
      std::snprintf(buf, sizeof buf, "H%d", year - 1988);
    } else {
      std::snprintf(buf, sizeof buf, "S%d", year - 1925);
    }
    return std::string(buf);
  };
  if (s.frame == FrameKind::kNew) {
    s.survey = {era(2002 + static_cast<int>(h % 3)), era(2005 + static_cast<int>((h >> 3) % 3)), "",
                ""};
    s.published = {2006 + static_cast<int>((h >> 5) % 2), 1 + static_cast<int>((h >> 7) % 12), 1};
  } else if (s.scale == Scale::k200000) {
    s.survey = {era(1975 + static_cast<int>(h % 6)), era(revision), era(partial), ""};
    s.published = {partial + 1, 1 + static_cast<int>((h >> 7) % 12), 1};
  } else {
    // The lowest hash bit decides whether there was a partial revision, and the publication year
    // below tests the same bit. Both must agree so that publication comes one year after the last
    // listed survey: a partial revision of 1998 gives 1999.
    s.survey = {era(basic), era(resurvey), era(revision), (h & 1) != 0 ? era(partial) : ""};
    s.published = {(h & 1) != 0 ? partial + 1 : revision + 1, 1 + static_cast<int>((h >> 7) % 12),
                   1};
  }
  // Days stop at 28, so the date exists in whichever month, 3 to 11, is chosen.
  s.created = {2008, 3 + static_cast<int>((h >> 9) % 9), 1 + static_cast<int>((h >> 13) % 28)};
}

// Scale, code and frame are stored before FillHistory runs because it reads them from the sheet.
// Placement, byte order, side flags, outer extension and insets are not touched here; MakeSheetSet
// changes them afterwards where a sheet differs.
Sheet MakeSheet(Scale scale, const NameRow& row, FrameKind frame, const char* number) {
  Sheet s;
  s.scale = scale;
  s.code = row.code;
  s.fileName = row.code;
  s.name = row.name;
  s.reading = row.reading;
  s.romaji = row.romaji;
  s.number = number;
  s.frame = frame;
  s.basic = MeshRect(scale, s.code);
  FillHistory(s);
  return s;
}

// Name of the 1:200,000 sheet of a first-order mesh; sheet numbers of the
// larger scales begin with it.
const char* RegionName(const std::string& code) {
  static const std::pair<const char*, const char*> kRegions[] = {
      {"5339", "東京"},   {"5340", "千葉"},       {"5439", "宇都宮"}, {"5239", "横須賀"},
      {"5338", "甲府"},   {"5235", "京都及大阪"}, {"5236", "名古屋"}, {"5030", "福岡"},
      {"5740", "仙台"},   {"6441", "札幌"},       {"6645", "国後島"}, {"6747", "択捉島"},
      {"4739", "八丈島"},
  };
  // Just the first four digits are compared, so a six-digit code finds its region. A region not
  // listed throws, which means a new 1:25,000 or 1:50,000 sheet needs its region in the table
  // first.
  for (const auto& [mesh, name] : kRegions) {
    if (code.compare(0, 4, mesh) == 0) return name;
  }
  throw std::invalid_argument("no 1:200,000 sheet name for mesh " + code.substr(0, 4));
}

// Sheet numbers: a 1:200,000 sheet holds 16 sheets of 1:50,000, numbered 1 to
// 16 from the north-west row by row ("東京７号"); a 1:50,000 sheet holds four
// of 1:25,000, numbered -1 north-east, -2 north-west, -3 south-east and -4
// south-west ("東京７号-1").
std::string SheetNumber(Scale scale, const std::string& code) {
  const int row = code[4] - '0';  // second-order mesh, from the south
  const int col = code[5] - '0';  // from the west
  // Halving row and column gives the 1:50,000 cell, and 3 minus the row flips the count to start
  // in the north. For 533946, row 4 and column 6 give (3 - 2) * 4 + 3 + 1 = 8.
  std::string number =
      std::string(RegionName(code)) + FullWidthDigits((3 - row / 2) * 4 + col / 2 + 1) + "号";
  // The lowest bit of row and column tells the quarter: 533945 has an even row and an odd column,
  // so it is the south-east one and gets "-3".
  if (scale == Scale::k25000) {
    const bool north = row % 2 == 1;
    const bool east = col % 2 == 1;
    number += "-" + std::to_string(north ? (east ? 1 : 2) : (east ? 3 : 4));
  }
  return number;
}

std::vector<Sheet> Make25000(const std::vector<NameRow>& rows, FrameKind frame) {
  std::vector<Sheet> out;
  for (const NameRow& row : rows) {
    out.push_back(
        MakeSheet(Scale::k25000, row, frame, SheetNumber(Scale::k25000, row.code).c_str()));
  }
  return out;
}

// Returns a pointer into the vector, or null if the code is absent. Adding sheets may move the
// elements, so MakeSheetSet fills a vector completely before it looks anything up. It uses the
// result unchecked, so codes named in its adjustments must be in the matching list.
Sheet* Find(std::vector<Sheet>& sheets, const std::string& code) {
  for (Sheet& s : sheets) {
    if (s.code == code) return &s;
  }
  return nullptr;
}

}  // namespace

// Each group is built from its table first and adjusted afterwards. The adjustments give
// particular sheets an unusual placement, byte order, side flag or inset, so that the catalogue
// holds such cases beside plain sheets.
SheetSet MakeSheetSet() {
  SheetSet set;

  // Newer disc, region 5339 (Tokyo): new-frame and old-frame sheets.
  set.newDisc = Make25000(
      {
          {"533945", "東京西部", "とうきょうせいぶ", "TOKYO-SEIBU"},
          {"533946", "東京首部", "とうきょうしゅぶ", "TOKYO-SHUBU"},
          {"533935", "東京西南部", "とうきょうせいなんぶ", "TOKYO-SEINANBU"},
          {"533936", "東京南部", "とうきょうなんぶ", "TOKYO-NANBU"},
          {"533955", "赤羽", "あかばね", "AKABANE"},
          {"533956", "草加", "そうか", "SOKA"},
          {"533947", "船橋", "ふなばし", "FUNABASHI"},
          {"533934", "溝口", "みぞのくち", "MIZONOKUCHI"},
      },
      FrameKind::kNew);
  // The old-frame sheets are appended to the same vector, so one disc holds both frame kinds, the
  // new ones first.
  for (Sheet& s : Make25000(
           {
               {"533944", "吉祥寺", "きちじょうじ", "KICHIJOJI"},
               {"533954", "志木", "しき", "SHIKI"},
               {"533957", "松戸", "まつど", "MATSUDO"},
               {"533937", "浦安", "うらやす", "URAYASU"},
               {"533924", "原町田", "はらまちだ", "HARAMACHIDA"},
               {"533925", "川崎", "かわさき", "KAWASAKI"},
               {"533926", "横浜東部", "よこはまとうぶ", "YOKOHAMA-TOBU"},
               {"533927", "木更津", "きさらづ", "KISARAZU"},
           },
           FrameKind::kOld)) {
    set.newDisc.push_back(s);
  }
  // This mesh ends at 504000 seconds, 140 degrees, which is the region's east border, so widening
  // it crosses into the next region.
  Find(set.newDisc, "533947")->outerEastSeconds = 90.0;  // reaches into region 5340
  Find(set.newDisc, "533947")->placement = ImagePlacement::kNeighbourFolder;
  Find(set.newDisc, "533934")->placement = ImagePlacement::kElsewhere;
  Find(set.newDisc, "533926")->placement = ImagePlacement::kMissing;
  Find(set.newDisc, "533927")->placement = ImagePlacement::kMissing;
  // The flags run clockwise from north-west, as ComputeGeometry reads them. Index 5 is south, so
  // this sheet gets a taller bottom margin.
  Find(set.newDisc, "533927")->extends = {false, false, false, false, false, true, false, false};
  Find(set.newDisc, "533946")->byteOrder = ByteOrder::kBigEndian;
  {
    // Two forts in the bay, printed in the south-east corner of 東京南部.
    Sheet& s = *Find(set.newDisc, "533936");
    // The insets are placed relative to the sheet's own rectangle. The first takes the 120 seconds
    // next to the east edge and the second runs from 240 to 130 seconds before it, which leaves a
    // gap of 10 between them.
    const GeoRect b = s.basic;
    s.subSheets.push_back({"第二海堡",
                           "だいにかいほう",
                           "DAINI-KAIHO",
                           {b.east - 120.0, b.south, b.east, b.south + 80.0},
                           503040.0,
                           127080.0});
    s.subSheets.push_back({"第一海堡",
                           "だいいちかいほう",
                           "DAIICHI-KAIHO",
                           {b.east - 240.0, b.south, b.east - 130.0, b.south + 80.0},
                           503160.0,
                           127260.0});
  }

  // The same kind of disc with upper-case file names, region 5340 (Chiba).
  set.upperCaseDisc = Make25000(
      {
          {"534040", "千葉西部", "ちばせいぶ", "CHIBA-SEIBU"},
          {"534041", "千葉東部", "ちばとうぶ", "CHIBA-TOBU"},
      },
      FrameKind::kNew);
  for (Sheet& s : Make25000(
           {
               {"534030", "姉崎", "あねさき", "ANESAKI"},
               {"534050", "習志野", "ならしの", "NARASHINO"},
           },
           FrameKind::kOld)) {
    set.upperCaseDisc.push_back(s);
  }

  // Older discs (Tokyo datum): region 5439 in the 52-field form, the western
  // suburbs of Tokyo in the 60-field form with its world-datum partner.
  set.old52 = Make25000(
      {
          {"543904", "川越", "かわごえ", "KAWAGOE"},
          {"543905", "大宮", "おおみや", "OMIYA"},
          {"543906", "岩槻", "いわつき", "IWATSUKI"},
          {"543915", "桶川", "おけがわ", "OKEGAWA"},
      },
      FrameKind::kOld);
  set.old60 = Make25000(
      {
          {"533942", "拝島", "はいじま", "HAIJIMA"},
          {"533943", "立川", "たちかわ", "TACHIKAWA"},
          {"533932", "八王子", "はちおうじ", "HACHIOJI"},
          {"533933", "武蔵府中", "むさしふちゅう", "MUSASHI-FUCHU"},
      },
      FrameKind::kOld);
  // South-west and west are set: both widen the left side, and south-west also widens the bottom.
  Find(set.old60, "533932")->extends = {false, false, false, false, false, false, true, true};

  // Nationwide folder: a few cities elsewhere.
  set.nationwide = Make25000(
      {
          {"523504", "大阪西北部", "おおさかせいほくぶ", "OSAKA-SEIHOKUBU"},
          {"523505", "大阪東北部", "おおさかとうほくぶ", "OSAKA-TOHOKUBU"},
          {"644142", "札幌", "さっぽろ", "SAPPORO"},
      },
      FrameKind::kNew);
  for (Sheet& s : Make25000(
           {
               {"503033", "福岡", "ふくおか", "FUKUOKA"},
               {"523667", "名古屋北部", "なごやほくぶ", "NAGOYA-HOKUBU"},
               {"574036", "仙台", "せんだい", "SENDAI"},
           },
           FrameKind::kOld)) {
    set.nationwide.push_back(s);
  }

  // 1:50,000: a sheet covers 2 x 2 second-order meshes, so its code (the
  // south-west one) has even row and column digits.
  const NameRow rows50[] = {
      {"533944", "東京西北部", "とうきょうせいほくぶ", "TOKYO-SEIHOKUBU"},
      {"533946", "東京東北部", "とうきょうとうほくぶ", "TOKYO-TOHOKUBU"},
      {"533924", "東京西南部", "とうきょうせいなんぶ", "TOKYO-SEINANBU"},
      {"533926", "東京東南部", "とうきょうとうなんぶ", "TOKYO-TONANBU"},
      {"523966", "横須賀", "よこすか", "YOKOSUKA"},
      {"664566", "泊", "とまり", "TOMARI"},
      {"674744", "紗那", "しゃな", "SHANA"},
      {"473966", "ベヨネース列岩", "べよねーすれつがん", "BAYONNAISE ROCKS"},
  };
  // Sheets of this scale are all built with the old frame, so their rectangles are read as Tokyo
  // datum coordinates.
  for (const NameRow& row : rows50) {
    set.sheets50000.push_back(MakeSheet(Scale::k50000, row, FrameKind::kOld,
                                        SheetNumber(Scale::k50000, row.code).c_str()));
  }
  Find(set.sheets50000, "523966")->placement = ImagePlacement::kMissing;
  // The two northern sheets carry different non-zero flag values, so code that tests the flag
  // meets both.
  Find(set.sheets50000, "664566")->northernFlag = 1;
  Find(set.sheets50000, "674744")->northernFlag = 2;
  Find(set.sheets50000, "533946")->extends = {false, false, false, true,
                                              false, false, false, false};

  // 1:200,000.
  const NameRow rows200[] = {
      {"5339", "東京", "とうきょう", "TOKYO"},
      {"5340", "千葉", "ちば", "CHIBA"},
      {"5439", "宇都宮", "うつのみや", "UTSUNOMIYA"},
      {"5239", "横須賀", "よこすか", "YOKOSUKA"},
      {"5338", "甲府", "こうふ", "KOFU"},
      {"4042", "父島", "ちちじま", "CHICHIJIMA"},
      {"5433", "西郷", "さいごう", "SAIGO"},
      {"5540", "白河", "しらかわ", "SHIRAKAWA"},
      {"6841", "天塩", "てしお", "TESHIO"},
      {"4128", "徳之島", "とくのしま", "TOKUNOSHIMA"},
  };
  // The number is left empty on purpose: SheetNumber reads a fifth and a sixth digit, which these
  // four-digit codes do not have.
  for (const NameRow& row : rows200) {
    set.sheets200000.push_back(MakeSheet(Scale::k200000, row, FrameKind::kOld, ""));
  }
  Find(set.sheets200000, "5338")->placement = ImagePlacement::kMissing;
  Find(set.sheets200000, "5340")->byteOrder = ByteOrder::kBigEndian;
  {
    // Chichijima with insets of Hahajima (south) and Mukojima (north).
    Sheet& s = *Find(set.sheets200000, "4042");
    // The insets sit in opposite corners, 1500 by 1000 seconds in the south-east and 1300 by 900
    // in the north-west. On a sheet of 3600 by 2400 they cannot meet.
    const GeoRect b = s.basic;
    s.subSheets.push_back({"母島",
                           "ははじま",
                           "HAHAJIMA",
                           {b.east - 1500.0, b.south, b.east, b.south + 1000.0},
                           511620.0,
                           95700.0});
    s.subSheets.push_back({"聟島",
                           "むこじま",
                           "MUKOJIMA",
                           {b.west, b.north - 900.0, b.west + 1300.0, b.north},
                           511680.0,
                           99300.0});
  }
  // Side flags of the fixed table.
  const std::pair<const char*, std::array<bool, 8>> sideFlags[] = {
      {"4042", {false, true, false, false, false, false, false, false}},
      {"5433", {false, false, false, false, false, false, false, true}},
      {"5540", {false, false, false, true, false, false, false, false}},
      {"6841", {false, false, false, true, false, false, false, true}},
      {"4128", {false, false, false, true, false, true, false, false}},
  };
  // The whole array is replaced, so flags set earlier on one of these sheets would be lost. A code
  // without a sheet in the list would dereference null.
  for (const auto& [code, flags] : sideFlags) Find(set.sheets200000, code)->extends = flags;
  return set;
}

// The outer extension moves the east edge alone. The basic rectangle in the sheet stays as it is,
// so mesh and frame can differ.
GeoRect FrameRect(const Sheet& sheet) {
  GeoRect r = sheet.basic;
  r.east += sheet.outerEastSeconds;
  return r;
}

// Heisei begins on 8 January 1989, so the day matters in that month: 7 January gives "S64.1.7" and
// 8 January gives "H1.1.8".
std::string EraDate(const CivilDate& d) {
  char buf[32];
  const bool heisei = d.year > 1989 || (d.year == 1989 && (d.month > 1 || d.day >= 8));
  std::snprintf(buf, sizeof buf, "%c%d.%d.%d", heisei ? 'H' : 'S', d.year - (heisei ? 1988 : 1925),
                d.month, d.day);
  return buf;
}

// Works in stages that build on each other: corners in both datums, projection of the world
// corners, margins from the side flags, then pixel positions and image size. Corner arrays are
// ordered north-west, south-west, south-east, north-east. With small set, a pixel covers twelve
// times the ground length and the margins are smaller.
SheetGeometry ComputeGeometry(const Sheet& sheet, bool small) {
  SheetGeometry g;
  const GeoRect f = FrameRect(sheet);
  const std::array<LatLon, 4> rectCorners = {LatLon{f.north, f.west}, LatLon{f.south, f.west},
                                             LatLon{f.south, f.east}, LatLon{f.north, f.east}};
  // World coordinates are kept at the precision the catalogues print.
  const double step = sheet.scale == Scale::k200000 ? 1.0 : 0.1;
  // Rounds to the nearest multiple of step: with 0.1, 128411.64 becomes 128411.6.
  auto roundTo = [step](double v) { return std::round(v / step) * step; };
  const LatLon centre{(f.north + f.south) / 2, (f.west + f.east) / 2};
  for (int k = 0; k < 4; ++k) {
    if (sheet.frame == FrameKind::kOld) {
      g.tokyo[k] = rectCorners[k];
      const LatLon s = TokyoToWorldShift(g.tokyo[k]);
      g.world[k] = {roundTo(g.tokyo[k].latSec + s.latSec), roundTo(g.tokyo[k].lonSec + s.lonSec)};
    } else {
      g.world[k] = rectCorners[k];
      LatLon t = g.world[k];
      // TokyoToWorldShift expects Tokyo coordinates, but here the world ones are known, so the
      // inverse is found by iteration. The world position serves as first guess, and each pass
      // subtracts the newly computed shift from the fixed world corner, not from the previous
      // guess. The shift changes very little over a few seconds of arc, so three passes are
      // enough.
      for (int i = 0; i < 3; ++i) {
        const LatLon s = TokyoToWorldShift(t);
        t = {g.world[k].latSec - s.latSec, g.world[k].lonSec - s.lonSec};
      }
      g.tokyo[k] = t;
    }
  }
  const GeoRect b = sheet.basic;
  g.basicWorld = {LatLon{b.north, b.west}, LatLon{b.south, b.west}, LatLon{b.south, b.east},
                  LatLon{b.north, b.east}};
  g.centreShift = TokyoToWorldShift(sheet.frame == FrameKind::kOld ? centre : g.tokyo[0]);

  const double baseMetres = sheet.scale == Scale::k25000   ? 2.5
                            : sheet.scale == Scale::k50000 ? 5.0
                                                           : 20.0;
  // This factor ignores small and stays pixels per metre at full size, 0.4 for 2.5 m.
  // metresPerPixel below does follow small, giving 30 m for the same sheet.
  g.utmPixelFactor = 1.0 / baseMetres;
  g.metresPerPixel = baseMetres * (small ? 12.0 : 1.0);
  // One meridian, chosen from the middle of the north edge, serves all four corners. Projecting
  // them with different meridians would put them in planes that cannot be compared.
  g.zoneMeridianDeg = ZoneMeridianDeg((g.world[0].lonSec + g.world[3].lonSec) / 2.0 / 3600.0);
  // The starting values lie beyond any real coordinate, so the first corner replaces them.
  double minE = 1e300, maxE = -1e300, minN = 1e300, maxN = -1e300;
  for (int k = 0; k < 4; ++k) {
    g.utm[k] = ProjectTm(g.world[k], g.zoneMeridianDeg);
    minE = std::min(minE, g.utm[k].easting);
    maxE = std::max(maxE, g.utm[k].easting);
    minN = std::min(minN, g.utm[k].northing);
    maxN = std::max(maxN, g.utm[k].northing);
  }
  const int margin = small ? 16 : 60;
  const int extension = small ? 24 : 250;
  const auto& e = sheet.extends;  // NW, N, NE, E, SE, S, SW, W
  // A corner flag counts for both sides it touches: north-east enlarges the top and the right.
  // Several flags on one side still add the extension once.
  const int top = margin + ((e[0] || e[1] || e[2]) ? extension : 0);
  const int right = margin + ((e[2] || e[3] || e[4]) ? extension : 0);
  const int bottom = margin + ((e[4] || e[5] || e[6]) ? extension : 0);
  const int left = margin + ((e[6] || e[7] || e[0]) ? extension : 0);
  const double pm = g.metresPerPixel;
  // The origin is snapped to whole multiples of the pixel size, rounded outwards so that the
  // margin is never smaller than asked. With pm 2.5, minE 381234 and left 60, 152493.6 - 60 is
  // floored to 152433, and the origin is 381082.5.
  g.originE = std::floor(minE / pm - left) * pm;
  g.originN = std::ceil(maxN / pm + top) * pm;
  for (int k = 0; k < 4; ++k) {
    // Image rows grow downwards while northing grows upwards, so y is measured from the origin
    // down and x from the origin to the right.
    g.px[k] = static_cast<int>(std::lround((g.utm[k].easting - g.originE) / pm));
    g.py[k] = static_cast<int>(std::lround((g.originN - g.utm[k].northing) / pm));
  }
  // The 1 is added because pixel indices start at 0: an easternmost corner in column 4500 with a
  // margin of 60 needs columns 0 to 4560, a width of 4561.
  g.width = static_cast<int>(std::lround((maxE - g.originE) / pm)) + right + 1;
  g.height = static_cast<int>(std::lround((g.originN - minN) / pm)) + bottom + 1;
  return g;
}

}  // namespace velmor::sample
