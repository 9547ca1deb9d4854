/*
 * Lays out the output dialog and keeps its controls equal to the logic's state. A click travels
 * from the button to a BmpDialogLogic method and back through Sync, which rereads the whole state,
 * so one choice can change or disable other controls. Typed file names go to the logic without a
 * Sync. Run shows the dialog and blocks until it closes; the choices stay in the logic object,
 * which must outlive the dialog.
 */
#include "viewer/output/bmp_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velmor {
namespace {

// The numeric id becomes the object name, by which a control can be found; returning the widget
// lets the call wrap its construction.
template <typename Widget>
Widget* Named(Widget* widget, int id) {
  widget->setObjectName(QString::number(id));
  return widget;
}

// setChecked emits toggled when the state changes; the blocker keeps that from reaching listeners
// while the state is only being copied from the logic.
void SetChecked(QAbstractButton* button, bool checked) {
  const QSignalBlocker block(button);
  button->setChecked(checked);
}

}  // namespace

// Listens to clicked, which setChecked does not emit, so Sync cannot set off another click. The
// button has already changed itself when the handler runs; Sync puts it back if the logic decided
// otherwise.
void Cbmpfil::Connect(QAbstractButton* button, std::function<void()> click) {
  connect(button, &QAbstractButton::clicked, this, [this, click = std::move(click)] {
    click();
    Sync();
  });
}

