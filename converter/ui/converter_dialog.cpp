/*
 * Lays out the converter's main window and wires its controls to functions that work on a shared
 * ConverterState. The usual path is click, handler, a call that may change the state, then
 * ShowState, which copies the state back into the radio buttons and file edits. The state is
 * therefore the authority and the widgets only mirror it. State, prompter and cache are held by
 * reference and have to outlive the dialog. The secondary dialogs are created on the stack and run
 * modally from their handlers.
 */
#include "converter/ui/converter_dialog.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/cp932.h"
#include "common/label_font.h"
#include "common/text_lines.h"
#include "converter/converter_flow.h"
#include "converter/converter_messages.h"
#include "converter/ui/about_box.h"
#include "converter/ui/replacement_dialog.h"
#include "converter/ui/result_dialog.h"
#include "platform/qt/label_font_qt.h"
#include "platform/qt/text_notice_dialog.h"

namespace velmor {
namespace ct = converter_text;
namespace {

// The length is passed along because a string_view need not end in a null character.
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString PathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

// The id only becomes the object name, so code outside can find the button; clicks are connected
// by pointer.
QPushButton* Button(QWidget* parent, int id, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QStringLiteral("button%1").arg(id));
  // A push button inside a QDialog is auto-default unless told otherwise, and Enter could then
  // press it, starting a conversion for example.
  button->setAutoDefault(false);
  return button;
}

// The user cannot type here: a path arrives through the state and ShowState, so the text shown and
// the state do not drift apart.
QLineEdit* ReadOnlyEdit(QWidget* parent, int id) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QStringLiteral("edit%1").arg(id));
  edit->setReadOnly(true);
  edit->setMinimumWidth(420);
  return edit;
}

}  // namespace

// The order matters at the end: ShowState uses targets_ and both edits, so it can run only after
// they have been created.
ConverterDialog::ConverterDialog(ConverterState& state, Prompter& prompter,
                                 ParameterFileCache& cache, QWidget* parent)
    : QDialog(parent), state_(state), prompter_(prompter), cache_(cache) {
  setWindowTitle(Utf8(ct::kCaption));
  setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));

  // The window system offers no system menu to extend: the about item goes
  // into the dialog's context menu.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  // The context menu lists the actions in the order they are added, so the separator has to be
  // added before the about item.
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  addAction(separator);
  auto* about = new QAction(Utf8(ct::kAboutMenuItem), this);
  about->setObjectName(QStringLiteral("action16"));
  connect(about, &QAction::triggered, this, &ConverterDialog::OnAbout);
  addAction(about);

  auto* targetBox = new QGroupBox(QStringLiteral("対象指定"), this);
  auto* targetLayout = new QVBoxLayout(targetBox);
  targets_ = new QButtonGroup(this);
  // The position in this array fixes the target number, so reordering the labels would attach them
  // to other targets.
  const QString labels[4] = {
      QStringLiteral("「ルセナ25000(地図画像)」：(KANRI.CSV)"),
      QStringLiteral("「ルセナ50000(地図画像)」：(KANRI.CSV)"),
      QStringLiteral("「ルセナ200000(地図画像)」：\n               （当該CD-ROM用；KANRI.CSV)"),
      QStringLiteral("「ルセナ200000(地図画像)」：\n                  （全国用；KANRIDAT.CSV)"),
  };
  // Button ids are 1000 plus the target: i = 2 gives id 1003, which the handlers turn back into
  // target 3.
  for (int i = 0; i < 4; ++i) {
    auto* radio = new QRadioButton(labels[i], targetBox);
    radio->setObjectName(QStringLiteral("radio%1").arg(1001 + i));
    targets_->addButton(radio, 1001 + i);
    targetLayout->addWidget(radio);
  }
  // idClicked comes from clicks, not from setChecked, so ShowState can set a radio button without
  // calling OnTargetClicked again.
  connect(targets_, &QButtonGroup::idClicked, this, &ConverterDialog::OnTargetClicked);

  auto* sourceBox = new QGroupBox(QStringLiteral("変換元ファイル"), this);
  auto* sourceLayout = new QHBoxLayout(sourceBox);
  QPushButton* chooseSource = Button(sourceBox, 1011, QStringLiteral("ファイル指定"));
  sourceEdit_ = ReadOnlyEdit(sourceBox, 1051);
  sourceLayout->addWidget(chooseSource);
  sourceLayout->addWidget(sourceEdit_, 1);
  connect(chooseSource, &QPushButton::clicked, this, &ConverterDialog::OnChooseSource);

  auto* outputBox = new QGroupBox(QStringLiteral("変換後ファイル"), this);
  auto* outputLayout = new QHBoxLayout(outputBox);
  QPushButton* chooseOutput = Button(outputBox, 1012, QStringLiteral("ファイル指定"));
  outputEdit_ = ReadOnlyEdit(outputBox, 1052);
  outputLayout->addWidget(chooseOutput);
  outputLayout->addWidget(outputEdit_, 1);
  connect(chooseOutput, &QPushButton::clicked, this, &ConverterDialog::OnChooseOutput);

  auto* datumBox = new QGroupBox(QStringLiteral("世界測地系について"), this);
  auto* datumLayout = new QHBoxLayout(datumBox);
  explanation_ = new QPlainTextEdit(datumBox);
  explanation_->setObjectName(QStringLiteral("edit1053"));
  explanation_->setReadOnly(true);
  // The text is held as CP932 bytes and is converted once, here. ShowState does not refresh it, so
  // state_.texts must be filled before the dialog is constructed.
  explanation_->setPlainText(Cp932ToUtf8Lossy(state_.texts.datumExplanation).c_str());
  explanation_->setMaximumHeight(90);
  QPushButton* details = Button(datumBox, 1017, QStringLiteral("詳細説明"));
  datumLayout->addWidget(explanation_, 1);
  datumLayout->addWidget(details, 0, Qt::AlignTop);
  connect(details, &QPushButton::clicked, this,
          [this] { OpenHelpPage(state_, "keiido.htm", prompter_); });

  QPushButton* convert = Button(this, 1013, QStringLiteral("変換実行"));
  QPushButton* quit = Button(this, 1, QStringLiteral("終了"));
  QPushButton* aboutSoftware = Button(this, 1014, QStringLiteral("このソフトについて"));
  QPushButton* replacement = Button(this, 1015, QStringLiteral("差し替え"));
  QPushButton* usage = Button(this, 1016, QStringLiteral("ルセナの利用\nについて"));
  connect(convert, &QPushButton::clicked, this, &ConverterDialog::OnConvert);
  // Quitting closes the dialog with the Accepted result, whereas Escape or the window's close
  // button ends in reject.
  connect(quit, &QPushButton::clicked, this, &QDialog::accept);
  connect(aboutSoftware, &QPushButton::clicked, this,
          [this] { OpenHelpPage(state_, "kconvinf.htm", prompter_); });
  connect(replacement, &QPushButton::clicked, this, &ConverterDialog::OnReplacement);
  connect(usage, &QPushButton::clicked, this, &ConverterDialog::OnUsageNotice);

  // Created without a parent; the addLayout call below hands it to the main layout, which then
  // owns it.
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {convert, quit, aboutSoftware, replacement, usage}) {
    buttons->addWidget(button);
  }
  buttons->addStretch(1);

  auto* left = new QVBoxLayout;
  left->addWidget(targetBox);
  left->addWidget(sourceBox);
  left->addWidget(outputBox);
  left->addWidget(datumBox);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);

  ShowState();
}

