/*
 * Splits the user's answer to the network warning into the stored suppression flag and the
 * returned decision.
 */
#include "viewer/setup/network_warning.h"

namespace velmor {

bool ApplyNetworkWarningAnswer(const NetworkWarningAnswer& answer, bool& warningSuppressed) {
  warningSuppressed = answer.dontShowAgain;
  return answer.goOn;
}

}  // namespace velmor
