// The network warning Cnetmsg, shown before a data folder on the network is
// read.
#pragma once

#include <QDialog>

#include "viewer/setup/network_warning.h"

class QCheckBox;
class QPushButton;

namespace velmor {

class NetworkWarningDialog : public QDialog {
  Q_OBJECT

 public:
  explicit NetworkWarningDialog(QWidget* parent = nullptr);

  QCheckBox* dontShowAgain() const { return dontShowAgain_; }
  QPushButton* yesButton() const { return yes_; }
  QPushButton* noButton() const { return no_; }

 private:
  QCheckBox* dontShowAgain_;
  QPushButton* yes_;
  QPushButton* no_;
};

// Runs the warning modally and stores its check box in `warningSuppressed`;
// true when the user goes on.
bool RunNetworkWarningDialog(bool& warningSuppressed, QWidget* parent);

}  // namespace velmor
