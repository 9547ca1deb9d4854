/*
 * Decides by asking the user which sheet images go into the 1:25,000 copy folder. Both offers hang
 * on a row's working mark in the sheet-name list: while it is not zero, the question for that row
 * is still open. After an import, ChooseImagesToCopy lets FindNewImages gather the marked rows and
 * clear their marks, and hands the row indexes back for the caller to copy. When one sheet is
 * opened, OfferImageCopy asks about that row alone and runs the copy itself.
 */
#include "viewer/import/copy_offer.h"

#include <optional>
#include <utility>

#include "catalogue/image_location.h"
#include "common/cp932.h"
#include "common/map_kind.h"
#include "viewer/import/import_texts.h"

namespace velmor {
namespace {

const std::string& CopyFolderOf(const AppPaths& paths) {
  return paths.copyFolders[kMapKind25000 - 1];
}

void SetWorking(CKanri2ktn& sheetNames, std::size_t index, std::int32_t working) {
  KANRI2KTN row = sheetNames.RowAt(index);
  row.working = working;
  sheetNames.PutRow(row);
}

}  // namespace

CopyJob ImageCopySession::Job() {
  return CopyJob{CopyFolderOf(paths), sheetNames, drives, prompter, copier};
}

NewImages FindNewImages(CKanri2ktn& sheetNames, const std::filesystem::path& importFolder) {
  NewImages found;
  for (std::size_t i = 0; i < sheetNames.RowCount(); ++i) {
    // Unmarked rows are passed over and not written back, so the folder they record stays as it
    // is.
    if (sheetNames.RowAt(i).working == 0) continue;
    KANRI2KTN row = sheetNames.RowAt(i);
    std::optional<std::filesystem::path> image;
    if (row.displayFlag == 1) image = FindSheetImageBelow(importFolder, row.fileName);
    if (image) {
      found.names += row.name + "\n";
      found.rows.push_back(i);
      if (const auto folder = RecordableFolderText(image->parent_path())) {
        row.recordedFolder = *folder;
      }
    }
    // The question after the import stands for every listed sheet: a sheet
    // the user chose not to copy is not offered again when it is opened.
    row.working = 0;
    sheetNames.PutRow(row);
  }
  return found;
}

std::vector<std::size_t> ChooseImagesToCopy(ImageCopySession& session,
                                            const std::filesystem::path& importFolder) {
  NewImages found = FindNewImages(session.sheetNames, importFolder);
  if (found.rows.empty()) return {};
  Prompter& prompter = session.prompter;
  const auto askToCopy = [&] {
    return prompter.AskYesNo(
        import_text::Fill(import_text::kCopyQuestion, Cp932ToUtf8Lossy(found.names)));
  };
  if (!CopyFolderOf(session.paths).empty()) {
    return askToCopy() ? std::move(found.rows) : std::vector<std::size_t>{};
  }
  if (prompter.AskYesNo(import_text::kNoCopyFolderAfterImport)) {
    if (session.openEnvironment) session.openEnvironment();
    // The folder is read again because the environment dialog may have filled it in; when it is
    // still empty, the user gets the message below and nothing is copied.
    if (!CopyFolderOf(session.paths).empty()) {
      return askToCopy() ? std::move(found.rows) : std::vector<std::size_t>{};
    }
  }
  prompter.ShowMessage(import_text::kNoCopyWithoutFolder);
  return {};
}

bool OfferImageCopy(ImageCopySession& session, std::size_t index) {
  if (index >= session.sheetNames.RowCount()) return true;
  const KANRI2KTN& row = session.sheetNames.RowAt(index);
  if (row.working == 0 || row.displayFlag != 1) return true;
  const std::string name = Cp932ToUtf8Lossy(row.name);
  const CopyFolderState state = CopyFolderStateOf(CopyFolderOf(session.paths), session.drives);
  // Cleared before any question, so that a yes and a no both settle the offer for this row. Only
  // the way to SetUp marks it again.
  SetWorking(session.sheetNames, index, 0);
  Prompter& prompter = session.prompter;
  if (state == CopyFolderState::kUsable) {
    if (prompter.AskYesNo(import_text::Fill(import_text::kCopyQuestion, name))) {
      CopyJob job = session.Job();
      // The result is not used: the sheet is opened from its present location even when the copy
      // was stopped or failed.
      CopySheetImage(job, index);
    }
    return true;
  }
  const std::string_view question = state == CopyFolderState::kNotSet
                                        ? import_text::kOfferFolderNotSet
                                        : import_text::kOfferFolderInvalid;
  if (!prompter.AskYesNo(import_text::Fill(question, name))) return true;
  if (session.openEnvironment) session.openEnvironment();
  SetWorking(session.sheetNames, index, 1);
  return false;
}

}  // namespace velmor
