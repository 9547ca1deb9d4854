// The basic management files of a nationwide 1:25,000 catalogue, written for
// the benchmarks that load one: two sheet-name rows, a new-frame and an
// old-frame record per sheet.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmor::bench {

// kanri2ktn.csv, kanri2kw.csv and kanri2kn.csv in `programFolder` for the
// six-digit sheet codes `codes`, with world-datum corners (+12 s, -12 s).
void WriteNationwideBasicFiles(const std::filesystem::path& programFolder,
                               const std::vector<std::string>& codes);

}  // namespace velmor::bench
