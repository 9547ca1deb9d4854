/*
 * Keeps the working state behind the bitmap output dialog and decides which clicks may change it.
 * The constructor seeds that state from the stored settings and from what the view showed, and the
 * click handlers then change only the working copy. settings_ is written in Accept alone, after
 * the name checks pass, so closing the dialog any other way leaves the stored settings as they
 * were. ChooseFile and Accept share confirmedName_, which spares the user a second overwrite
 * question about the same name.
 */
#include "viewer/output/bmp_dialog_logic.h"

#include <system_error>

namespace velmor {
namespace {

constexpr char kScaleTooNarrow[] = "サイズが小さいのでスケールは入れられません。";
constexpr char kMeshRefused[] =
    "世界測地系への変換パラメータを取得できないため、メッシュ線は表示できません。";
constexpr char kTokyoRefused[] =
    "世界測地系対応の管理ファイルを使用しているため、\n\n日本測地系は、表示できません。";
constexpr char kWorldRefused[] =
    "世界測地系への変換パラメータを取得できないため、\n\n世界測地系は、表示できません。";
constexpr char kFileDialogOpen[] =
    "ファイル設定のダイアログは、開いています。\n\n（このウインドウを閉じた後、\n\tALT+"
    "TABキーで、「名前を付けて保存」を選択してください。）";
constexpr char kNoFileName[] = "ﾌｧｲﾙ名を指定してください。";

// The edit box starts with a single blank, so a name typed after it begins
// with one; blanks around the name are never part of it.
std::string WithoutSurroundingBlanks(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  const std::size_t first = text.find_first_not_of(" \t");
  // Text of blanks only is already empty after the loop, so the initial " " yields an empty name,
  // which Accept refuses.
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

std::string WithBmpExtension(const std::string& name) {
  std::filesystem::path path(name);
  const std::string extension = path.extension().string();
  if (extension == ".bmp" || extension == ".BMP") return name;
  // Only the last extension is replaced: "map.v2" becomes "map.bmp", and mixed case such as
  // "map.Bmp" also ends up here.
  path.replace_extension(".bmp");
  return path.string();
}

// The settings and the prompter are held by reference and must outlive this object; the inputs are
// copied.
BmpDialogLogic::BmpDialogLogic(BmpOutputSettings& settings, const BmpDialogInputs& inputs,
                               Prompter& prompter, std::function<void()> hachijoNotice,
                               std::function<bool(const std::filesystem::path&)> fileExists)
    : settings_(settings),
      inputs_(inputs),
      prompter_(prompter),
      hachijoNotice_(std::move(hachijoNotice)),
      fileExists_(std::move(fileExists)),
      halfSize_(settings.halfSize),
      fileName_(settings.fileName) {
  scale_ = inputs.scaleBarShown && scalePossible();
  grid_ = inputs.gridShown;
  // Grid wins over mesh and mesh over declination, so at most one starts checked even if the view
  // showed several.
  mesh_ = inputs.meshShown && !grid_;
  declination_ = inputs.declinationShown && !grid_ && !mesh_ && declinationEnabled();
  meshDatum_ = settings.meshDatum == kMeshWorld ? kMeshWorld : kMeshTokyo;
  meshKind_ = settings.meshKind >= kMeshThird && settings.meshKind <= kMeshFivefold
                  ? settings.meshKind
                  : static_cast<std::int16_t>(kMeshThird);
  // Must follow the assignment from the settings, because it overrides the stored datum.
  if (inputs.mapKind == 1 && inputs.frameType == 1) meshDatum_ = kMeshWorld;
}

bool BmpDialogLogic::scalePossible() const {
  const BitmapSizeFigures& s = inputs_.sizes;
  // The limit applies to the rounded row: a full row of 9192 pixels halves to 4596, rounds up to
  // 4600 and just passes, while 9184 gives 4592 and fails.
  return (halfSize_ ? s.halfRowWidth : s.rowWidth) >= kScaleMinimumRowWidth;
}

void BmpDialogLogic::ChooseHalfSize(bool half) {
  halfSize_ = half;
  // Going to half size can clear the scale check; going back to full size does not restore it.
  if (!scalePossible()) scale_ = false;
}

void BmpDialogLogic::ClickScale() {
  // Unchecking comes before the refusals, so a checked box can always be cleared.
  if (scale_) {
    scale_ = false;
    return;
  }
  if (!scalePossible()) {
    prompter_.ShowMessage(kScaleTooNarrow);
    return;
  }
  if (inputs_.hachijoSheet) {
    if (hachijoNotice_) hachijoNotice_();
    return;
  }
  scale_ = true;
}

void BmpDialogLogic::ClickGrid() {
  if (grid_) {
    grid_ = false;
    return;
  }
  if (inputs_.hachijoSheet) {
    if (hachijoNotice_) hachijoNotice_();
    return;
  }
  grid_ = true;
  mesh_ = declination_ = false;
}

void BmpDialogLogic::ClickMesh() {
  if (mesh_) {
    mesh_ = false;
    return;
  }
  if (inputs_.hachijoSheet) {
    if (hachijoNotice_) hachijoNotice_();
    return;
  }
  // Both the failed lookup and a world-datum record are needed for this refusal; frame types 1 and
  // 2 are exempt.
  if (inputs_.worldRecord && inputs_.frameType != 1 && inputs_.frameType != 2 &&
      inputs_.lookupFailed) {
    prompter_.ShowMessage(kMeshRefused);
    return;
  }
  mesh_ = true;
  grid_ = declination_ = false;
}

void BmpDialogLogic::ClickDeclination() {
  if (!declinationEnabled()) return;
  declination_ = !declination_;
  if (declination_) grid_ = mesh_ = false;
}

void BmpDialogLogic::ClickTokyoDatum() {
  if (inputs_.worldRecord && inputs_.frameType != 2) {
    prompter_.ShowMessage(kTokyoRefused);
    // A refused click still sets the datum, so the radio buttons shown afterwards agree with the
    // message.
    meshDatum_ = kMeshWorld;
    return;
  }
  meshDatum_ = kMeshTokyo;
}

void BmpDialogLogic::ClickWorldDatum() {
  if (inputs_.lookupFailed) {
    prompter_.ShowMessage(kWorldRefused);
    meshDatum_ = kMeshTokyo;
    return;
  }
  meshDatum_ = kMeshWorld;
}

void BmpDialogLogic::ChooseMeshKind(std::int16_t kind) {
  if (kind >= kMeshThird && kind <= kMeshFivefold) meshKind_ = kind;
}

bool BmpDialogLogic::Exists(const std::filesystem::path& path) const {
  if (fileExists_) return fileExists_(path);
  // The error_code overload does not throw; a path that cannot be examined counts as not existing,
  // and no overwrite question is asked.
  std::error_code error;
  return std::filesystem::exists(path, error);
}

bool BmpDialogLogic::AskOverwrite(const std::string& name) {
  return prompter_.AskYesNo(
      "(" + name + ") と同じ名前のファイルが存在しています。\n\n上書きしてよろしいですか。");
}

void BmpDialogLogic::ChooseFile() {
  // Catches a second call made while ChooseFileToSave below has not yet returned.
  if (fileDialogOpen_) {
    prompter_.ShowMessage(kFileDialogOpen);
    return;
  }
  FileChoice choice;
  choice.caption = "出力BMPファイルの設定";
  choice.start = inputs_.programFolder;
  choice.filter = "ファイル (*.bmp)|*.bmp|";
  choice.defaultExtension = "bmp";
  fileDialogOpen_ = true;
  const std::optional<std::filesystem::path> chosen = prompter_.ChooseFileToSave(choice);
  fileDialogOpen_ = false;
  if (!chosen) return;
  // The save dialog has asked about the name it returns; a name changed by the
  // extension rule is asked about here.
  const std::string name = WithBmpExtension(chosen->string());
  if (name != chosen->string() && Exists(name) && !AskOverwrite(name)) return;
  confirmedName_ = name;
  fileName_ = name;
}

bool BmpDialogLogic::Accept() {
  const std::string name = WithoutSurroundingBlanks(fileName_);
  if (name.empty()) {
    prompter_.ShowMessage(kNoFileName);
    return false;
  }
  // A name taken over from ChooseFile and left unedited matches confirmedName_ and is not asked
  // about again.
  if (name != confirmedName_ && Exists(name) && !AskOverwrite(name)) return false;
  confirmedName_ = name;
  settings_.fileName = name;
  settings_.halfSize = halfSize_;
  // An unchecked scale is stored in two ways: kScaleOff when it would have fitted,
  // kScaleNotPossible when the row is too narrow.
  settings_.scaleOption = scale_ ? kScaleOn : scalePossible() ? kScaleOff : kScaleNotPossible;
  settings_.gridOption = grid_;
  settings_.meshOption = mesh_;
  settings_.declinationOption = declination_;
  // Without mesh lines the earlier datum and kind stay stored for a later run of the dialog.
  if (mesh_) {
    settings_.meshDatum = meshDatum_;
    settings_.meshKind = meshKind_;
  }
  return true;
}

}  // namespace velmor
