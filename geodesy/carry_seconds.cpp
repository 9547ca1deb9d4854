/*
 * Moves at most one minute between the three parts: 35 59 70.0 becomes 36 0 10.0, and 35 0 -5.0
 * becomes 34 59 55.0.
 */
#include "geodesy/carry_seconds.h"

namespace velmor {

void CarrySeconds(int& degrees, int& minutes, double& seconds, CarryRule rule) {
  const bool borrow = rule == CarryRule::kViewer ? seconds < 0 : !(seconds >= 0);
  if (seconds >= 60) {
    minutes += 1;
    if (minutes >= 60) {
      degrees += 1;
      minutes -= 60;
    }
    seconds -= 60;
  } else if (borrow) {
    minutes -= 1;
    if (minutes < 0) {
      degrees -= 1;
      minutes += 60;
    }
    seconds += 60;
  }
}

}  // namespace velmor
