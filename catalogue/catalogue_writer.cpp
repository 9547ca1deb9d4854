/*
 * Builds the text of a basic management file from the catalogue in memory and puts it in place of
 * the file on disk. The contents functions join a header line from the ini file with one line per
 * row or record; the file-write functions pair that text with its target and the message to show
 * on failure. That message also carries a decision: when it is empty, the folder takes no new file
 * and the last step writes nothing.
 */
#include "catalogue/catalogue_writer.h"

#include <unistd.h>

#include <system_error>

#include "catalogue/kanri_records.h"
#include "common/atomic_file.h"

namespace velmor {
namespace {

constexpr char kHeaderSection[] = "管理ファイル項目";

// The size counts a terminating zero, so 254 lets 253 bytes through. A missing key still gives an
// empty header line, which keeps the loader from taking the first data line for the header.
std::string HeaderLine(const ProfileFile& velmorIni, const char* key, std::size_t bufferSize) {
  return velmorIni.GetString(kHeaderSection, key, "", bufferSize) + "\n";
}

// A folder that takes no new file (missing, read-only) is skipped silently.
std::string FailureMessageFor(const std::filesystem::path& target, std::string messageUtf8) {
  const std::filesystem::path folder = target.parent_path();
  // A bare file name has no parent path, so the current folder is tested instead. Making a file
  // needs both write and search permission on the folder.
  return ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0 ? messageUtf8 : "";
}

WriteOutcome Replace(const GroupedFile& file) {
  if (file.failureMessage.empty()) return {WriteVerdict::kNotCreated, {}};
  // The result is true on failure, not on success.
  if (WriteFileAtomically(file.target, file.bytes)) {
    return {WriteVerdict::kWriteFailed, file.failureMessage};
  }
  return {};
}

}  // namespace

std::string SheetNameFileContents(const CKanri2ktn& rows, const ProfileFile& velmorIni) {
  std::string contents = HeaderLine(velmorIni, "kanri2ktn.csv", 254);
  for (const KANRI2KTN& row : rows.Rows()) contents += FormatSheetNameRow(row);
  return contents;
}

std::string CatalogueFileContents(const CKanri2k& catalogue, const ProfileFile& velmorIni) {
  std::string contents =
      HeaderLine(velmorIni, catalogue.FrameType() == 1 ? "kanri2kw.csv" : "kanri2kn.csv", 1499);
  catalogue.Records().ForEach([&contents](const KANRI2K& record) {
    contents += record.frameType != 0 ? record.sourceLine : RewriteAsOldFrameLine(record);
    contents += '\n';
  });
  return contents;
}

GroupedFile SheetNameFileWrite(const CKanri2ktn& rows, const std::filesystem::path& programFolder,
                               const ProfileFile& velmorIni) {
  const std::filesystem::path target = programFolder / "kanri2ktn.csv";
  return {target, SheetNameFileContents(rows, velmorIni),
          FailureMessageFor(target, "基本管理ファイル(KANRI2KTN.CSV)を更新できませんでした。")};
}

GroupedFile CatalogueFileWrite(const CKanri2k& catalogue, const std::filesystem::path& target,
                               const ProfileFile& velmorIni) {
  return {target, CatalogueFileContents(catalogue, velmorIni),
          FailureMessageFor(target, "基本管理ファイル(" + target.filename().string() +
                                        ")を更新できませんでした。")};
}

WriteOutcome WriteSheetNameFile(const CKanri2ktn& rows, const std::filesystem::path& programFolder,
                                const ProfileFile& velmorIni) {
  return Replace(SheetNameFileWrite(rows, programFolder, velmorIni));
}

WriteOutcome WriteCatalogueFile(const CKanri2k& catalogue, const std::filesystem::path& target,
                                const ProfileFile& velmorIni) {
  return Replace(CatalogueFileWrite(catalogue, target, velmorIni));
}

}  // namespace velmor
