/*
 * Locates the image of a chosen sheet when its place is uncertain, going from the recorded folder
 * to a search of a whole folder tree and finally to the user. LocateImage runs these steps in a
 * loop, because inserting a disc can make an earlier step succeed. A location found by search or
 * chosen by hand may be written back to the sheet-name list through OfferToRecord and
 * RecordImageLocation. Paths and messages use UTF-8, while names and locations for the catalogue
 * are CP932.
 */
#include "viewer/opening/locate_image.h"

#include <system_error>

#include "catalogue/kanri_text.h"
#include "common/cp932.h"
#include "common/file_lookup.h"
#include "viewer/opening/file_search.h"
#include "viewer/opening/image_search.h"
#include "viewer/opening/opening_messages.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using opening_text::Fill;

// Gives a folder one closing slash, for messages and for the list alike: "/data" becomes "/data/",
// and "/data/" stays as it is.
std::string FolderText(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

// The sheet-name row holding the recorded location: by altFileName, with the
// name keys unless the entry is a displayed sheet.
std::optional<KANRI2KTN> RecordedRow(const CKanri2ktn& sheetNames, const SheetCandidate& c) {
  const bool displayed = c.displayFlag == 1;
  // For a displayed sheet, -1 takes the place of both name keys.
  const int row = sheetNames.FindRow(c.altFileName, displayed ? std::int16_t{-1} : c.nameKey1,
                                     displayed ? std::int16_t{-1} : c.nameKey2);
  if (row < 0) return std::nullopt;
  // The row is returned by value, so the caller's copy does not change when SetLocation later
  // updates the list.
  return sheetNames.RowAt(static_cast<std::size_t>(row));
}

bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// Asks `question` and records the location on Yes; true when recorded.
bool OfferToRecord(SelectionSession& session, const std::optional<KANRI2KTN>& row,
                   const std::string& question, const fs::path& folder, DriveQueries& drives) {
  // Without a row of the sheet there is nothing to record the location in.
  if (!row) return false;
  if (!session.prompter.AskYesNo(question, MessageIcon::kQuestion)) return false;
  return RecordImageLocation(session, *row, folder, drives.VolumeLabel(folder));
}

// A label is recorded only for folders on CD-ROM drives. An ejected disc
// leaves no mount behind, so a labelled folder that is gone counts as on a
// disc too.
bool OnDisc(const fs::path& folder, DriveQueries& drives) {
  std::error_code error;
  return drives.IsCdRom(folder) || !fs::exists(folder, error);
}

}  // namespace

// Both a cancelled dialog and a wrong file name give nullopt, the latter after a warning. Only the
// name is compared, without regard to ASCII case; the folder may be any.
std::optional<fs::path> ChooseLocatedFile(Prompter& prompter, const std::string& targetName) {
  FileChoice choice;
  choice.start = "*.tif";
  choice.filter = std::string(opening_text::kTifFilter);
  choice.defaultExtension = "tif";
  const std::optional<fs::path> chosen = prompter.ChooseFileToOpen(choice);
  if (!chosen) return std::nullopt;
  if (!SameNameNoCase(chosen->filename().string(), targetName)) {
    prompter.ShowMessage(Fill(opening_text::kWrongFileName, {targetName}), MessageIcon::kWarning);
    return std::nullopt;
  }
  return chosen;
}

bool RecordImageLocation(SelectionSession& session, const KANRI2KTN& row, const fs::path& folder,
                         const std::string& volumeLabel) {
  const std::string folderText = FolderText(folder);
  const auto unsafe = [](const std::string& text) {
    return text.find_first_of(",\r\n") != std::string::npos;
  };
  // Folder and label are both checked, and below both converted, before the list is touched, so a
  // refused text leaves the old location in place.
  if (unsafe(folderText) || unsafe(volumeLabel)) {
    session.prompter.ShowMessage(Fill(opening_text::kLocationUnsafe, {folderText}),
                                 MessageIcon::kWarning);
    return false;
  }
  const std::optional<std::string> folderCp932 = Utf8ToCp932(folderText);
  const std::optional<std::string> labelCp932 = Utf8ToCp932(volumeLabel);
  if (!folderCp932 || !labelCp932) {
    session.prompter.ShowMessage(Fill(opening_text::kLocationNotCp932, {folderText}),
                                 MessageIcon::kWarning);
    return false;
  }
  return session.catalogues.program().sheetNames.SetLocation(
      row.fileName, row.nameKey1, row.nameKey2, *labelCp932, *folderCp932);
}

