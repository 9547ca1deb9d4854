/*
 * Puts widgets on a ReplacementSetup, which holds the state and takes the decisions. Clicks are
 * passed to setup_, and ShowState then copies the folder text and the state of OK back to the
 * widgets. Accept and reject are overridden so that the buttons and the keyboard alike go through
 * setup_ before the dialog closes. The notice is a dialog of its own, run from inside the file
 * choice.
 */
#include "viewer/setup/replacement_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmor {
namespace {

// The length is passed along because a string_view need not end in a null byte.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ReplacementNoticeDialog::ReplacementNoticeDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(FromUtf8("管理ファイルの差し替えについて"));
  text_ = new QLabel(FromUtf8(kReplacementNotice), this);
  choose_ = new QPushButton(FromUtf8("ファイル選択"), this);
  choose_->setDefault(true);
  close_ = new QPushButton(FromUtf8("閉じる"), this);
  connect(choose_, &QPushButton::clicked, this, &QDialog::accept);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(choose_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(buttons);
}

ReplacementDialog::ReplacementDialog(SetupSession& session, int mapKind, QWidget* parent,
                                     std::function<bool()> explain)
    : QDialog(parent), setup_(session, mapKind), explain_(std::move(explain)) {
  setWindowTitle(FromUtf8("差し替えファイルの指定"));
  // ReplacementSetup::ChooseFile skips the notice when it gets an empty function, so the default
  // has to be filled in here. Capturing this is sound because the function is a member of the
  // dialog it points to.
  if (!explain_) {
    explain_ = [this] {
      ReplacementNoticeDialog notice(this);
      return notice.exec() == QDialog::Accepted;
    };
  }

  group_ = new QGroupBox(FromUtf8(setup_.groupCaption()), this);
  store_ =
      new QRadioButton(FromUtf8("指定した管理ファイルをVELMOR４に保存(または差し替え)"), group_);
  temporary_ = new QRadioButton(FromUtf8("一時的に指定した管理ファイルに切り替えて使用"), group_);
  auto* radios = new QButtonGroup(this);
  radios->addButton(store_);
  radios->addButton(temporary_);
  choose_ = new QPushButton(FromUtf8("管理ファイルの指定"), group_);
  folder_ = new QLineEdit(group_);
  folder_->setReadOnly(true);
  folder_->setMinimumWidth(320);
  clear_ = new QPushButton(FromUtf8("クリア"), group_);

  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(choose_);
  fileRow->addWidget(folder_, 1);
  fileRow->addWidget(clear_);
  auto* groupLayout = new QVBoxLayout(group_);
  groupLayout->addWidget(store_);
  groupLayout->addWidget(temporary_);
  groupLayout->addLayout(fileRow);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(FromUtf8("キャンセル"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group_);
  layout->addLayout(buttons);

  // Both radio buttons get their first state before toggled is connected, so setting them up does
  // not call back into ChooseStore.
  store_->setEnabled(setup_.storeAvailable());
  (setup_.storeChosen() ? store_ : temporary_)->setChecked(true);
  // One connection serves both buttons: they exclude each other, so choosing temporary_ unchecks
  // store_ and sends false.
  connect(store_, &QRadioButton::toggled, this, [this](bool on) { setup_.ChooseStore(on); });
  connect(choose_, &QPushButton::clicked, this, &ReplacementDialog::ChooseFile);
  connect(clear_, &QPushButton::clicked, this, &ReplacementDialog::Clear);
  connect(ok_, &QPushButton::clicked, this, &ReplacementDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &ReplacementDialog::reject);
  ShowState();
}

// Has to run after each call that can change setup_, since nothing notifies the widgets by itself.
void ReplacementDialog::ShowState() {
  folder_->setText(FromUtf8(setup_.folderText()));
  ok_->setEnabled(setup_.okEnabled());
}

void ReplacementDialog::ChooseFile() {
  setup_.ChooseFile(explain_);
  ShowState();
}

void ReplacementDialog::Clear() {
  setup_.Clear();
  ShowState();
}

void ReplacementDialog::accept() {
  // OK is disabled until a file has been chosen; Enter must not get past it.
  if (!setup_.okEnabled()) return;
  // With kStayOpen the dialog stays as it is after the message, and the user can still choose a
  // file or switch the radio button.
  if (setup_.Accept() == SetupOutcome::kCloseWithOk) QDialog::accept();
}

// Escape and the window's close button also end up here, so the paths written by ChooseFile are
// put back however the dialog is dismissed.
void ReplacementDialog::reject() {
  setup_.Cancel();
  QDialog::reject();
}

bool RunReplacementDialog(SetupSession& session, int mapKind, QWidget* parent) {
  ReplacementDialog dialog(session, mapKind, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace velmor
