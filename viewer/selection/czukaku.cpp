/*
 * Runs the 1:25,000 selection dialog on top of the shared base dialog. The constructor makes the
 * controls, fixes the size and then fills the region list; choosing a region rebuilds the
 * candidate list and the extent in memory(), which the base class paints and searches on clicks.
 * The two check boxes change only the frame filter, so the list stays as built and the next paint
 * applies the filter. Each change of region or filter resets the selection first and then asks for
 * a repaint.
 */
#include "viewer/selection/czukaku.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "catalogue/catalogue_loading.h"
#include "common/cp932.h"
#include "viewer/selection/selection_painter.h"

namespace velmor {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Czukaku::Czukaku(SelectionSession& session, const SelectionHooks& hooks, QWidget* parent)
    : SelectionDialogBase(session, hooks, SelectionScale::k25000, parent) {
  setWindowTitle(FromUtf8("1/25,000地形図の選択"));

  auto* regionLabel = new QLabel(FromUtf8("1/20万地勢図名："), this);
  regionLabel->setGeometry(10, 12, 110, 22);
  regionList()->setGeometry(120, 10, 200, 24);
  auto* nameLabel = new QLabel(FromUtf8("1/25,000地形図名："), this);
  nameLabel->setGeometry(10, 44, 110, 22);
  nameEdit()->setGeometry(120, 42, 200, 24);
  note_ = new QLabel(FromUtf8("（背景地図と図郭はおおよその位置を表しています。）"), this);
  note_->setWordWrap(true);
  newFrames_ = new QCheckBox(FromUtf8("表示する"), this);
  newFrames_->setObjectName("newFrames321");
  oldFrames_ = new QCheckBox(FromUtf8("表示する"), this);
  oldFrames_->setObjectName("oldFrames322");
  newFrames_->setChecked(true);
  oldFrames_->setChecked(true);
  // clicked is sent for clicks by the user and not for setChecked, so Initialise can tick both
  // boxes without toggling the filter.
  connect(newFrames_, &QCheckBox::clicked, this,
          [this] { FilterChanged(ToggleNewFrames(memory().selection.frameFilter)); });
  connect(oldFrames_, &QCheckBox::clicked, this,
          [this] { FilterChanged(ToggleOldFrames(memory().selection.frameFilter)); });

  LoadLabelFontOf(0);
  // SetClientSize calls LayOutControls at once, and that uses note_, newFrames_ and oldFrames_, so
  // the three must exist by now. Initialise comes last because it changes the texts of the check
  // boxes.
  SetClientSize(DesignClientSize(SelectionScale::k25000));
  Initialise();
}

// The rows at the top left, the caption group at the top right, OK, cancel
// and the note at the bottom left, the legend box with its check boxes at
// the bottom right.
void Czukaku::LayOutControls(int width, int height) {
  PlaceCaptionGroup(QRect(width - 280, 2, 270, 70), 170);
  okButton()->setGeometry(10, height - 60, 80, 26);
  cancelButton()->setGeometry(100, height - 60, 80, 26);
  const PixelRect legend = LegendBox25000(width, height);
  // The note starts at x = 190 and ends at least 6 pixels before the legend. Below 260 pixels its
  // text needs more lines, so it gets more height: with legend.left = 400 it is 204 wide and 60
  // high, with 500 it is 260 wide and 40 high.
  const int noteWidth = std::min(260, legend.left - 196);
  note_->setGeometry(190, height - 66, noteWidth, noteWidth < 260 ? 60 : 40);
  newFrames_->setGeometry(legend.left + 190, legend.top + 5, 95, 20);
  oldFrames_->setGeometry(legend.left + 190, legend.top + 27, 95, 20);
}

// Made afresh for each region, so the builder works with the paths and catalogues the session
// holds at that moment.
Candidates25000Context Czukaku::BuildContext() {
  SelectionSession& s = session();
  return Candidates25000Context{
      s.paths,
      s.catalogues.program(),
      s.catalogues.arrangement25000(),
      IndexedShiftLookup(ViewerCatalogues::ShiftSettings(s.paths, kMapKind25000),
                         s.catalogues.shiftCache()),
      hooks().imageSearch,
      s.prompter};
}

void Czukaku::Initialise() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SelectionState& state = memory().selection;
  state.frameFilter = FrameFilter::kAll;
  ResetSelection(state);
  ReadColours(kColourLineLimit);

