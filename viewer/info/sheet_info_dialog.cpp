/*
 * Builds the widgets of the sheet information dialogs and keeps them in step with InfoDialogLogic.
 * The constructor makes the widgets from the logic's first view and files those with texts under
 * their control ids, then Refresh fills them. A radio click goes through ChooseRadio to the logic,
 * which changes its view, and Refresh copies the whole view out again. ShowSheetInformation
 * chooses the kind of dialog, gathers what the logic needs and runs the dialog until it is closed.
 */
#include "viewer/info/sheet_info_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "common/file_lookup.h"
#include "geodesy/sheet_shifts.h"
#include "platform/open_document.h"
#include "viewer/info/info_pictures.h"

namespace velmor {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLineEdit* ReadOnlyEdit(int id, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QStringLiteral("edit%1").arg(id));
  edit->setReadOnly(true);
  return edit;
}

}  // namespace

SheetInfoDialog::SheetInfoDialog(InfoDialogLogic logic, std::filesystem::path helpPage,
                                 Prompter& prompter, QWidget* parent)
    : QDialog(parent),
      logic_(std::move(logic)),
      helpPage_(std::move(helpPage)),
      prompter_(prompter) {
  // Read from the member, as the parameter `logic` has already been moved from. The reference
  // stays valid because the logic lives as long as the dialog.
  const InfoView& v = logic_.view();
  const InfoDialogKind kind = logic_.kind();
  // Has to be the id the logic writes its explanation to. With another id the large box would stay
  // empty and the explanation would turn up as an ordinary one-line row.
  const int explanationId = kind == InfoDialogKind::kJyoho5 ? 293 : 292;
  const std::array<int, 8> cornerIds = CornerEditIds(kind);
  auto isCorner = [&](int id) {
    for (int c : cornerIds) {
      if (c == id) return true;
    }
    return false;
  };

  auto* fields = new QGridLayout;
  int row = 0;
  auto addLabel = [&](int id) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("label%1").arg(id));
    labels_[id] = label;
    return label;
  };
  // Rows are made only for ids the view holds now, in ascending order. An id that first got its
  // text after a radio change would have no widget to show it.
  for (const auto& [id, text] : v.texts) {
    if (id == explanationId || id == kGroupText || id == kSubSheetText || isCorner(id)) continue;
    auto* edit = ReadOnlyEdit(id, this);
    fields_[id] = edit;
    fields->addWidget(addLabel(id), row, 0);
    fields->addWidget(edit, row, 1, 1, 3);
    ++row;
  }
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 2; ++j) {
      // `i` is the corner in the order NW, NE, SW, SE and `j` picks latitude or longitude. For i =
      // 2 and j = 1 the index is 5, the SW longitude, whose label goes to column 2 and edit to
      // column 3.
      const int id = cornerIds[2 * i + j];
      auto* edit = ReadOnlyEdit(id, this);
      fields_[id] = edit;
      fields->addWidget(addLabel(id), row + i, 2 * j);
      fields->addWidget(edit, row + i, 2 * j + 1);
    }
  }

  radios_ = new QButtonGroup(this);
  auto* radioRow = new QHBoxLayout;
  for (const auto& [id, text] : v.radioTexts) {
    auto* radio = new QRadioButton(this);
    radio->setObjectName(QStringLiteral("radio%1").arg(id));
    radios_->addButton(radio, id);
    radioRow->addWidget(radio);
  }
  // idClicked comes from clicks, not from setChecked, so the checking done in Refresh does not
  // lead back into ChooseRadio.
  connect(radios_, &QButtonGroup::idClicked, this, &SheetInfoDialog::ChooseRadio);

  auto* explanation = new QPlainTextEdit(this);
  explanation->setObjectName(QStringLiteral("edit%1").arg(explanationId));
  explanation->setReadOnly(true);
  explanation->setFixedHeight(72);
  fields_[explanationId] = explanation;

  auto* pictureRow = new QHBoxLayout;
  pictureRow->addLayout(radioRow);
  if (kind == InfoDialogKind::kJyoho) {
    sketch_ = new FrameSketch(this);
    sketch_->setObjectName("sketch");
    pictureRow->addWidget(sketch_);
  } else if (kind == InfoDialogKind::kJyoho20New) {
    frameImage_ = new FrameImage(this);
    pictureRow->addWidget(frameImage_);
  }

  auto* subSheet = new QLabel(this);
  subSheet->setObjectName(QStringLiteral("text%1").arg(kSubSheetText));
  subSheet->setWordWrap(true);
  fields_[kSubSheetText] = subSheet;
  group_ = new QGroupBox(this);
  group_->setObjectName("group1006");
  auto* groupText = new QLabel(group_);
  groupText->setObjectName(QStringLiteral("text%1").arg(kGroupText));
  groupText->setWordWrap(true);
  fields_[kGroupText] = groupText;
  (new QVBoxLayout(group_))->addWidget(groupText);

  auto* buttons = new QHBoxLayout;
  auto* detailsButton = new QPushButton(FromUtf8(info_text::kDetailsButton), this);
  detailsButton->setObjectName(QStringLiteral("button%1").arg(kDetailsButtonId));
  details_ = detailsButton;
  connect(detailsButton, &QPushButton::clicked, this, &SheetInfoDialog::OpenHelpPage);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("button1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(detailsButton);
  buttons->addStretch();
  buttons->addWidget(ok);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(pictureRow);
  layout->addWidget(explanation);
  layout->addWidget(subSheet);
  layout->addWidget(group_);
  layout->addLayout(buttons);
  // Has to come last: Refresh uses radios_, group_ and details_ without testing for null, and it
  // supplies the texts of the fields, labels and radios made above.
  Refresh();
}

