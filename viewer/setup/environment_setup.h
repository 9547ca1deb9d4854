// The environment dialog (SetUp) without its widgets: the folder into which
// the map images of each kind are copied.
#pragma once

#include <array>
#include <string>

#include "viewer/setup/setup_session.h"

namespace velmor {

// Only the 1:25,000 images are copied, so only its row can be changed.
constexpr bool CopyFolderChangeable(int mapKind) { return mapKind == kMapKind25000; }

class EnvironmentSetup {
 public:
  // Remembers the copy folders that cancel restores.
  explicit EnvironmentSetup(SetupSession& session);

  // Where the folder browser of `mapKind` starts: its copy folder, else its
  // data folder, else the program folder.
  std::string InitialFolder(int mapKind) const;

  // Lets the user choose the copy folder of `mapKind`; the choice takes
  // effect at once. True when the folder was set.
  bool ChooseCopyFolder(int mapKind);

  void Cancel();

 private:
  SetupSession& session_;
  std::array<std::string, kMapKindCount> openedCopyFolders_;
};

}  // namespace velmor
