/*
 * Holds what the selection dialogs of all scales have in common: the controls, the fit to the
 * screen, painting, mouse handling and confirmation. Painting and clicks both go through
 * CurrentLayout, which derives the map rectangle, extent and transform from the present size and
 * stores them in the shared selection state. A click sets the chosen index, accept checks it
 * against the candidate list, and the confirm hook decides whether the dialog closes. Derived
 * classes create their controls first and then call SetClientSize, as it calls back into their
 * LayOutControls.
 */
#include "viewer/selection/selection_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>

#include "common/cp932.h"
#include "common/file_lookup.h"
#include "common/label_font.h"
#include "platform/qt/label_font_qt.h"
#include "viewer/selection/background_map.h"
#include "viewer/selection/selection_painter.h"

namespace velmor {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ToQRect(const PixelRect& r) {
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// One notch of a mouse wheel in eighths of a degree.
constexpr int kWheelNotch = 120;
// The title bar and borders assumed before the window manager has framed
// the dialog.
constexpr QMargins kGuessedFrame(4, 32, 4, 4);

}  // namespace

SelectionDialogBase::SelectionDialogBase(SelectionSession& session, const SelectionHooks& hooks,
                                         SelectionScale scale, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(hooks), scale_(scale) {
  dialogFont_ = QFont(InstalledFamilyFor(FromUtf8("ＭＳ ゴシック"), true));
  // Set in pixels, not points, because the controls are placed at fixed pixel positions and a font
  // growing with the display resolution would not fit them.
  dialogFont_.setPixelSize(12);
  setFont(dialogFont_);

  regions_ = new QComboBox(this);
  regions_->setObjectName("regionList301");
  captions_ = new QComboBox(this);
  captions_->setObjectName("captionList302");
  name_ = new QLineEdit(this);
  name_->setObjectName("sheetName271");
  name_->setReadOnly(true);
  ok_ = new QPushButton(FromUtf8("OK"), this);
  ok_->setObjectName("ok1");
  ok_->setDefault(true);
  cancel_ = new QPushButton(FromUtf8("キャンセル"), this);
  cancel_->setObjectName("cancel2");

  connect(ok_, &QPushButton::clicked, this, &SelectionDialogBase::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // The lambda calls the virtual method, so the derived class gets the change. No signal comes
  // while this constructor runs, as the list is still empty.
  connect(regions_, &QComboBox::currentIndexChanged, this,
          [this](int index) { RegionChanged(index); });
  connect(captions_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    // The row number is the enum value, so the rows added in FillCaptionList must stay in the
    // order of FrameCaption.
    memory().selection.frameCaption = static_cast<FrameCaption>(index);
    update();
  });

  captionGroup_ = new QGroupBox(QStringLiteral("図葉枠内凡例"), this);
  auto* fixedLabel = new QLabel(QStringLiteral("図葉名"), captionGroup_);
  fixedLabel->setGeometry(10, 18, 100, 18);
  auto* infoLabel = new QLabel(QStringLiteral("地図情報"), captionGroup_);
  infoLabel->setGeometry(10, 42, 60, 18);
  auto* arrow = new QLabel(QStringLiteral("→"), captionGroup_);
  arrow->setGeometry(72, 42, 16, 18);
  // From here on the list's position counts from the corner of the group box, not of the dialog.
  captions_->setParent(captionGroup_);
}

void SelectionDialogBase::SetClientSize(ClientSize size) {
  setFixedSize(size.width, size.height);
  // Called directly because Qt holds back the resize event of a hidden widget until it is shown,
  // and the controls need their places before that.
  LayOutControls(size.width, size.height);
}

QMargins SelectionDialogBase::FrameMargins() const {
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  // Before the window manager has added a frame, both rectangles are equal and would give margins
  // of zero, so the guess is used instead.
  if (isVisible() && outer != inner) {
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
  }
  return kGuessedFrame;
}

// Starts from the design size, works out how large the map must be for legible names, and lets
// FitClientSize settle between design, minimum and the room on the screen. The window is moved
// only after its final size is known.
void SelectionDialogBase::FitToScreen(const QRect& available) {
  const ClientSize design = DesignClientSize(scale_);
  SetClientSize(design);
  // The names are measured against the whole map; a zoom left from before would give a wrong
  // scale.
  mapView_.ShowWholeMap();
  const QFontMetrics metrics(labelFont_);
  const ClientSize legibleMap = LegibleMapArea(
      memory().candidates, CurrentLayout(),
      [&metrics](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(Cp932ToUtf8Lossy(text)));
      },
      metrics.height());
  const ClientSize forNames = ClientSizeForMapArea(scale_, legibleMap.width, legibleMap.height);
  const ClientSize controls = ControlsMinimumSize(scale_);
  // Each direction takes the larger of the two needs, so neither the controls nor the names fall
  // below their minimum.
  const ClientSize minimum{std::max(controls.width, forNames.width),
                           std::max(controls.height, forNames.height)};
  const QMargins frame = FrameMargins();
  // The available area holds the window with its frame, while the sizes here are without it, so
  // the frame is taken off first and added again for the move.
  const ClientSize room{available.width() - frame.left() - frame.right(),
                        available.height() - frame.top() - frame.bottom()};
  const ClientSize size = FitClientSize(design, minimum, room);
  SetClientSize(size);
  // The map area has changed with the size, so the view is set back to the whole map once more.
  mapView_.ShowWholeMap();
  // The frame's top left corner is kept on screen first, so that a dialog
  // larger than the screen still shows its top and left.
  const int outerWidth = size.width + frame.left() + frame.right();
  const int outerHeight = size.height + frame.top() + frame.bottom();
  const QPoint at = pos();
  // QRect::right() is the last pixel inside, hence the + 1: with an area of 0 to 1919 and a window
  // 800 wide, x is at most 1920 - 800 = 1120.
  move(std::max(available.left(), std::min(at.x(), available.right() + 1 - outerWidth)),
       std::max(available.top(), std::min(at.y(), available.bottom() + 1 - outerHeight)));
}

void SelectionDialogBase::showEvent(QShowEvent* event) {
  // Fitted at the first showing only, so a dialog that is hidden and shown again keeps the place
  // the user gave it.
  if (!fitted_) {
    fitted_ = true;
    // The screen of the parent's window is used, so the dialog is fitted to the display the user
    // is working on.
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : this;
    if (const QScreen* shown = owner->screen()) FitToScreen(shown->availableGeometry());
  }
  QDialog::showEvent(event);
}

void SelectionDialogBase::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayOutControls(width(), height());
}