void SheetInfoDialog::ChooseRadio(int radioId) {
  const auto refusal = logic_.ChooseRadio(radioId);
  // Runs before the message, because Qt has already checked the clicked button. On a refusal this
  // moves the mark back to the radio the logic kept, so the dialog is correct behind the message
  // box.
  Refresh();
  if (refusal) prompter_.ShowMessage(*refusal);
}

// Copies the complete view each time instead of tracking changes, so a text that has left the view
// is blanked and a control no longer listed as hidden comes back.
void SheetInfoDialog::Refresh() {
  const InfoView& v = logic_.view();
  setWindowTitle(FromUtf8(v.caption));
  for (const auto& [id, widget] : fields_) {
    const auto text = v.texts.find(id);
    const QString value = text == v.texts.end() ? QString() : FromUtf8(text->second);
    // The three widget classes share no base with a common text setter, so the stored QWidget is
    // tried as each in turn.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      edit->setText(value);
      // setText leaves the cursor at the end, which would scroll a long text so that only its tail
      // shows.
      edit->setCursorPosition(0);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
      plain->setPlainText(value);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(value);
    }
    widget->setHidden(v.hidden.count(id) != 0);
  }
  for (const auto& [id, label] : labels_) {
    const auto text = v.labels.find(id);
    label->setText(text == v.labels.end() ? QString() : FromUtf8(text->second));
    label->setHidden(v.hidden.count(id) != 0);
  }
  for (QAbstractButton* button : radios_->buttons()) {
    const int id = radios_->id(button);
    // at() throws for an unknown id, so the logic must keep a text for every radio that was in the
    // view at construction.
    button->setText(FromUtf8(v.radioTexts.at(id)));
    button->setEnabled(v.disabledRadios.count(id) == 0);
    // In an exclusive group setChecked(false) does not clear the checked button; setting the new
    // one clears it. The order of the buttons therefore does not matter, but checkedRadio must be
    // one of them.
    button->setChecked(id == v.checkedRadio);
  }
  group_->setTitle(FromUtf8(v.groupTitle));
  details_->setHidden(v.hidden.count(kDetailsButtonId) != 0);
  // At most one of the two pictures exists, depending on the kind, and the 1:50,000 and older
  // 1:200,000 dialogs have neither.
  if (sketch_ != nullptr) sketch_->SetState(v.drawFrameOutlines, v.outerFrameShown);
  if (frameImage_ != nullptr) frameImage_->SetMode(v.pictureMode);
}

void SheetInfoDialog::OpenHelpPage() { OpenDocumentOrReport(prompter_, helpPage_); }

void ShowSheetInformation(const SheetState& sheet, int mapKind, const AppPaths& paths,
                          Prompter& prompter, QWidget* parent) {
  const auto kind = ChooseInfoDialog(static_cast<std::int16_t>(mapKind), sheet.recordFileKind);
  // A map kind without an information dialog ends here silently.
  if (!kind) return;
  CornerDmsTexts tokyoDivision;
  if (*kind == InfoDialogKind::kJyoho20New) {
    ShiftLookupSettings settings;
    settings.tableFolder = paths.tableFolder;
    settings.mapKind = kMapKind200000;
    settings.program = ShiftProgram::kViewer;
    settings.nationwide = paths.nationwideShifts;
    // Degrees, minutes and seconds are joined into seconds of arc for the shift lookup: 35 degrees
    // 40 minutes 0 seconds gives 126000 + 2400 = 128400.
    const double nwLat = sheet.tokyoNwLat.degrees * 3600.0 + sheet.tokyoNwLat.minutes * 60.0 +
                         sheet.tokyoNwLat.seconds;
    const double nwLon = sheet.tokyoNwLon.degrees * 3600.0 + sheet.tokyoNwLon.minutes * 60.0 +
                         sheet.tokyoNwLon.seconds;
    const SheetShiftResult shift = LookupSheetShiftsUncached(
        settings, sheet.fileName, sheet.sheetCode, {.longitude = nwLon, .latitude = nwLat});
    tokyoDivision = TokyoDivisionWorldTexts(sheet, shift.shifts);
  }
  const std::filesystem::path program = paths.programFolder;
  // If the search that ignores case finds nothing, the plain path is kept, so the details button
  // still has a file name to open or report.
  const std::filesystem::path helpPage =
      FindFileNoCase(program, info_text::kHelpPage).value_or(program / info_text::kHelpPage);
  SheetInfoDialog dialog(
      InfoDialogLogic(*kind, sheet, LoadInfoExplanations(paths.tableFolder), tokyoDivision),
      helpPage, prompter, parent);
  // Blocks until the dialog is closed, so the prompter it holds by reference only has to last for
  // this call.
  dialog.exec();
}

}  // namespace velmor
