/*
 * Checks GPX time parsing and formatting against fixed instants, given as seconds since 1970 in
 * UTC.
 */
#include "gpx/gpx_time.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(GpxTimeTest, ReadsDateTimesWithAndWithoutZones) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> utc;
  };
  // Five spellings give 1714554000: 18:00 at +09:00 and 04:00 at -05:00 are both 09:00 UTC, and
  // the .750 fraction is dropped, not rounded up.
  const Case cases[] = {
      {"1970-01-01T00:00:00Z", 0},
      {"2024-05-01T09:00:00Z", 1714554000},
      {" 2024-05-01T09:00:00.750Z\n", 1714554000},
      {"2024-05-01T18:00:00+09:00", 1714554000},
      {"2024-05-01T04:00:00-05:00", 1714554000},
      {"2024-05-01T09:00:00", 1714554000},  // no zone: UTC
      {"2024-02-29T00:00:00Z", 1709164800},
      {"2023-02-29T00:00:00Z", std::nullopt},
      {"2024-13-01T00:00:00Z", std::nullopt},
      {"2024-05-01 09:00:00Z", std::nullopt},
      {"2024-05-01T09:00:00.Z", std::nullopt},
      {"2024-05-01T09:00:00+0900", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseGpxTime(c.text), c.utc);
  }
}

TEST(GpxTimeTest, WritesUtcAndJapanTime) {
  EXPECT_EQ(FormatGpxTimeUtc(1714554000), "2024-05-01T09:00:00Z");
  EXPECT_EQ(FormatJapanTime(1714554000), "2024/05/01 18:00:00");
  EXPECT_EQ(FormatJapanTime(1704034800), "2024/01/01 00:00:00");  // 2023-12-31T15:00Z
  // Times before 1970 need division that rounds down: -1 is second 86399 of the day before.
  EXPECT_EQ(FormatGpxTimeUtc(-1), "1969-12-31T23:59:59Z");
}

}  // namespace
}  // namespace velmor
