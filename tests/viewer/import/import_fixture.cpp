/*
 * Builds the management files and image folders the import tests read, inside a temporary tree
 * that belongs to the running process and is removed after the last test. A SheetLine becomes one
 * comma-separated UTF-8 line in one of three layouts, FileOf puts a header above such lines, and
 * the write helpers convert the text to CP932 and store it. ImportBench then runs the import on
 * the folder and keeps the catalogues, work area and progress for the test to inspect.
 */
#include "tests/viewer/import/import_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "common/cp932.h"
#include "tests/support/sample_copy.h"

namespace velmor::import_test {
namespace {

namespace fs = std::filesystem;

// The process id keeps test programs running at the same time out of each other's folders.
fs::path Base() {
  return fs::temp_directory_path() / ("velmor-import-" + std::to_string(::getpid()));
}

class CleanUpEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { fs::remove_all(Base()); }
};

// Registered during static initialisation, before the tests run; GoogleTest owns the object and
// deletes it.
[[maybe_unused]] ::testing::Environment* const kCleanUp =
    ::testing::AddGlobalTestEnvironment(new CleanUpEnvironment);

// Adds no quotes, so a comma inside a field moves every later field one position on.
std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i];
  }
  return line;
}

std::string Key(int key) { return key == 0 ? std::string() : std::to_string(key); }

// The corners of a 1:25,000 frame at the region of the file name.
void PutCorners(std::vector<std::string>& f, std::size_t first, const std::string& fileName) {
  // For "533946" this gives 53 * 40 / 60 = 35 degrees north (integer division) and 39 + 100 = 139
  // degrees east. Only the first four characters count, so all sheets of a region share one frame;
  // characters that are not digits read as 0.
  const int pp = std::atoi(fileName.substr(0, 2).c_str());
  const int uu = std::atoi(fileName.substr(2, 2).c_str());
  const int latDeg = pp * 40 / 60;
  const int lonDeg = uu + 100;
  const int values[4][2] = {{5, 0}, {0, 0}, {0, 7}, {5, 7}};  // lat minutes, lon minutes
  for (int c = 0; c < 4; ++c) {
    // Each corner takes six fields, degrees, minutes and seconds of latitude and then of
    // longitude, so a call fills `first` to `first + 23`.
    const std::size_t p = first + 6 * static_cast<std::size_t>(c);
    f[p] = std::to_string(latDeg);
    f[p + 1] = std::to_string(values[c][0]);
    f[p + 2] = "0.0";
    f[p + 3] = std::to_string(lonDeg);
    f[p + 4] = std::to_string(values[c][1]);
    f[p + 5] = "30.0";
  }
}

}  // namespace

// Deletes what an earlier call with the same name left, so each test needs a name of its own.
fs::path FreshFolder(const std::string& name) {
  const fs::path folder = Base() / "work" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

std::string Cp932(const std::string& utf8) {
  const std::optional<std::string> bytes = Utf8ToCp932(utf8);
  // Throwing makes a text that CP932 cannot hold fail its test instead of reaching the file
  // damaged.
  if (!bytes) throw std::invalid_argument("not CP932: " + utf8);
  return *bytes;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void WriteCp932(const fs::path& path, const std::string& utf8) { WriteBytes(path, Cp932(utf8)); }

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const fs::path& SampleRoot() { return testing::SampleCopyRoot(); }

std::string Header(int fields) {
  std::vector<std::string> f(static_cast<std::size_t>(fields));
  for (int i = 0; i < fields; ++i) f[static_cast<std::size_t>(i)] = "項目" + std::to_string(i);
  return Join(f);
}

std::string NewFrameLine(const SheetLine& s) {
  std::vector<std::string> f(133);
  f[0] = s.fileName;
  f[1] = std::to_string(s.displayFlag);
  f[2] = Key(s.nameKey1);
  f[3] = Key(s.nameKey2);
  f[4] = s.name;
  f[5] = "よみ";
  f[6] = "NI54-" + s.fileName;
  f[7] = "東京１号-1";
  f[8] = "H16";
  f[9] = "H17";
  f[10] = s.publicationDate;
  PutCorners(f, 11, s.fileName);
  PutCorners(f, 17, s.fileName);
  PutCorners(f, 65, s.fileName);
  f[89] = s.fileName.substr(0, 6);
  f[98] = "H20.7.6";
  return Join(f);
}

// This layout has no name key fields, so the name stands at 2 instead of 4.
std::string OldFrameLine(const SheetLine& s) {
  std::vector<std::string> f(65);
  f[0] = s.fileName;
  f[1] = std::to_string(s.displayFlag);
  f[2] = s.name;
  f[3] = "よみ";
  f[4] = "NI54-" + s.fileName;
  f[5] = "東京１号-1";
  f[6] = "S4";
  f[12] = s.publicationDate;
  PutCorners(f, 13, s.fileName);
  f[53] = s.fileName.substr(0, 6);
  f[62] = "H20.4.21";
  return Join(f);
}

std::string KanriLine(const SheetLine& s) {
  std::vector<std::string> f(60);
  f[0] = s.fileName;
  f[1] = s.name;
  f[2] = "よみ";
  f[3] = "NI54-" + s.fileName;
  f[4] = "東京１号-1";
  f[11] = s.publicationDate;
  PutCorners(f, 12, s.fileName);
  return Join(f);
}

// With no lines the result is still a header, which the import accepts, unlike a file of zero
// bytes.
std::string FileOf(int fields, const std::vector<std::string>& lines) {
  std::string text = Header(fields) + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void WriteImage(const fs::path& folder, const std::string& fileName, const std::string& bytes) {
  WriteBytes(folder / fileName.substr(0, 4) / (fileName + ".tif"), bytes);
}

ImportOutcome ImportBench::Run(const fs::path& folder) {
  ImportTargets targets{catalogues, workArea,
                        [this](std::string_view, std::string_view, GeoSeconds) {
                          if (onLookup) onLookup();
                          return CornerShifts{};
                        },
                        drives};
  return RunImport(folder, targets, progress);
}

int ImportBench::Row(const std::string& fileName) const {
  return catalogues.sheetNames.FindRow(fileName, -1, -1);
}

const KANRI2KTN& ImportBench::RowOf(const std::string& fileName) const {
  const int row = Row(fileName);
  // Stops here with the file name, because -1 converted to std::size_t would be a huge index.
  if (row < 0) throw std::out_of_range("no row " + fileName);
  return catalogues.sheetNames.RowAt(static_cast<std::size_t>(row));
}

}  // namespace velmor::import_test
