#include "viewer/setup/progress2_dialog.h"

#include <gtest/gtest.h>
#include <QTimer>

#include <atomic>
#include <chrono>

namespace velmor {
namespace {

TEST(Progress2Dialog, EndsSoonAfterTheLoad) {
  std::atomic<bool> done{false};
  std::atomic<int> position{40};
  Progress2Dialog dialog([&] { return position.load(); }, [&] { return done.load(); });
  QTimer::singleShot(300, [&] { done = true; });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_LT(waited, std::chrono::milliseconds(1200));
  EXPECT_EQ(dialog.bar()->value(), 100);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "ルセナ（地図画像）表示ソフト Ver.4.2");
}

TEST(Progress2Dialog, EndsWhenTheLoadEndedBeforeItWasShown) {
  Progress2Dialog dialog([] { return 100; }, [] { return true; });
  // A stuck dialog is ended from outside, so the test fails instead of hanging.
  bool stuck = false;
  QTimer::singleShot(3000, &dialog, [&] {
    stuck = true;
    dialog.show();  // a hidden dialog's reject would not end its loop
    dialog.reject();
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_FALSE(stuck);
}

}  // namespace
}  // namespace velmor
