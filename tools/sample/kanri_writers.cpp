/*
 * Builds the text of the sheet management tables as comma-separated lines: a header, then a record
 * per sheet, and in some tables a record per inset. Each Kanri function strings together small
 * helpers that return runs of fields, and Fields joins them into a line. Nothing checks a record
 * against its header, so a change to one needs the same change to the other. Corner data keep the
 * order top left, bottom left, bottom right, top right throughout, which makes index 1 the
 * south-west corner. Tables differ in datum, in the sheets they admit and in column order.
 */
#include "tools/sample/kanri_writers.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace velmor::sample {
namespace {

// Collects the fields of one line through chained calls. Values are joined as they stand, without
// quoting or escaping, so a value must not contain a comma or a line break.
class Fields {
 public:
  // The text is copied, so temporaries and local buffers may be passed.
  Fields& Add(std::string_view s) {
    fields_.emplace_back(s);
    return *this;
  }
  Fields& Add(int n) { return Add(std::to_string(n)); }
  Fields& AddAll(const std::vector<std::string>& v) {
    fields_.insert(fields_.end(), v.begin(), v.end());
    return *this;
  }
  // Blank fields hold the place of columns without a value, keeping the later columns aligned.
  Fields& Empty(int n) {
    for (int i = 0; i < n; ++i) fields_.emplace_back();
    return *this;
  }
  // Commas go between fields only, so a trailing blank field shows as a final comma.
  std::string Line() const {
    std::string out;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (i != 0) out += ',';
      out += fields_[i];
    }
    return out + "\n";
  }

 private:
  std::vector<std::string> fields_;
};

// This order has to match the corner arrays of SheetGeometry and the rectangle built in
// InsetGeometry.
const char* const kCornerNames[4] = {"左上", "左下", "右下", "右上"};

// Gives 24 headings: four corners, latitude then longitude, each in degrees, minutes and seconds.
// Corners fills them in the same nesting.
std::vector<std::string> CornerHeader(std::string_view prefix) {
  std::vector<std::string> v;
  for (int k = 0; k < 4; ++k) {
    for (const char* axis : {"緯度", "経度"}) {
      for (const char* unit : {"(度)", "(分)", "(秒)"}) {
        // v is empty only for the very first heading, so the prefix appears once.
        v.push_back((k == 0 && v.empty() ? std::string(prefix) : std::string()) + kCornerNames[k] +
                    axis + unit);
      }
    }
  }
  return v;
}

// The UTM header; the 1:25,000 and 1:50,000 discs carry the misprint 右下N
// in the last field, which the converter mends.
std::vector<std::string> UtmHeader(bool discMisprint) {
  return {"図郭四隅UTM(ﾋﾟｸｾﾙ単位)左上E",   "左上N", "左下E", "左下N", "右下E", "右下N", "右上E",
          discMisprint ? "右下N" : "右上N"};
}

std::vector<std::string> PixelHeader() {
  return {"図郭四隅画素位置左上X", "左上Y", "左下X", "左下Y", "右下X", "右下Y", "右上X", "右上Y"};
}

// These eight run clockwise from the top left, unlike the corners, which run the other way round.
// ExtensionFlags copies Sheet::extends in its stored order, so that array has to follow this one.
std::vector<std::string> ExtensionHeader() {
  return {"延伸フラグ左上", "上", "右上", "右", "右下", "下", "左下", "左"};
}

// Numbering starts at 1; Kanri2kz continues it by hand from 5 after its first four.
std::vector<std::string> SpareHeader(int count) {
  std::vector<std::string> v;
  for (int i = 1; i <= count; ++i) v.push_back("予備" + std::to_string(i));
  return v;
}

