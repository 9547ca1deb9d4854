// Reads arbitrary basic management files (kanri2ktn.csv, kanri2kw.csv,
// kanri2kn.csv) as the start-up does, writes them as the shutdown does, and
// reads and writes the result once more: the two writes must be equal, so
// that no file changes from one start to the next. The lines of the
// kanri2kn.csv part are also stored as kanri.csv lines, as an import of an
// old data folder stores them, with a datum shift.
#include <fuzzer/FuzzedDataProvider.h>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_loading.h"
#include "catalogue/catalogue_writer.h"
#include "catalogue/kanri_text.h"
#include "catalogue/region_merge.h"
#include "fuzz/support/fuzz_files.h"

namespace {

namespace fs = std::filesystem;
using namespace velmor;

const fs::path& Folder() { return fuzzing::FuzzFolder(); }

void Write(const fs::path& path, const std::string& bytes) { fuzzing::WriteFuzzFile(path, bytes); }

struct Files {
  std::string sheetNames, newFrame, oldFrame;
};

// The lines of a catalogue file in byte order. Records of one file name may
// come back in another order (the catalogue's insertion rule puts a record
// before or after the first of its name), so the catalogue files are
// compared line by line, the sheet-name list byte for byte.
std::vector<std::string_view> SortedLines(const std::string& contents) {
  std::vector<std::string_view> lines = SplitFileLines(contents, nullptr, contents.size());
  std::sort(lines.begin(), lines.end());
  return lines;
}

bool SameFiles(const Files& a, const Files& b) {
  return a.sheetNames == b.sheetNames && SortedLines(a.newFrame) == SortedLines(b.newFrame) &&
         SortedLines(a.oldFrame) == SortedLines(b.oldFrame);
}

void WriteAndLoad(const Files& files, ProgramCatalogues& catalogues) {
  Write(Folder() / "kanri2ktn.csv", files.sheetNames);
  Write(Folder() / "kanri2kw.csv", files.newFrame);
  Write(Folder() / "kanri2kn.csv", files.oldFrame);
  std::atomic<int> progress{0};
  LoadBasicManagementFiles(catalogues, Folder(), ShiftLookup(), progress);
}

Files Contents(const ProgramCatalogues& catalogues) {
  const ProfileFile noHeaders;
  return {SheetNameFileContents(catalogues.sheetNames, noHeaders),
          CatalogueFileContents(catalogues.newFrame, noHeaders),
          CatalogueFileContents(catalogues.oldFrame, noHeaders)};
}

// Names the file that changed and shows its first line that differs.
void Report(const char* name, const std::string& first, const std::string& second) {
  if (first == second) return;
  std::fprintf(stderr, "%s changed: %zu bytes, then %zu bytes\n", name, first.size(),
               second.size());
  const std::vector<std::string_view> a = SplitFileLines(first, nullptr, first.size());
  const std::vector<std::string_view> b = SplitFileLines(second, nullptr, second.size());
  for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
    const std::string_view x = i < a.size() ? a[i] : "(none)";
    const std::string_view y = i < b.size() ? b[i] : "(none)";
    if (x == y) continue;
    std::fprintf(stderr, "line %zu:\n  %.*s\n  %.*s\n", i, static_cast<int>(x.size()), x.data(),
                 static_cast<int>(y.size()), y.data());
    return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  Files input;
  input.sheetNames = provider.ConsumeRandomLengthString();
  input.newFrame = provider.ConsumeRandomLengthString();
  input.oldFrame = provider.ConsumeRemainingBytesAsString();

  ProgramCatalogues read;
  WriteAndLoad(input, read);
  const ShiftLookup shift = [](std::string_view, std::string_view, GeoSeconds) {
    CornerShifts s;
    s.latShift.fill(11.65);
    s.lonShift.fill(-11.45);
    return s;
  };
  const std::vector<std::string_view> lines = SplitFileLines(input.oldFrame);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    KANRI2K kanri = ParseKanriLine(lines[i], KanriLineUse::kProgramFolder);
    if (HashArray::BucketIndexOf(kanri.fileName)) MoveLineIntoCatalogue(read, kanri, shift);
  }
  const Files first = Contents(read);

  ProgramCatalogues reread;
  WriteAndLoad(first, reread);
  const Files second = Contents(reread);
  if (!SameFiles(first, second)) {
    Report("kanri2ktn.csv", first.sheetNames, second.sheetNames);
    Report("kanri2kw.csv", first.newFrame, second.newFrame);
    Report("kanri2kn.csv", first.oldFrame, second.oldFrame);
    std::abort();
  }
  return 0;
}
