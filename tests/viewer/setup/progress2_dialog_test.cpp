#include "viewer/setup/progress2_dialog.h"

#include <QTimer>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmor
