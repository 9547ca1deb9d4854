/*
 * Checks that sheet shifts looked up through ParameterFileCache follow the parameter file on disk
 * and equal those of an uncached read. The tests write 25_2000.prm into a temporary folder, look
 * up a sheet code and then change, remove or recreate the file while the same cache lives on.
 * Others build IndexedParameterFile directly and compare its prefix search with fixed answers or a
 * plain scan. The last one shares a cache between reading threads while the file is rewritten.
 */
#include "geodesy/parameter_file_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "geodesy/sheet_shifts.h"
#include "tests/support/temp_folder.h"

namespace velmor {
namespace {

// Two lines stand before the data, so a sheet line written after them is the file's third.
constexpr std::string_view kHeader = "h1\nh2\n";

ShiftLookupSettings Settings25000(const std::filesystem::path& folder) {
  ShiftLookupSettings settings;
  settings.tableFolder = folder;
  settings.mapKind = 1;
  return settings;
}

TEST(ParameterFileCacheTest, AChangedFileTakesEffectAtTheNextLookup) {
  testing::TempFolder folder;
  ParameterFileCache cache;
  const ShiftLookupSettings settings = Settings25000(folder.path());
  // The settings and cache are captured by reference, so every call goes through the same cache
  // and shows what it kept from the calls before.
  const auto lat = [&] {
    return LookupSheetShifts(settings, "533945", "", {}, cache).shifts.latShift[0];
  };
  folder.Write("25_2000.prm", std::string(kHeader) + "533945,11.6,-11.7\n");
  EXPECT_DOUBLE_EQ(lat(), 11.6);
  EXPECT_DOUBLE_EQ(lat(), 11.6);
  // Same size, written at once: the stamp may not tell, the margin must.
  folder.Write("25_2000.prm", std::string(kHeader) + "533945,11.9,-11.7\n");
  EXPECT_DOUBLE_EQ(lat(), 11.9);
  std::filesystem::remove(folder.path() / "25_2000.prm");
  EXPECT_DOUBLE_EQ(lat(), 12.0) << "nationwide value once the file is gone";
  // A missing file must not be remembered for good: after the fallback to 12.0, the recreated file
  // has to be found again.
  folder.Write("25_2000.prm", std::string(kHeader) + "533945,11.1,-11.7\n");
  EXPECT_DOUBLE_EQ(lat(), 11.1);
}

// The viewer's cache checks files on disk only when a load or a user action
// begins: single lookups in between use the file as last checked.
TEST(ParameterFileCacheTest, WhenAskedAChangeTakesEffectAfterCheckFilesAgainOrInABatch) {
  testing::TempFolder folder;
  ParameterFileCache cache(ParameterFileCache::FileChecks::kWhenAsked);
  const ShiftLookupSettings settings = Settings25000(folder.path());
  const auto lat = [&] {
    return LookupSheetShifts(settings, "533945", "", {}, cache).shifts.latShift[0];
  };
  // Each call makes a new batch, standing for a new load; one batch kept across calls would not
  // show that a load checks the files.
  const auto batchLat = [&] {
    return ShiftLookupBatch(settings, cache).Lookup("533945", "", {}).shifts.latShift[0];
  };
  folder.Write("25_2000.prm", std::string(kHeader) + "533945,11.6,-11.7\n");
  EXPECT_DOUBLE_EQ(lat(), 11.6);
  folder.Write("25_2000.prm", std::string(kHeader) + "533945,11.9,-11.7\n");
  EXPECT_DOUBLE_EQ(lat(), 11.6) << "no check between two user actions";
  cache.CheckFilesAgain();
  EXPECT_DOUBLE_EQ(lat(), 11.9);
  folder.Write("25_2000.prm", std::string(kHeader) + "533945,11.2,-11.7\n");
  EXPECT_DOUBLE_EQ(batchLat(), 11.2) << "a load checks its files";
  std::filesystem::remove(folder.path() / "25_2000.prm");
  // The 11.2 read by the batch stays in the shared cache, so a single lookup still returns it
  // although the file is gone.
  EXPECT_DOUBLE_EQ(lat(), 11.2);
  cache.CheckFilesAgain();
  EXPECT_DOUBLE_EQ(lat(), 12.0) << "nationwide value once the file is gone";
  // An upper-case name written later is found at the next check.
  folder.Write("25_2000.PRM", std::string(kHeader) + "533945,11.4,-11.7\n");
  // The absence found by the last check is kept too, so the new file does not count yet.
  EXPECT_DOUBLE_EQ(lat(), 12.0);
  cache.CheckFilesAgain();
  EXPECT_DOUBLE_EQ(lat(), 11.4);
}

TEST(ParameterFileCacheTest, IndexFindsTheFirstLineOfEveryPrefix) {
  // Codes in an order unlike their sorted order.
  ParameterFile file;
  for (const char* code : {"533946", "53", "533945", "5339", "533945A", "6441"}) {
    file.lines.push_back(ParameterLine{code, 0, 0, {}});
  }
  const IndexedParameterFile index(std::move(file));
  struct Case {
    const char* key;
    long line;
  };
  const Case cases[] = {{"5", 0},        {"53", 0},   {"5339", 0}, {"533945", 2}, {"533945A", 4},
                        {"533945B", -1}, {"6441", 5}, {"", -1},    {"7", -1},     {"0", -1}};
  for (const Case& c : cases) EXPECT_EQ(index.FirstLineWithPrefix(c.key), c.line) << c.key;
}

// Codes alike in their first eight bytes, with zero and high bytes, and codes
// that are prefixes of one another: every prefix of every code finds the
// first line that a scan of the file finds.
TEST(ParameterFileCacheTest, IndexAgreesWithAScanForCodesAlikeInTheirFirstBytes) {
  using namespace std::string_literals;
  const std::vector<std::string> codes = {
      "53394501x", "53394501", "5339450",  "53394501a", "53394501\xff", "5339\0"s + "45",
      "5339",      "5339\0"s,  "\x8a\x9f", "\x8a",      "53394501x",    "533945011234567890"};
  ParameterFile file;
  for (const std::string& code : codes) file.lines.push_back(ParameterLine{code, 0, 0, {}});
  const IndexedParameterFile index(std::move(file));
  // None of these begins a code, so the scan leaves -1; they sort close to real codes or between
  // them.
  std::vector<std::string> keys = {"6", "53394502", "5339450\xff", "\x8b"};
  for (const std::string& code : codes) {
    // Prefixes start at one byte because the empty key is a special case that a scan would answer
    // differently.
    for (std::size_t n = 1; n <= code.size(); ++n) keys.push_back(code.substr(0, n));
    keys.push_back(code + "z");
  }
  for (const std::string& key : keys) {
    long expected = -1;
    for (std::size_t i = 0; i < codes.size() && expected < 0; ++i) {
      if (std::string_view(codes[i]).starts_with(key)) expected = static_cast<long>(i);
    }
    EXPECT_EQ(index.FirstLineWithPrefix(key), expected) << ::testing::PrintToString(key);
  }
}

TEST(ParameterFileCacheTest, IndexedLookupAgreesWithTheRescanOnAFullFile) {
  testing::TempFolder folder;
  std::string text(kHeader);
  for (int p = 30; p < 70; p += 3) {
    for (int u = 22; u < 50; u += 4) {
      for (int q = 0; q < 8; q += 3) {
        // The first line is "302200,2.22,-0.5": 30 * 10000 + 22 * 100 + 0, then 30 % 7 and 22,
        // then 0. Shifts differ between neighbouring lines, so picking a wrong line shows in the
        // comparison.
        text += std::to_string(p * 10000 + u * 100 + q * 11) + "," + std::to_string(p % 7) + "." +
                std::to_string(u) + ",-" + std::to_string(q) + ".5\n";
      }
    }
  }
  folder.Write("25_2000.prm", text);
  ParameterFileCache cache;
  const ShiftLookupSettings settings = Settings25000(folder.path());
  // Whole codes, shortened ones, absent ones and an empty one, tried in every pairing of full and
  // short code. "694" begins the lines for 6942 and 6946, while "694677" has no line since the
  // last pair is 00, 33 or 66.
  const char* keys[] = {"302200", "3022", "6946", "694677", "694", "", "5", "999999", "4530"};
  for (const char* full : keys) {
    for (const char* shortCode : keys) {
      for (double latitude : {100000.0, 130000.0}) {
        const SheetShiftResult a = LookupSheetShifts(
            settings, full, shortCode, {.longitude = 500000.0, .latitude = latitude}, cache);
        const SheetShiftResult b = LookupSheetShiftsUncached(
            settings, full, shortCode, {.longitude = 500000.0, .latitude = latitude});
        EXPECT_EQ(a.source, b.source) << full << " " << shortCode;
        EXPECT_EQ(a.shifts.latShift, b.shifts.latShift) << full << " " << shortCode;
        EXPECT_EQ(a.shifts.lonShift, b.shifts.lonShift) << full << " " << shortCode;
      }
    }
  }
}

TEST(ParameterFileCacheTest, IndexAndRescanSplitBadBytesAlike) {
  using namespace std::string_literals;
  // These hold a zero byte, lone and doubled carriage returns, missing or blank header lines, a
  // line of commas, surplus fields and a last line without an end. The test fixes no right reading
  // for them; it only demands that both readers give the same one.
  const std::string files[] = {
      "h1\nh2\n533945\0,1,2\n533946,3\r4,5\r\r\n\r\n5339\r\n"s,
      "h1\r\n"s,
      "only,one,header"s,
      "h1\nh2\n,,,\n533945,1,2,3,4,5,6,7,8,9,10,11\n533945"s,
      "\n\n\n533945,7,8"s,
  };
  for (const std::string& bytes : files) {
    testing::TempFolder folder;
    folder.Write("25_2000.prm", bytes);
    ParameterFileCache cache;
    const ShiftLookupSettings settings = Settings25000(folder.path());
    for (const char* key : {"533945", "533946", "5339", ""}) {
      const SheetShiftResult a =
          LookupSheetShifts(settings, key, "", {.longitude = 500000, .latitude = 127000}, cache);
      const SheetShiftResult b =
          LookupSheetShiftsUncached(settings, key, "", {.longitude = 500000, .latitude = 127000});
      EXPECT_EQ(a.source, b.source) << key;
      EXPECT_EQ(a.shifts.latShift, b.shifts.latShift) << key;
      EXPECT_EQ(a.shifts.lonShift, b.shifts.lonShift) << key;
    }
  }
}

TEST(ParameterFileCacheTest, FileTooLargeToIndexIsStillRead) {
  testing::TempFolder folder;
  std::string bytes(kHeader);
  // The spaces form one long line before the data, so the file exceeds the limit and the wanted
  // line lies beyond it. A reader that stopped at the limit would miss it.
  bytes.append(ParameterFileCache::kMaxIndexedBytes, ' ');
  bytes += "\n533945,11.6,-11.7\n";
  folder.Write("25_2000.prm", bytes);
  ParameterFileCache cache;
  const SheetShiftResult found =
      LookupSheetShifts(Settings25000(folder.path()), "533945", "", {}, cache);
  // The source is checked as well, to show that the shifts came from the file and not from a
  // fallback.
  EXPECT_EQ(found.source, ShiftSource::kDefaultFile);
  // The line holds a single pair, yet element 3 has its value: one pair also serves the later
  // elements.
  EXPECT_DOUBLE_EQ(found.shifts.lonShift[3], -11.7);
}

TEST(ParameterFileCacheTest, SharedBetweenThreadsWhileTheFileChanges) {
  testing::TempFolder folder;
  const std::string first = std::string(kHeader) + "533945,11.6,-11.7\n";
  const std::string second = std::string(kHeader) + "533945,11.9,-11.7\n";
  folder.Write("25_2000.prm", first);
  ParameterFileCache cache;
  const ShiftLookupSettings settings = Settings25000(folder.path());
  std::atomic<bool> stop = false;
  // The readers only count; the check runs once on the main thread after they have joined.
  std::atomic<int> unexpected = 0;
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      while (!stop) {
        const SheetShiftResult r = LookupSheetShifts(settings, "533945", "", {}, cache);
        const double lat = r.shifts.latShift[0];
        // A half-written file may miss the line; anything else is a fault.
        if (lat != 11.6 && lat != 11.9 && r.source != ShiftSource::kNotFound) ++unexpected;
      }
    });
  }
  // Odd rounds write the first text, so round 199 leaves 11.6 in the file. The write of 11.9 after
  // the join is therefore a real change that the last lookup must notice.
  for (int i = 0; i < 200; ++i) folder.Write("25_2000.prm", i % 2 ? first : second);
  stop = true;
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(unexpected, 0);
  folder.Write("25_2000.prm", second);
  EXPECT_DOUBLE_EQ(LookupSheetShifts(settings, "533945", "", {}, cache).shifts.latShift[0], 11.9);
}

}  // namespace
}  // namespace velmor
