// The conversion parameter files 25_2000.prm, 50_2000.prm and 200_2000.prm:
// per sheet the shift (world minus Tokyo, seconds) at its four corners.
#pragma once

#include <set>
#include <string>

namespace velmor::sample {

struct ParameterFiles {
  std::string file25000, file50000, file200000;  // contents, CR LF line ends
  double meanLatShift = 0, meanLonShift = 0;     // over the 1:25,000 lines (seconds)
};

// meshCodes: six-digit second-order codes of the 1:25,000 sheets to cover;
// the 1:50,000 and 1:200,000 sheets holding them are covered too.
ParameterFiles MakeParameterFiles(const std::set<std::string>& meshCodes);

}  // namespace velmor::sample
