/*
 * Shows the choice of GeoTIFF form and file name over a GeoTiffDialogLogic that holds the actual
 * state. The widgets are filled from the logic at construction and written back when a file is
 * chosen or OK is pressed, and the logic decides whether the dialog may close.
 */
#include "viewer/georef/geotiff_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmor {

GeoTiffDialog::GeoTiffDialog(GeoTiffDialogLogic& logic, QWidget* parent)
    : QDialog(parent), logic_(logic) {
  setWindowTitle(QStringLiteral("GeoTIFF出力"));
  auto* layout = new QVBoxLayout(this);
  auto* forms = new QGroupBox(QStringLiteral("形式"), this);
  auto* formLayout = new QVBoxLayout(forms);
  northUp_ = new QRadioButton(QStringLiteral("北を上に経緯度格子へ変換 (図郭で切り取り)"), forms);
  scanned_ = new QRadioButton(QStringLiteral("地図画像のまま (図郭上の基準点で位置付け)"), forms);
  formLayout->addWidget(northUp_);
  formLayout->addWidget(scanned_);
  (logic_.form() == GeoTiffForm::kScanned ? scanned_ : northUp_)->setChecked(true);
  layout->addWidget(forms);

  auto* fileRow = new QHBoxLayout;
  fileName_ = new QLineEdit(QString::fromStdString(logic_.fileName()), this);
  auto* choose = new QPushButton(QStringLiteral("出力ファイル指定"), this);
  fileRow->addWidget(new QLabel(QStringLiteral("ファイル名"), this));
  fileRow->addWidget(fileName_, 1);
  fileRow->addWidget(choose);
  layout->addLayout(fileRow);
  connect(choose, &QPushButton::clicked, this, [this] {
    // The typed name goes to the logic first, so that choosing starts from it and a cancelled
    // choice does not bring back an older one.
    logic_.SetFileName(fileName_->text().toStdString());
    logic_.ChooseFile();
    fileName_->setText(QString::fromStdString(logic_.fileName()));
  });

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  // accept is virtual, so OK reaches the override below.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(520, sizeHint().height());
}

void GeoTiffDialog::accept() {
  logic_.SetForm(scanned_->isChecked() ? GeoTiffForm::kScanned : GeoTiffForm::kNorthUp);
  logic_.SetFileName(fileName_->text().toStdString());
  // When the logic refuses, the base accept is not called and the dialog stays open with its
  // entries.
  if (logic_.Accept()) QDialog::accept();
}

bool GeoTiffDialog::Run(GeoTiffDialogLogic& logic, QWidget* parent) {
  GeoTiffDialog dialog(logic, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace velmor
