/*
 * Copies sheet images into the copy folder without replacing a file there, and records the new
 * location in the sheet-name list. CopySheetImage handles one row: it checks the copy folder,
 * derives the paths from the row's texts, runs the job's copier with retries and puts the row
 * back. RunImageCopy calls it row by row and reports through the atomics of CopyProgress, which
 * another thread may read meanwhile. A false from CopySheetImage means that the user ended the
 * whole run, whereas an image that fails is reported and the next row follows.
 */
#include "viewer/import/image_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "catalogue/image_location.h"
#include "catalogue/kanri_text.h"
#include "common/atomic_file.h"
#include "common/cp932.h"
#include "common/file_lookup.h"
#include "viewer/import/import_texts.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Any error counts as a difference, so a file that cannot be read is never reported as an existing
// copy.
bool SameBytes(const fs::path& a, const fs::path& b) {
  std::error_code error;
  const auto sizeA = fs::file_size(a, error);
  if (error) return false;
  const auto sizeB = fs::file_size(b, error);
  if (error || sizeA != sizeB) return false;
  std::ifstream inA(a, std::ios::binary);
  std::ifstream inB(b, std::ios::binary);
  if (!inA || !inB) return false;
  std::array<char, 65536> bufA{};
  std::array<char, 65536> bufB{};
  // At a size of exactly 65536 bytes the first read fills the buffers without meeting the end; a
  // second one gets 0 bytes and sets eof on both streams, which the final test needs.
  while (inA && inB) {
    inA.read(bufA.data(), bufA.size());
    inB.read(bufB.data(), bufB.size());
    if (inA.gcount() != inB.gcount()) return false;
    if (!std::equal(bufA.begin(), bufA.begin() + inA.gcount(), bufB.begin())) return false;
  }
  return inA.eof() && inB.eof();
}

FileCopyResult WhatIsThere(const fs::path& from, const fs::path& to) {
  return SameBytes(from, to) ? FileCopyResult::kAlreadyThere : FileCopyResult::kOtherFileThere;
}

// The folder text without its trailing "/" (the root stays "/").
std::string WithoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// The copy folder is valid when it is a folder; the root when its drive exists.
bool CopyFolderValid(const std::string& copyFolder, CopyDrives& drives) {
  const std::string folder = WithoutTrailingSlash(copyFolder);
  if (folder == "/") return drives.DriveExists(folder);
  std::error_code error;
  return fs::is_directory(folder, error);
}

// With a recorded path of /maps/5339/, the file name abcd and the copy folder /copy/, the source
// is /maps/5339/abcd.tif and the destination /copy/5339/abcd.tif.
struct CopyPaths {
  fs::path source;
  fs::path destinationFolder;
  fs::path destination;
};

// Source and destination of a row's image; nullopt when the row's texts
// (outside input) do not make plain paths.
std::optional<CopyPaths> CopyPathsOf(const KANRI2KTN& row, const std::string& copyFolder) {
  if (!IsPlainFileName(row.fileName)) return std::nullopt;
  const std::optional<std::string> name = Cp932ToUtf8(row.fileName);
  const std::optional<fs::path> recorded = RecordedFolderPath(row.recordedFolder);
  if (!name || !recorded) return std::nullopt;
  const std::string sourceFolder = WithoutTrailingSlash(recorded->string());
  const std::size_t slash = sourceFolder.rfind('/');
  const std::string lastName =
      slash == std::string::npos ? sourceFolder : sourceFolder.substr(slash + 1);
  // The last name becomes a folder below the copy folder, so it has to pass the same test as the
  // file name.
  if (!IsPlainFileName(lastName)) return std::nullopt;
  CopyPaths paths;
  const std::string image = *name + ".tif";
  // If no file matches in any letter case, the plain name is kept and the copier fails on it like
  // on any other missing source. The destination takes the row's spelling, not that of the file
  // found.
  paths.source = FindFileNoCase(sourceFolder, image).value_or(fs::path(sourceFolder) / image);
  paths.destinationFolder = fs::path(copyFolder) / lastName;
  paths.destination = paths.destinationFolder / image;
  return paths;
}

// Copies with the retries; true when the image is at the destination.
bool CopyWithRetries(CopyJob& job, const CopyPaths& paths) {
  for (int attempt = 0; attempt < kCopyAttempts; ++attempt) {
    switch (job.copier(paths.source, paths.destination)) {
      case FileCopyResult::kCopied:
      case FileCopyResult::kAlreadyThere:
        return true;
      case FileCopyResult::kOtherFileThere:
        return false;  // never replaced, so trying again cannot help
      case FileCopyResult::kFailed:
        break;
    }
  }
  return false;
}

}  // namespace

