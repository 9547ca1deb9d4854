// The sample installation of velmor-sample --small (copied once per test
// process) and the records a confirmation works on.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scripted_prompter.h"
#include "viewer/model/selection_session.h"

namespace velmor::opening_test {

// Root of the sample; empty when it could not be copied.
const std::filesystem::path& SampleRoot();

// A fresh empty folder for one test.
std::filesystem::path FreshFolder(const std::string& name);
void WriteFile(const std::filesystem::path& path, const std::string& bytes = "II*\0");

// The data lines (after the header) of a CP932 file.
std::vector<std::string> DataLines(const std::filesystem::path& file);

struct Session {
  AppPaths paths;
  ViewerCatalogues catalogues;
  SheetState sheet;
  SelectionMemory memory;
  ScriptedPrompter prompter;

  Session();  // program folder of the sample, map kind 25000, no data folder
  SelectionSession view() { return {paths, catalogues, sheet, memory, prompter}; }
  void UseDataFolder(int mapKind, const std::filesystem::path& folder);
  // Loads the data folder's 1:25,000 catalogue (kanri2kw.csv, kanri2kn.csv, ...).
  void LoadDataCatalogue();
};

// An entry as the selection dialogs build it from a management record line:
// names from the first field, recordSource 1, every folder code the region
// of the first four characters.
SheetCandidate CandidateFromLine(const std::string& line, int lineIndex, int recordFileKind,
                                 int mapKind, std::int16_t frameType = 0);

// The entry for `fileName` in a data folder's management file.
SheetCandidate CandidateFor(const std::filesystem::path& file, const std::string& fileName,
                            int recordFileKind, int mapKind, std::int16_t frameType = 0);

}  // namespace velmor::opening_test
