// Whole conversions compared byte for byte with output checked by hand: each
// folder of tests/data/converter_* holds a Tokyo-datum source.csv, the
// program folder's tbl/ (velmor.ini and a parameter file) and the expected
// management file and result file.
#include <gtest/gtest.h>

#include <sstream>

#include "converter/command_line.h"
#include "tests/support/temp_folder.h"

namespace velmor {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

const std::filesystem::path kData = VELMOR_TEST_DATA_DIR;

struct GoldenCase {
  const char* folder;
  int target;
  const char* what;
};

TEST(ConverterGoldenFiles, OutputAndResultFilesAreByteExact) {
  const GoldenCase cases[] = {
      {"converter_25000_extension_flags", 1,
       "52 fields: field 43 renamed, eight extension flags; a carried second, a sheet without "
       "parameters, history fields in kanji, a last line without a line end"},
      {"converter_25000_history", 1,
       "60 fields with CRLF line ends: no extension flags, a double-byte field 43 kept, a "
       "suffixed file name"},
      {"converter_50000", 2, "59 fields: the northern-islands flag 1 leaves the UTM pairs empty"},
      {"converter_200000", 3, "48 fields: whole seconds, a shifted 59.6 printed as 60"},
  };
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.folder);
    SCOPED_TRACE(c.what);
    const std::filesystem::path input = kData / c.folder;
    TempFolder out;
    CommandLineOptions options;
    options.target = c.target;
    options.source = input / "source.csv";
    options.output = out / "newkanri.csv";
    options.folder = input;
    std::ostringstream printed, messages;
    ASSERT_EQ(RunCommandLine(options, printed, messages), 0) << messages.str();
    EXPECT_EQ(messages.str(), "");
    EXPECT_EQ(printed.str(), (out / "newkanri.TXT").string() + "\n");
    EXPECT_EQ(ReadBytes(out / "newkanri.csv"), ReadBytes(input / "expected.csv"));
    EXPECT_EQ(ReadBytes(out / "newkanri.TXT"), ReadBytes(input / "expected.TXT"));
  }
}

}  // namespace
}  // namespace velmor
