#include "catalogue/catalogue_writer.h"

#include <unistd.h>

#include <system_error>

#include "catalogue/kanri_records.h"
#include "common/atomic_file.h"

namespace velmor {
namespace {

constexpr char kHeaderSection[] = "管理ファイル項目";

std::string HeaderLine(const ProfileFile& velmorIni, const char* key, std::size_t bufferSize) {
  return velmorIni.GetString(kHeaderSection, key, "", bufferSize) + "\n";
}

WriteOutcome Replace(const std::filesystem::path& target, const std::string& contents,
                     const std::string& messageUtf8) {
  const std::filesystem::path folder = target.parent_path();
  // A folder that takes no new file (missing, read-only) is skipped silently.
  if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
    return {WriteVerdict::kNotCreated, {}};
  }
  if (WriteFileAtomically(target, contents)) return {WriteVerdict::kWriteFailed, messageUtf8};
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

WriteOutcome WriteSheetNameFile(const CKanri2ktn& rows, const std::filesystem::path& programFolder,
                                const ProfileFile& velmorIni) {
  return Replace(programFolder / "kanri2ktn.csv", SheetNameFileContents(rows, velmorIni),
                 "基本管理ファイル(KANRI2KTN.CSV)を更新できませんでした。");
}

WriteOutcome WriteCatalogueFile(const CKanri2k& catalogue, const std::filesystem::path& target,
                                const ProfileFile& velmorIni) {
  return Replace(target, CatalogueFileContents(catalogue, velmorIni),
                 "基本管理ファイル(" + target.filename().string() + ")を更新できませんでした。");
}

}  // namespace velmor