void SelectionDialogBase::ReadColours(std::size_t lineLimit) {
  SelectionColours& colours = memory().colours;
  if (const auto path = FindFileNoCase(session_.paths.tableFolder, "selcol.dat")) {
    ReadSelectionColours(*path, lineLimit, colours);
  }
  // Runs even when no colour file is found, as the rule for 8-bit displays also holds for the
  // colours already in memory.
  ApplyDisplayDepth(colours, session_.paths.screenColourDepth);
}

void SelectionDialogBase::LoadLabelFontOf(int heightDelta) {
  LabelFont font;
  LoadLabelFont(font, session_.paths.tableFolder, 0);
  labelFont_ = ToQFont(font, heightDelta);
}

void SelectionDialogBase::FillCaptionList() {
  // Adding the first row to an empty list makes it current. With signals on, that would store row
  // 0 as the caption before the last line here reads the remembered one.
  const QSignalBlocker blocker(captions_);
  captions_->clear();
  for (const char* text : {"非表示", "最新測量年次", "発行年月日", "図葉ファイル名"}) {
    captions_->addItem(FromUtf8(text));
  }
  captions_->setCurrentIndex(static_cast<int>(memory().selection.frameCaption));
}

void SelectionDialogBase::SetNameText(std::string_view cp932) {
  name_->setText(QString::fromStdString(Cp932ToUtf8Lossy(cp932)));
}

void SelectionDialogBase::Show(std::string_view message) { session_.prompter.ShowMessage(message); }

