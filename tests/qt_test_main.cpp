// main() of GoogleTest executables that need a QApplication (offscreen).
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Per-user settings (QSettings) of the tests and of the programs they start
  // go to a folder of their own, never to the user's.
  const QTemporaryDir config;
  if (config.isValid()) ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