// Splits an angle into degrees, minutes and seconds, with one decimal of seconds unless whole is
// set. Expects a value of 0 or more.
std::vector<std::string> Dms(double seconds, bool whole) {
  const double step = whole ? 1.0 : 0.1;
  // Rounding comes before splitting so that it carries over: 127199.97 becomes 1272000 tenths and
  // prints as 35, 20, 0.0. Rounding the seconds alone at the end could print 60.0.
  const long units = std::lround(seconds / step);
  const long perMinute = whole ? 60 : 600;
  const long perDegree = perMinute * 60;
  const long d = units / perDegree;
  const long m = (units % perDegree) / perMinute;
  const long s = units % perMinute;
  char buf[32];
  if (whole) {
    std::snprintf(buf, sizeof buf, "%ld", s);
  } else {
    std::snprintf(buf, sizeof buf, "%ld.%ld", s / 10, s % 10);
  }
  return {std::to_string(d), std::to_string(m), buf};
}

// Yields 24 fields, latitude before longitude at each corner, to match CornerHeader.
std::vector<std::string> Corners(const std::array<LatLon, 4>& c, bool whole) {
  std::vector<std::string> v;
  for (const LatLon& p : c) {
    for (double value : {p.latSec, p.lonSec}) {
      for (std::string& f : Dms(value, whole)) v.push_back(std::move(f));
    }
  }
  return v;
}

std::vector<std::string> UtmPixels(const SheetGeometry& g) {
  std::vector<std::string> v;
  char buf[32];
  for (const EastNorth& en : g.utm) {
    for (double m : {en.easting, en.northing}) {
      // %.0f sends an exact half to the even neighbour, so 2.5 would print as 2; the small
      // addition lifts it to 3.
      std::snprintf(buf, sizeof buf, "%.0f", m * g.utmPixelFactor + 0.0001);
      v.emplace_back(buf);
    }
  }
  return v;
}

std::vector<std::string> Pixels(const SheetGeometry& g) {
  std::vector<std::string> v;
  for (int k = 0; k < 4; ++k) {
    v.push_back(std::to_string(g.px[k]));
    v.push_back(std::to_string(g.py[k]));
  }
  return v;
}

std::vector<std::string> ExtensionFlags(const Sheet& s) {
  std::vector<std::string> v;
  for (bool b : s.extends) v.emplace_back(b ? "1" : "0");
  return v;
}

// Makes a code such as NI54-533946: a letter for the 4-degree latitude band, the UTM zone number,
// then the sheet code. For 35.67 N, 139.75 E the band is 8, hence I, and the zone is 53 + 1. The
// south-west corner is used because a north or east edge may already lie in the next band or zone.
std::string MapCode(const Sheet& s, const SheetGeometry& g) {
  const double lat = g.tokyo[1].latSec / 3600.0;
  const double lon = g.tokyo[1].lonSec / 3600.0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "N%c%02d-%s", 'A' + static_cast<int>(lat / 4.0),
                static_cast<int>((lon + 180.0) / 6.0) + 1, s.code.c_str());
  return buf;
}

// Westward magnetic declination (degrees, minutes), a smooth model of Japan.
std::vector<std::string> Declination(const SheetGeometry& g) {
  // At 35 N, 139.2 E the model gives 6.71 degrees, written as 6 and 42. The minutes are cut, not
  // rounded, so they cannot reach 60.
  const double lat = g.tokyo[1].latSec / 3600.0;
  const double lon = g.tokyo[1].lonSec / 3600.0;
  const double deg = 4.0 + (lat - 30.0) * 0.45 + (lon - 130.0) * 0.05;
  const int d = static_cast<int>(deg);
  return {std::to_string(d), std::to_string(static_cast<int>((deg - d) * 60.0))};
}

