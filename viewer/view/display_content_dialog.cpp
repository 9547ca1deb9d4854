/*
 * Builds its rows from the layout table of the map kind and edits working copies of the colours
 * and the layer visibility. Check boxes write into visibility_ through their toggled signal, while
 * a colour button opens a ColourPicker directly on the entry in colours_. The caller's own tables
 * stay untouched, so cancelling needs no undo here; after OK the caller fetches the copies through
 * the accessors.
 */
#include "viewer/view/display_content_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "viewer/view/colour_picker.h"
#include "viewer/view/display_content_layout.h"

namespace velmor {
namespace {

// Layout 402 has no case of its own and takes the default name.
QString DialogName(int dialogId) {
  switch (dialogId) {
    case 32012:
      return QStringLiteral("Ccolset5");
    case 32016:
      return QStringLiteral("Ccolset5n");
    case 401:
      return QStringLiteral("Ccolset20");
    default:
      return QStringLiteral("Ccolset");
  }
}

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Colours and visibility are copied, but layout_ is a reference to a constant table that lasts as
// long as the program.
DisplayContentDialog::DisplayContentDialog(int mapKind, bool northernStyle,
                                           const std::filesystem::path& tableFolder,
                                           bool paletteDisplay, const ColourTable& colours,
                                           const LayerVisibility& visibility, QWidget* parent)
    : QDialog(parent),
      mapKind_(mapKind),
      northernStyle_(northernStyle),
      tableFolder_(tableFolder),
      paletteDisplay_(paletteDisplay),
      layout_(DisplayContentLayoutFor(mapKind, northernStyle)),
      colours_(colours),
      visibility_(visibility) {
  setWindowTitle(QStringLiteral("表示内容の設定"));
  setObjectName(DialogName(layout_.dialogId));
  auto* grid = new QGridLayout(this);
  int row = 0;
  for (const LayerControl& control : layout_.controls) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("button%1").arg(control.buttonId));
    button->setAutoDefault(false);
    button->setFixedSize(40, 22);
    connect(button, &QPushButton::clicked, this, [this, id = control.buttonId] { PickColour(id); });
    buttons_[control.buttonId] = button;
    grid->addWidget(button, row, 0);
    // An id of 0 means the layer cannot be hidden and gets a plain label. It must not reach
    // VisibilityIndexOf, which would return -321.
    if (control.checkBoxId != 0) {
      auto* box = new QCheckBox(Utf8(control.label), this);
      box->setObjectName(QStringLiteral("check%1").arg(control.checkBoxId));
      const int index = VisibilityIndexOf(control.checkBoxId);
      // The state is set before the signal is connected, so filling in the dialog does not write
      // to visibility_. Box 323, for example, stands for index 2.
      box->setChecked(visibility_.shown[index] == 1);
      connect(box, &QCheckBox::toggled, this,
              [this, index](bool on) { visibility_.shown[index] = on ? 1 : 0; });
      checkBoxes_[control.checkBoxId] = box;
      grid->addWidget(box, row, 1);
    } else {
      grid->addWidget(new QLabel(Utf8(control.label), this), row, 1);
    }
    ++row;
  }
  auto* defaults = new QPushButton(QStringLiteral("デフォルトの設定に戻す"), this);
  defaults->setObjectName(QStringLiteral("button210"));
  defaults->setAutoDefault(false);
  connect(defaults, &QPushButton::clicked, this, &DisplayContentDialog::RestoreDefaults);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(defaults);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  // After the loop row is one past the last control, which puts the buttons below every layer.
  grid->addLayout(buttons, row, 0, 1, 2);
  RefreshButtons();
}

void DisplayContentDialog::RefreshButtons() {
  for (const LayerControl& control : layout_.controls) {
    const Rgb c = colours_[control.entry];
    buttons_[control.buttonId]->setStyleSheet(
        QStringLiteral("background-color: rgb(%1,%2,%3); border: 1px solid black;")
            .arg(c.red)
            .arg(c.green)
            .arg(c.blue));
  }
}

// The flags are reset as a whole first, which also covers layers without a box on this form.
// Ticking the boxes then fires toggled for those that were off, and their handlers store 1.
void DisplayContentDialog::RestoreDefaults() {
  visibility_ = LayerVisibility{};
  for (const auto& [id, box] : checkBoxes_) box->setChecked(true);
  // The folder's default file has priority. If it cannot be read, the whole table is replaced by
  // the built-in one, so nothing from a failed read remains.
  if (!ReadDefaultColourFile(tableFolder_, mapKind_, colours_)) {
    colours_ = BuiltInColours(mapKind_);
  }
  RefreshButtons();
}

// The picker changes the entry in place and restores it itself on Cancel, so the result of exec()
// is not needed. An unknown button id does nothing.
void DisplayContentDialog::PickColour(int buttonId) {
  for (const LayerControl& control : layout_.controls) {
    if (control.buttonId != buttonId) continue;
    ColourPicker picker(colours_[control.entry],
                        Utf8(PickerLayerName(mapKind_, northernStyle_, control.entry)),
                        paletteDisplay_, this);
    picker.exec();
    RefreshButtons();
    return;
  }
}

}  // namespace velmor