Cbmpfil::Cbmpfil(BmpDialogLogic& logic, QWidget* parent) : QDialog(parent), logic_(logic) {
  setWindowTitle(QStringLiteral("ビットマップ出力"));
  setObjectName(QStringLiteral("352"));
  auto* layout = new QVBoxLayout(this);

  auto* sizeBox = new QGroupBox(this);
  auto* sizeLayout = new QGridLayout(sizeBox);
  // These two exclude each other without a button group, because radio buttons with the same
  // parent are exclusive by default.
  fullSize_ = Named(new QRadioButton(QStringLiteral("等倍(1/1)"), sizeBox), 1004);
  halfSize_ = Named(new QRadioButton(QStringLiteral("１／２倍"), sizeBox), 1005);
  auto* fullText = Named(new QLabel(QString::fromStdString(logic.FullSizeLabel()), sizeBox), 341);
  auto* halfText = Named(new QLabel(QString::fromStdString(logic.HalfSizeLabel()), sizeBox), 342);
  sizeLayout->addWidget(fullSize_, 0, 0);
  sizeLayout->addWidget(fullText, 0, 1);
  sizeLayout->addWidget(halfSize_, 1, 0);
  sizeLayout->addWidget(halfText, 1, 1);
  layout->addWidget(sizeBox);

  auto* fileRow = new QHBoxLayout;
  fileName_ = Named(new QLineEdit(this), 271);
  fileName_->setText(QString::fromStdString(logic.fileName()));
  fileName_->setMinimumWidth(320);
  chooseFile_ = Named(new QPushButton(QStringLiteral("出力ファイル指定"), this), 201);
  fileRow->addWidget(fileName_, 1);
  fileRow->addWidget(chooseFile_);
  layout->addLayout(fileRow);

  scale_ = Named(new QCheckBox(QStringLiteral("縮尺目盛りを入れる"), this), 321);
  grid_ = Named(new QCheckBox(QStringLiteral("世界測地系グリッド線を入れる"), this), 322);
  mesh_ = Named(new QCheckBox(QStringLiteral("メッシュ線を入れる"), this), 323);
  declination_ = Named(new QCheckBox(QStringLiteral("磁針方位線を入れる"), this), 324);
  layout->addWidget(scale_);
  layout->addWidget(grid_);
  layout->addWidget(mesh_);

  auto* meshBox = new QGroupBox(this);
  auto* meshLayout = new QGridLayout(meshBox);
  tokyo_ = Named(new QRadioButton(QStringLiteral("日本測地系"), meshBox), 1006);
  world_ = Named(new QRadioButton(QStringLiteral("世界測地系"), meshBox), 1007);
  // Datum and kind buttons share meshBox as parent, so each set needs its own group; otherwise all
  // five would exclude one another.
  auto* datumGroup = new QButtonGroup(meshBox);
  datumGroup->addButton(tokyo_);
  datumGroup->addButton(world_);
  meshLayout->addWidget(tokyo_, 0, 0);
  meshLayout->addWidget(world_, 1, 0);
  const char* kindTexts[] = {"３次メッシュ線", "２倍統合メッシュ線", "５倍統合メッシュ線"};
  auto* kindGroup = new QButtonGroup(meshBox);
  for (int i = 0; i < 3; ++i) {
    kinds_[i] = Named(new QRadioButton(QString::fromUtf8(kindTexts[i]), meshBox), 1008 + i);
    kindGroup->addButton(kinds_[i]);
    meshLayout->addWidget(kinds_[i], i, 1);
  }
  layout->addWidget(meshBox);
  layout->addWidget(declination_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  layout->addWidget(buttons);
  // OK goes to the overridden accept, which may keep the dialog open; Cancel closes it directly.
  connect(buttons, &QDialogButtonBox::accepted, this, &Cbmpfil::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  Connect(fullSize_, [this] { logic_.ChooseHalfSize(false); });
  Connect(halfSize_, [this] { logic_.ChooseHalfSize(true); });
  // textEdited fires for the user's typing but not for setText, so the name written by Sync does
  // not come back here.
  connect(fileName_, &QLineEdit::textEdited, this,
          [this](const QString& text) { logic_.SetFileName(text.toStdString()); });
  Connect(chooseFile_, [this] { logic_.ChooseFile(); });
  Connect(scale_, [this] { logic_.ClickScale(); });
  Connect(grid_, [this] { logic_.ClickGrid(); });
  Connect(mesh_, [this] { logic_.ClickMesh(); });
  Connect(declination_, [this] { logic_.ClickDeclination(); });
  Connect(tokyo_, [this] { logic_.ClickTokyoDatum(); });
  Connect(world_, [this] { logic_.ClickWorldDatum(); });
  for (int i = 0; i < 3; ++i) {
    // Mesh kinds count from 1: kinds_[0] stands for kind 1, as in Sync.
    Connect(kinds_[i], [this, i] { logic_.ChooseMeshKind(static_cast<std::int16_t>(i + 1)); });
  }
  // The controls were built without their states, so the first Sync has to come before the dialog
  // is shown.
  Sync();
}

void Cbmpfil::Sync() {
  // The checked button of an exclusive pair ignores being unchecked and is cleared when the other
  // one is checked. For half size, the first call may therefore do nothing and the second switches
  // both.
  SetChecked(fullSize_, !logic_.halfSize());
  SetChecked(halfSize_, logic_.halfSize());
  const QString name = QString::fromStdString(logic_.fileName());
  // Written only when different, since setText would move the cursor to the end of the field.
  if (fileName_->text() != name) fileName_->setText(name);
  SetChecked(scale_, logic_.scaleChecked());
  SetChecked(grid_, logic_.gridChecked());
  SetChecked(mesh_, logic_.meshChecked());
  SetChecked(declination_, logic_.declinationChecked());
  declination_->setEnabled(logic_.declinationEnabled());
  // Any datum other than kMeshWorld shows as the Tokyo one, so one of the two is always chosen.
  SetChecked(tokyo_, logic_.meshDatum() != kMeshWorld);
  SetChecked(world_, logic_.meshDatum() == kMeshWorld);
  for (int i = 0; i < 3; ++i) SetChecked(kinds_[i], logic_.meshKind() == i + 1);
  for (QAbstractButton* b :
       {static_cast<QAbstractButton*>(tokyo_), static_cast<QAbstractButton*>(world_),
        static_cast<QAbstractButton*>(kinds_[0]), static_cast<QAbstractButton*>(kinds_[1]),
        static_cast<QAbstractButton*>(kinds_[2])}) {
    // All five mesh buttons are enabled or greyed together; their checks stay as set above.
    b->setEnabled(logic_.meshOptionsEnabled());
  }
}

void Cbmpfil::accept() {
  // The field is read once more, so the name standing in it is the one the logic judges. If Accept
  // refuses, the dialog stays open for another try.
  logic_.SetFileName(fileName_->text().toStdString());
  if (logic_.Accept()) QDialog::accept();
}

bool Cbmpfil::Run(BmpDialogLogic& logic, QWidget* parent) {
  Cbmpfil dialog(logic, parent);
  // Closing the window or pressing Esc ends in reject, so both count as a cancel.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace velmor