  // Clearing, filling and setting the list would each send currentIndexChanged and so build
  // candidates through RegionChanged. The signals stay blocked to the end of the method, and
  // ShowRegion is called once by hand instead.
  const QSignalBlocker blocker(regionList());
  regionList()->clear();
  SelectionSession& s = session();
  Index& index = s.catalogues.regionIndex();
  // The region list is kept in the session's index and built again only when the index is marked
  // as changed; otherwise the codes and lines from before are used.
  if (index.changed) {
    s.catalogues.LoadDataFolderCatalogue(s.paths);
    if (const auto message =
            BuildRegionList(index, s.paths.programFolder, s.catalogues.program().regions,
                            s.catalogues.dataFolder().Regions(), kMapKind25000, true)) {
      Show(*message);
    }
  }
  // Cleared before the early return below, so a dialog without regions shows no frames left from
  // an earlier list.
  memory().candidates.Clear();
  if (index.regionCodes.empty()) {
    // Override cursors are stacked, so each way out of this method has to restore exactly once.
    // Here that happens before the message, which then appears with the normal cursor.
    QApplication::restoreOverrideCursor();
    Show(
        "図葉が存在する２０万分の１メッシュがひとつもありません。\n「ファイル」メニューの「地図の種"
        "類」"
        "でデータの読込み先を\n変更してください。");
    return;
  }
  for (std::size_t i = 0; i < index.regionCodes.size(); ++i) {
    // The codes decide the number of rows; a code without a line of its own is listed with its
    // number alone.
    const std::string line = i < index.regionLines.size() ? index.regionLines[i] : std::string();
    regionList()->addItem(QString::number(index.regionCodes[i]) + " " +
                          QString::fromStdString(Cp932ToUtf8Lossy(line)));
  }
  // A reference, so a corrected value is also stored in the index: a remembered row 7 in a list of
  // 5 becomes 0 here and for the next opening.
  int& remembered = index.defaultRegion[0];
  if (remembered < 0 || remembered >= regionList()->count()) remembered = 0;
  regionList()->setCurrentIndex(remembered);
  ShowRegion(remembered);
  FillCaptionList();
  newFrames_->setChecked(true);
  oldFrames_->setChecked(true);
  // Besides the filter this sets the texts of both check boxes, which must agree with the ticks
  // set just above.
  FilterChanged(FrameFilter::kAll);
  QApplication::restoreOverrideCursor();
}

void Czukaku::ShowRegion(int index) {
  const Index& regions = session().catalogues.regionIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= regions.regionCodes.size()) return;
  const std::int32_t code = regions.regionCodes[static_cast<std::size_t>(index)];
  SelectionState& state = memory().selection;
  // The order matters: the extent starts as the plain region square, the candidates are built
  // next, and only then can the square be widened to the frames that reach beyond it. Without the
  // fresh start the extent would keep the widening of the region shown before.
  state.extent = RegionSquare(code);
  BuildCandidates25000(memory().candidates, code, BuildContext());
  SetNameText(" ");
  state.extent = WidenToCandidates(state.extent, memory().candidates, true, 2.0);
}

void Czukaku::RegionChanged(int index) {
  if (index < 0) return;
  // Remembered in the session's index, so the dialog opens with this region next time.
  session().catalogues.regionIndex().defaultRegion[0] = index;
  ResetSelection(memory().selection);
  ShowRegion(index);
  update();
}

void Czukaku::FilterChanged(FrameFilter filter) {
  SelectionState& state = memory().selection;
  state.frameFilter = filter;
  // The chosen frame may be of the kind that has just been hidden, so the choice does not outlive
  // a change of filter.
  ResetSelection(state);
  newFrames_->setText(FromUtf8(NewFramesLabel(filter)));
  oldFrames_->setText(FromUtf8(OldFramesLabel(filter)));
  update();
}

// The map rectangle plays no part at this scale; the shape follows from the two ranges of the
// extent alone.
GridExtent Czukaku::SquareExtentForDialog(const GridExtent& extent, const PixelRect&) const {
  return SquareExtentByGrowingShorterRange(extent);
}

// The base class picks the frame under the pointer itself on a double click, so the right button
// works here although its single press selects nothing.
bool Czukaku::DoubleClickButton(Qt::MouseButton button) const {
  return button == Qt::LeftButton || button == Qt::RightButton;
}

// Called at the start of paintEvent with the same painter, so the clip, font and pen set here are
// undone by save and restore before the map is drawn.
void Czukaku::PaintBeforeMap(QPainter& painter) {
  const PixelRect box = LegendBox25000(width(), height());
  const QRect rect(box.left, box.top, box.right - box.left, box.bottom - box.top);
  painter.save();
  painter.setClipRect(rect);
  painter.fillRect(rect, palette().button());
  PaintOutline(painter, box, QColor(128, 128, 128));
  painter.setFont(dialogFont());
  const QFontMetrics metrics(dialogFont());
  struct Row {
    int outlineTop, textTop;
    Rgb pen;
    const char* text;
  };
  for (const Row& row : {Row{8, 9, kNewFramePen, "：  新 図 郭 地 形 図"},
                         Row{29, 31, kOldFramePen, "：  旧 図 郭 地 形 図"}}) {
    // A pen of width 0 is one pixel wide under any scaling.
    painter.setPen(QPen(ToQColor(row.pen), 0));
    // An outline drawn with a one-pixel pen covers one pixel more than the given width and height,
    // so 29 by 14 fills 30 by 15 pixels.
    painter.drawRect(box.left + 13, box.top + row.outlineTop, 30 - 1, 15 - 1);
    painter.setPen(Qt::black);
    // drawText takes the baseline, so the ascent is added to make textTop the top edge of the
    // text.
    painter.drawText(box.left + 55, box.top + row.textTop + metrics.ascent(), FromUtf8(row.text));
  }
  painter.restore();
}

}  // namespace velmor
