/*
 * Checks the logic behind the sheet information dialogs without opening a window. Each fixture
 * test adjusts a sample sheet, builds an InfoDialogLogic from it and reads the resulting view:
 * captions, radio texts, edit texts by control id, hidden ids and corner values. ChooseRadio then
 * switches the datum or frame; it returns nullopt when it has no objection and a message when it
 * refuses, and the view is read again. Sheet fields must be set before Make, because the starting
 * radio and texts are worked out from them at construction.
 */
#include "viewer/info/info_dialog_logic.h"

#include <gtest/gtest.h>

#include "common/cp932.h"
#include "geodesy/dms_text.h"
#include "info_sample_sheets.h"

namespace velmor {
namespace {

using test::Sjis;

// Sheet texts are held in CP932 while the view holds UTF-8, so expected values pass through here
// before they are compared.
std::string U(std::string_view cp932) { return Cp932ToUtf8Lossy(cp932); }

// Corner edit texts in the dialogs' order NW, NE, SW, SE (lat, lon pairs).
std::array<std::string, 8> Shown(const InfoDialogLogic& logic) {
  std::array<std::string, 8> out;
  const auto ids = CornerEditIds(logic.kind());
  // at() throws for an id that has no text, so a corner edit left unfilled fails the test instead
  // of passing as an empty string.
  for (int i = 0; i < 8; ++i) out[i] = logic.view().texts.at(ids[i]);
  return out;
}

// Builds the eight texts a dialog should show from arrays indexed by the kCorner constants. The
// sheet stores its corners as NW, SW, SE, NE but the dialogs list NW, NE, SW, SE, so the order
// table does the reordering: i = 1 takes the NE entry and fills out[2] and out[3].
std::array<std::string, 8> Expected(const std::array<std::string, 4>& lat,
                                    const std::array<std::string, 4>& lon, bool rounded) {
  const int order[4] = {kCornerNw, kCornerNe, kCornerSw, kCornerSe};
  std::array<std::string, 8> out;
  for (int i = 0; i < 4; ++i) {
    const int c = order[i];
    // Rounding works on the CP932 text, so it has to come before the conversion to UTF-8.
    out[2 * i] = U(rounded ? RoundDmsMark(lat[c]) : lat[c]);
    out[2 * i + 1] = U(rounded ? RoundDmsMark(lon[c]) : lon[c]);
  }
  return out;
}

// Holds one sample sheet and one set of explanations per test. A test changes the sheet first and
// calls Make afterwards; for another variant it changes the sheet again and makes a new logic.
class InfoDialogLogicTest : public ::testing::Test {
 protected:
  InfoDialogLogic Make(InfoDialogKind kind, CornerDmsTexts division = {}) {
    return InfoDialogLogic(kind, sheet, texts, division);
  }
  // The caller says whether rounding is expected because the dialogs differ: old-frame and
  // fifty-thousand sheets show the world values as stored, new-frame and regional sheets show them
  // rounded to whole seconds.
  std::array<std::string, 8> World(bool rounded) const {
    return Expected(sheet.worldLatText, sheet.worldLonText, rounded);
  }
  // Tokyo values are expected rounded even in dialogs that show the world values as stored.
  std::array<std::string, 8> Tokyo() const {
    return Expected(sheet.tokyoLatText, sheet.tokyoLonText, true);
  }
  SheetState sheet = test::SampleSheet();
  InfoExplanations texts = test::SampleExplanations();
};

// The second argument matters for map kind 3, where record file 3 selects the inset dialog and
// files 1 and 2 the plain one. An unknown map kind gives nullopt rather than a default dialog.
TEST(ChooseInfoDialogTest, ByMapKindAndRecordFile) {
  EXPECT_EQ(ChooseInfoDialog(1, 2), InfoDialogKind::kJyoho);
  EXPECT_EQ(ChooseInfoDialog(2, 1), InfoDialogKind::kJyoho5);
  EXPECT_EQ(ChooseInfoDialog(3, 3), InfoDialogKind::kJyoho20New);
  EXPECT_EQ(ChooseInfoDialog(3, 2), InfoDialogKind::kJyoho20);
  EXPECT_EQ(ChooseInfoDialog(3, 1), InfoDialogKind::kJyoho20);
  EXPECT_EQ(ChooseInfoDialog(-1, 1), std::nullopt);
}

// imageNameUsed picks the text of edit 271: 1 gives fileName, 2 gives altFileName and 0 leaves the
// edit empty but present.
TEST_F(InfoDialogLogicTest, FileNameFollowsTheNameTheImageWasFoundUnder) {
  const struct {
    std::int16_t used;
    std::string shown;
  } cases[] = {{1, "NI5339"}, {2, "533901"}, {0, ""}};
  for (const auto& c : cases) {
    sheet.imageNameUsed = c.used;
    EXPECT_EQ(Make(InfoDialogKind::kJyoho5).view().texts.at(271), c.shown);
  }
}

TEST_F(InfoDialogLogicTest, NewFrameSheetShowsTheOuterFrameLayout) {
  sheet.frameType = 1;
  sheet.worldRecord = 1;
  InfoDialogLogic logic = Make(InfoDialogKind::kJyoho);
  // v refers to the logic's own view, so the checks after each ChooseRadio below see the updated
  // state without fetching it again.
  const InfoView& v = logic.view();
  EXPECT_EQ(v.caption, "地形図情報の表示");
  EXPECT_EQ(v.radioTexts.at(kRadioWorld), "外図郭");
  EXPECT_EQ(v.radioTexts.at(kRadioTokyo), "基本区画");
  EXPECT_EQ(v.checkedRadio, kRadioWorld);
  EXPECT_EQ(v.texts.at(292), "説明:外図郭");
  EXPECT_EQ(Shown(logic), World(true));
  // 35°20′59.6 rounds up into the next minute.
  EXPECT_EQ(Shown(logic)[0], " 35°21′ 0\"");
  EXPECT_EQ(v.labels.at(276), "測量年：");
  EXPECT_EQ(v.labels.at(277), "更新年：");
  EXPECT_EQ(v.labels.at(278), "発行年月日：");
  // This layout needs just three dated lines, 276 to 278, so the other four history lines are
  // hidden together with the details button.
  for (int id : {279, 280, 281, 282, kDetailsButtonId}) EXPECT_TRUE(v.hidden.count(id)) << id;
  EXPECT_EQ(v.texts.at(276), "H15");
  EXPECT_EQ(v.texts.at(277), "H18");
  // The issue date is the last of the seven history entries, while the two lines above it come
  // from surveyYear and updateYear.
  EXPECT_EQ(v.texts.at(278), "H7");
  EXPECT_EQ(v.texts.at(274), "533901");
  EXPECT_EQ(v.texts.at(275), "東京１号");
  EXPECT_EQ(v.groupTitle, "新図式2万5千分1地形図の区画について");
  // The explanation holds a backslash and an "n" as two characters; the view must already have
  // turned the pair into a real line break.
  EXPECT_EQ(v.texts.at(kGroupText), "新図式\n区画");
  EXPECT_EQ(v.texts.at(kSubSheetText), "説明:分図");
  EXPECT_TRUE(v.drawFrameOutlines);
  EXPECT_TRUE(v.outerFrameShown);

  EXPECT_EQ(logic.ChooseRadio(kRadioTokyo), std::nullopt);
  EXPECT_EQ(v.texts.at(292), "説明:基本区画");
  // For a new-frame sheet the second radio shows the basic division, not the Tokyo corners: NW
  // latitude 35°20′29.6″, shown rounded to 30 seconds.
  EXPECT_EQ(Shown(logic), Expected(sheet.basicLatText, sheet.basicLonText, true));
  EXPECT_FALSE(v.outerFrameShown);
  EXPECT_TRUE(v.tokyoShown);

  EXPECT_EQ(logic.ChooseRadio(kRadioWorld), std::nullopt);
  EXPECT_EQ(v.texts.at(292), "説明:外図郭");
  EXPECT_EQ(Shown(logic), World(true));
  EXPECT_TRUE(v.outerFrameShown);
}

// Frame type 2 decides the explanation ahead of the datum status: status 2 alone would give the
// setup text, yet the old-frame text is expected. World corners stay unrounded, so 35°20′59.6″
// keeps its fraction.
TEST_F(InfoDialogLogicTest, OldFrameSheetStartsWithTheWorldValuesAsStored) {
  sheet.frameType = 2;
  sheet.datumStatus = 2;
  InfoDialogLogic logic = Make(InfoDialogKind::kJyoho);
  const InfoView& v = logic.view();
  EXPECT_EQ(v.radioTexts.at(kRadioWorld), "世界測地系");
  EXPECT_EQ(v.radioTexts.at(kRadioTokyo), "日本測地系");
  EXPECT_EQ(v.checkedRadio, kRadioWorld);
  EXPECT_EQ(v.texts.at(292), "説明:新刊行CD旧地形図");
  EXPECT_EQ(Shown(logic), World(false));
  // All seven history entries appear in order, edit 276 holding H1 and edit 282 holding H7.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(v.texts.at(276 + i), "H" + std::to_string(i + 1));
  EXPECT_EQ(v.labels.at(276), "基本測量：");
  EXPECT_EQ(v.groupTitle, "世界測地系について");
  EXPECT_EQ(v.texts.at(kGroupText), "世界\n測地");
  EXPECT_TRUE(v.hidden.empty());
  EXPECT_FALSE(v.drawFrameOutlines);

  EXPECT_EQ(logic.ChooseRadio(kRadioTokyo), std::nullopt);
  EXPECT_EQ(v.texts.at(292), "管理ファイルのデータから日本測地系の値を表示しています。");
  EXPECT_EQ(Shown(logic), Tokyo());
  // Going back must restore both the explanation and the unrounded corners, so neither may be
  // overwritten for good by the Tokyo choice.
  EXPECT_EQ(logic.ChooseRadio(kRadioWorld), std::nullopt);
  EXPECT_EQ(v.texts.at(292), "説明:新刊行CD旧地形図");
  EXPECT_EQ(Shown(logic), World(false));
}

// With frame type and datum status both 0 the dialog opens on the Tokyo values, but the world
// values remain available and the switch is accepted.
TEST_F(InfoDialogLogicTest, TokyoRecordWithWorldCompanionStartsWithTokyoValues) {
  sheet.frameType = 0;
  sheet.datumStatus = 0;
  InfoDialogLogic logic = Make(InfoDialogKind::kJyoho);
  const InfoView& v = logic.view();
  EXPECT_EQ(v.checkedRadio, kRadioTokyo);
  EXPECT_TRUE(v.tokyoShown);
  EXPECT_EQ(v.texts.at(292), "日本測地系の値を表示しています。");
  EXPECT_EQ(Shown(logic), Tokyo());
  EXPECT_EQ(logic.ChooseRadio(kRadioWorld), std::nullopt);
  EXPECT_EQ(v.texts.at(292), "説明:管理ファイル");
  EXPECT_EQ(Shown(logic), World(false));
  EXPECT_FALSE(v.tokyoShown);
}

// Of these rows only the one with all three fields 0 starts on the Tokyo datum. A world record, a
// datum status of 1 or 2, or frame type 2 is each enough to start on the world datum, and each has
// its own explanation.
TEST_F(InfoDialogLogicTest, TopographicStartChoosesTheDatumShownFirst) {
  const struct {
    std::int16_t frameType, worldRecord, datumStatus;
    int checked;
    std::string explanation;
  } cases[] = {
      {0, 0, 0, kRadioTokyo, "日本測地系の値を表示しています。"},
      {0, 1, 0, kRadioWorld, "説明:管理ファイル"},
      {0, 0, 1, kRadioWorld, "説明:差し替え"},
      {0, 0, 2, kRadioWorld, "説明:セットアップ時"},
      {2, 0, 0, kRadioWorld, "説明:新刊行CD旧地形図"},
  };
  for (const auto& c : cases) {
    sheet.frameType = c.frameType;
    sheet.worldRecord = c.worldRecord;
    sheet.datumStatus = c.datumStatus;
    const InfoDialogLogic logic = Make(InfoDialogKind::kJyoho);
    EXPECT_EQ(logic.view().checkedRadio, c.checked) << c.explanation;
    EXPECT_EQ(logic.view().texts.at(292), c.explanation);
    EXPECT_EQ(Shown(logic), c.checked == kRadioTokyo ? Tokyo() : World(false)) << c.explanation;
  }
}

// Status -3 means no conversion parameters could be had. The outer-frame layout is then used
// although the frame type is 0, and world values are refused.
TEST_F(InfoDialogLogicTest, FailedConversionUsesOuterLayoutAndRefusesTheWorldDatum) {
  sheet.frameType = 0;
  sheet.datumStatus = -3;
  InfoDialogLogic logic = Make(InfoDialogKind::kJyoho);
  EXPECT_EQ(logic.view().radioTexts.at(kRadioWorld), "外図郭");
  EXPECT_TRUE(logic.view().hidden.count(kDetailsButtonId));
  // Moves to the Tokyo radio first, so that the refusal below has a known selection and known
  // corner texts to leave untouched.
  ASSERT_EQ(logic.ChooseRadio(kRadioTokyo), std::nullopt);
  const auto before = Shown(logic);
  EXPECT_EQ(logic.ChooseRadio(kRadioWorld),
            "世界測地系への変換パラメータを取得できないため、\n\n世界測地系は、表示できません。");
  EXPECT_EQ(logic.view().checkedRadio, kRadioTokyo);
  EXPECT_EQ(Shown(logic), before);
}

// A fifty-thousand sheet from a world-datum record has no Tokyo values to offer, so that choice
// returns a message and changes nothing. This dialog puts its datum explanation in edit 293,
// because 291 and 292 hold the northern style and the file creation date.
TEST_F(InfoDialogLogicTest, FiftyThousandWorldRecordRefusesTheTokyoDatum) {
  sheet.worldRecord = 1;
  sheet.recordFileKind = 2;
  sheet.northernStyleFlag = 2;
  InfoDialogLogic logic = Make(InfoDialogKind::kJyoho5);
  const InfoView& v = logic.view();
  EXPECT_EQ(v.caption, "地形図情報の表示");
  EXPECT_EQ(v.texts.at(293), "説明:管理ファイル");
  EXPECT_EQ(v.texts.at(291), "北方四島（平成元年図式）");
  EXPECT_EQ(v.texts.at(292), "H20.1.2");
  // Both edits are filled as well as hidden, so their texts can be checked although the user does
  // not see them.
  EXPECT_TRUE(v.hidden.count(291) && v.hidden.count(292));
  EXPECT_EQ(Shown(logic), World(false));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v.texts.at(276 + i), "H" + std::to_string(i + 1));
  // Edit 282 takes the seventh history entry, not the one that would follow H4 in 279.
  EXPECT_EQ(v.texts.at(282), "H7");
  EXPECT_EQ(v.labels.at(276), "測　量：");
  EXPECT_EQ(v.texts.at(kGroupText), "世界\n測地");

