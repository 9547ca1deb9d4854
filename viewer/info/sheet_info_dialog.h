// The modal sheet information dialogs (Cjyoho, Cjyoho5, jyoho20,
// CJyoho20New), built from InfoDialogLogic, and the view command's entry.
#pragma once

#include <QDialog>
#include <filesystem>
#include <map>

#include "platform/prompter.h"
#include "viewer/info/info_dialog_logic.h"
#include "viewer/model/app_paths.h"
#include "viewer/model/sheet_state.h"

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QWidget;

namespace velmor {

class FrameImage;
class FrameSketch;

class SheetInfoDialog : public QDialog {
 public:
  // helpPage: keiido.htm of the program folder, opened by "詳細説明".
  SheetInfoDialog(InfoDialogLogic logic, std::filesystem::path helpPage, Prompter& prompter,
                  QWidget* parent = nullptr);

  const InfoDialogLogic& logic() const { return logic_; }
  // Runs a radio button's action as a click would.
  void ChooseRadio(int radioId);

 private:
  void Refresh();
  void OpenHelpPage();

  InfoDialogLogic logic_;
  std::filesystem::path helpPage_;
  Prompter& prompter_;
  std::map<int, QWidget*> fields_;  // edits and texts by control id
  std::map<int, QLabel*> labels_;   // by the id of the control they name
  QButtonGroup* radios_ = nullptr;
  QGroupBox* group_ = nullptr;
  QAbstractButton* details_ = nullptr;
  FrameSketch* sketch_ = nullptr;
  FrameImage* frameImage_ = nullptr;
};

// Shows the information dialog of the displayed sheet for `mapKind`, the
// kind the sheet was opened with (1:200,000 sheets of kanri2KZ.csv get
// CJyoho20New).
void ShowSheetInformation(const SheetState& sheet, int mapKind, const AppPaths& paths,
                          Prompter& prompter, QWidget* parent);

}  // namespace velmor
