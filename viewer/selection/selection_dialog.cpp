#include "viewer/selection/selection_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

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

}  // namespace

SelectionDialogBase::SelectionDialogBase(SelectionSession& session, const SelectionHooks& hooks,
                                         SelectionScale scale, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(hooks), scale_(scale) {
  dialogFont_ = QFont(InstalledFamilyFor(FromUtf8("ＭＳ ゴシック"), true));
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
  connect(regions_, &QComboBox::currentIndexChanged, this,
          [this](int index) { RegionChanged(index); });
  connect(captions_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    memory().selection.frameCaption = static_cast<FrameCaption>(index);
    update();
  });
}

void SelectionDialogBase::ReadColours(std::size_t lineLimit) {
  SelectionColours& colours = memory().colours;
  if (const auto path = FindFileNoCase(session_.paths.tableFolder, "selcol.dat")) {
    ReadSelectionColours(*path, lineLimit, colours);
  }
  ApplyDisplayDepth(colours, session_.paths.screenColourDepth);
}

void SelectionDialogBase::LoadLabelFontOf(int heightDelta) {
  LabelFont font;
  LoadLabelFont(font, session_.paths.tableFolder, 0);
  labelFont_ = ToQFont(font, heightDelta);
}

void SelectionDialogBase::FillCaptionList() {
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

FrameLayout SelectionDialogBase::CurrentLayout() {
  SelectionState& state = memory().selection;
  FrameLayout layout;
  layout.scale = scale_;
  layout.mapRect = MapArea(width(), height());
  state.mapRect = layout.mapRect;
  state.extent = SquareExtentForDialog(state.extent, layout.mapRect);
  state.transform = MakeTransform(layout.mapRect, state.extent);
  layout.transform = state.transform;
  layout.filter = state.frameFilter;
  layout.caption = state.frameCaption;
  layout.colours = memory().colours;
  layout.islandsBlock = IslandsBlock();
  return layout;
}

void SelectionDialogBase::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBeforeMap(painter);
  const FrameLayout layout = CurrentLayout();
  const SelectionState& state = memory().selection;
  const QRect area = ToQRect(layout.mapRect);
  painter.setClipRect(area);
  painter.fillRect(area, Qt::white);
  PaintOutline(painter, layout.mapRect, Qt::black);
  if (const auto files =
          FindBackgroundFiles(session_.paths.tableFolder, session_.paths.currentDataFolder)) {
    PaintPolylines(painter,
                   BackgroundLines(*files, state.extent, layout.transform, layout.mapRect.bottom),
                   memory().colours.backgroundLines);
  }
  PaintFrames(painter, LayOutFrames(memory().candidates, layout), labelFont_);
  if (state.highlightShown != -1) {
    PaintXorRect(painter, state.highlightRect, memory().colours.highlight);
  }
  painter.setClipping(false);
  PaintOutline(painter, layout.mapRect, Qt::black);
}

void SelectionDialogBase::ShowChosenName(int index) {
  const auto& entries = memory().candidates.entries;
  if (index >= 0 && static_cast<std::size_t>(index) < entries.size()) {
    SetNameText(entries[static_cast<std::size_t>(index)].name);
  }
}

void SelectionDialogBase::ChooseFrameAt(QPoint p) {
  if (const auto chosen =
          ApplyFrameClick(memory().selection, memory().candidates, CurrentLayout(), p.x(), p.y())) {
    ShowChosenName(*chosen);
    update();
  }
}

void SelectionDialogBase::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QDialog::mousePressEvent(event);
    return;
  }
  ChooseFrameAt(event->position().toPoint());
}

void SelectionDialogBase::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!DoubleClickButton(event->button())) {
    QDialog::mouseDoubleClickEvent(event);
    return;
  }
  ChooseFrameAt(event->position().toPoint());
  accept();
}

void SelectionDialogBase::accept() {
  const SelectionState& state = memory().selection;
  if (!state.selected) {
    Show("地図を選択してください。");
    return;
  }
  const auto& entries = memory().candidates.entries;
  if (state.chosenIndex < 0 || static_cast<std::size_t>(state.chosenIndex) >= entries.size()) {
    Show(scale_ == SelectionScale::k200000 ? "地勢図を指定して下さい。"
                                           : "地図を選択してください。");
    return;
  }
  const SheetCandidate& entry = entries[static_cast<std::size_t>(state.chosenIndex)];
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
  auto* group = new QGroupBox(QStringLiteral("図葉枠内凡例"), this);
  group->setGeometry(groupGeometry);
  auto* fixedLabel = new QLabel(QStringLiteral("図葉名"), group);
  fixedLabel->setGeometry(10, 18, 100, 18);
  auto* infoLabel = new QLabel(QStringLiteral("地図情報"), group);
  infoLabel->setGeometry(10, 42, 60, 18);
  auto* arrow = new QLabel(QStringLiteral("→"), group);
  arrow->setGeometry(72, 42, 16, 18);
  captions_->setParent(group);
  captions_->setGeometry(90, 38, listWidth, 24);
}

}  // namespace velmor
