// Small management files and folders written by the import tests, and the
// test doubles of the drives.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogues.h"
#include "catalogue/derived_values.h"
#include "viewer/import/copy_drives.h"
#include "viewer/import/import_worker.h"
#include "viewer/model/candidate_list.h"

namespace velmor::import_test {

// A fresh empty folder below the process's test folder.
std::filesystem::path FreshFolder(const std::string& name);
// Writes `utf8` converted to CP932.
void WriteCp932(const std::filesystem::path& path, const std::string& utf8);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& path);
// The CP932 bytes of a UTF-8 text.
std::string Cp932(const std::string& utf8);

// The root of the velmor-sample --small installation; empty when it could
// not be copied.
const std::filesystem::path& SampleRoot();

struct SheetLine {
  std::string fileName;
  int displayFlag = 1;
  std::string name = "名前";
  std::string publicationDate = "H18.8.1";
  int nameKey1 = 0, nameKey2 = 0;  // new-frame lines only; 0 = none
};

// A header line of `fields` fields and data lines of the layouts (UTF-8).
std::string Header(int fields);
std::string NewFrameLine(const SheetLine& s);  // kanri2kw.csv, 133 fields
std::string OldFrameLine(const SheetLine& s);  // kanri2kn.csv, 65 fields
std::string KanriLine(const SheetLine& s);     // kanri.csv, 60 fields
// A whole file: header and lines, each line with "\r\n".
std::string FileOf(int fields, const std::vector<std::string>& lines);

// An image file below a data folder: folder/first four characters/name.tif.
void WriteImage(const std::filesystem::path& folder, const std::string& fileName,
                const std::string& bytes = "II*\0image");

class FakeCopyDrives : public CopyDrives {
 public:
  std::string label;  // UTF-8
  bool driveExists = true;
  std::function<void()> onVolumeLabel;  // called at every label query
  std::string VolumeLabel(const std::filesystem::path&) override {
    if (onVolumeLabel) onVolumeLabel();
    return label;
  }
  bool DriveExists(const std::filesystem::path&) override { return driveExists; }
};

// What one import works on.
struct ImportBench {
  ProgramCatalogues catalogues;
  CandidateList workArea;
  FakeCopyDrives drives;
  ImportProgress progress;
  std::function<void()> onLookup;  // called at every datum shift lookup

  ImportOutcome Run(const std::filesystem::path& folder);
  // Index of the row (fileName, -1, -1), or -1.
  int Row(const std::string& fileName) const;
  const KANRI2KTN& RowOf(const std::string& fileName) const;
};

}  // namespace velmor::import_test
