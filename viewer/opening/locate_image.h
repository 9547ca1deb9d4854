// Finding a 1:25,000 image that is not where the catalogue expects it: the
// folder recorded for the sheet, a search of the data folder, or the user's
// help (insert the recorded CD-ROM, or point at the file); a location found
// so can be recorded in the sheet-name list for the next opening.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/prompter.h"
#include "viewer/model/selection_session.h"
#include "viewer/opening/mount_table.h"

namespace velmor {

enum class LocateAnswerKind { kFileChosen, kDiscInserted, kCancelled };

struct LocateAnswer {
  LocateAnswerKind kind = LocateAnswerKind::kCancelled;
  std::filesystem::path chosen;  // kFileChosen: a file of the target name
};

// The two locate dialogs. Names and labels are UTF-8.
class LocateDialogs {
 public:
  virtual ~LocateDialogs() = default;
  // "地図画像ファイル [ name ] が見つかりません。": choose the file or cancel.
  virtual LocateAnswer AskForFile(const std::string& targetName) = 0;
  // The same with the request to insert the disc labelled `volumeLabel`.
  virtual LocateAnswer AskForDisc(const std::string& targetName,
                                  const std::string& volumeLabel) = 0;
};

// The file-open dialog of the locate dialogs' "地図画像ファイルを指定する"
// button: nullopt when the user cancels, or chose a file of another name
// (after the message naming the target).
std::optional<std::filesystem::path> ChooseLocatedFile(Prompter& prompter,
                                                       const std::string& targetName);

struct LocatedImage {
  std::filesystem::path path;
  std::string fileName;   // CP932, the target name "%s.tif"
  bool recorded = false;  // found at the recorded place or recorded now
};

// Locates the image of `candidate` (map kind 25000). nullopt: the user gave up.
std::optional<LocatedImage> LocateImage(SelectionSession& session, const SheetCandidate& candidate,
                                        LocateDialogs& dialogs, DriveQueries& drives);

// Writes `folder` and the volume label into the sheet-name row
// (fileName, nameKey1, nameKey2). A folder or label that kanri2ktn.csv cannot
// hold (a comma, a line break, a character outside CP932) is refused with a
// message; false then, and when there is no such row.
bool RecordImageLocation(SelectionSession& session, const KANRI2KTN& row,
                         const std::filesystem::path& folder, const std::string& volumeLabel);

}  // namespace velmor
