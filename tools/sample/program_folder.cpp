/*
 * Writes a program folder in two layers. WriteDefaultProgramFolder puts down notices, help pages,
 * fonts, copied tables and map data; WriteProgramFolder calls it first, then adds path.dat,
 * index.csv and the parameter files and writes soft.txt and tbl/velmor.ini with its own contents.
 * Japanese text goes through WriteCp932, while copied tables, map data, parameter files and the
 * two bitmap resources go through WriteBytes. Those two resources are composed in memory from
 * NibbleRow rows, bottom row first, at fixed offsets.
 */
#include "tools/sample/program_folder.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/sample/bitmap_font.h"
#include "tools/sample/kanri_writers.h"
#include "tools/sample/output_files.h"

namespace velmor::sample {
namespace {

namespace fs = std::filesystem;

// Without a line feed, find gives npos and the whole text is returned.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string Decimal(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// Assembles the ini text section by section. The same two mean shifts are written under all three
// scales, although they were averaged over the 1:25,000 sheets alone.
std::string VelmorIni(const LegendFiles& legends, const ParameterFiles& p) {
  std::string s;
  s += "[全国変換値]\n";
  for (const char* kind : {"25000", "50000", "200000"}) {
    s += std::string(kind) + "_緯度=" + Decimal(p.meanLatShift) + "\n";
    s += std::string(kind) + "_経度=" + Decimal(p.meanLonShift) + "\n";
  }
  s += "\n[凡例]\n";
  s += "凡例=" + legends.general + "\n";
  s += "200000凡例=" + legends.k200000 + "\n";
  s += "旧凡例=" + legends.old25000 + "\n";
  s += "50000凡例=" + legends.k50000 + "\n";
  s += "北方50000凡例=" + legends.northern50000 + "\n";
  s += "新凡例=" + legends.new25000 + "\n";
  s += "\n[管理ファイル項目]\n";
  s += "kanri2ktn.csv=図郭区分,図葉ﾌｧｲﾙ名,表示フラグ,分図キー1,分図キー2,図名(漢字),図名(よみ),"
       "地形図コード,号数,図葉コード,地図の種類,記録ボリューム名,記録フォルダ,発行年月日\n";
  // The field list is the first line the writer produces for an empty argument, so this entry
  // follows the writer when its columns change.
  s += "kanri2kw.csv=" + FirstLine(Kanri2kw({})) + "\n";
  s += "kanri2kn.csv=" + FirstLine(Kanri2kn({})) + "\n";
  s += "\n[外図郭説明]\n地形図情報="
       "外図郭（地図の描かれた範囲）の四隅の経緯度を世界測地系で表示しています。\n";
  s += "\n[基本区画説明]\n地形図情報="
       "基本区画（経度7分30秒、緯度5分の区画）の四隅の経緯度を世界測地系で表示しています。\n";
  s += "\n[分図説明]\n地形図情報="
       "分図（図郭内に別の位置を描いた図）を含む図葉では、分図内の経緯度は分図の真位置で表示されま"
       "す。\n";
  s += "\n[新図式地形図説明]\n地形図情報="
       "新図式の2万5千分1地形図は、世界測地系の経緯度に基づく区画で作成されています。\\n外図郭は基"
       "本区"
       "画より広い場合があります。\n";
  s += "\n[世界測地説明]\n";
  // The two characters "\n" in an information text break it into two lines.
  s += "地形図情報=世界測地系の値は、日本測地系の値に\\n変換パラメータを加えて求めた概略値です。\n";
  s += "概略経緯度=表示される経緯度は、画像上の位置から求めた概略の値です。\n";
  s += "管理ファイル=世界測地系の値は、管理ファイルに記録された値を表示しています。\n";
  s += "セットアップ時=世界測地系の値は、変換パラメータファイルの値で変換しています。\n";
  s += "差し替え=世界測地系の値は、差し替え指定の変換パラメータファイルの値で変換しています。\n";
  s += "変換なし=変換パラメータが見つからないため、全国一律の変換値で変換しています。\n";
  s += "新刊行CD旧地形図=世界測地系の値は、管理ファイル(KANRI2KN.CSV)"
       "に記録された値を表示しています。\n";
  s += "世界管理のみ=日本測地系の値は、世界測地系の管理ファイルから逆変換した概略値です。\n";
  s += "分図=分図内の位置は、分図の真位置の経緯度で表示しています。\n";
  s += "管理変換="
       "日本測地系の管理ファイルの図郭四隅の経緯度を、図葉ごとの変換パラメータで世界測地系に変換し"
       "、UTM座標を付け加えた管理ファイルを作成します。\n";
  s += "\n[日本測地説明]\n";
  s += "地形図情報=日本測地系の値は、世界測地系の値から変換パラメータを引いて求めた概略値です。\n";
  s += "新刊行CD=日本測地系の値は、世界測地系の管理ファイルから逆変換した概略値です。\n";
  s += "概略経緯度=表示される経緯度は、画像上の位置から求めた概略の値です。\n";
  s += "\n[管理変換出力説明]\n";
  s += "セットアップ時=" + std::string(kConvertedNote) + "\n";
  s += "差し替え=差し替え指定の変換パラメータファイルの値で変換\n";
  s += "変換なし=変換パラメータなし（未変換）\n";
  s += "差替ファイル画面1=変換パラメータファイルを差し替えて変換する場合に指定します。\n";
  s += "差替ファイル画面2=「使用する」を選ぶと、指定したファイルの値を優先して使用します。\n";
  s += "差替ファイル画面3=ファイルに無い図葉は、標準の変換パラメータファイルの値で変換します。\n";
  return s;
}

// Title and paragraphs are inserted as they stand, so they must already be valid HTML. The page
// declares Shift_JIS, which is why its callers write it through WriteCp932.
std::string Html(const std::string& title, const std::vector<std::string>& paragraphs) {
  std::string s =
      "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"Shift_JIS\">\n<title>" + title +
      "</title>\n</head>\n<body>\n<h1>" + title + "</h1>\n";
  for (const std::string& p : paragraphs) s += "<p>" + p + "</p>\n";
  return s + "</body>\n</html>\n";
}

// A file that cannot be opened and an empty file both give an empty string; the caller treats them
// alike. Binary mode keeps line ends as they are on disk.
std::string ReadFileIfAny(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// 4-bit pixels, two per byte, left pixel in the high half.
class NibbleRow {
 public:
  // Pixels start as 0xF, so a row nobody draws on packs to 0xFF bytes, the same value that pads
  // the picture data.
  explicit NibbleRow(int pixels) : nibbles_(static_cast<std::size_t>(pixels), 0xF) {}
  // Positions outside the row are dropped, so drawing code may run past either edge without its
  // own check.
  void Set(int x, std::uint8_t v) {
    if (x >= 0 && x < static_cast<int>(nibbles_.size())) nibbles_[x] = v;
  }
  std::string Bytes() const {
    std::string out;
    // Pixels are taken in pairs, so an odd last pixel would be left out; both callers ask for an
    // even count. A pair 9, F packs to 0x9F.
    for (std::size_t i = 0; i + 1 < nibbles_.size(); i += 2) {
      out.push_back(static_cast<char>((nibbles_[i] << 4) | nibbles_[i + 1]));
    }
    return out;
  }

 private:
  std::vector<std::uint8_t> nibbles_;
};

constexpr const char kUsageNotice[] =
    "ルセナ（地図画像）の利用について\n"
    "\n"
    "この地図画像は、地形図を走査して作成したものです。\n"
    "地図画像を複製して第三者に配布する場合、または地図画像を\n"
    "利用して地図を作成し刊行する場合には、あらかじめ承認を\n"
    "得てください。\n";

constexpr std::uint8_t kInkBlue = 0x9;   // the line colour of the bitmap output
constexpr std::uint8_t kInkBlack = 0x8;  // the annotation colour

}  // namespace

// The result is a 118-byte header followed by twelve records of 170 bytes, 2158 bytes in all. A
// record's place depends only on its index in glyphs, so the order of that array is part of the
// layout.
std::string MakeDigitGlyphFile() {
  std::string file(118, ' ');
  // The text is exactly 40 characters long, equal to the span it replaces. A longer or shorter
  // text would change the header size and move the records behind it.
  file.replace(0, 40, "digit, degree and minute glyphs, 8 x 13 ");
  const char glyphs[12] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '~', '\''};
  for (char c : glyphs) {
    std::string glyph;
    const auto rows = GlyphRows(c);
    for (int r = 0; r < 13; ++r) {
      // Row 0 is the bottom row of the picture; the 7 font rows sit in rows 3 to 9.
      const int fontRow = 9 - r;
      NibbleRow row(8);
      if (fontRow >= 0 && fontRow < kGlyphHeight) {
        for (int col = 0; col < kGlyphWidth; ++col) {
          // The leftmost font column is the highest of the kGlyphWidth bits, hence the reversed
          // shift. Adding 1 leaves pixel column 0 blank.
          if ((rows[fontRow] >> (kGlyphWidth - 1 - col)) & 1) row.Set(1 + col, kInkBlue);
        }
      }
      glyph += row.Bytes();
    }
    // Thirteen rows of 4 bytes give 52 bytes; the remaining 118 are filled with 0xFF to keep the
    // record length constant.
    glyph.resize(170, static_cast<char>(0xFF));
    file += glyph;
  }
  return file;
}

// Draws six scale bars into one buffer. Each picture takes 35 strides and is followed, except for
// the last, by a gap of 118 bytes before the next offset: 118 + 72 * 35 + 118 = 2756. Changing a
// stride or the row count therefore means recomputing the later offsets and the total size.
std::string MakeScalePictureFile() {
  struct Picture {
    std::size_t offset;
    std::size_t stride;
    int bytes;
    const char* label;
  };
  // Each bar is 100 pixels long: 250 m at 2.5 m per pixel, and so on.
  const Picture pictures[6] = {{118, 72, 72, "250M"},  {2756, 64, 62, "500M"},
                               {5114, 64, 62, "500M"}, {7472, 64, 62, "1KM"},
                               {9830, 60, 60, "2KM"},  {12048, 76, 74, "4KM"}};
  std::string file(12048 + 76 * 35, static_cast<char>(0xFF));
  // The text has 36 characters, matching the replaced span, so the picture offsets that follow
  // stay valid.
  file.replace(0, 36, "printed scale pictures, 35 rows each");
  for (const Picture& p : pictures) {
    const int width = p.bytes * 2;
    const int x0 = 10, length = 100;
    for (int r = 0; r < 35; ++r) {
      const int line = 34 - r;  // row 0 is the bottom row of the picture
      NibbleRow row(width);
      auto text = [&](int x, const std::string& s) {
        const int fontRow = line - 4;
        if (fontRow < 0 || fontRow >= kGlyphHeight) return;
        for (std::size_t i = 0; i < s.size(); ++i) {
          const auto g = GlyphRows(s[i]);
          for (int c = 0; c < kGlyphWidth; ++c) {
            if ((g[fontRow] >> (kGlyphWidth - 1 - c)) & 1) {
              row.Set(x + static_cast<int>(i) * 6 + c, kInkBlack);
            }
          }
        }
      };
      text(x0 - 2, "0");
      // Three pixels per character is half the advance, which centres the label on the right end
      // of the bar: "250M" starts 12 pixels before it.
      text(x0 + length - static_cast<int>(std::string(p.label).size()) * 3, p.label);
      if (line >= 16 && line <= 22) {
        for (int x = x0; x <= x0 + length; ++x) {
          const bool edge = line == 16 || line == 22 || x == x0 || x == x0 + length;
          // Integer division numbers the 25-pixel quarters from 0, and the even ones are filled:
          // offsets 0 to 24 and 50 to 74. The others show just the outline.
          const bool filled = ((x - x0) / 25) % 2 == 0;
          if (edge || filled) row.Set(x, kInkBlack);
        }
      }
      // Five ticks stand on the quarter marks, directly above the bar.
      if (line >= 12 && line < 16) {
        for (int i = 0; i <= 4; ++i) row.Set(x0 + i * 25, kInkBlack);
      }
      const std::string bytes = row.Bytes();
      // A row can be shorter than its stride, as with 62 bytes in 64; the rest keeps the 0xFF
      // fill. Replacing equal lengths leaves the file size unchanged.
      file.replace(p.offset + p.stride * r, bytes.size(), bytes);
    }
  }
  return file;
}

void WriteDefaultProgramFolder(const fs::path& programFolder, const fs::path& resourceFolder,
                               const BackgroundMap& map) {
  const fs::path tbl = programFolder / "tbl";
  WriteCp932(programFolder / "soft.txt", kUsageNotice);
  WriteCp932(programFolder / "caution.txt",
             "八丈所属諸島の図葉について\n"
             "\n"
             "この地域の図葉は、島嶼部のみを描いた特殊な図葉です。\n"
             "図郭の大部分は海域で、経緯度線は図郭の外まで延びています。\n"
             "世界測地系の値は、全国一律の変換値で求めた概略値です。\n");
  WriteCp932(programFolder / "manual.htm",
             Html("操作の説明", {"「ファイル」メニューの「開く」で表示する地図を選択します。",
                                 "「表示」メニューで拡大・縮小、凡例、縮尺目盛り、"
                                 "世界測地系グリッド、メッシュ線を表示できます。",
                                 "「計測」で概略の経緯度、距離、面積を計測します。"}));
  WriteCp932(
      programFolder / "index.htm",
      Html("ルセナ（地図画像）表示ソフトについて",
           {"2万5千分1地形図、5万分1地形図、20万分1地勢図の地図画像を表示します。",
            "各層（注記、道路、等高線、水部など）の色を変更し、表示・非表示を切り替えられます。"}));
  WriteCp932(programFolder / "keiido.htm",
             Html("世界測地系について",
                  {"平成14年4月1日から、日本の測量の基準は日本測地系から世界測地系に変わりました。",
                   "同じ地点の経緯度は、東京付近で緯度が約+11.6秒、経度が約-11.6秒変わります。"}));
  WriteCp932(
      programFolder / "kconvinf.htm",
      Html("管理ファイル変換ソフトについて",
           {"日本測地系の管理ファイル(KANRI.CSV、KANRIDAT.CSV)の図郭四隅の経緯度を、"
            "図葉ごとの変換パラメータで世界測地系に変換します。",
            "変換結果のファイルには、UTM座標（画素単位）と変換パラメータの出所が記録されます。"}));

  WriteCp932(tbl / "font.txt", "-12 0 0 0 400\n0 0 0 128 0 0 0\nＭＳ ゴシック\n");
  WriteCp932(tbl / "font01.txt", "-24 0 0 0 700\n0 0 0 128 0 0 0\nＭＳ ゴシック\n");
  WriteCp932(tbl / "selcol.dat", "0 0 0\n10 0 255\n0 0 0\n0 255 255\n");
  // A table that is absent or empty in the resource folder is skipped, so nothing is written for
  // it here and no error is raised.
  for (const char* name : {"velmor.ini", "defcol.dat", "defcol20.dat", "defcol5.dat"}) {
    const std::string table = ReadFileIfAny(resourceFolder / "tbl" / name);
    if (!table.empty()) WriteBytes(tbl / name, table);
  }
  WriteBytes(tbl / "all.pol", map.allPol);
  WriteBytes(tbl / "all.ind", map.allInd);
  WriteBytes(tbl / "hoppou.dat", map.hoppou);
  WriteBytes(tbl / "suji.dat", MakeDigitGlyphFile());
  WriteBytes(tbl / "scale.dat", MakeScalePictureFile());
}

// The defaults must be written before the rest: soft.txt and tbl/velmor.ini are produced by both
// steps, and in the reverse order the default versions would replace the sample's own.
void WriteProgramFolder(const fs::path& programFolder, const fs::path& resourceFolder,
                        const DataFolders& folders, const LegendFiles& legends,
                        const BackgroundMap& map, const ParameterFiles& parameters) {
  WriteDefaultProgramFolder(programFolder, resourceFolder, map);
  const fs::path tbl = programFolder / "tbl";
  // An unset folder stays an empty string; adding the slash to it would turn it into the root
  // folder.
  auto folderLine = [](const fs::path& p) { return p.empty() ? std::string() : p.string() + "/"; };
  // The file is positional: a "1" line, three data folders, three copy folders and three "0"
  // lines. An empty folder still gets its line, so the following entries do not move up.
  std::string path = "1\n";
  for (const fs::path& p : {folders.data25000, folders.data50000, folders.data200000}) {
    path += folderLine(p) + "\n";
  }
  for (const fs::path& p : {folders.copy25000, folders.copy50000, folders.copy200000}) {
    path += folderLine(p) + "\n";
  }
  path += "0\n0\n0\n";
  WriteCp932(programFolder / "path.dat", path);

  WriteCp932(programFolder / "index.csv",
             "5339 東京\n5340 千葉\n5439 宇都宮\n5239 横須賀\n5338 甲府\n5235 京都及大阪\n"
             "5236 名古屋\n5030 福岡\n5740 仙台\n6441 札幌\n");
  WriteCp932(programFolder / "soft.txt",
             std::string(kUsageNotice) +
                 "\n"
                 "このサンプルの地図画像は、合成した地形から作成したもので、\n"
                 "実際の地形を表したものではありません。\n");
  WriteCp932(tbl / "velmor.ini", VelmorIni(legends, parameters));
  WriteBytes(tbl / "25_2000.prm", parameters.file25000);
  WriteBytes(tbl / "50_2000.prm", parameters.file50000);
  WriteBytes(tbl / "200_2000.prm", parameters.file200000);
}

}  // namespace velmor::sample
