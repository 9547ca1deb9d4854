// The sheet information dialogs without a window: which controls show which
// texts of the displayed sheet, and what each radio button changes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "viewer/info/info_texts.h"
#include "viewer/model/sheet_state.h"

namespace velmor {

enum class InfoDialogKind {
  kJyoho,       // Cjyoho (501), 1:25,000
  kJyoho5,      // Cjyoho5 (32014), 1:50,000
  kJyoho20,     // jyoho20 (1024), 1:200,000
  kJyoho20New,  // CJyoho20New (32019), 1:200,000 records of kanri2KZ.csv
};

// The dialog for a sheet of map kind 1, 2 or 3; nullopt for any other kind.
std::optional<InfoDialogKind> ChooseInfoDialog(std::int16_t mapKind, std::int16_t recordFileKind);

// Corner texts (CP932) in the sheet's corner order NW, SW, SE, NE.
struct CornerDmsTexts {
  std::array<std::string, 4> lat;
  std::array<std::string, 4> lon;
};

// The world-datum values of a 1:200,000 sheet's Tokyo-datum division: its
// world-division corners taken as Tokyo values and shifted into the world
// datum (world = Tokyo + shift). Corners whose text cannot be read stay empty.
CornerDmsTexts TokyoDivisionWorldTexts(const SheetState& sheet, const CornerShifts& shifts);

// Control identifiers shared by the dialogs.
inline constexpr int kRadioWorld = 1004;  // also "外図郭" and "世界測地系区画"
inline constexpr int kRadioTokyo = 1005;  // also "基本区画" and "日本測地系区画"
inline constexpr int kRadioFrame = 1006;  // CJyoho20New only: "地勢図図郭"
inline constexpr int kGroupText = 341;
inline constexpr int kSubSheetText = 342;
inline constexpr int kDetailsButtonId = 201;

// The latitude and longitude edits of the NW, NE, SW and SE corners, in
// that order (lat, lon pairs).
std::array<int, 8> CornerEditIds(InfoDialogKind kind);

struct InfoView {
  std::string caption;
  // Field labels by the id of the control they name (in Cjyoho the labels
  // 1007 to 1013 are those of edits 276 to 282); UTF-8.
  std::map<int, std::string> labels;
  // Control contents by id, UTF-8. Hidden controls keep their contents.
  std::map<int, std::string> texts;
  std::set<int> hidden;  // hidden controls; their labels are hidden with them
  std::map<int, std::string> radioTexts;
  std::set<int> disabledRadios;
  int checkedRadio = kRadioWorld;
  std::string groupTitle;   // the lower group box
  bool tokyoShown = false;  // the shown-datum flag
  // Cjyoho: outlines of the new-frame sketch, with the outer one red while
  // the outer frame is shown. CJyoho20New: 0 frame, 1 world-datum division,
  // 2 Tokyo-datum division.
  bool drawFrameOutlines = false;
  bool outerFrameShown = true;
  int pictureMode = 1;
};

class InfoDialogLogic {
 public:
  // tokyoDivisionWorld: for CJyoho20New with a kanri2KZ record, the result
  // of TokyoDivisionWorldTexts.
  InfoDialogLogic(InfoDialogKind kind, const SheetState& sheet, InfoExplanations explanations,
                  CornerDmsTexts tokyoDivisionWorld = {});

  InfoDialogKind kind() const { return kind_; }
  const InfoView& view() const { return view_; }

  // Runs the action of a radio button. When the values asked for cannot be
  // shown, returns the message to show; the other radio is then checked and
  // nothing else changes.
  std::optional<std::string> ChooseRadio(int radioId);

 private:
  void StartJyoho();
  void StartJyoho5Or20();
  void StartJyoho20New();
  std::optional<std::string> JyohoRadio(int radioId);
  std::optional<std::string> Jyoho5Or20Radio(int radioId);
  std::optional<std::string> Jyoho20NewRadio(int radioId);
  void CommonTexts();
  void SetExplanation(std::string_view utf8);
  void SetExplanationCp932(std::string_view cp932);
  void ShowCorners(const CornerDmsTexts& corners, bool rounded);
  bool WorldUnavailable() const;
  // The explanation of where the world values came from.
  std::string DatumExplanation() const;
  CornerDmsTexts World() const;
  CornerDmsTexts Tokyo() const;
  CornerDmsTexts Basic() const;

  InfoDialogKind kind_;
  SheetState sheet_;
  InfoExplanations explanations_;
  CornerDmsTexts tokyoDivisionWorld_;
  int explanationId_ = 292;
  InfoView view_;
};

}  // namespace velmor