// Not a plain getter: it writes the map rectangle, extent and transform back to the shared state.
// The steps depend on each other, since the extent is shaped for the rectangle, the view takes
// both, and the transform comes from the view. Call it afresh after a change of size, zoom or
// extent instead of keeping an old layout.
FrameLayout SelectionDialogBase::CurrentLayout() {
  SelectionState& state = memory().selection;
  FrameLayout layout;
  layout.scale = scale_;
  layout.mapRect = MapAreaOf(scale_, width(), height());
  state.mapRect = layout.mapRect;
  state.extent = SquareExtentForDialog(state.extent, layout.mapRect);
  mapView_.Show(layout.mapRect, state.extent);
  state.transform = mapView_.Transform();
  layout.transform = state.transform;
  // Set only while zoomed; otherwise the field keeps its default from FrameLayout.
  if (mapView_.zoom() != 1.0) layout.wholeMapRect = mapView_.WholeMapRect();
  layout.filter = state.frameFilter;
  layout.caption = state.frameCaption;
  layout.colours = memory().colours;
  layout.islandsBlock = IslandsBlock();
  return layout;
}

// Paints from back to front: the part outside the map, the white ground, background lines, frames
// and last the highlight. Later steps cover earlier ones, so the order decides what stays visible.
void SelectionDialogBase::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBeforeMap(painter);
  const FrameLayout layout = CurrentLayout();
  const SelectionState& state = memory().selection;
  const QRect area = ToQRect(layout.mapRect);
  painter.setClipRect(area);
  painter.fillRect(area, Qt::white);
  PaintOutline(painter, layout.mapRect, Qt::black);
  // Without background files the frames are still drawn, on plain white.
  if (const auto files =
          FindBackgroundFiles(session_.paths.tableFolder, session_.paths.currentDataFolder)) {
    PaintPolylines(
        painter,
        BackgroundLines(*files, mapView_.visibleExtent(), layout.transform, layout.mapRect.bottom),
        memory().colours.backgroundLines);
  }
  PaintFrames(painter, LayOutFrames(memory().candidates, layout), labelFont_);
  if (state.highlightShown != -1) {
    // XOR colours depend on what lies beneath and a second pass would cancel the first, so this is
    // drawn once, over the finished frames.
    PaintXorRect(painter, state.highlightRect, memory().colours.highlight);
  }
  painter.setClipping(false);
  // Drawn a second time because lines and frames clipped to the area can run over its border.
  PaintOutline(painter, layout.mapRect, Qt::black);
}

void SelectionDialogBase::ShowChosenName(int index) {
  const auto& entries = memory().candidates.entries;
  // The index is compared as signed first; cast straight to size_t, -1 would become a huge number.
  if (index >= 0 && static_cast<std::size_t>(index) < entries.size()) {
    SetNameText(entries[static_cast<std::size_t>(index)].name);
  }
}

void SelectionDialogBase::ChooseFrameAt(QPoint p) {
  // An empty result means the click chose nothing new to show, so name and picture stay as they
  // are.
  if (const auto chosen =
          ApplyFrameClick(memory().selection, memory().candidates, CurrentLayout(), p.x(), p.y())) {
    ShowChosenName(*chosen);
    update();
  }
}

// The highlight is kept in pixels and goes stale when the map moves or zooms. It is worked out
// again from the chosen entry, so this has to run after the view has changed and before the
// repaint.
void SelectionDialogBase::RefreshHighlight() {
  SelectionState& state = memory().selection;
  const auto& entries = memory().candidates.entries;
  if (state.highlightShown == -1 || state.chosenIndex < 0 ||
      static_cast<std::size_t>(state.chosenIndex) >= entries.size()) {
    return;
  }
  state.highlightRect =
      FrameHighlight(entries[static_cast<std::size_t>(state.chosenIndex)], CurrentLayout());
}

bool SelectionDialogBase::OnMap(QPoint p) {
  return Contains(MapAreaOf(scale_, width(), height()), p.x(), p.y());
}

// The click rules run when the button is released without having moved
// far; a press that moves on pans the map area instead.
void SelectionDialogBase::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QDialog::mousePressEvent(event);
    return;
  }
  press_ = Press::kClick;
  // pressAt_ stays at the start of the press for the click and the distance test, while dragAt_
  // follows the pointer for the panning steps.
  pressAt_ = dragAt_ = event->position().toPoint();
}

