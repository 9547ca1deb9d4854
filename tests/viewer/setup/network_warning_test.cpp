/*
 * Checks that the first part of the answer becomes the result and the second overwrites the
 * caller's flag, whether the answer was yes or no.
 */
#include "viewer/setup/network_warning.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(NetworkWarning, BothAnswersStoreTheCheckBox) {
  bool suppressed = false;
  EXPECT_TRUE(ApplyNetworkWarningAnswer({true, true}, suppressed));
  EXPECT_TRUE(suppressed);
  EXPECT_FALSE(ApplyNetworkWarningAnswer({false, false}, suppressed));
  EXPECT_FALSE(suppressed);
  EXPECT_FALSE(ApplyNetworkWarningAnswer({false, true}, suppressed));
  EXPECT_TRUE(suppressed);
}

}  // namespace
}  // namespace velmor
