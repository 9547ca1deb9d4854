/*
 * Lets the user switch a replacement parameter file on or off and pick or clear that file, with a
 * ReplacementSession holding the values being edited. The file buttons act on the session at once,
 * while the radio choice is read only when OK is pressed. Both ways out pass through the
 * overridden accept and reject, which settle the session before the base class closes the dialog.
 */
#include "converter/ui/replacement_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/cp932.h"
#include "converter/converter_messages.h"

namespace velmor {
namespace ct = converter_text;

// The session is built from the state first, because the group title, the checked radio button and
// the file shown are all taken from it.
ReplacementDialog::ReplacementDialog(ConverterState& state, Prompter& prompter, QWidget* parent)
    : QDialog(parent), session_(state), prompter_(prompter) {
  setWindowTitle(QString::fromUtf8(ct::kReplacementCaption.data(),
                                   static_cast<qsizetype>(ct::kReplacementCaption.size())));

  auto* group = new QGroupBox(QString::fromStdString(session_.GroupTitle()), this);
  group->setObjectName(QStringLiteral("group1021"));
  auto* notUse = new QRadioButton(QStringLiteral("使用しない"), group);
  notUse->setObjectName(QStringLiteral("radio1001"));
  use_ = new QRadioButton(QStringLiteral("使用する"), group);
  use_->setObjectName(QStringLiteral("radio1002"));
  // Only the use_ button is kept as a member: the two exclude each other, so its checked state
  // answers the question alone.
  auto* radios = new QButtonGroup(this);
  radios->addButton(notUse, 1001);
  radios->addButton(use_, 1002);
  (session_.replacementInUse() ? use_ : notUse)->setChecked(true);

  fileEdit_ = new QLineEdit(group);
  fileEdit_->setObjectName(QStringLiteral("edit1053"));
  fileEdit_->setReadOnly(true);
  fileEdit_->setMinimumWidth(420);
  auto* choose = new QPushButton(QStringLiteral("変換ﾊﾟﾗﾒｰﾀﾌｧｲﾙの指定"), group);
  choose->setObjectName(QStringLiteral("button1013"));
  choose->setAutoDefault(false);
  auto* clear = new QPushButton(QStringLiteral("ｸﾘｱ"), group);
  clear->setObjectName(QStringLiteral("button1016"));
  clear->setAutoDefault(false);
  // The edit is rewritten only when the session reports true; otherwise the path on display stays.
  connect(choose, &QPushButton::clicked, this, [this] {
    if (session_.ChooseParameterFile(prompter_)) ShowFile();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    if (session_.ClearParameterFile(prompter_)) ShowFile();
  });

  auto* groupLayout = new QVBoxLayout(group);
  auto* radioRow = new QHBoxLayout;
  radioRow->addWidget(notUse);
  radioRow->addWidget(use_);
  radioRow->addStretch(1);
  groupLayout->addLayout(radioRow);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(fileEdit_, 1);
  fileRow->addWidget(choose);
  fileRow->addWidget(clear);
  groupLayout->addLayout(fileRow);
  // The three CP932 text lines become labels named text1022 to text1024.
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(
        QString::fromStdString(Cp932ToUtf8Lossy(state.texts.replacementScreen[i])), group);
    label->setObjectName(QStringLiteral("text%1").arg(1022 + i));
    groupLayout->addWidget(label);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  // accept and reject are virtual, so these connections reach the overrides below although they
  // name QDialog.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(buttons);
  // Has to come after fileEdit_ is created; it shows the file the session started with.
  ShowFile();
}

void ReplacementDialog::ShowFile() {
  fileEdit_->setText(QString::fromStdString(session_.parameterFile().string()));
}

// The radio choice goes to the session before the base class ends exec, so the caller finds it
// already settled on return.
void ReplacementDialog::accept() {
  session_.Accept(use_->isChecked());
  QDialog::accept();
}

// Escape and the window's close button also arrive here, so they cancel the session just as the
// Cancel button does.
void ReplacementDialog::reject() {
  session_.Cancel();
  QDialog::reject();
}

}  // namespace velmor
