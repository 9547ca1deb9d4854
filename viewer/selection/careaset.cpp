/*
 * Runs the two dialogs that pick a map sheet by area: one lists regions for 1:50,000, the other
 * blocks for 1:200,000, on a shared layout. Each constructor reads its area list from the data
 * folder, fills the combo box, brings the remembered row back into range and shows that area.
 * Showing an area rebuilds the candidate list and sets the map extent, both kept in the dialog
 * memory; a later change of row goes through RegionChanged, which stores the row and does the same
 * again.
 */
#include "viewer/selection/careaset.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "common/cp932.h"

namespace velmor {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Names from the area files are CP932, unlike the UTF-8 literals of this source, so the two need
// separate conversions.
QString FromCp932(std::string_view text) { return QString::fromStdString(Cp932ToUtf8Lossy(text)); }

}  // namespace

AreaSelectionDialog::AreaSelectionDialog(SelectionSession& session, const SelectionHooks& hooks,
                                         SelectionScale scale, const char* caption,
                                         const char* nameLabel, QWidget* parent)
    : SelectionDialogBase(session, hooks, scale, parent) {
  setWindowTitle(FromUtf8(caption));
  auto* regionLabel = new QLabel(FromUtf8("地域ブロック"), this);
  regionLabel->setGeometry(20, 14, 110, 22);
  regionList()->setGeometry(130, 12, 220, 24);
  auto* label = new QLabel(FromUtf8(nameLabel), this);
  label->setGeometry(20, 48, 110, 22);
  nameEdit()->setGeometry(130, 46, 220, 24);
  auto* note =
      new QLabel(FromUtf8("（背景地図と図郭の位置はおおよその位置を表しています。）"), this);
  note->setGeometry(20, 110, 450, 22);
  SetClientSize(DesignClientSize(scale));
}

// The rows at the top left; the caption group, narrowed as far as its list
// allows, with OK and cancel below it at the top right.
void AreaSelectionDialog::LayOutControls(int width, int /*height*/) {
  // At width 690 the group is 300 wide and starts at 690 - 20 - 300 = 370. From 680 to 700 it
  // keeps that left edge, 20 clear of the region list, which ends at 350; outside that range the
  // clamp fixes the width and the group moves with the right edge.
  const int groupWidth = std::clamp(width - 390, 290, 310);
  PlaceCaptionGroup(QRect(width - 20 - groupWidth, 4, groupWidth, 70), groupWidth - 110);
  okButton()->setGeometry(width - 220, 84, 90, 26);
  cancelButton()->setGeometry(width - 120, 84, 90, 26);
}

// The context holds references to the session's paths and prompter, so it must not outlive the
// session; callers make a new one for each build.
AreaCandidatesContext AreaSelectionDialog::BuildContext(int mapKind) {
  SelectionSession& s = session();
  return AreaCandidatesContext{s.paths,
                               IndexedShiftLookup(ViewerCatalogues::ShiftSettings(s.paths, mapKind),
                                                  s.catalogues.shiftCache()),
                               hooks().imageSearch, s.prompter};
}

Careaset1::Careaset1(SelectionSession& session, const SelectionHooks& hooks, QWidget* parent)
    : AreaSelectionDialog(session, hooks, SelectionScale::k50000, "1/50,000地形図の選択",
                          "選択１/５万地形図", parent) {
  LoadLabelFontOf(3);
  SelectionState& state = memory().selection;
  ResetSelection(state);
  // Qt stacks override cursors, so this call needs the restore at the end; a return added in
  // between would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ReadColours(kColourLineLimit);
  // Without regions ShowRegion is not called, so sheets left from earlier use would otherwise stay
  // listed.
  memory().candidates.Clear();
  const std::string& folder = session.paths.currentDataFolder;
  if (auto regions = ReadAreaRegions(folder)) {
    regions_ = std::move(*regions);
  } else {
    Show(folder + " に index.csv ファイルが有りません。");
  }
  {
    // Qt makes the first item added to an empty combo box current and signals it; blocked, the
    // filling cannot pass for a user's choice.
    const QSignalBlocker blocker(regionList());
    for (const AreaRegion& region : regions_) regionList()->addItem(FromCp932(region.text));
    // Being a reference, this writes the correction back to the memory: a remembered 12 in a list
    // of 8 rows becomes 0.
    int& remembered = memory().regionIndex[1];
    if (remembered < 0 || remembered >= regionList()->count()) remembered = 0;
    regionList()->setCurrentIndex(regions_.empty() ? -1 : remembered);
    if (!regions_.empty()) ShowRegion(remembered);
  }
  SetNameText(" ");
  FillCaptionList();
  QApplication::restoreOverrideCursor();
}

