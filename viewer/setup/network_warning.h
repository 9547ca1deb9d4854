// When the data folder lies on the network the viewer warns before reading
// it, once per run unless the user asks not to be warned again.
#pragma once

namespace velmor {

// What the user answered in the network warning.
struct NetworkWarningAnswer {
  bool goOn = false;           // はい
  bool dontShowAgain = false;  // the check box
};

// Both buttons store the check box as the suppression flag of the run;
// true when the user goes on.
bool ApplyNetworkWarningAnswer(const NetworkWarningAnswer& answer, bool& warningSuppressed);

}  // namespace velmor
