// The rules of the bitmap output dialog Cbmpfil ("ビットマップ出力"): what each
// control shows, which clicks are refused with which message, the output file
// choice and the OK check. The widget maps clicks to these calls and shows the
// state after each one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/prompter.h"
#include "viewer/model/sheet_state.h"
#include "viewer/output/bmp_output_settings.h"

namespace velmor {

// What the dialog is opened with besides the settings.
struct BmpDialogInputs {
  BitmapSizeFigures sizes;
  int mapKind = 1;  // 1 = 25000, 2 = 50000, 3 = 200000
  std::int16_t frameType = 0;
  bool worldRecord = false;    // the sheet comes from a world-datum management file
  bool hachijoSheet = false;   // a 1:50,000 sheet of first-order mesh 4739
  bool lookupFailed = false;   // the sheet's corner transformation, tried once
  bool scaleBarShown = false;  // the view showed the scale bar
  bool gridShown = false, meshShown = false, declinationShown = false;
  std::filesystem::path programFolder;  // where the file dialog starts
};

class BmpDialogLogic {
 public:
  BmpDialogLogic(BmpOutputSettings& settings, const BmpDialogInputs& inputs, Prompter& prompter,
                 std::function<void()> hachijoNotice,
                 std::function<bool(const std::filesystem::path&)> fileExists = {});

  // Radio buttons 1004 / 1005.
  bool halfSize() const { return halfSize_; }
  void ChooseHalfSize(bool half);
  // Edit box 271.
  const std::string& fileName() const { return fileName_; }
  void SetFileName(std::string name) { fileName_ = std::move(name); }
  // Static texts 341 and 342.
  std::string FullSizeLabel() const { return FullSizeText(inputs_.sizes); }
  std::string HalfSizeLabel() const { return HalfSizeText(inputs_.sizes); }

  // Check box 321; true while the scale picture fits the chosen size.
  bool scaleChecked() const { return scale_; }
  bool scalePossible() const;
  void ClickScale();

  // Check boxes 322, 323 and 324, of which at most one is checked.
  bool gridChecked() const { return grid_; }
  bool meshChecked() const { return mesh_; }
  bool declinationChecked() const { return declination_; }
  bool declinationEnabled() const { return inputs_.mapKind != 3; }
  void ClickGrid();
  void ClickMesh();
  void ClickDeclination();

  // Radio buttons 1006 / 1007 and 1008 ... 1010, enabled while mesh is checked.
  bool meshOptionsEnabled() const { return mesh_; }
  std::int16_t meshDatum() const { return meshDatum_; }
  std::int16_t meshKind() const { return meshKind_; }
  void ClickTokyoDatum();
  void ClickWorldDatum();
  void ChooseMeshKind(std::int16_t kind);

  // Push button 201: the save dialog and the extension rule.
  void ChooseFile();
  // OK: true when the dialog may close; the settings are then stored.
  bool Accept();

 private:
  bool Exists(const std::filesystem::path& path) const;
  bool AskOverwrite(const std::string& name);

  BmpOutputSettings& settings_;
  BmpDialogInputs inputs_;
  Prompter& prompter_;
  std::function<void()> hachijoNotice_;
  std::function<bool(const std::filesystem::path&)> fileExists_;
  bool halfSize_ = false;
  std::string fileName_;
  std::string confirmedName_;  // chosen in the file dialog or confirmed at OK
  bool fileDialogOpen_ = false;
  bool scale_ = false;
  bool grid_ = false, mesh_ = false, declination_ = false;
  std::int16_t meshDatum_ = kMeshTokyo;
  std::int16_t meshKind_ = kMeshThird;
};

// The name the file dialog's choice becomes: an extension other than "bmp" or
// "BMP" (or none) is replaced by ".bmp".
std::string WithBmpExtension(const std::string& name);

}  // namespace velmor