void Careaset1::ShowRegion(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= regions_.size()) return;
  const std::int32_t code = regions_[static_cast<std::size_t>(index)].code;
  // The build comes first because the extent is widened to the candidates it yields.
  BuildCandidates50000(memory().candidates, code, BuildContext(kMapKind50000));
  memory().selection.extent =
      WidenToCandidates(RegionSquare(code), memory().candidates, false, 4.0);
}

void Careaset1::RegionChanged(int index) {
  if (index < 0) return;
  memory().regionIndex[1] = index;
  ShowRegion(index);
  ResetSelection(memory().selection);
  SetNameText(" ");
  update();
}

GridExtent Careaset1::SquareExtentForDialog(const GridExtent& extent, const PixelRect&) const {
  return SquareExtentByGrowingShorterRange(extent);
}

Careaset::Careaset(SelectionSession& session, const SelectionHooks& hooks, QWidget* parent)
    : AreaSelectionDialog(session, hooks, SelectionScale::k200000, "1/20万地勢図の選択",
                          "選択地勢図", parent) {
  LoadLabelFontOf(0);
  ResetSelection(memory().selection);
  ReadColours(kColourLineLimit200000);
  memory().candidates.Clear();
  const std::string& folder = session.paths.currentDataFolder;
  if (auto blocks = ReadBlockAreas(folder)) {
    blocks_ = std::move(*blocks);
  } else {
    Show(folder + " に blkarea.dat ファイルが有りません。");
  }
  {
    const QSignalBlocker blocker(regionList());
    for (const RegionBlock& block : blocks_) regionList()->addItem(FromCp932(block.name));
    // Holds a row of the block list, not a sheet number.
    int& remembered = memory().last200000Sheet;
    if (remembered < 0 || remembered >= regionList()->count()) remembered = 0;
    regionList()->setCurrentIndex(blocks_.empty() ? -1 : remembered);
    if (!blocks_.empty()) ShowBlock(remembered);
  }
  SetNameText(" ");
  FillCaptionList();
}

void Careaset::ShowBlock(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= blocks_.size()) return;
  const RegionBlock& block = blocks_[static_cast<std::size_t>(index)];
  // Set only after the range check, which lets IslandsBlock index blocks_ with it.
  shownBlock_ = index;
  memory().selection.extent = BlockExtent(block);
  // The result can be ignored: on failure the message has been shown and the list is empty, while
  // the extent remains the block's.
  BuildCandidates200000(memory().candidates, block, BuildContext(kMapKind200000));
}

void Careaset::RegionChanged(int index) {
  if (index < 0) return;
  memory().last200000Sheet = index;
  ResetSelection(memory().selection);
  ShowBlock(index);
  SetNameText(" ");
  update();
}

GridExtent Careaset::SquareExtentForDialog(const GridExtent& extent,
                                           const PixelRect& mapRect) const {
  return SquareExtentByMapRectShape(extent, mapRect);
}

bool Careaset::IslandsBlock() const {
  return shownBlock_ >= 0 &&
         blocks_[static_cast<std::size_t>(shownBlock_)].fileName == kBlockFileIslands;
}

}  // namespace velmor