FileCopyResult CopyFileNoOverwrite(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // symlink_status does not follow links, so even a link whose target is gone counts as something
  // that is there.
  if (fs::exists(fs::symlink_status(to, error))) return WhatIsThere(from, to);
  if (!fs::is_regular_file(from, error)) return FileCopyResult::kFailed;
  std::ifstream in(from, std::ios::binary);
  if (!in) return FileCopyResult::kFailed;
  // Written and synced under a temporary name that the next copy into the
  // folder removes when a killed copy left it, then moved into place only if
  // the name is still free.
  AtomicOutputFile out;
  if (out.Open(to)) return FileCopyResult::kFailed;
  std::vector<char> buffer(1 << 20);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    // The last read usually comes up short and puts the stream in a failed state, yet its bytes
    // still have to be written. A file of 2.5 MiB arrives as 1, 1 and 0.5 MiB.
    if (got > 0 && out.Write(buffer.data(), got)) return FileCopyResult::kFailed;
  }
  // The loop ends on a read error too; only eof shows that the whole source was read.
  if (!in.eof()) return FileCopyResult::kFailed;
  if (out.Finish()) return FileCopyResult::kFailed;
  // The time is set after the last write, which would change it, and before the move, so that the
  // file appears under its final name with the right time. A failure here does not fail the copy.
  const fs::file_time_type modified = fs::last_write_time(from, error);
  if (!error) fs::last_write_time(out.temporaryPath(), modified, error);
  if (const std::error_code failed = out.CommitNoReplace()) {
    // Another file may have taken the name since the check at the top. It is then compared like
    // one that was there from the start.
    if (failed == std::errc::file_exists || fs::exists(fs::symlink_status(to, error))) {
      return WhatIsThere(from, to);
    }
    return FileCopyResult::kFailed;
  }
  return FileCopyResult::kCopied;
}

// A result of 1 means only that the row is no longer pending: failed rows and those left by a
// stopped run have it too.
bool CopyProgress::AllProcessed() const {
  for (const std::atomic<std::int32_t>& result : results) {
    if (result.load() == 0) return false;
  }
  return true;
}

bool CopySheetImage(CopyJob& job, std::size_t rowIndex, std::atomic<std::int32_t>* slot) {
  if (!CopyFolderValid(job.copyFolder, job.drives)) {
    const std::string folder = WithoutTrailingSlash(job.copyFolder);
    // An empty copy folder leaves nothing to create, so the copy is aborted without the question.
    // This return comes before PutRow, and the row keeps its mark and its location.
    if (job.copyFolder.empty() ||
        !job.prompter.AskYesNo(import_text::Fill(import_text::kCreateFolderQuestion, folder))) {
      job.prompter.ShowMessage(import_text::kCopyAborted);
      return false;
    }
  }
  KANRI2KTN row = job.sheetNames.RowAt(rowIndex);
  bool copied = false;
  std::optional<std::string> destinationText;
  if (const std::optional<CopyPaths> paths = CopyPathsOf(row, job.copyFolder)) {
    std::error_code error;
    // This also creates the copy folder the user has just agreed to. An error is not examined
    // here, since the copy into a missing folder then fails and is reported.
    fs::create_directories(paths->destinationFolder, error);
    destinationText = RecordableFolderText(paths->destinationFolder);
    copied = CopyWithRetries(job, *paths);
  }
  if (copied) {
    // A destination that kanri2ktn.csv cannot hold is not recorded.
    if (destinationText) {
      row.recordedFolder = *destinationText;
      row.recordedNote.clear();
    }
  } else {
    job.prompter.ShowMessage(import_text::kCopyFailed);
  }
  if (slot != nullptr) *slot = 1;
  row.working = 0;
  job.sheetNames.PutRow(row);
  return true;
}

// `position` counts the rows really gone through, while a stop sets every result to 1. If the user
// stops at the third of five rows, `position` stays 2 and AllProcessed still becomes true.
void RunImageCopy(CopyJob& job, const std::vector<std::size_t>& rows, CopyProgress& progress) {
  progress.position = 0;
  for (std::size_t i = 0; i < rows.size() && i < progress.results.size(); ++i) {
    if (progress.stop || !CopySheetImage(job, rows[i], &progress.results[i])) {
      for (std::atomic<std::int32_t>& result : progress.results) result = 1;
      return;
    }
    ++progress.position;
  }
}

CopyFolderState CopyFolderStateOf(const std::string& copyFolder, CopyDrives& drives) {
  if (copyFolder.empty()) return CopyFolderState::kNotSet;
  // Only the drive is checked here. A missing folder on an existing drive is usable, because
  // CopySheetImage offers to create it.
  if (!drives.DriveExists(copyFolder)) return CopyFolderState::kInvalidDrive;
  return CopyFolderState::kUsable;
}

}  // namespace velmor
