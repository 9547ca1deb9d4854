/*
 * Shows a modal information box and returns once it is closed.
 */
#include "converter/ui/about_box.h"

#include <QMessageBox>

#ifndef VELMOR_VERSION
// Must stay a string literal, since it is joined to its neighbours at compile time.
#define VELMOR_VERSION "0"
#endif

namespace velmor {

void ShowAboutBox(QWidget* parent) {
  QMessageBox box(
      QMessageBox::Information, QStringLiteral("バージョン情報(tulk)"),
      QStringLiteral("管理ファイル変換ソフト  tulk\nVersion " VELMOR_VERSION "\n\n"
                     "日本測地系の管理ファイルを世界測地系の管理ファイルに変換します。"),
      QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace velmor
