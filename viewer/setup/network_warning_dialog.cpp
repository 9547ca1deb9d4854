/*
 * Builds the network warning and runs it modally. The two buttons only end the dialog as accepted
 * or rejected; RunNetworkWarningDialog then hands that result and the check box to
 * ApplyNetworkWarningAnswer, which sets the caller's flag.
 */
#include "viewer/setup/network_warning_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

NetworkWarningDialog::NetworkWarningDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("ルセナ（地図画像）表示ソフト Ver.4.2"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QString::fromUtf8("データパスがネットワーク上に指定されています。"), this));
  layout->addWidget(
      new QLabel(QString::fromUtf8("続行すると時間がかかる可能性があります。"), this));
  layout->addWidget(new QLabel(QString::fromUtf8("続行してよろしいですか？"), this));
  dontShowAgain_ = new QCheckBox(QString::fromUtf8("次回からこのメッセージを表示しない。"), this);
  layout->addWidget(dontShowAgain_);
  yes_ = new QPushButton(QString::fromUtf8("はい"), this);
  // Enter means はい unless the focus is on the other button; Escape ends in QDialog::reject and so
  // counts as いいえ.
  yes_->setDefault(true);
  no_ = new QPushButton(QString::fromUtf8("いいえ"), this);
  connect(yes_, &QPushButton::clicked, this, &QDialog::accept);
  connect(no_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(yes_);
  buttons->addWidget(no_);
  layout->addLayout(buttons);
}

bool RunNetworkWarningDialog(bool& warningSuppressed, QWidget* parent) {
  NetworkWarningDialog dialog(parent);
  const bool goOn = dialog.exec() == QDialog::Accepted;
  // The dialog object outlives exec(), so the check box can still be read once the window is
  // closed. It is read after いいえ as well.
  return ApplyNetworkWarningAnswer({goOn, dialog.dontShowAgain()->isChecked()}, warningSuppressed);
}

}  // namespace velmor
