// The sample installation written by velmor-sample --small (this process's
// copy of the one written at build time), with the
// tables of what each of its data folders holds and plain readers of its
// files that share no code with the libraries under test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::integration {

// OUT of `velmor-sample OUT --small`; empty when generation failed.
const std::filesystem::path& SampleRoot();
std::filesystem::path ProgramFolder();
std::filesystem::path TableFolder();

// True when the sample was generated; tests start with ASSERT_TRUE on it.
bool SampleReady();

struct ManagementFileCase {
  const char* name;  // as written in the folder
  int variant;       // ClassifyKanriFile's result for the folder's kind
  // The record layout: its corner, pixel and sheet-code positions.
  int cornerPosition;
  int pixelPosition;  // -1 when the layout has none
};

struct DataFolderCase {
  const char* folder;    // under SampleRoot()
  int mapKind;           // 1 = 25000, 2 = 50000, 3 = 200000
  int arrangement;       // 1:25,000 file arrangement; -1 when discovery leaves it as it was
  int catalogueRecords;  // records of the 1:25,000 data-folder catalogue; 0 for other kinds
  std::vector<ManagementFileCase> files;
};

// Every data folder of the sample with every management file it holds.
const std::vector<DataFolderCase>& DataFolderCases();

// Sheets whose records name no image the viewer can find by itself.
struct UnfoundImage {
  const char* folder;
  const char* fileName;
  const char* handLocated;  // folder under SampleRoot() holding it; nullptr: no image at all
};
const std::vector<UnfoundImage>& UnfoundImages();

// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadBytes(const std::filesystem::path& path);

// The lines of a text file after the header line, line ends removed, empty
// lines left out.
std::vector<std::string> DataLines(const std::filesystem::path& path);

// Fields of a comma-separated Shift-JIS line: a lead byte takes the next byte
// with it, so a second byte 0x2C never separates.
std::vector<std::string> SplitFields(std::string_view line);

// The integer value of a text (leading digits, optional minus); 0 when none.
long IntegerOf(std::string_view text);
double RealOf(std::string_view text);

// Seconds of a corner from the three fields at `position` (d, m, s).
double DmsSeconds(const std::vector<std::string>& fields, std::size_t position);

// The mesh rectangle (seconds, Tokyo datum) of a sheet code: four digits for
// a first-order mesh, six for a 1:25,000 (one second-order mesh) or a
// 1:50,000 sheet (2 x 2 second-order meshes from its south-west one).
struct MeshRect {
  double south, west, north, east;
};
MeshRect MeshRectOf(std::string_view code, int mapKind);

// The image file of a sheet as the viewer looks for it: directly in the data
// folder for 1:200,000 sheets, else in the data folder's subfolders named by
// `folderCodes` ("%04d"); names matched without regard to case.
std::optional<std::filesystem::path> FindSheetImage(const std::filesystem::path& dataFolder,
                                                    int mapKind, std::string_view fileName,
                                                    const std::vector<std::int32_t>& folderCodes);

// The first-order mesh codes (regions) of the four corners of a record, each
// moved 0.1 grid unit toward the sheet as the catalogue does.
std::vector<std::int32_t> CornerRegions(const std::vector<std::string>& fields,
                                        std::size_t cornerPosition);

}  // namespace velmor::integration
