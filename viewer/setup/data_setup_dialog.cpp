/*
 * Puts widgets around DataSetup, which makes the decisions and changes the session settings.
 * Buttons call into it, and ShowFolders copies the resulting folders from the settings back into
 * the read-only fields. The explanation and replacement steps are replaceable functions, so the
 * dialog can run without opening further windows for them. OK and cancel pass through accept and
 * reject, where DataSetup acts before the base class closes the dialog.
 */
#include "viewer/setup/data_setup_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "viewer/setup/replacement_dialog.h"

namespace velmor {
namespace {

// A string_view need not end in a null character, so the length is passed along.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr std::array<const char*, kMapKindCount> kKindTitles = {"「ルセナ 25000（地図画像）」",
                                                                "「ルセナ 50000（地図画像）」",
                                                                "「ルセナ 200000（地図画像）」"};

}  // namespace

FolderChangeNoticeDialog::FolderChangeNoticeDialog(int mapKind, Prompter& prompter, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(FromUtf8("読み込み先の変更について"));
  text_ = new QLabel(FromUtf8(FolderChangeExplanation(mapKind)), this);
  details_ = new QPushButton(FromUtf8("詳細説明"), this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // The prompter is captured by reference and must outlive this dialog.
  connect(details_, &QPushButton::clicked, this,
          [&prompter] { prompter.ShowMessage(kFolderChangeDetails, MessageIcon::kInformation); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(details_);
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(buttons);
}

DataSetupDialog::DataSetupDialog(SetupSession& session, QWidget* parent,
                                 std::function<bool(int)> explain, std::function<bool(int)> replace)
    : QDialog(parent),
      session_(session),
      setup_(session),
      explain_(std::move(explain)),
      replace_(std::move(replace)) {
  setWindowTitle(FromUtf8("地図の種類"));
  // An empty function selects the real dialog. Both defaults capture this, to reach the session
  // and to act as the parent window.
  if (!explain_) {
    explain_ = [this](int kind) {
      FolderChangeNoticeDialog notice(kind, session_.prompter, this);
      return notice.exec() == QDialog::Accepted;
    };
  }
  if (!replace_) {
    replace_ = [this](int kind) { return RunReplacementDialog(session_, kind, this); };
  }

  auto* group = new QButtonGroup(this);
  auto* grid = new QGridLayout;
  // The kind serves as the button id and fixes two grid rows: kind 2 has its radio button in row 2
  // and its folder and change button in row 3.
  for (int kind = 1; kind <= kMapKindCount; ++kind) {
    auto* radio = new QRadioButton(FromUtf8(kKindTitles[kind - 1]), this);
    auto* edit = new QLineEdit(this);
    edit->setReadOnly(true);
    edit->setMinimumWidth(320);
    auto* change = new QPushButton(FromUtf8("読込み先の変更"), this);
    group->addButton(radio, kind);
    grid->addWidget(radio, 2 * (kind - 1), 0, 1, 2);
    grid->addWidget(edit, 2 * (kind - 1) + 1, 0);
    grid->addWidget(change, 2 * (kind - 1) + 1, 1);
    connect(change, &QPushButton::clicked, this, [this, kind] { ChangeFolder(kind); });
    // toggled is also emitted by the button that is switched off; reacting to that one would check
    // the kind being left.
    connect(radio, &QRadioButton::toggled, this, [this, kind](bool on) {
      if (on) setup_.CheckKind(kind);
    });
    kindButtons_[kind - 1] = radio;
    folderEdits_[kind - 1] = edit;
    changeButtons_[kind - 1] = change;
  }

  replacement_ = new QPushButton(FromUtf8("差し替え"), this);
  connect(replacement_, &QPushButton::clicked, this, &DataSetupDialog::Replace);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(FromUtf8("キャンセル"), this);
  connect(ok_, &QPushButton::clicked, this, &DataSetupDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &DataSetupDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(replacement_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  // With no valid kind all buttons stay unchecked. Otherwise setChecked emits toggled, which only
  // passes DataSetup the kind it already holds.
  if (IsValidMapKind(setup_.checkedKind()))
    kindButtons_[setup_.checkedKind() - 1]->setChecked(true);
  ShowFolders();
}

// Reads the settings themselves, so a folder set by ChangeFolder shows before OK is pressed.
void DataSetupDialog::ShowFolders() {
  for (int kind = 1; kind <= kMapKindCount; ++kind) {
    folderEdits_[kind - 1]->setText(QString::fromStdString(session_.paths.dataFolders[kind - 1]));
  }
}

// Stops before the file chooser when the explanation is cancelled, and leaves the fields and
// buttons alone when no folder was set. DataSetup has already checked the kind by the last line,
// which brings the radio button in step.
void DataSetupDialog::ChangeFolder(int mapKind) {
  if (!explain_(mapKind)) return;
  if (!setup_.ChangeFolder(mapKind)) return;
  ShowFolders();
  kindButtons_[mapKind - 1]->setChecked(true);
}

void DataSetupDialog::Replace() {
  const int kind = setup_.ReplacementKind();
  // Kind 0 means none is checked and the message has been shown, so no dialog opens. Only an
  // accepted replacement is noted, because Cancel uses that note to decide on a refresh.
  if (kind != 0 && replace_(kind)) setup_.NoteReplacementAccepted();
}

// Without the base call the dialog simply remains open, so the user can correct the choice after a
// message.
void DataSetupDialog::accept() {
  if (setup_.Accept() == SetupOutcome::kCloseWithOk) QDialog::accept();
}

// Qt also calls this for Escape and for closing the window, so the settings are restored on those
// ways out too.
void DataSetupDialog::reject() {
  setup_.Cancel();
  QDialog::reject();
}

bool RunMapKindDialog(SetupSession& session, QWidget* parent) {
  DataSetupDialog dialog(session, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace velmor
