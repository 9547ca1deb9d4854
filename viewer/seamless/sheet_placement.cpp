/*
 * Builds the placed form of a sheet, either from a directory entry or from the state that opening
 * left. For an entry it searches the image, gathers the entries that share it, and runs the fill
 * in a temporary session with its own state, memory and silent prompter, so the caller's selection
 * stays as it was. A sheet without an image is still placed, while a failed fill yields nothing.
 */
#include "viewer/seamless/sheet_placement.h"

#include "common/map_kind.h"
#include "viewer/opening/confirm_sheet.h"
#include "viewer/opening/image_search.h"

namespace velmor {
namespace {

// Takes every message of the fill and answers every question with No.
class SilentPrompter : public Prompter {
 public:
  void ShowMessage(std::string_view, MessageIcon, std::string_view) override {}
  bool AskYesNo(std::string_view, MessageIcon, std::string_view) override { return false; }
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileChoice&) override { return {}; }
  std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice&) override { return {}; }
  std::optional<std::filesystem::path> ChooseFolder(std::string_view,
                                                    const std::filesystem::path&) override {
    return {};
  }
  bool OpenDocument(const std::filesystem::path&) override { return false; }
};

// False only when the last test, a lookup of the shift in the catalogues, finds none. The two
// tests before it settle the answer from the state alone and spare that lookup.
bool BothDatumsKnown(SelectionSession& session, int mapKind, const SheetState& sheet) {
  // A Tokyo-datum record with its world-datum partner, or a kanri2KZ record.
  if (sheet.datumStatus == 0 && (sheet.worldRecord == 0 || sheet.recordFileKind == 3)) return true;
  if (sheet.datumStatus > 0) return true;
  return session.catalogues.LookupDisplayedSheet(session.paths, sheet, mapKind).source !=
         ShiftSource::kNotFound;
}

}  // namespace

PlacedSheet PlaceShownSheet(SelectionSession& session, int mapKind, const SearchEntry& entry,
                            const SheetState& shown) {
  PlacedSheet placed;
  placed.key = KeyOf(entry.candidate);
  placed.frameType = shown.frameType;
  placed.state = shown;
  placed.hasShift = BothDatumsKnown(session, mapKind, shown);
  return placed;
}

// The entry index has to be below directory.size(), as it is used unchecked; the size() that
// SheetDirectory::Find returns for an unlisted sheet must be ruled out before the call.
std::optional<PlacedSheet> PlaceSheet(SelectionSession& session, int mapKind,
                                      const SheetDirectory& directory, std::size_t entry) {
  const SheetCandidate& chosen = directory.entry(entry).candidate;
  SheetState state;
  if (const std::optional<FoundImage> found = SearchCandidateImage(
          session.paths, session.catalogues.program().sheetNames, mapKind, chosen)) {
    state.imagePath = found->path.string();
    state.imageFileName = found->fileName;
    state.imageStatus = found->imageStatus;
    state.imageNameUsed = found->imageNameUsed;
  }
  // The other map kinds get 0, which SheetDirectory::Find takes as any frame type.
  state.frameType = mapKind == kMapKind25000 ? chosen.frameType : 0;
  // Insets of the sheet are the listed entries that share its image.
  SelectionMemory memory;
  // The chosen entry matches itself, so the list holds at least that one.
  for (std::size_t i = 0; i < directory.size(); ++i) {
    if (directory.entry(i).candidate.altFileName == chosen.altFileName) {
      memory.candidates.entries.push_back(directory.entry(i).candidate);
    }
  }
  SilentPrompter silent;
  SelectionSession quiet{session.paths, session.catalogues, state, memory, silent};
  if (!FillChosenSheet(quiet, mapKind, chosen, state)) return std::nullopt;
  PlacedSheet placed;
  placed.key = KeyOf(chosen);
  placed.frameType = state.frameType;
  // Asked before state is moved into placed, since a moved-from state can no longer be relied on.
  placed.hasShift = BothDatumsKnown(session, mapKind, state);
  placed.state = std::move(state);
  return placed;
}

}  // namespace velmor
