/*
 * Shows the copy folder of each map kind and lets the user pick another. EnvironmentSetup writes a
 * choice into the session settings immediately, so OK has nothing left to store and uses the plain
 * accept, while cancel has to undo the changes. The fields are refilled from the settings after
 * each successful choice.
 */
#include "viewer/setup/environment_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/kanri_classify.h"

namespace velmor {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), text.size()); }

}  // namespace

EnvironmentDialog::EnvironmentDialog(SetupSession& session, QWidget* parent)
    : QDialog(parent), session_(session), setup_(session) {
  setWindowTitle(FromUtf8("環境設定"));
  auto* layout = new QVBoxLayout(this);
  for (int kind = 1; kind <= kMapKindCount; ++kind) {
    auto* box = new QGroupBox(FromUtf8("ルセナ " + std::string(MapKindText(kind)) +
                                       " の地図画像ファイルコピー先フォルダ"),
                              this);
    auto* edit = new QLineEdit(box);
    edit->setReadOnly(true);
    edit->setMinimumWidth(320);
    auto* choose = new QPushButton(FromUtf8("フォルダの指定"), box);
    auto* row = new QHBoxLayout(box);
    row->addWidget(choose);
    row->addWidget(edit);
    // Disabling the group box disables the button and field inside it, so a kind whose copy folder
    // cannot be changed still shows its folder.
    box->setEnabled(CopyFolderChangeable(kind));
    // A false result means the settings are unchanged, so the fields need no refresh.
    connect(choose, &QPushButton::clicked, this, [this, kind] {
      if (setup_.ChooseCopyFolder(kind)) ShowFolders();
    });
    layout->addWidget(box);
    folderEdits_[kind - 1] = edit;
    chooseButtons_[kind - 1] = choose;
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(FromUtf8("キャンセル"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &EnvironmentDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  ShowFolders();
}

void EnvironmentDialog::ShowFolders() {
  for (int kind = 1; kind <= kMapKindCount; ++kind) {
    folderEdits_[kind - 1]->setText(FromUtf8(session_.paths.copyFolders[kind - 1]));
  }
}

// Restores the folders before closing, so the caller of exec already sees the old settings. Escape
// and the window's close button arrive here as well.
void EnvironmentDialog::reject() {
  setup_.Cancel();
  QDialog::reject();
}

bool RunEnvironmentDialog(SetupSession& session, QWidget* parent) {
  EnvironmentDialog dialog(session, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace velmor
