// The map kind and data folder dialog (Cdata) without its widgets: the kind
// checked, the folder of each kind chosen from a management file, and what
// OK and cancel do to the settings and catalogues.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "viewer/setup/setup_session.h"

namespace velmor {

// The explanation shown before a management file of `mapKind` is chosen.
std::string_view FolderChangeExplanation(int mapKind);
// The longer explanation behind its "詳細説明" button.
extern const std::string_view kFolderChangeDetails;

// The open-file filter: every management file name, then all files.
extern const std::string_view kManagementFileFilter;

enum class SetupOutcome { kStayOpen, kCloseWithOk };

class DataSetup {
 public:
  // Remembers the settings that cancel restores.
  explicit DataSetup(SetupSession& session);

  // The kind whose radio button is checked: 1, 2, 3, or 0 for none.
  int checkedKind() const { return checkedKind_; }
  void CheckKind(int mapKind) { checkedKind_ = IsValidMapKind(mapKind) ? mapKind : 0; }

  // Lets the user choose a management file of `mapKind` and, when it is
  // one, makes its folder the data folder of the kind and checks the kind.
  // True when the folder was set.
  bool ChangeFolder(int mapKind);

  // The kind the replacement dialog opens for: the checked one. Shows why
  // not and returns 0 when no kind is checked.
  int ReplacementKind();
  // The replacement dialog was accepted and refreshed the catalogue.
  void NoteReplacementAccepted() { replacementAccepted_ = true; }

  // Adopts the checked kind and its folder and refreshes the catalogue.
  SetupOutcome Accept();

  // Restores the map kind, the data folders, the current data folder and
  // the replacement modes of opening. When an accepted replacement changed
  // a mode, the catalogue is refreshed again to match the restored settings.
  void Cancel();

 private:
  void RefreshCatalogue(int mapKind);

  SetupSession& session_;
  int checkedKind_ = 0;
  std::int16_t openedKind_;
  std::array<std::string, kMapKindCount> openedFolders_;
  std::string openedCurrentFolder_;
  std::array<bool, kMapKindCount> openedReplacement_;
  bool replacementAccepted_ = false;
};

}  // namespace velmor
