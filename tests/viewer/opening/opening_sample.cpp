/*
 * Builds the files and records the opening tests run on: scratch folders, a session on the
 * sample's program folder, and sheet candidates made from lines of management files. CandidateFor
 * reads a file through DataLines and hands the matching line to CandidateFromLine. In a Session,
 * UseDataFolder has to run before LoadDataCatalogue, which takes the folder and map kind from the
 * paths set there.
 */
#include "tests/viewer/opening/opening_sample.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "catalogue/catalogue_loading.h"
#include "catalogue/kanri_text.h"
#include "common/leading_number.h"
#include "common/profile_file.h"
#include "common/text_file.h"
#include "tests/support/sample_copy.h"

namespace velmor::opening_test {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes that run at the same time out of each other's folders.
fs::path Base() {
  return fs::temp_directory_path() / ("velmor-opening-" + std::to_string(::getpid()));
}

// Removes the process's folder after the last test.
class CleanUpEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { fs::remove_all(Base()); }
};

// The variable exists for its initialiser, which registers the environment before main runs the
// tests. GoogleTest owns the object from then on, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const kSample =
    ::testing::AddGlobalTestEnvironment(new CleanUpEnvironment);

}  // namespace

// Written when a test first needs it.
const fs::path& SampleRoot() { return testing::SampleCopyRoot(); }

// Asking for the same name twice in a process empties the folder handed out the first time.
fs::path FreshFolder(const std::string& name) {
  const fs::path folder = Base() / "work" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Index 0 is the first line after the header. Lines are copied because the views point into bytes
// that end with this function; an unreadable file gives an empty list.
std::vector<std::string> DataLines(const fs::path& file) {
  std::vector<std::string> lines;
  const std::optional<std::string> bytes = ReadFileBytes(file);
  if (!bytes) return lines;
  bool header = true;
  ForEachLine(*bytes, [&](std::string_view line) {
    if (!header) lines.emplace_back(line);
    header = false;
  });
  return lines;
}

Session::Session() {
  paths.programFolder = (SampleRoot() / "program").string() + "/";
  paths.tableFolder = paths.programFolder + "tbl/";
  paths.nationwideShifts =
      ReadNationwideShifts(ProfileFile::Load(fs::path(paths.tableFolder) / "velmor.ini"));
}

// mapKind counts from 1, its folder slot from 0, so 0 is not a valid kind here. The trailing slash
// lets file names be appended directly.
void Session::UseDataFolder(int mapKind, const fs::path& folder) {
  paths.mapKind = static_cast<std::int16_t>(mapKind);
  paths.currentDataFolder = folder.string() + "/";
  paths.dataFolders[static_cast<std::size_t>(mapKind - 1)] = paths.currentDataFolder;
}

void Session::LoadDataCatalogue() {
  KanriSource source;
  source.mapKind = paths.mapKind;
  source.dataFolder = paths.currentDataFolder;
  const int arrangement = 0;
  // The qualifier is needed: inside this method the plain name finds the member, which hides the
  // free function.
  velmor::LoadDataCatalogue(
      catalogues.dataFolder(), catalogues.regionIndex(), source, arrangement,
      IndexedShiftLookup(ViewerCatalogues::ShiftSettings(paths, kMapKind25000),
                         catalogues.shiftCache()));
}

SheetCandidate CandidateFromLine(const std::string& line, int lineIndex, int recordFileKind,
                                 int mapKind, std::int16_t frameType) {
  std::size_t cursor = 0;
  const std::string first(NextKanriField(line, cursor));
  const std::size_t codeLength = mapKind == kMapKind200000 ? 4 : 6;
  SheetCandidate c;
  c.frameType = frameType;
  c.fileName = first;
  // With a code length of 6, "533945ab" gives code "533945" and alternative name "ab"; "533945"
  // serves as both; "53394" gives an empty code and itself as alternative name.
  c.sheetCode = first.size() >= codeLength ? first.substr(0, codeLength) : "";
  c.altFileName = first.size() > codeLength ? first.substr(codeLength) : first;
  c.name = "name";
  c.recordSource = 1;
  c.recordFileKind = static_cast<std::int16_t>(recordFileKind);
  c.lineIndex = static_cast<std::int16_t>(lineIndex);
  const auto region = static_cast<std::int32_t>(LeadingInteger(first.substr(0, 4)));
  c.folderCodes = {region, region, region, region, region};
  c.sourceLine = line;
  return c;
}

SheetCandidate CandidateFor(const fs::path& file, const std::string& fileName, int recordFileKind,
                            int mapKind, std::int16_t frameType) {
  const std::vector<std::string> lines = DataLines(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The comma makes the match cover the whole first field, so "5339" does not find "533945".
    if (lines[i].rfind(fileName + ",", 0) == 0) {
      return CandidateFromLine(lines[i], static_cast<int>(i), recordFileKind, mapKind, frameType);
    }
  }
  // ADD_FAILURE marks the test as failed but carries on, so the caller still receives a default
  // candidate.
  ADD_FAILURE() << fileName << " not in " << file;
  return {};
}

}  // namespace velmor::opening_test