// Frame geometry of an inset: its printed rectangle in both datums, UTM and
// image pixels, on the projection of its sheet.
SheetGeometry InsetGeometry(const Sheet& sheet, const SheetGeometry& g, const SubSheet& inset) {
  // The copy keeps the sheet's origin, scale, zone meridian and basic frame; the loop replaces
  // just the corner values.
  SheetGeometry r = g;
  const GeoRect d = inset.drawn;
  const std::array<LatLon, 4> rect = {LatLon{d.north, d.west}, LatLon{d.south, d.west},
                                      LatLon{d.south, d.east}, LatLon{d.north, d.east}};
  const bool whole = sheet.scale == Scale::k200000;
  for (int k = 0; k < 4; ++k) {
    // A new-frame sheet gives the drawn rectangle in the world datum, and the Tokyo corners follow
    // from the single shift at the sheet's centre. Otherwise the rectangle is in the Tokyo datum
    // and each corner gets its own shift.
    if (sheet.frame == FrameKind::kNew) {
      r.world[k] = rect[k];
      r.tokyo[k] = {rect[k].latSec - g.centreShift.latSec, rect[k].lonSec - g.centreShift.lonSec};
    } else {
      r.tokyo[k] = rect[k];
      const LatLon s = TokyoToWorldShift(rect[k]);
      const double step = whole ? 1.0 : 0.1;
      // Rounded to the precision the tables print, whole seconds at 1:200,000 and tenths
      // elsewhere, before projecting, so the UTM and pixel values belong to the printed corners.
      r.world[k] = {std::round((rect[k].latSec + s.latSec) / step) * step,
                    std::round((rect[k].lonSec + s.lonSec) / step) * step};
    }
    r.utm[k] = ProjectTm(r.world[k], g.zoneMeridianDeg);
    // Pixels are counted from the sheet's origin, not the inset's, because the inset is part of
    // the same image.
    r.px[k] = static_cast<int>(std::lround((r.utm[k].easting - g.originE) / g.metresPerPixel));
    r.py[k] = static_cast<int>(std::lround((g.originN - r.utm[k].northing) / g.metresPerPixel));
  }
  return r;
}

std::array<LatLon, 4> TrueOriginWorld(const Sheet& sheet, const SheetGeometry& g,
                                      const SubSheet& inset) {
  // The inset's real position, as opposed to the rectangle it is drawn in. For an old frame it is
  // shifted from the Tokyo datum; otherwise it is taken as a world position already.
  LatLon p{inset.trueSouth, inset.trueWest};
  if (sheet.frame == FrameKind::kOld) {
    const LatLon s = TokyoToWorldShift(p);
    p = {p.latSec + s.latSec, p.lonSec + s.lonSec};
  }
  (void)g;
  return {p, p, p, p};
}

// Six fields, latitude then longitude, in the same precision as the corners of the sheet's scale.
std::vector<std::string> TrueOriginFields(const Sheet& sheet, const SheetGeometry& g,
                                          const SubSheet& inset) {
  const LatLon p = TrueOriginWorld(sheet, g, inset)[0];
  std::vector<std::string> v = Dms(p.latSec, sheet.scale == Scale::k200000);
  for (std::string& f : Dms(p.lonSec, sheet.scale == Scale::k200000)) v.push_back(std::move(f));
  return v;
}

// The first twelve columns shared by both 1:25,000 tables. Sheet::survey has to supply four
// entries here, one for each survey heading; the two blanks are その他1 and その他2.
Fields NamesAndHistory25000(const Sheet& s, const SheetGeometry& g) {
  Fields f;
  f.Add(s.fileName).Add(s.name).Add(s.reading).Add(MapCode(s, g)).Add(s.number);
  for (const std::string& h : s.survey) f.Add(h);
  f.Empty(2).Add(EraDate(s.published));
  return f;
}

}  // namespace

// The 1:25,000 table in the Tokyo datum. A record has 52 fields, or 60 with the eight extension
// flags; any fieldCount other than 60 gives the short form.
std::string Kanri25000Tokyo(const std::vector<PlacedSheet>& sheets, int fieldCount) {
  Fields header;
  header.Add("図葉ﾌｧｲﾙ名").Add("図名(漢字)").Add("図名(よみ)").Add("地形図コード").Add("号数");
  header.Add("基本測量").Add("改測").Add("修正").Add("部分修正").Add("その他1").Add("その他2");
  header.Add("発行年月日").AddAll(CornerHeader("図郭四隅経緯度")).AddAll(UtmHeader(true));
  header.AddAll(PixelHeader());
  if (fieldCount == 60) header.AddAll(ExtensionHeader());
  std::string out = header.Line();
  for (const PlacedSheet& p : sheets) {
    Fields f = NamesAndHistory25000(p.sheet, p.geometry);
    f.AddAll(Corners(p.geometry.tokyo, false)).AddAll(UtmPixels(p.geometry));
    f.AddAll(Pixels(p.geometry));
    if (fieldCount == 60) f.AddAll(ExtensionFlags(p.sheet));
    out += f.Line();
  }
  return out;
}

