/*
 * Builds two modal dialogs of the measuring tools in code: a hint with a "do not show again" box,
 * and the result of a position measurement. Both stack their widgets in a vertical layout that
 * ends in an OK button. The position dialog takes its texts ready-made from a PositionReport and
 * copies just the inset flag, which its paint handler needs later.
 */
#include "viewer/tools/measurement_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/qt/label_font_qt.h"

namespace velmor {
namespace {

constexpr char kScrollNote[] = "（指定中にスクロールバーで、移動することができます。）";

QStringList HintLines(MeasureKind kind) {
  switch (kind) {
    case MeasureKind::kPosition:
      return {QString::fromUtf8("経緯度を計測する位置を左ボタンで指定します。"),
              QString::fromUtf8(kScrollNote)};
    case MeasureKind::kDistance:
      return {QString::fromUtf8("計測区間をマウス左ボタンで指定します。"),
              QString::fromUtf8(kScrollNote)};
    case MeasureKind::kArea:
      // Area leaves the switch for the return below, so the function also returns a list for a
      // value outside the enum.
      break;
  }
  return {QString::fromUtf8("面積計測する範囲を指定して下さい。"),
          QString::fromUtf8("マウス右ボタンで面積計算を行います。"),
          QString::fromUtf8(kScrollNote)};
}

// Read-only rather than disabled, so the text can still be selected and copied. The layout that
// receives the field gives it its parent and so its owner.
QLineEdit* ValueField(const std::string& text, const char* name) {
  auto* field = new QLineEdit(QString::fromStdString(text));
  field->setReadOnly(true);
  field->setObjectName(QString::fromLatin1(name));
  return field;
}

QPlainTextEdit* NoteField(const std::string& text, const char* name) {
  auto* field = new QPlainTextEdit(QString::fromStdString(text));
  field->setReadOnly(true);
  field->setObjectName(QString::fromLatin1(name));
  field->setFixedHeight(64);
  return field;
}

// The grid is created on the box and reparents the labels and fields to it; the box itself has no
// parent until the caller adds it to a layout.
QGroupBox* DatumBox(const char* title, const std::string& longitude, const std::string& latitude,
                    const char* longitudeName, const char* latitudeName) {
  auto* box = new QGroupBox(QString::fromUtf8(title));
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel(QString::fromUtf8("東経")), 0, 0);
  grid->addWidget(ValueField(longitude, longitudeName), 0, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("北緯")), 1, 0);
  grid->addWidget(ValueField(latitude, latitudeName), 1, 1);
  return box;
}

}  // namespace

MeasurementHintDialog::MeasurementHintDialog(MeasureKind kind, QWidget* parent) : QDialog(parent) {
  auto* layout = new QVBoxLayout(this);
  for (const QString& line : HintLines(kind)) layout->addWidget(new QLabel(line));
  suppress_ = new QCheckBox(QString::fromUtf8("次回からこのメッセージを表示しない。"));
  suppress_->setObjectName(QStringLiteral("check321"));
  layout->addWidget(suppress_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

bool MeasurementHintDialog::suppressNextTime() const { return suppress_->isChecked(); }

// True needs both OK and the checked box. Leaving with Escape or the close button rejects the
// dialog, so a box checked before that has no effect and the hint comes again.
bool MeasurementHintDialog::Run(MeasureKind kind, QWidget* parent) {
  MeasurementHintDialog dialog(kind, parent);
  return dialog.exec() == QDialog::Accepted && dialog.suppressNextTime();
}

PositionDialog::PositionDialog(const PositionReport& report, QWidget* parent)
    : QDialog(parent), inSubSheet_(report.inSubSheet) {
  setWindowTitle(QString::fromUtf8("指定位置の概略経緯度"));
  auto* layout = new QVBoxLayout(this);
  // Room above the fields for the inset note.
  layout->setContentsMargins(12, 44, 12, 12);
  layout->addWidget(
      DatumBox("世界測地系", report.worldLongitude, report.worldLatitude, "field341", "field342"));
  // A world-only report has no Tokyo values to show, so one box and one note are enough. Otherwise
  // the second datum box is shown even when its texts are empty because no conversion was
  // possible.
  if (report.worldOnly) {
    layout->addWidget(NoteField(report.positionNote, "field1018"));
  } else {
    layout->addWidget(DatumBox("日本測地系", report.tokyoLongitude, report.tokyoLatitude,
                               "field343", "field344"));
    layout->addWidget(NoteField(report.datumNote, "field271"));
    layout->addWidget(NoteField(report.positionNote, "field272"));
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

// Paints the red inset note straight onto the dialog, in the 44 pixel top margin the constructor
// reserved. The base class paints first, so the note lies over the background.
void PositionDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!inSubSheet_) return;
  QPainter painter(this);
  // The Windows face is not installed here: an installed Japanese face of
  // fixed pitch stands in for it.
  QFont font(InstalledFamilyFor(QString::fromUtf8("MS ゴシック"), true));
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(QColor(255, 0, 0));
  // drawText takes the y of the baseline. Adding the ascent makes 16 and 30 the tops of the two
  // lines, whichever face was found; both then end above the fields.
  const int ascent = painter.fontMetrics().ascent();
  painter.drawText(130, 16 + ascent, QString::fromUtf8("※分図内の経緯度を"));
  painter.drawText(130, 30 + ascent, QString::fromUtf8("　　　表示しています。"));
}

}  // namespace velmor