// An id that is not in the group yields a null button, so a target outside 1 to 4 leaves the radio
// buttons as they were. Checking one button unchecks the others because the group is exclusive.
void ConverterDialog::ShowState() {
  if (QAbstractButton* radio = targets_->button(1000 + state_.target)) radio->setChecked(true);
  sourceEdit_->setText(PathText(state_.sourceFile));
  outputEdit_->setText(PathText(state_.outputFile));
}

// The refresh follows SelectTarget so that the edits show whatever paths the state holds for the
// new target.
void ConverterDialog::OnTargetClicked(int id) {
  SelectTarget(state_, id - 1000);
  ShowState();
}

// checkedId is -1 while no button is checked; the target in the state is then kept. Otherwise
// 1004, for example, gives 4.
int ConverterDialog::CheckedTarget() const {
  const int id = targets_->checkedId();
  return id >= 1001 && id <= 1004 ? id - 1000 : state_.target;
}

void ConverterDialog::OnChooseSource() {
  // The target is taken over before the call because ChooseSourceFile receives only the state and
  // cannot see the radio buttons.
  state_.target = CheckedTarget();
  ChooseSourceFile(state_, prompter_);
  ShowState();
}

void ConverterDialog::OnChooseOutput() {
  ChooseOutputFile(state_, prompter_);
  ShowState();
}

void ConverterDialog::OnConvert() {
  state_.target = CheckedTarget();
  // Override cursors form a stack, so each call with busy set needs one matching call without it;
  // an unmatched one would leave the wait cursor on the whole application.
  const ConversionOutcome outcome = ExecuteConversion(state_, prompter_, cache_, [](bool busy) {
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  });
  // Refreshed before the result dialog opens, since exec blocks until that dialog is closed and
  // the main window stays visible behind it.
  ShowState();
  // The result dialog fills its list from the result file, so it is opened only when the
  // conversion went through and that file was written. For other outcomes this method shows
  // nothing more.
  if (outcome.kind == ConversionOutcome::Kind::kConverted && outcome.report.resultFileWritten) {
    ResultDialog result(state_.target, outcome.report.resultFile, this);
    result.exec();
  }
}

// The return value of exec is not needed: the dialog's own accept and reject pass the outcome to
// its session. No ShowState follows, as the main window does not display the replacement file.
void ConverterDialog::OnReplacement() {
  ReplacementDialog dialog(state_, prompter_, this);
  dialog.exec();
}

void ConverterDialog::OnUsageNotice() {
  QStringList lines;
  // The limit of 299 counts CP932 bytes, about 149 two-byte characters, and is applied before the
  // conversion to UTF-8. The file is read again at each click; if no lines can be had, the notice
  // still opens, with an empty list.
  if (const auto read = ReadTextLines(FileInFolder(state_.programFolder, "soft.txt"), 299)) {
    for (const std::string& line : *read) lines << QString::fromStdString(Cp932ToUtf8Lossy(line));
  }
  LabelFont font;
  LoadLabelFont(font, state_.tableFolder, 0);
  TextNoticeDialog notice(Utf8(ct::kUsageNoticeCaption), lines, ToQFont(font, 2), this);
  notice.exec();
}

void ConverterDialog::OnAbout() { ShowAboutBox(this); }

}  // namespace velmor