  EXPECT_EQ(logic.ChooseRadio(kRadioTokyo),
            "世界測地系対応の管理ファイルを使用しているため、\n\n日本測地系は、表示できません。");
  EXPECT_EQ(v.checkedRadio, kRadioWorld);
  EXPECT_EQ(Shown(logic), World(false));
}

TEST_F(InfoDialogLogicTest, FiftyThousandTokyoRecordWithoutParameters) {
  sheet.datumStatus = -3;
  InfoDialogLogic logic = Make(InfoDialogKind::kJyoho5);
  EXPECT_EQ(logic.view().texts.at(293), "説明:変換なし");
  ASSERT_EQ(logic.ChooseRadio(kRadioTokyo), std::nullopt);
  EXPECT_EQ(logic.view().texts.at(293), "日本測地系の値を表示しています。");
  EXPECT_EQ(Shown(logic), Tokyo());
  // The Tokyo datum is accepted here and the world datum refused, the reverse of the test above,
  // because the missing parameters rule out the conversion.
  EXPECT_TRUE(logic.ChooseRadio(kRadioWorld).has_value());
  EXPECT_EQ(logic.view().checkedRadio, kRadioTokyo);
}

// Unlike the fifty-thousand dialog, this one accepts the Tokyo radio even for a world record, and
// it rounds the corners for both choices.
TEST_F(InfoDialogLogicTest, RegionalSheetShowsRoundedValuesBothWays) {
  sheet.worldRecord = 1;
  sheet.recordFileKind = 2;
  InfoDialogLogic logic = Make(InfoDialogKind::kJyoho20);
  const InfoView& v = logic.view();
  EXPECT_EQ(v.caption, "地勢図情報の表示");
  EXPECT_EQ(v.labels.at(274), "地勢図コード：");
  EXPECT_EQ(v.texts.at(275), "H1");
  // The second history entry is skipped: 275 to 278 take H1, H3, H4 and H7.
  EXPECT_EQ(v.texts.at(276), "H3");
  EXPECT_EQ(v.texts.at(277), "H4");
  EXPECT_EQ(v.texts.at(278), "H7");
  EXPECT_EQ(v.texts.at(279), "H20.1.2");
  EXPECT_TRUE(v.hidden.count(279));
  EXPECT_EQ(v.texts.at(292), "説明:管理ファイル");
  EXPECT_EQ(Shown(logic), World(true));
  ASSERT_EQ(logic.ChooseRadio(kRadioTokyo), std::nullopt);
  EXPECT_EQ(v.texts.at(292),
            "日本測地系区画における世界測地系の値は、管理ファイル(KANRI2K.CSV)"
            "の「世界測地系区画四隅経緯度」の値を変換して表示しています。");
  EXPECT_EQ(Shown(logic), Tokyo());
}

TEST_F(InfoDialogLogicTest, InsetSheetSwitchesBetweenThreeQuadrilaterals) {
  sheet.recordFileKind = 3;
  sheet.worldRecord = 1;
  CornerShifts shifts;
  shifts.latShift = {11.6, 11.6, 11.6, 11.6};
  shifts.lonShift = {-11.3, -11.3, -11.3, -11.3};
  const CornerDmsTexts division = TokyoDivisionWorldTexts(sheet, shifts);
  // The shifts are added to the world corners: 35°20′59.6″ plus 11.6 seconds is 35°21′11.2″, and
  // 139°52′40.5″ minus 11.3 seconds is 139°52′29.2″.
  EXPECT_EQ(division.lat[kCornerNw], FormatDmsMark(35 * 3600 + 21 * 60 + 11.2));
  EXPECT_EQ(division.lon[kCornerNe], FormatDmsMark(139 * 3600 + 52 * 60 + 29.2));

  InfoDialogLogic logic = Make(InfoDialogKind::kJyoho20New, division);
  const InfoView& v = logic.view();
  EXPECT_EQ(v.caption, "地勢図情報の表示");
  EXPECT_EQ(v.radioTexts.at(kRadioFrame), "地勢図図郭");
  EXPECT_EQ(v.radioTexts.at(kRadioWorld), "世界測地系区画");
  EXPECT_EQ(v.radioTexts.at(kRadioTokyo), "日本測地系区画");
  EXPECT_TRUE(v.disabledRadios.empty());
  EXPECT_EQ(v.checkedRadio, kRadioWorld);
  EXPECT_EQ(v.pictureMode, 1);
  EXPECT_EQ(v.texts.at(292),
            "世界測地系区画の値は、管理ファイル(KANRI2KZ.CSV)"
            "の「世界測地系区画四隅経緯度」の値を表示しています。");
  EXPECT_EQ(Shown(logic), World(true));

  ASSERT_EQ(logic.ChooseRadio(kRadioFrame), std::nullopt);
  EXPECT_EQ(v.pictureMode, 0);
  EXPECT_EQ(
      v.texts.at(292),
      "地勢図図郭の値は、管理ファイル(KANRI2KZ.CSV)の「図郭四隅区画経緯度」の値を表示しています。");
  // For record file 3 the sheet's Tokyo texts serve the map frame radio, while the Tokyo radio
  // shows the division texts passed to the constructor.
  EXPECT_EQ(Shown(logic), Tokyo());

  ASSERT_EQ(logic.ChooseRadio(kRadioTokyo), std::nullopt);
  EXPECT_EQ(v.pictureMode, 2);
  EXPECT_EQ(v.texts.at(292),
            "日本測地系区画における世界測地系の値は、管理ファイル(KANRI2KZ.CSV)"
            "の「世界測地系区画四隅経緯度」の値を変換して表示しています。");
  EXPECT_EQ(Shown(logic), Expected(division.lat, division.lon, true));
}

TEST_F(InfoDialogLogicTest, InsetDialogForOtherRecordsKeepsTheFrameRadioDisabled) {
  sheet.recordFileKind = 2;
  sheet.worldRecord = 1;
  InfoDialogLogic logic = Make(InfoDialogKind::kJyoho20New);
  EXPECT_TRUE(logic.view().disabledRadios.count(kRadioFrame));
  // nullopt alone does not prove that a switch took place: choosing the disabled radio gives no
  // message but leaves the selection alone, hence the check of checkedRadio next.
  EXPECT_EQ(logic.ChooseRadio(kRadioFrame), std::nullopt);
  EXPECT_NE(logic.view().checkedRadio, kRadioFrame);
  EXPECT_EQ(logic.ChooseRadio(kRadioTokyo),
            "世界測地系対応の管理ファイルを使用しているため、\n\n日本測地系は、表示できません。");
  EXPECT_EQ(logic.view().checkedRadio, kRadioWorld);
  // Choosing the radio that is already checked is accepted and leaves the matching explanation and
  // corners in place.
  ASSERT_EQ(logic.ChooseRadio(kRadioWorld), std::nullopt);
  EXPECT_EQ(logic.view().texts.at(292), "説明:管理ファイル");
  EXPECT_EQ(Shown(logic), World(true));
}

}  // namespace
}  // namespace velmor
