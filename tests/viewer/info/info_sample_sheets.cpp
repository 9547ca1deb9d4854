/*
 * Supplies the sheet and explanation texts shared by the information tests. Both functions return
 * a fresh object by value, so a test can alter its copy freely. Texts are stored in CP932, as the
 * code under test expects, and the tests compare against these exact values.
 */
#include "info_sample_sheets.h"

#include "common/cp932.h"
#include "geodesy/dms_text.h"

namespace velmor::test {

std::string Sjis(std::string_view utf8) { return Utf8ToCp932Lossy(utf8); }

InfoExplanations SampleExplanations() {
  InfoExplanations t;
  t.fromWorldFile = Sjis("説明:管理ファイル");
  t.fromReplacement = Sjis("説明:差し替え");
  t.fromSetup = Sjis("説明:セットアップ時");
  t.noParameterLine = Sjis("説明:変換なし");
  t.oldFrameNewDisc = Sjis("説明:新刊行CD旧地形図");
  // The doubled backslash leaves a backslash and an "n" in the text, the form that the view breaks
  // into two lines.
  t.worldGroupText = Sjis("世界\\n測地");
  t.newStyleGroupText = Sjis("新図式\\n区画");
  t.outerFrameText = Sjis("説明:外図郭");
  t.basicDivisionText = Sjis("説明:基本区画");
  t.subSheetText = Sjis("説明:分図");
  return t;
}

SheetState SampleSheet() {
  SheetState s;
  s.fileName = "NI5339";
  s.altFileName = "533901";
  s.sheetCode = "533901";
  s.imageNameUsed = 1;
  s.name = Sjis("東京");
  s.name2 = Sjis("とうきょう");
  s.name3 = "533901";
  s.name4 = Sjis("東京１号");
  // Numbered entries let a test see which history slot reached which edit.
  for (int i = 0; i < 7; ++i) s.history[i] = "H" + std::to_string(i + 1);
  s.fileCreationDate = "H20.1.2";
  s.surveyYear = "H15";
  s.updateYear = "H18";
  // NW, SW, SE, NE; latitudes in seconds.
  const double lat[4] = {35 * 3600 + 20 * 60 + 59.6, 35 * 3600 + 15 * 60 + 0.4,
                         35 * 3600 + 15 * 60 + 0.4, 35 * 3600 + 20 * 60 + 59.6};
  const double lon[4] = {139 * 3600 + 45 * 60 + 10.2, 139 * 3600 + 45 * 60 + 10.2,
                         139 * 3600 + 52 * 60 + 40.5, 139 * 3600 + 52 * 60 + 40.5};
  for (int c = 0; c < 4; ++c) {
    s.worldLatText[c] = FormatDmsMark(lat[c]);
    s.worldLonText[c] = FormatDmsMark(lon[c]);
    // Tokyo corners lie 11.6 seconds south and 11.3 seconds east of the world ones, so NW becomes
    // 35°20′48.0″, 139°45′21.5″.
    s.tokyoLatText[c] = FormatDmsMark(lat[c] - 11.6);
    s.tokyoLonText[c] = FormatDmsMark(lon[c] + 11.3);
    s.basicLatText[c] = FormatDmsMark(lat[c] - 30.0);
    s.basicLonText[c] = FormatDmsMark(lon[c] + 30.0);
  }
  return s;
}

}  // namespace velmor::test
