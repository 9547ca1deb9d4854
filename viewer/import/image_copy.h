// Copying the image of a sheet into the image copy folder, one sheet at a
// time (with the folder check and the retries) or for a list of sheets on a
// worker thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/sheet_name_list.h"
#include "platform/prompter.h"
#include "viewer/import/copy_drives.h"

namespace velmor {

enum class FileCopyResult {
  kCopied,
  kAlreadyThere,    // the destination holds the same bytes already
  kOtherFileThere,  // the destination holds another file; it is kept
  kFailed,
};

// Copies `from` to `to` without ever replacing a file at `to`: the bytes go
// into a temporary file beside it that is then moved into place only if
// nothing is there yet. The copy keeps the source's modification time, which
// the opening of a sheet compares with its record.
FileCopyResult CopyFileNoOverwrite(const std::filesystem::path& from,
                                   const std::filesystem::path& to);

using FileCopier = std::function<FileCopyResult(const std::filesystem::path& from,
                                                const std::filesystem::path& to)>;

// Attempts per image before the copy of that image is given up.
inline constexpr int kCopyAttempts = 11;

// What a copy works on. The copy folder is taken by value so that a copy on a
// worker thread shares no settings with the user-interface thread.
struct CopyJob {
  std::string copyFolder;  // UTF-8 with trailing "/"; the 1:25,000 copy folder
  CKanri2ktn& sheetNames;
  CopyDrives& drives;
  Prompter& prompter;
  FileCopier copier = CopyFileNoOverwrite;
};

// Copies the image of row `row` from its recorded folder into the copy folder
// + the recorded folder's last name. Asks to create a missing copy folder;
// false (after "地図画像ファイルのコピーを中断しました。") when the user does
// not. After a successful copy the row records the destination folder and no
// volume label; a failed copy shows "画像のコピーに失敗しました。" and keeps
// the location. Otherwise the row's working flag is cleared, `slot` (when
// given) set to 1, and the result is true.
bool CopySheetImage(CopyJob& job, std::size_t row, std::atomic<std::int32_t>* slot = nullptr);

// The copy of a list of rows, readable from another thread while it runs.
struct CopyProgress {
  explicit CopyProgress(std::size_t rows) : results(rows) {}
  std::atomic<int> position{0};                    // rows done
  std::vector<std::atomic<std::int32_t>> results;  // per row: 0 pending, 1 processed
  std::atomic<bool> stop{false};                   // set from outside: no further row
  bool AllProcessed() const;
};

// Copies the rows in order; when the user stops the copy, or `stop` is set
// (checked before each row), every result becomes 1 and the rest is left.
void RunImageCopy(CopyJob& job, const std::vector<std::size_t>& rows, CopyProgress& progress);

// The state of a copy folder for the copy offer of an opened sheet.
enum class CopyFolderState { kNotSet, kInvalidDrive, kUsable };
CopyFolderState CopyFolderStateOf(const std::string& copyFolder, CopyDrives& drives);

}  // namespace velmor