// The 1:25,000 table with world datum corners, 73 fields wide. It adds the extension flags,
// creation date, declination and ten spare columns to the Tokyo layout.
std::string Kanri25000World(const std::vector<PlacedSheet>& sheets) {
  Fields header;
  header.Add("図葉ﾌｧｲﾙ名").Add("図名(漢字)").Add("図名(よみ)").Add("地形図コード").Add("号数");
  header.Add("基本測量").Add("改測").Add("修正").Add("部分修正").Add("その他1").Add("その他2");
  header.Add("発行年月日").AddAll(CornerHeader("図郭四隅経緯度")).AddAll(UtmHeader(false));
  header.AddAll(PixelHeader()).AddAll(ExtensionHeader());
  header.Add("図葉ﾌｧｲﾙ作成日").Add("磁針方位西偏(度)").Add("分").AddAll(SpareHeader(10));
  std::string out = header.Line();
  for (const PlacedSheet& p : sheets) {
    Fields f = NamesAndHistory25000(p.sheet, p.geometry);
    f.AddAll(Corners(p.geometry.world, false)).AddAll(UtmPixels(p.geometry));
    f.AddAll(Pixels(p.geometry)).AddAll(ExtensionFlags(p.sheet));
    f.Add(EraDate(p.sheet.created)).AddAll(Declination(p.geometry));
    // These ten fields fill the ten spare columns: the note, eight blanks and the closing mark.
    f.Add(kConvertedNote).Empty(8).Add("＊");
    out += f.Line();
  }
  return out;
}

// Lists sheets of both frame kinds, told apart by the first column, each followed at once by its
// insets. A sheet has display flag 1 and blank inset keys; an inset has flag 0, key 1 of 1 and key
// 2 counting from 1 within its sheet.
std::string Kanri2kt(const std::vector<PlacedSheet>& sheets) {
  std::string out = Fields()
                        .Add("図郭区分")
                        .Add("図葉ﾌｧｲﾙ名")
                        .Add("表示フラグ")
                        .Add("分図キー1")
                        .Add("分図キー2")
                        .Add("図名(漢字)")
                        .Add("図名(よみ)")
                        .Add("地形図コード")
                        .Add("号数")
                        .Add("図葉コード")
                        .Line();
  for (const PlacedSheet& p : sheets) {
    const Sheet& s = p.sheet;
    const int frame = s.frame == FrameKind::kNew ? 1 : 2;
    // One row with quoted texts, as some discs write them.
    const bool quoted = s.code == "533946";
    // The quotes are part of the value, since Fields adds none; the insets of this sheet stay
    // unquoted.
    const std::string reading = quoted ? "\"" + s.reading + "\"" : s.reading;
    out += Fields()
               .Add(frame)
               .Add(s.fileName)
               .Add(1)
               .Empty(2)
               .Add(s.name)
               .Add(reading)
               .Add(MapCode(s, p.geometry))
               .Add(s.number)
               .Add(s.code)
               .Line();
    int key = 1;
    for (const SubSheet& inset : s.subSheets) {
      // The map code, number and sheet code are those of the parent sheet; just the name and
      // reading are the inset's own.
      out += Fields()
                 .Add(frame)
                 .Add(s.fileName)
                 .Add(0)
                 .Add(1)
                 .Add(key++)
                 .Add(inset.name)
                 .Add(inset.reading)
                 .Add(MapCode(s, p.geometry))
                 .Add(s.number)
                 .Add(s.code)
                 .Line();
    }
  }
  return out;
}

