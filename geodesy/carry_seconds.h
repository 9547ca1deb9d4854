// Normalising a degree, minute and second triple after a datum shift was
// added to its seconds.
#pragma once

namespace velmor {

// The test that decides a borrow: the viewer borrows when seconds < 0, the
// converter whenever seconds is not >= 0 (so also for a NaN).
enum class CarryRule { kViewer, kConverter };

// One carry step in either direction (shifts are far below 60 seconds):
// seconds >= 60 carries a minute (and 60 minutes a degree); negative seconds
// borrow one. All three values are updated in place.
void CarrySeconds(int& degrees, int& minutes, double& seconds, CarryRule rule = CarryRule::kViewer);

}  // namespace velmor
