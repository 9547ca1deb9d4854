// The sample installation (copied once per test process), and small helpers for
// the tests of the selection dialogs.
#pragma once

#include <filesystem>
#include <string>

#include "viewer/model/app_paths.h"

namespace velmor::selection_test {

// The root of a sample installation (program/, data*/), copied on first use.
const std::filesystem::path& SampleRoot();

// Paths of the sample for `mapKind` with `dataFolder` (a folder name below
// the root) as the current data folder.
AppPaths SamplePaths(int mapKind, const std::string& dataFolder);

// A fresh empty folder below the test temporary folder, ending with "/".
std::filesystem::path FreshFolder(const std::string& name);

void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// UTF-8 text as CP932 bytes.
std::string Sjis(const std::string& utf8);

}  // namespace velmor::selection_test
