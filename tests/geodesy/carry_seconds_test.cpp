/*
 * Checks that CarrySeconds, working in place, brings seconds below 0 or from 60 up back into range
 * by one step through the minutes and, where needed, the degrees. Both carry rules must agree on
 * the finite seconds tried here; a NaN is where they part.
 */
#include "geodesy/carry_seconds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmor {
namespace {

TEST(CarrySecondsTest, OneStepEachWay) {
  struct Case {
    int degrees, minutes;
    double seconds;
    int wantDegrees, wantMinutes;
    double wantSeconds;
  };
  const Case cases[] = {
      {35, 59, 61.2, 36, 0, 1.2},   // carry through the minutes into a degree
      {35, 0, -0.4, 34, 59, 59.6},  // borrow through the minutes from a degree
      {35, 10, 60.0, 35, 11, 0.0},  // exactly 60 carries
      {35, 10, 59.99, 35, 10, 59.99}, {35, 10, 0.0, 35, 10, 0.0},  // 0 does not borrow
      {35, 10, -0.01, 35, 9, 59.99},
  };
  for (const CarryRule rule : {CarryRule::kViewer, CarryRule::kConverter}) {
    for (const Case& c : cases) {
      int degrees = c.degrees, minutes = c.minutes;
      double seconds = c.seconds;
      CarrySeconds(degrees, minutes, seconds, rule);
      EXPECT_EQ(degrees, c.wantDegrees) << c.seconds;
      EXPECT_EQ(minutes, c.wantMinutes) << c.seconds;
      // A tolerance is needed because 61.2 - 60 is not exactly the double 1.2.
      EXPECT_NEAR(seconds, c.wantSeconds, 1e-9) << c.seconds;
    }
  }
}

TEST(CarrySecondsTest, OnlyTheConverterBorrowsForANaN) {
  int degrees = 35, minutes = 0;
  double seconds = std::nan("");
  CarrySeconds(degrees, minutes, seconds, CarryRule::kViewer);
  EXPECT_EQ(degrees, 35);
  EXPECT_EQ(minutes, 0);
  // The viewer rule left 35 and 0 unchanged, so this call starts from the same angle.
  CarrySeconds(degrees, minutes, seconds, CarryRule::kConverter);
  EXPECT_EQ(degrees, 34);
  EXPECT_EQ(minutes, 59);
}

}  // namespace
}  // namespace velmor
