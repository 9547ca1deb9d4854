// The sample installation of `velmor-sample --small`, written once at build
// time and copied into a folder of this test process on first use, so that
// tests may change it freely.
#pragma once

#include <filesystem>

namespace velmor::testing {

// The root (program/, data*/) of this process's copy of the sample; empty when
// the copy could not be made. The copy is removed when the process ends.
const std::filesystem::path& SampleCopyRoot();

}  // namespace velmor::testing
