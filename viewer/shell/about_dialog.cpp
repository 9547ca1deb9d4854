/*
 * Lays out the about box as an icon beside the programme name and version, above a single OK
 * button. The layouts and widgets end up owned by the dialog, so nothing is deleted by hand.
 */
#include "viewer/shell/about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "viewer/shell/command_table.h"
#include "viewer/shell/toolbar_icons.h"
#include "viewer/shell/version.h"

namespace velmor {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("バージョン情報"));
  auto* icon = new QLabel(this);
  // Reuses the toolbar icon of the map command.
  icon->setPixmap(ToolBarIcon(kCmdMap).pixmap(QSize(40, 40)));
  auto* text =
      new QLabel(QStringLiteral("ルセナ（地図画像）表示ソフト Ver.4.2\n〈 世界測地系対応 〉\n\n"
                                "velmor4 %1")
                     .arg(QString::fromUtf8(kVelmorVersion)),
                 this);
  auto* row = new QHBoxLayout;
  // Stretch 0 keeps the icon at its own width, and the text with stretch 1 takes the rest.
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addWidget(text, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // The standard Ok button has the accept role, so the box reports its click as accepted.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
}

}  // namespace velmor