// The table of new-frame sheets and their insets in the world datum, 133 fields wide.
std::string Kanri2kw(const std::vector<PlacedSheet>& sheets) {
  Fields header;
  header.Add("図葉ﾌｧｲﾙ名").Add("表示フラグ").Add("分図キー1").Add("分図キー2");
  header.Add("図名(漢字)").Add("図名(よみ)").Add("地形図コード").Add("号数");
  header.Add("測量年").Add("更新年").Add("発行年月日");
  header.Add("分図真位置緯度(度)").Add("緯度(分)").Add("緯度(秒)");
  header.Add("経度(度)").Add("経度(分)").Add("経度(秒)");
  header.AddAll(CornerHeader("外図郭四隅経緯度")).AddAll(UtmHeader(false)).AddAll(PixelHeader());
  header.AddAll(ExtensionHeader()).AddAll(CornerHeader("基本区画四隅経緯度"));
  header.Add("図葉コード").Add("図式").Add("等高線間隔").Add("投影法").Add("座標帯");
  header.Add("測地系").Add("楕円体").Add("図郭区分").Add("備考");
  header.Add("図葉ﾌｧｲﾙ作成日").Add("磁針方位西偏(度)").Add("分").AddAll(SpareHeader(32));
  std::string out = header.Line();
  for (const PlacedSheet& p : sheets) {
    const Sheet& s = p.sheet;
    if (s.frame != FrameKind::kNew) continue;
    const SheetGeometry& g = p.geometry;
    // Turns the central meridian back into the UTM zone number: 141 gives 324 / 6 = 54.
    const int zone = static_cast<int>((g.zoneMeridianDeg + 183.0) / 6.0);
    // Writes a sheet and an inset alike. What varies comes in as parameters, with key 0 marking
    // the sheet itself; the map code, basic frame, extension flags and declination are taken from
    // the parent sheet in both cases.
    auto record = [&](const SheetGeometry& frame, int displayFlag, int key, const std::string& name,
                      const std::string& reading, const std::vector<std::string>& origin) {
      Fields f;
      f.Add(s.fileName).Add(displayFlag);
      if (key == 0) {
        f.Empty(2);
      } else {
        f.Add(1).Add(key);
      }
      f.Add(name).Add(reading).Add(MapCode(s, g)).Add(s.number);
      f.Add(s.survey[0]).Add(s.survey[1]).Add(EraDate(s.published)).AddAll(origin);
      f.AddAll(Corners(frame.world, false)).AddAll(UtmPixels(frame)).AddAll(Pixels(frame));
      f.AddAll(ExtensionFlags(s)).AddAll(Corners(g.basicWorld, false)).Add(s.code);
      f.Add("平成14年図式").Add("10").Add("UTM").Add(std::to_string(zone)).Add("JGD2000");
      f.Add("GRS80").Add(key == 0 ? "本図" : "分図").Empty(1);
      f.Add(EraDate(s.created)).AddAll(Declination(g)).Empty(32);
      return f.Line();
    };
    // A sheet is drawn where it lies, so its true position is simply its own south-west corner.
    std::vector<std::string> ownOrigin = Dms(g.world[1].latSec, false);
    for (std::string& v : Dms(g.world[1].lonSec, false)) ownOrigin.push_back(std::move(v));
    out += record(g, 1, 0, s.name, s.reading, ownOrigin);
    int key = 1;
    for (const SubSheet& inset : s.subSheets) {
      // The frame corners say where the inset is printed, the origin fields where its ground
      // really is.
      out += record(InsetGeometry(s, g, inset), 0, key++, inset.name, inset.reading,
                    TrueOriginFields(s, g, inset));
    }
  }
  return out;
}

