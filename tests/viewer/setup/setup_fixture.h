// The records a setup dialog works on, a scratch folder for management files
// and the sample installation written at build time.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/scripted_prompter.h"
#include "viewer/setup/setup_session.h"

namespace velmor::testing {

// A folder under the temporary directory, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes a management file whose header line has `separators` commas and
  // returns its path; the folders on the way are created.
  std::filesystem::path WriteHeader(const std::filesystem::path& relative, int separators) const;
  // path / relative as a folder text ending in "/", created.
  std::string Folder(const std::filesystem::path& relative) const;

 private:
  std::filesystem::path path_;
};

// The sample installation's root, when the build wrote one.
std::optional<std::filesystem::path> SampleRoot();

struct SetupRecords {
  AppPaths paths;
  ViewerCatalogues catalogues;
  SheetState sheet;
  SelectionMemory memory;
  ScriptedPrompter prompter;
  SetupSession session{paths, catalogues, sheet, memory, prompter, {}};
};

}  // namespace velmor::testing
