/*
 * Shows the track layer's files as a list whose row numbers equal the file indexes. User changes
 * are written to the layer's GpsFileList and announced with ListChanged; the layer's listChanged
 * signal rebuilds the rows through Fill. The widgets emit the same signals when code fills them as
 * when the user edits them, so filling_ marks the first case and keeps it from being written back.
 */
#include "viewer/tracks/gps_file_list_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "viewer/tracks/track_layer.h"

namespace velmor {
namespace {

QIcon ColourIcon(const TrackStyle& style) {
  QPixmap swatch(16, 16);
  swatch.fill(QColor(style.colour.red, style.colour.green, style.colour.blue));
  return QIcon(swatch);
}

}  // namespace

GpsFileListDialog::GpsFileListDialog(TrackLayer& layer, QWidget* parent)
    : QDialog(parent), layer_(layer) {
  setWindowTitle(QStringLiteral("GPSデータの一覧"));
  list_ = new QListWidget(this);
  list_->setMinimumWidth(460);
  colour_ = new QPushButton(QStringLiteral("色の変更(&C)..."), this);
  width_ = new QSpinBox(this);
  // Set before valueChanged is connected, because raising the spin box from its initial 0 to the
  // minimum already emits that signal.
  width_->setRange(kMinTrackWidth, kMaxTrackWidth);
  width_->setSuffix(QStringLiteral(" ピクセル"));
  remove_ = new QPushButton(QStringLiteral("削除(&R)"), this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));

  auto* row = new QHBoxLayout;
  row->addWidget(colour_);
  row->addWidget(new QLabel(QStringLiteral("線の太さ"), this));
  row->addWidget(width_);
  row->addStretch();
  row->addWidget(remove_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      QStringLiteral(
          "チェックを外したGPSデータは表示しません。長さは楕円体（GRS80）上の長さです。"),
      this));
  layout->addWidget(list_);
  layout->addLayout(row);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(remove_, &QPushButton::clicked, this, &GpsFileListDialog::RemoveSelected);
  connect(colour_, &QPushButton::clicked, this, &GpsFileListDialog::ChooseSelectedColour);
  connect(width_, &QSpinBox::valueChanged, this, &GpsFileListDialog::SetSelectedWidth);
  connect(list_, &QListWidget::currentRowChanged, this, &GpsFileListDialog::SelectionChanged);
  // itemChanged also fires for tool tips, flags and check states set by Fill, hence the test of
  // filling_.
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (filling_) return;
    layer_.logic().list().SetHidden(static_cast<std::size_t>(list_->row(item)),
                                    item->checkState() != Qt::Checked);
    layer_.ListChanged();
  });
  connect(&layer_, &TrackLayer::listChanged, this, &GpsFileListDialog::Fill);
  Fill();
}

void GpsFileListDialog::Fill() {
  filling_ = true;
  // Read before clear() loses the selection. With no row selected, the first one is taken.
  const int current = std::max(0, list_->currentRow());
  list_->clear();
  TrackLayerLogic& logic = layer_.logic();
  const std::vector<double> inside = logic.Placed().insideMetres;
  const std::vector<LoadedGpsFile>& files = logic.list().files();
  for (std::size_t i = 0; i < files.size(); ++i) {
    auto* item = new QListWidgetItem(
        ColourIcon(files[i].style),
        QString::fromStdString(GpsFileRowText(files[i], i < inside.size() ? inside[i] : 0.0)),
        list_);
    item->setToolTip(QString::fromStdString(files[i].path.string()));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(files[i].hidden ? Qt::Unchecked : Qt::Checked);
  }
  // When the last of three files is removed, current is 2 and two files remain, so row min(2, 1) =
  // 1 is selected.
  if (!files.empty()) list_->setCurrentRow(std::min(current, static_cast<int>(files.size()) - 1));
  filling_ = false;
  // Called directly as well, so that the buttons are disabled for an empty list and the width is
  // refreshed when the row number stays the same.
  SelectionChanged();
}

// The row is checked against the files too, since the widget still shows the old rows between a
// change of the list and the next Fill. Returns -1 when there is nothing to act on.
int GpsFileListDialog::Selected() const {
  const int row = list_->currentRow();
  return row >= 0 && row < static_cast<int>(layer_.logic().list().files().size()) ? row : -1;
}

void GpsFileListDialog::SelectionChanged() {
  const int row = Selected();
  colour_->setEnabled(row >= 0);
  width_->setEnabled(row >= 0);
  remove_->setEnabled(row >= 0);
  if (row < 0) return;
  // This can run inside Fill, through currentRowChanged, so the earlier value is restored instead
  // of false; otherwise Fill's own guard would end early.
  const bool wasFilling = filling_;
  filling_ = true;
  // setValue calls SetSelectedWidth when the number differs. The guard stops it there, so that
  // merely selecting a row does not count as a change.
  width_->setValue(layer_.logic().list().files()[static_cast<std::size_t>(row)].style.width);
  filling_ = wasFilling;
}

void GpsFileListDialog::RemoveSelected() {
  const int row = Selected();
  if (row < 0) return;
  layer_.logic().list().Remove(static_cast<std::size_t>(row));
  layer_.ListChanged();
}

void GpsFileListDialog::SetSelectedWidth(int width) {
  const int row = Selected();
  if (row < 0 || filling_) return;
  GpsFileList& files = layer_.logic().list();
  // Works on a copy of the whole style, so the colour is kept when SetStyle replaces it.
  TrackStyle style = files.files()[static_cast<std::size_t>(row)].style;
  style.width = width;
  files.SetStyle(static_cast<std::size_t>(row), style);
  layer_.ListChanged();
}

void GpsFileListDialog::ChooseSelectedColour() {
  const int row = Selected();
  if (row < 0) return;
  GpsFileList& files = layer_.logic().list();
  TrackStyle style = files.files()[static_cast<std::size_t>(row)].style;
  const QColor chosen =
      QColorDialog::getColor(QColor(style.colour.red, style.colour.green, style.colour.blue), this,
                             QStringLiteral("線の色"));
  // Cancelling the colour dialog yields an invalid colour, and the file keeps its style.
  if (!chosen.isValid()) return;
  style.colour = {static_cast<std::int16_t>(chosen.red()),
                  static_cast<std::int16_t>(chosen.green()),
                  static_cast<std::int16_t>(chosen.blue())};
  files.SetStyle(static_cast<std::size_t>(row), style);
  layer_.ListChanged();
}

}  // namespace velmor
