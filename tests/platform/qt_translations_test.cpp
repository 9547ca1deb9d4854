#include "platform/qt/qt_translations.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

namespace velmor {
namespace {

// Qt's standard buttons and file dialogs speak Japanese once the installed
// translations are loaded.
TEST(QtTranslations, StandardButtonsAreJapanese) {
  ASSERT_TRUE(InstallQtJapaneseTranslations(*QCoreApplication::instance()));
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "キャンセル");
}

}  // namespace
}  // namespace velmor
