// The dialogs of the measuring tools: the hint shown when a tool starts
// (CKeiidomsg, Ckyorimsg, Cmenmsg) and the position result (Ckeiido,
// Ckeiidonew).
#pragma once

#include <QDialog>

#include "viewer/tools/measurement_session.h"

class QCheckBox;

namespace velmor {

class MeasurementHintDialog : public QDialog {
  Q_OBJECT

 public:
  MeasurementHintDialog(MeasureKind kind, QWidget* parent = nullptr);
  // Runs the dialog; true when "do not show again" was checked on OK.
  static bool Run(MeasureKind kind, QWidget* parent);
  bool suppressNextTime() const;

 private:
  QCheckBox* suppress_ = nullptr;
};

// Fields are named "field341" .. "field344", "field271", "field272" and
// "field1018" after their control numbers.
class PositionDialog : public QDialog {
  Q_OBJECT

 public:
  PositionDialog(const PositionReport& report, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool inSubSheet_ = false;
};

}  // namespace velmor