// The counterpart of Kanri2kw for old-frame sheets, 65 fields wide: no insets, and the corners are
// the old frame expressed in the world datum. Here the sheet code stands before the extension
// flags, not after them.
std::string Kanri2kn(const std::vector<PlacedSheet>& sheets) {
  Fields header;
  header.Add("図葉ﾌｧｲﾙ名").Add("表示フラグ").Add("図名(漢字)").Add("図名(よみ)");
  header.Add("地形図コード").Add("号数").Add("基本測量").Add("改測").Add("修正").Add("部分修正");
  header.Add("その他1").Add("その他2").Add("発行年月日").AddAll(CornerHeader("図郭四隅経緯度"));
  header.AddAll(UtmHeader(false)).AddAll(PixelHeader()).Add("図葉コード");
  header.AddAll(ExtensionHeader()).Add("図葉ﾌｧｲﾙ作成日").Add("磁針方位西偏(度)").Add("分");
  std::string out = header.Line();
  for (const PlacedSheet& p : sheets) {
    const Sheet& s = p.sheet;
    if (s.frame != FrameKind::kOld) continue;
    const SheetGeometry& g = p.geometry;
    Fields f;
    f.Add(s.fileName).Add(1).Add(s.name).Add(s.reading).Add(MapCode(s, g)).Add(s.number);
    for (const std::string& h : s.survey) f.Add(h);
    f.Empty(2).Add(EraDate(s.published)).AddAll(Corners(g.world, false)).AddAll(UtmPixels(g));
    f.AddAll(Pixels(g)).Add(s.code).AddAll(ExtensionFlags(s)).Add(EraDate(s.created));
    f.AddAll(Declination(g));
    out += f.Line();
  }
  return out;
}

// One function for both 1:50,000 tables: 59 fields with Tokyo corners, or 72 with world corners,
// creation date, declination and spares. The misprinted UTM heading belongs to the Tokyo table.
std::string Kanri50000(const std::vector<PlacedSheet>& sheets, bool world) {
  Fields header;
  header.Add("図葉ﾌｧｲﾙ名").Add("図名(漢字)").Add("図名(よみ)").Add("地形図コード").Add("号数");
  header.Add("北方四島フラグ").Add("測量").Add("編集").Add("修正").Add("要部修正");
  header.Add("発行年月日").AddAll(CornerHeader("図郭四隅経緯度")).AddAll(UtmHeader(!world));
  header.AddAll(PixelHeader()).AddAll(ExtensionHeader());
  if (world) header.Add("図葉ﾌｧｲﾙ作成日").Add("磁針方位西偏(度)").Add("分").AddAll(SpareHeader(10));
  std::string out = header.Line();
  for (const PlacedSheet& p : sheets) {
    const Sheet& s = p.sheet;
    const SheetGeometry& g = p.geometry;
    Fields f;
    f.Add(s.fileName).Add(s.name).Add(s.reading).Add(MapCode(s, g)).Add(s.number);
    f.Add(s.northernFlag);
    for (const std::string& h : s.survey) f.Add(h);
    f.Add(EraDate(s.published)).AddAll(Corners(world ? g.world : g.tokyo, false));
    // The eight blanks stand for the four E and N pairs, so the pixel columns after them stay in
    // place.
    if (s.northernFlag == 1) {
      f.Empty(8);  // no UTM values for the sheets of 1917 style
    } else {
      f.AddAll(UtmPixels(g));
    }
    f.AddAll(Pixels(g)).AddAll(ExtensionFlags(s));
    if (world) {
      f.Add(EraDate(s.created)).AddAll(Declination(g)).Add(kConvertedNote).Empty(8).Add("＊");
    }
    out += f.Line();
  }
  return out;
}

// The 1:200,000 tables, 48 fields in the Tokyo datum and 59 in the world datum. They have no sheet
// number, extension flags or declination, and corner seconds are whole.
std::string Kanri200000(const std::vector<PlacedSheet>& sheets, bool world) {
  Fields header;
  header.Add("図葉ﾌｧｲﾙ名").Add("図名(漢字)").Add("図名(よみ)").Add("地勢図コード");
  header.Add("編集").Add("修正").Add("要部修正").Add("発行年月日");
  header.AddAll(CornerHeader("図郭四隅経緯度")).AddAll(UtmHeader(false)).AddAll(PixelHeader());
  if (world) header.Add("図葉ﾌｧｲﾙ作成日").AddAll(SpareHeader(10));
  std::string out = header.Line();
  for (const PlacedSheet& p : sheets) {
    const Sheet& s = p.sheet;
    const SheetGeometry& g = p.geometry;
    Fields f;
    f.Add(s.fileName).Add(s.name).Add(s.reading).Add(MapCode(s, g));
    // Three survey entries are taken one by one because this table has three such headings;
    // looping over the whole array, as the 1:50,000 table does, could shift the columns.
    f.Add(s.survey[0]).Add(s.survey[1]).Add(s.survey[2]).Add(EraDate(s.published));
    f.AddAll(Corners(world ? g.world : g.tokyo, true)).AddAll(UtmPixels(g)).AddAll(Pixels(g));
    if (world) f.Add(EraDate(s.created)).Add(kConvertedNote).Empty(8).Add("＊");
    out += f.Line();
  }
  return out;
}