std::optional<LocatedImage> LocateImage(SelectionSession& session, const SheetCandidate& candidate,
                                        LocateDialogs& dialogs, DriveQueries& drives) {
  if (!IsPlainFileName(candidate.fileName)) return std::nullopt;
  const std::optional<std::string> nameUtf8 = Cp932ToUtf8(candidate.fileName);
  if (!nameUtf8) return std::nullopt;
  // The same name is kept in two encodings: UTF-8 for the disk and the dialogs, CP932 for the
  // result.
  const std::string target = *nameUtf8 + ".tif";
  const std::string targetCp932 = candidate.fileName + ".tif";
  const bool replacementMode = session.paths.replacementMode[kMapKind25000 - 1];
  const CKanri2ktn& sheetNames = session.catalogues.program().sheetNames;

  // A round ends with an image, with the user giving up, or with a disc reported as inserted,
  // which alone starts another round.
  for (;;) {
    const std::optional<KANRI2KTN> row = RecordedRow(sheetNames, candidate);
    // The folder is used as a path, so one that does not convert exactly counts as not recorded.
    // The label is only tested for being empty and shown, so a lossy conversion is enough.
    const std::string recordedFolder =
        row ? Cp932ToUtf8(row->recordedFolder).value_or("") : std::string();
    const std::string recordedLabel = row ? Cp932ToUtf8Lossy(row->recordedNote) : std::string();

    if (!replacementMode && !recordedFolder.empty()) {
      if (std::optional<fs::path> path = FindFileNoCase(recordedFolder, target);
          path && IsRegularFile(*path)) {
        // The location is already in the list, so it is reported as recorded without a question.
        return LocatedImage{*path, targetCp932, true};
      }
    }

    // An empty root makes the search find nothing, and control passes on to the dialogs.
    const std::string& searchRoot = replacementMode ? session.paths.copyFolders[kMapKind25000 - 1]
                                                    : session.paths.currentDataFolder;
    if (std::optional<fs::path> folder = SearchFolderTree(searchRoot, target)) {
      // The search gives only the folder, so the name is looked up again to get its spelling on
      // disk; if that fails, the name as searched is used.
      std::optional<fs::path> path = FindFileNoCase(*folder, target);
      LocatedImage found{path.value_or(*folder / target), targetCp932, false};
      if (!replacementMode) {
        found.recorded = OfferToRecord(
            session, row, Fill(opening_text::kFoundBySearch, {target, FolderText(*folder)}),
            *folder, drives);
      }
      return found;
    }

    LocateAnswer answer;
    // Asking for a disc needs a label to name, a recorded folder, and a sign that this folder was
    // on a disc. Otherwise the user is asked for the file itself.
    if (!recordedFolder.empty() && !recordedLabel.empty() && OnDisc(recordedFolder, drives)) {
      answer = dialogs.AskForDisc(target, recordedLabel);
      // The new round repeats the lookups, and if the image is still missing the user is asked
      // again.
      if (answer.kind == LocateAnswerKind::kDiscInserted) continue;
    } else {
      answer = dialogs.AskForFile(target);
    }
    // Any other answer, such as a cancelled dialog, ends the search without an image.
    if (answer.kind != LocateAnswerKind::kFileChosen) return std::nullopt;

    LocatedImage chosen{answer.chosen, targetCp932, false};
    const fs::path folder = answer.chosen.parent_path();
    // The folder offered for recording is the one holding the chosen file, while the question
    // shows the full path.
    chosen.recorded = OfferToRecord(
        session, row, Fill(opening_text::kRecordChosen, {answer.chosen.string()}), folder, drives);
    return chosen;
  }
}

}  // namespace velmor
