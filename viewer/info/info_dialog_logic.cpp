/*
 * Works out what the information dialogs of a map sheet show, without touching a widget. The
 * constructor fills view_ with the captions, labels, texts and hidden ids common to the dialog
 * kind, then the kind's own start method sets the first radio button, the explanation and the
 * corner coordinates. Later ChooseRadio calls change the same view_ through the method for that
 * kind. Sheet texts are CP932 and become UTF-8 on their way into view_.
 */
#include "viewer/info/info_dialog_logic.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "common/cp932.h"
#include "common/map_kind.h"
#include "geodesy/dms_text.h"

namespace velmor {
namespace {

// CP932 marks of the DMS texts: degree sign and prime.
constexpr std::string_view kDegreeMark = "\x81\x8B";
constexpr std::string_view kPrimeMark = "\x81\x8C";

std::string Utf8(std::string_view cp932) { return Cp932ToUtf8Lossy(cp932); }

// Seconds of a FormatDmsMark text; nullopt when it is not one.
std::optional<double> ParseDmsMark(std::string_view text) {
  const std::size_t degree = text.find(kDegreeMark);
  const std::size_t prime = text.find(kPrimeMark);
  // Both marks must be there, the degree mark first; otherwise the length computed for the minutes
  // below would wrap around.
  if (degree == std::string_view::npos || prime == std::string_view::npos || prime < degree) {
    return std::nullopt;
  }
  const std::string degrees(text.substr(0, degree));
  // Each mark is two bytes long, hence the + 2 to step over it and the - 2 in the length.
  const std::string minutes(text.substr(degree + 2, prime - degree - 2));
  const std::string seconds(text.substr(prime + 2));
  char* end = nullptr;
  const long d = std::strtol(degrees.c_str(), &end, 10);
  // An unmoved end pointer means that no number was found. Text after a number is ignored.
  if (end == degrees.c_str()) return std::nullopt;
  const long m = std::strtol(minutes.c_str(), &end, 10);
  if (end == minutes.c_str()) return std::nullopt;
  const double s = std::strtod(seconds.c_str(), &end);
  if (end == seconds.c_str()) return std::nullopt;
  // 35 degrees, 40 minutes and 12.5 seconds give 126000 + 2400 + 12.5 = 128412.5.
  return static_cast<double>(d) * 3600.0 + static_cast<double>(m) * 60.0 + s;
}

}  // namespace

// The record file kind matters for 1:200,000 sheets only, where 3 selects the newer dialog. An
// unknown map kind has no dialog and gives nullopt.
std::optional<InfoDialogKind> ChooseInfoDialog(std::int16_t mapKind, std::int16_t recordFileKind) {
  switch (mapKind) {
    case kMapKind25000:
      return InfoDialogKind::kJyoho;
    case kMapKind50000:
      return InfoDialogKind::kJyoho5;
    case kMapKind200000:
      return recordFileKind == 3 ? InfoDialogKind::kJyoho20New : InfoDialogKind::kJyoho20;
    default:
      return std::nullopt;
  }
}

// Adds the shifts, in seconds, to the sheet's world corners and formats the sums again. Input and
// output use the same corner index. Latitude and longitude are handled separately, so a text that
// cannot be parsed leaves only its own output unset.
CornerDmsTexts TokyoDivisionWorldTexts(const SheetState& sheet, const CornerShifts& shifts) {
  CornerDmsTexts out;
  for (int c = 0; c < 4; ++c) {
    const auto lat = ParseDmsMark(sheet.worldLatText[c]);
    const auto lon = ParseDmsMark(sheet.worldLonText[c]);
    if (lat) out.lat[c] = FormatDmsMark(*lat + shifts.latShift[c]);
    if (lon) out.lon[c] = FormatDmsMark(*lon + shifts.lonShift[c]);
  }
  return out;
}

// Ids in pairs of latitude and longitude, for the corners NW, NE, SW, SE. The regional dialogs
// start at 280 instead of 283 because their sheet details end at 279, while those of the other two
// run up to 282.
std::array<int, 8> CornerEditIds(InfoDialogKind kind) {
  if (kind == InfoDialogKind::kJyoho || kind == InfoDialogKind::kJyoho5) {
    return {283, 284, 285, 286, 287, 288, 289, 290};
  }
  return {280, 281, 282, 283, 284, 285, 286, 287};
}

// The explanation has id 293 in the 1:50,000 dialog because 292 already holds the file creation
// date there.
InfoDialogLogic::InfoDialogLogic(InfoDialogKind kind, const SheetState& sheet,
                                 InfoExplanations explanations, CornerDmsTexts tokyoDivisionWorld)
    : kind_(kind),
      sheet_(sheet),
      explanations_(std::move(explanations)),
      tokyoDivisionWorld_(std::move(tokyoDivisionWorld)),
      explanationId_(kind == InfoDialogKind::kJyoho5 ? 293 : 292) {
  // Must come before the start methods: they replace some of the labels, radio texts and group
  // texts set here.
  CommonTexts();
  switch (kind_) {
    case InfoDialogKind::kJyoho:
      StartJyoho();
      break;
    case InfoDialogKind::kJyoho5:
    case InfoDialogKind::kJyoho20:
      StartJyoho5Or20();
      break;
    case InfoDialogKind::kJyoho20New:
      StartJyoho20New();
      break;
  }
}

void InfoDialogLogic::CommonTexts() {
  const bool regional = kind_ == InfoDialogKind::kJyoho20 || kind_ == InfoDialogKind::kJyoho20New;
  view_.caption =
      std::string(regional ? info_text::kCaptionRegional : info_text::kCaptionTopographic);
  auto& l = view_.labels;
  auto& t = view_.texts;
  l[271] = "ファイル名：";
  l[272] = "図名(漢字)：";
  l[273] = "図名(よみ)：";
  // The flag tells which of the two file names the image was found under; with any other value the
  // field stays empty.
  if (sheet_.imageNameUsed == 1) {
    t[271] = Utf8(sheet_.fileName);
  } else if (sheet_.imageNameUsed == 2) {
    t[271] = Utf8(sheet_.altFileName);
  } else {
    t[271].clear();
  }
  t[272] = Utf8(sheet_.name);
  t[273] = Utf8(sheet_.name2);
  t[274] = Utf8(sheet_.name3);
  const auto& h = sheet_.history;
  switch (kind_) {
    case InfoDialogKind::kJyoho:
      l[274] = "地形図コード：";
      l[275] = "号  数：";
      l[276] = "基本測量：";
      l[277] = "改　測：";
      l[278] = "修　正：";
      l[279] = "部分修正：";
      l[280] = "空中写真：";
      l[281] = "現地調査：";
      l[282] = "発行年月日：";
      t[275] = Utf8(sheet_.name4);
      for (int id = 276; id <= 282; ++id) t[id].clear();  // filled by the start
      break;
    case InfoDialogKind::kJyoho5:
      l[274] = "地形図コード：";
      l[275] = "号  数：";
      l[276] = "測　量：";
      l[277] = "編　集：";
      l[278] = "修　正：";
      l[279] = "要部修正：";
      l[282] = "発行年月日：";
      t[275] = Utf8(sheet_.name4);
      // History entries 0 to 3 go to the ids 276 to 279, matching the labels above; entry 6 is the
      // publication date in each dialog kind.
      for (int i = 0; i < 4; ++i) t[276 + i] = Utf8(h[i]);
      t[282] = Utf8(h[6]);
      t[291] = std::string(NorthernStyleText(sheet_.northernStyleFlag));
      t[292] = Utf8(sheet_.fileCreationDate);
      // These two texts are filled all the same; only their fields are hidden.
      view_.hidden.insert({291, 292});
      break;
    case InfoDialogKind::kJyoho20:
    case InfoDialogKind::kJyoho20New:
      l[274] = "地勢図コード：";
      l[275] = "編 集：";
      l[276] = "修 正：";
      l[277] = "要部修正：";
      l[278] = "発行年月日：";
      // The regional dialogs have no row for history entry 1, so the entries are picked one by one
      // instead of in a loop.
      t[275] = Utf8(h[0]);
      t[276] = Utf8(h[2]);
      t[277] = Utf8(h[3]);
      t[278] = Utf8(h[6]);
      t[279] = Utf8(sheet_.fileCreationDate);
      view_.hidden.insert(279);
      break;
  }
  const std::array<int, 8> ids = CornerEditIds(kind_);
  static constexpr std::array<std::string_view, 4> kCornerNames = {"北西", "北東", "南西", "南東"};
  for (int i = 0; i < 4; ++i) {
    // For i = 1 in the 1:25,000 dialog, the north-east latitude label gets id 285 and its
    // longitude label 286.
    l[ids[2 * i]] = std::string(kCornerNames[i]) + "緯度：";
    l[ids[2 * i + 1]] = "経度：";
  }
  view_.radioTexts[kRadioWorld] = "世界測地系";
  view_.radioTexts[kRadioTokyo] = "日本測地系";
  view_.groupTitle = std::string(info_text::kWorldGroupTitle);
  t[kGroupText] = Utf8(BreakAtFirstBackslash(explanations_.worldGroupText));
  t[kSubSheetText] = Utf8(explanations_.subSheetText);
}

void InfoDialogLogic::SetExplanation(std::string_view utf8) {
  view_.texts[explanationId_] = std::string(utf8);
}

// For the texts in explanations_, which are CP932. The info_text constants are UTF-8 already and
// go straight to SetExplanation.
void InfoDialogLogic::SetExplanationCp932(std::string_view cp932) { SetExplanation(Utf8(cp932)); }

void InfoDialogLogic::ShowCorners(const CornerDmsTexts& corners, bool rounded) {
  // Edits run NW, NE, SW, SE; the sheet keeps NW, SW, SE, NE.
  static constexpr std::array<int, 4> kSheetCorner = {kCornerNw, kCornerNe, kCornerSw, kCornerSe};
  const std::array<int, 8> ids = CornerEditIds(kind_);
  for (int i = 0; i < 4; ++i) {
    // The position in the dialog and the index in the sheet differ: i = 1 is the north-east
    // corner, read at kCornerNe but written to the second pair of ids.
    const int c = kSheetCorner[i];
    const std::string& lat = corners.lat[c];
    const std::string& lon = corners.lon[c];
    // Rounding works on the CP932 text with its two-byte marks, so the conversion to UTF-8 comes
    // last.
    view_.texts[ids[2 * i]] = Utf8(rounded ? RoundDmsMark(lat) : lat);
    view_.texts[ids[2 * i + 1]] = Utf8(rounded ? RoundDmsMark(lon) : lon);
  }
}

// True when the sheet has no world record and its datum status is negative. The radio methods then
// refuse the world view.
bool InfoDialogLogic::WorldUnavailable() const {
  return sheet_.worldRecord == 0 && sheet_.datumStatus < 0;
}

std::string InfoDialogLogic::DatumExplanation() const {
  // Old-frame 1:25,000 sheets of the new discs have their own explanation.
  if (kind_ == InfoDialogKind::kJyoho && sheet_.frameType == 2) {
    return explanations_.oldFrameNewDisc;
  }
  return DatumStatusText(explanations_, sheet_.datumStatus);
}

CornerDmsTexts InfoDialogLogic::World() const { return {sheet_.worldLatText, sheet_.worldLonText}; }
CornerDmsTexts InfoDialogLogic::Tokyo() const { return {sheet_.tokyoLatText, sheet_.tokyoLonText}; }
CornerDmsTexts InfoDialogLogic::Basic() const { return {sheet_.basicLatText, sheet_.basicLonText}; }

void InfoDialogLogic::StartJyoho() {
  const bool newFrame = sheet_.frameType == 1;
  const auto& h = sheet_.history;
  auto& t = view_.texts;
  // New-frame sheets, and others with a negative datum status, offer the outer frame and the basic
  // division in place of the two datums.
  if (newFrame || sheet_.datumStatus < 0) {
    view_.radioTexts[kRadioWorld] = "外図郭";
    view_.radioTexts[kRadioTokyo] = "基本区画";
    view_.checkedRadio = kRadioWorld;
    view_.tokyoShown = false;
    view_.outerFrameShown = true;
    SetExplanationCp932(explanations_.outerFrameText);
    ShowCorners(World(), true);
    view_.labels[276] = "測量年：";
    view_.labels[277] = "更新年：";
    view_.labels[278] = "発行年月日：";
    view_.hidden.insert({279, 280, 281, 282, kDetailsButtonId});
  } else {
    // Negative statuses went to the branch above, so the status test here amounts to exactly 0.
    // Such a sheet without a world record opens on its Tokyo coordinates.
    const bool tokyoFirst =
        sheet_.frameType != 2 && sheet_.worldRecord == 0 && sheet_.datumStatus <= 0;
    // Lasts only when the world view opens first; the Tokyo case below replaces it.
    SetExplanationCp932(DatumExplanation());
    view_.tokyoShown = tokyoFirst;
    view_.outerFrameShown = !tokyoFirst;
    if (tokyoFirst) {
      view_.checkedRadio = kRadioTokyo;
      SetExplanation(info_text::kTokyoShown);
      ShowCorners(Tokyo(), true);
    } else {
      view_.checkedRadio = kRadioWorld;
      ShowCorners(World(), false);
    }
  }
  if (newFrame) {
    t[276] = Utf8(sheet_.surveyYear);
    t[277] = Utf8(sheet_.updateYear);
    // The publication date moves up to 278, since its usual field 282 is hidden for new-frame
    // sheets.
    t[278] = Utf8(h[6]);
    view_.groupTitle = std::string(info_text::kNewStyleGroupTitle);
    t[kGroupText] = Utf8(BreakAtFirstBackslash(explanations_.newStyleGroupText));
    view_.drawFrameOutlines = true;
  } else {
    for (int i = 0; i < 7; ++i) t[276 + i] = Utf8(h[i]);
  }
}

void InfoDialogLogic::StartJyoho5Or20() {
  view_.checkedRadio = kRadioWorld;
  view_.tokyoShown = false;
  SetExplanationCp932(DatumExplanation());
  // Only the regional dialog rounds its world coordinates; the 1:50,000 one shows them as stored.
  ShowCorners(World(), kind_ == InfoDialogKind::kJyoho20);
}

void InfoDialogLogic::StartJyoho20New() {
  view_.radioTexts[kRadioFrame] = "地勢図図郭";
  view_.radioTexts[kRadioWorld] = "世界測地系区画";
  view_.radioTexts[kRadioTokyo] = "日本測地系区画";
  view_.checkedRadio = kRadioWorld;
  view_.pictureMode = 1;
  if (sheet_.recordFileKind == 3) {
    // Fills the explanation and corners as if the user had clicked. With record file kind 3 the
    // world view is never refused, so the ignored result cannot hold a message.
    Jyoho20NewRadio(kRadioWorld);
  } else {
    view_.disabledRadios.insert(kRadioFrame);
  }
}

// Returns a message for the user when the view asked for is not available, nullopt otherwise. On a
// refusal only checkedRadio changes, to the other datum, while the explanation and corners stay as
// they were. An id the dialog does not handle changes nothing.
std::optional<std::string> InfoDialogLogic::ChooseRadio(int radioId) {
  switch (kind_) {
    case InfoDialogKind::kJyoho:
      return JyohoRadio(radioId);
    case InfoDialogKind::kJyoho5:
    case InfoDialogKind::kJyoho20:
      return Jyoho5Or20Radio(radioId);
    case InfoDialogKind::kJyoho20New:
      return Jyoho20NewRadio(radioId);
  }
  return std::nullopt;
}

std::optional<std::string> InfoDialogLogic::JyohoRadio(int radioId) {
  const bool newFrame = sheet_.frameType == 1;
  if (radioId == kRadioWorld) {
    // Sheets of frame type 1 or 2 are never refused the world view here.
    if (!newFrame && sheet_.frameType != 2 && WorldUnavailable()) {
      view_.checkedRadio = kRadioTokyo;
      return std::string(info_text::kNoWorldDatum);
    }
    SetExplanationCp932(newFrame ? explanations_.outerFrameText : DatumExplanation());
    ShowCorners(World(), newFrame);
    view_.tokyoShown = false;
    view_.outerFrameShown = true;
    view_.checkedRadio = kRadioWorld;
    return std::nullopt;
  }
  if (radioId != kRadioTokyo) return std::nullopt;
  if (newFrame) {
    SetExplanationCp932(explanations_.basicDivisionText);
    // For a new-frame sheet the second button means the basic division, so it takes the basic
    // corner texts and not the Tokyo ones.
    ShowCorners(Basic(), true);
  } else {
    SetExplanation(sheet_.frameType == 2 ? info_text::kTokyoFromRecord : info_text::kTokyoShown);
    ShowCorners(Tokyo(), true);
  }
  view_.tokyoShown = true;
  view_.outerFrameShown = false;
  view_.checkedRadio = kRadioTokyo;
  return std::nullopt;
}

std::optional<std::string> InfoDialogLogic::Jyoho5Or20Radio(int radioId) {
  const bool regional = kind_ == InfoDialogKind::kJyoho20;
  if (radioId == kRadioWorld) {
    if (WorldUnavailable()) {
      view_.checkedRadio = kRadioTokyo;
      return std::string(info_text::kNoWorldDatum);
    }
    SetExplanationCp932(DatumExplanation());
    ShowCorners(World(), regional);
    view_.tokyoShown = false;
    view_.checkedRadio = kRadioWorld;
    return std::nullopt;
  }
  if (radioId != kRadioTokyo) return std::nullopt;
  // A sheet with a world record has no Tokyo view in the 1:50,000 dialog. The regional dialog does
  // show it, with a different explanation from that of a sheet without such a record.
  if (sheet_.worldRecord != 0 && !regional) {
    view_.checkedRadio = kRadioWorld;
    return std::string(info_text::kNoTokyoDatum);
  }
  SetExplanation(sheet_.worldRecord != 0 ? info_text::kTokyoDivisionFrom2k
                                         : info_text::kTokyoShown);
  ShowCorners(Tokyo(), true);
  view_.tokyoShown = true;
  view_.checkedRadio = kRadioTokyo;
  return std::nullopt;
}

// Record file kind 3 decides between two sets of rules: with it the three views are all available,
// without it the frame view is ignored and either datum may be refused. pictureMode follows the
// view: 0 frame, 1 world, 2 Tokyo.
std::optional<std::string> InfoDialogLogic::Jyoho20NewRadio(int radioId) {
  const bool insets = sheet_.recordFileKind == 3;
  switch (radioId) {
    case kRadioFrame:
      if (!insets) return std::nullopt;
      SetExplanation(info_text::kFrameFrom2kz);
      // With kind 3 the sheet's Tokyo corner texts belong to the frame view; the Tokyo division
      // below uses the corners given to the constructor instead, and so leaves tokyoShown false.
      ShowCorners(Tokyo(), true);
      view_.pictureMode = 0;
      view_.tokyoShown = true;
      break;
    case kRadioWorld:
      if (insets) {
        SetExplanation(info_text::kWorldDivisionFrom2kz);
      } else {
        if (WorldUnavailable()) {
          view_.checkedRadio = kRadioTokyo;
          return std::string(info_text::kNoWorldDatum);
        }
        SetExplanationCp932(DatumExplanation());
      }
      ShowCorners(World(), true);
      view_.pictureMode = 1;
      view_.tokyoShown = false;
      break;
    case kRadioTokyo:
      if (insets) {
        SetExplanation(info_text::kTokyoDivisionFrom2kz);
        ShowCorners(tokyoDivisionWorld_, true);
        view_.tokyoShown = false;
      } else {
        if (sheet_.worldRecord != 0) {
          view_.checkedRadio = kRadioWorld;
          return std::string(info_text::kNoTokyoDatum);
        }
        SetExplanation(info_text::kTokyoShown);
        ShowCorners(Tokyo(), true);
        view_.tokyoShown = true;
      }
      view_.pictureMode = 2;
      break;
    default:
      return std::nullopt;
  }
  // Reached only by a view that was accepted; a refusal has already set the button and returned.
  view_.checkedRadio = radioId;
  return std::nullopt;
}

}  // namespace velmor