// A table of 106 fields for sheets that have insets, giving each frame in both datums.
std::string Kanri2kz(const std::vector<PlacedSheet>& sheets) {
  Fields header;
  header.Add("図葉コード").Add("図葉ﾌｧｲﾙ名").Add("代替ﾌｧｲﾙ名").Add("表示フラグ");
  header.Add("図名(漢字)").Add("図名(よみ)").Add("地勢図コード").Add("編集").Add("修正");
  header.Add("要部修正").Add("発行年月日").Add("分図キー1").Add("分図キー2").AddAll(SpareHeader(4));
  header.AddAll(CornerHeader("図郭四隅区画経緯度")).AddAll(UtmHeader(false)).AddAll(PixelHeader());
  header.AddAll(ExtensionHeader()).Add("図郭区分").AddAll(CornerHeader("世界測地系区画四隅経緯度"));
  header.Add("図葉ﾌｧｲﾙ作成日").Add("分図真位置緯度(度)").Add("緯度(分)").Add("緯度(秒)");
  header.Add("経度(度)").Add("経度(分)").Add("経度(秒)");
  for (int i = 5; i <= 13; ++i) header.Add("予備" + std::to_string(i));
  std::string out = header.Line();
  for (const PlacedSheet& p : sheets) {
    const Sheet& s = p.sheet;
    // Sheets without insets are left out altogether, their own record included.
    if (s.subSheets.empty()) continue;
    const SheetGeometry& g = p.geometry;
    // As in Kanri2kw, key 0 marks the sheet itself. The code is a parameter here because an inset
    // may lie in another mesh than its sheet.
    auto record = [&](const std::string& code, const SheetGeometry& frame, int displayFlag, int key,
                      const std::string& name, const std::string& reading,
                      const std::vector<std::string>& origin) {
      Fields f;
      // The file name is written twice, the second time in the 代替ﾌｧｲﾙ名 column.
      f.Add(code).Add(s.fileName).Add(s.fileName).Add(displayFlag).Add(name).Add(reading);
      f.Add(MapCode(s, g)).Add(s.survey[0]).Add(s.survey[1]).Add(s.survey[2]);
      f.Add(EraDate(s.published));
      if (key == 0) {
        f.Empty(2);
      } else {
        f.Add(1).Add(key);
      }
      f.Empty(4).AddAll(Corners(frame.tokyo, true)).AddAll(UtmPixels(frame)).AddAll(Pixels(frame));
      f.AddAll(ExtensionFlags(s)).Add(key == 0 ? "本図" : "分図");
      f.AddAll(Corners(frame.world, true)).Add(EraDate(s.created)).AddAll(origin).Empty(9);
      return f.Line();
    };
    // The sheet itself leaves the true position blank: six empty fields, as many as
    // TrueOriginFields returns.
    out += record(s.code, g, 1, 0, s.name, s.reading, std::vector<std::string>(6));
    int key = 1;
    for (const SubSheet& inset : s.subSheets) {
      // An inset carries the code of the mesh it truly lies in.
      const int pp = static_cast<int>(inset.trueSouth / 2400.0);
      // A mesh is 40 minutes of latitude by one degree of longitude: 124800 s (34° 40′) gives 52
      // and 496800 s (138°) gives 38, so the code is 5238.
      const int uu = static_cast<int>(inset.trueWest / 3600.0) - 100;
      char code[16];
      std::snprintf(code, sizeof code, "%02d%02d", pp, uu);
      out += record(code, InsetGeometry(s, g, inset), 0, key++, inset.name, inset.reading,
                    TrueOriginFields(s, g, inset));
    }
  }
  return out;
}

}  // namespace velmor::sample
