// Writing the viewer's basic management files back into the program folder.
// Each file is replaced atomically: after any failure the previous file is
// still there, whole.
#pragma once

#include <filesystem>
#include <string>

#include "catalogue/catalogues.h"
#include "common/atomic_file.h"
#include "common/profile_file.h"

namespace velmor {

enum class WriteVerdict {
  kWritten,
  kNotCreated,   // the folder cannot take a new file; nothing is shown
  kWriteFailed,  // writing failed; `messageUtf8` is to be shown
};

struct WriteOutcome {
  WriteVerdict verdict = WriteVerdict::kWritten;
  std::string messageUtf8;  // set for kWriteFailed only

  bool written() const { return verdict == WriteVerdict::kWritten; }
};

// The contents written to kanri2ktn.csv: the header line (velmor.ini section
// 管理ファイル項目, key kanri2ktn.csv, at most 253 bytes) and one line per row.
std::string SheetNameFileContents(const CKanri2ktn& rows, const ProfileFile& velmorIni);

// The contents written for a catalogue: the header line (key kanri2kw.csv for
// frame type 1, else kanri2kn.csv, at most 1498 bytes), then every record in
// enumeration order: its source line, or for a record of frame type 0 the
// kanri2kn.csv line built from it.
std::string CatalogueFileContents(const CKanri2k& catalogue, const ProfileFile& velmorIni);

// programFolder/kanri2ktn.csv and kanri2kw.csv or kanri2kn.csv (`target`)
// as they are written back, for a write together with files that belong to
// them. The failure message is empty when the folder takes no new file: that
// write is skipped silently.
GroupedFile SheetNameFileWrite(const CKanri2ktn& rows, const std::filesystem::path& programFolder,
                               const ProfileFile& velmorIni);
GroupedFile CatalogueFileWrite(const CKanri2k& catalogue, const std::filesystem::path& target,
                               const ProfileFile& velmorIni);

// Replaces programFolder/kanri2ktn.csv. On a write failure the message is
// "基本管理ファイル(KANRI2KTN.CSV)を更新できませんでした。".
WriteOutcome WriteSheetNameFile(const CKanri2ktn& rows, const std::filesystem::path& programFolder,
                                const ProfileFile& velmorIni);

// Replaces `target` (programFolder/kanri2kw.csv or kanri2kn.csv). On a write
// failure the message is "基本管理ファイル(%s)を更新できませんでした。" with
// the file name.
WriteOutcome WriteCatalogueFile(const CKanri2k& catalogue, const std::filesystem::path& target,
                                const ProfileFile& velmorIni);

}  // namespace velmor
