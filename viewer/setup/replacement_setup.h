// The replacement management file dialog (Csyosai) without its widgets: the
// file chosen for a map kind and its partner files, and what OK (import, or
// the temporary switch to the chosen files) and cancel do.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "catalogue/data_source.h"
#include "viewer/setup/data_setup.h"

namespace velmor {

// The start of the Tokyo path when only a world-datum file was chosen.
inline constexpr std::string_view kWorldOnlyMarker = "[世界測地ﾌｧｲﾙ]";

// The text of msgSasikae, shown before a file is chosen.
extern const std::string_view kReplacementNotice;

// The Tokyo path as the dialog records it: the Tokyo-datum file, or the
// marker followed by the world path.
std::string ReplacementTokyoText(const ReplacementPaths& paths);

// Refreshes the catalogue after the replacement files or modes changed:
// classifies the files of the current kind again, reloads the 1:25,000
// data-folder catalogue and rebuilds the region list.
void RefreshReplacementCatalogue(SetupSession& session);

class ReplacementSetup {
 public:
  // Remembers the kind's replacement paths and mode for cancel, and decides
  // the folder shown and which way OK goes.
  ReplacementSetup(SetupSession& session, int mapKind);

  int mapKind() const { return kind_; }
  // The caption of the group box, e.g. "[ルセナ 25000（地図画像）］の差し替えファイルの指定".
  std::string groupCaption() const;
  // The folder shown in the read-only edit (UTF-8, ending in "/", or empty).
  const std::string& folderText() const { return folder_; }

  // Whether OK may import the chosen files into the viewer's own catalogue
  // (radio 1004): only for 1:25,000, while not yet in the replacement mode,
  // and when the import is available.
  bool storeAvailable() const { return storeAvailable_; }
  // True: OK imports; false: OK switches the kind to the chosen files.
  bool storeChosen() const { return store_; }
  void ChooseStore(bool store) { store_ = store && storeAvailable_; }

  // OK stays disabled until a file has been chosen.
  bool okEnabled() const { return fileChosen_; }

  // Button "管理ファイルの指定": `explain` shows the notice and returns true
  // when the user goes on. Then lets the user choose a management file of the
  // kind and records it with its partner files. True when a file was taken.
  bool ChooseFile(const std::function<bool()>& explain);

  // Button "クリア": after a Yes, empties the Tokyo path and the folder shown.
  void Clear();

  // OK: imports or switches to the replacement files, then refreshes the
  // catalogue. Stays open only when there is no folder to import.
  SetupOutcome Accept();

  // Restores the kind's replacement paths and mode of opening.
  void Cancel();

 private:
  ReplacementPaths& paths();

  SetupSession& session_;
  int kind_;
  ReplacementPaths openedPaths_;
  bool openedMode_;
  std::string folder_;
  bool storeAvailable_ = false;
  bool store_ = false;
  bool fileChosen_ = false;
};

}  // namespace velmor