void SelectionDialogBase::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (press_ == Press::kClick &&
      (at - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
    // The start of the press decides, not the present position. A drag begun outside the map
    // becomes kNone, so its release selects nothing either.
    press_ = OnMap(pressAt_) ? Press::kPan : Press::kNone;
    if (press_ == Press::kPan) setCursor(Qt::ClosedHandCursor);
  }
  if (press_ != Press::kPan) {
    QDialog::mouseMoveEvent(event);
    return;
  }
  // dragAt_ is not moved while the press still counts as a click, so the first step includes the
  // distance up to the limit and the map does not lag behind the pointer.
  const QPoint drag = at - dragAt_;
  dragAt_ = at;
  if (mapView_.PanBy(drag.x(), drag.y())) {
    RefreshHighlight();
    update();
  }
}

void SelectionDialogBase::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QDialog::mouseReleaseEvent(event);
    return;
  }
  // The state is cleared before the click is handled, so nothing called from there finds a press
  // still open.
  const Press press = press_;
  press_ = Press::kNone;
  if (press == Press::kPan) unsetCursor();
  // Uses the point of the press, so a small slip before the release does not pick a neighbouring
  // frame.
  if (press == Press::kClick) ChooseFrameAt(pressAt_);
}

void SelectionDialogBase::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends another release after the double click; with the press cleared, that release does not
  // select a second time.
  press_ = Press::kNone;
  if (!DoubleClickButton(event->button())) {
    QDialog::mouseDoubleClickEvent(event);
    return;
  }
  // The frame must be chosen first, because accept works from the stored selection and takes no
  // position.
  ChooseFrameAt(event->position().toPoint());
  accept();
}

void SelectionDialogBase::wheelEvent(QWheelEvent* event) {
  const QPointF at = event->position();
  if (!(event->modifiers() & Qt::ControlModifier) || !OnMap(at.toPoint())) {
    // A part of a notch gathered earlier is dropped, so it cannot add to a later zoom.
    wheelAngle_ = 0;
    QDialog::wheelEvent(event);
    return;
  }
  event->accept();
  // A touchpad sends small angles; they add up to notches.
  const QPoint angle = event->angleDelta();
  // Some devices or key combinations report a turn as horizontal; x is used only when y is zero.
  wheelAngle_ += angle.y() != 0 ? angle.y() : angle.x();
  const int steps = wheelAngle_ / kWheelNotch;
  if (steps == 0) return;
  // Only whole notches are taken off. Three moves of 50 give 150, so one step is made and 30 is
  // kept; division rounds towards zero, so -150 gives -1 and keeps -30.
  wheelAngle_ -= steps * kWheelNotch;
  if (mapView_.ZoomAt(at.x(), at.y(), steps)) {
    RefreshHighlight();
    update();
  }
}

// Both the OK button and a double click end here. This replaces QDialog::accept, so the dialog
// closes only after the checks and the hook have agreed.
void SelectionDialogBase::accept() {
  const SelectionState& state = memory().selection;
  if (!state.selected) {
    Show("地図を選択してください。");
    return;
  }
  const auto& entries = memory().candidates.entries;
  // The flag alone is not enough: the index must also fit the present list before it is used.
  if (state.chosenIndex < 0 || static_cast<std::size_t>(state.chosenIndex) >= entries.size()) {
    Show(scale_ == SelectionScale::k200000 ? "地勢図を指定して下さい。"
                                           : "地図を選択してください。");
    return;
  }
  const SheetCandidate& entry = entries[static_cast<std::size_t>(state.chosenIndex)];
  // Without a hook the choice is taken as confirmed and the dialog closes with OK.
  const ConfirmOutcome outcome =
      hooks_.confirm ? hooks_.confirm(entry, this) : ConfirmOutcome::kCloseWithOk;
  switch (outcome) {
    case ConfirmOutcome::kCloseWithOk:
      QDialog::accept();
      return;
    case ConfirmOutcome::kCloseWithCancel:
      QDialog::reject();
      return;
    case ConfirmOutcome::kStayOpen:
      return;
  }
}

void SelectionDialogBase::PlaceCaptionGroup(const QRect& groupGeometry, int listWidth) {
  captionGroup_->setGeometry(groupGeometry);
  // The group box is the parent of the list, so these numbers stay the same wherever the group is
  // placed; only the width differs between dialogs.
  captions_->setGeometry(90, 38, listWidth, 24);
}

}  // namespace velmor
