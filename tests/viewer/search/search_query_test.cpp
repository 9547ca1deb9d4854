/*
 * Runs a table of typed search texts through ParseSearchQuery and compares each result with its
 * row. The expected kind decides which other fields are checked, so a row fills in just the values
 * its kind uses and leaves the rest at neutral ones.
 */
#include "viewer/search/search_query.h"

#include <gtest/gtest.h>

#include "common/cp932.h"

namespace velmor {
namespace {

// Rows are initialised by position, so a new field belongs at the end or every row must be changed
// with it.
struct QueryCase {
  const char* input;
  QueryKind kind;
  // Written in degrees for legibility; the query holds seconds of arc, so the check multiplies by
  // 3600.
  double latDegrees = 0, lonDegrees = 0;  // kCoordinate
  QueryDatum datum = QueryDatum::kWorld;
  const char* text = "";  // kCode: as stored; kName: UTF-8 of the CP932 text
  const char* why = "";
};

TEST(SearchQueryTest, ReadsCodesCoordinatesAndNames) {
  const QueryCase cases[] = {
      {"", QueryKind::kEmpty, 0, 0, QueryDatum::kWorld, "", "nothing typed"},
      {"   ", QueryKind::kEmpty, 0, 0, QueryDatum::kWorld, "", "blanks only"},
      {"533945", QueryKind::kCode, 0, 0, QueryDatum::kWorld, "533945", "sheet code"},
      {" ni54-533945 ", QueryKind::kCode, 0, 0, QueryDatum::kWorld, "NI54-533945",
       "map code, upper-cased and trimmed"},
      {"５３３９４５", QueryKind::kCode, 0, 0, QueryDatum::kWorld, "533945", "full-width digits"},
      {"35.6812 139.7671", QueryKind::kCoordinate, 35.6812, 139.7671, QueryDatum::kWorld, "",
       "decimal degrees, world datum by default"},
      {"139.7671, 35.6812", QueryKind::kCoordinate, 35.6812, 139.7671, QueryDatum::kWorld, "",
       "longitude first"},
      {"N35.5 E139.25 日本測地系", QueryKind::kCoordinate, 35.5, 139.25, QueryDatum::kTokyo, "",
       "hemisphere letters and the Tokyo datum named"},
      {"35°40′30″ 139°45′00″", QueryKind::kCoordinate, 35.675, 139.75, QueryDatum::kWorld, "",
       "DMS with marks"},
      {"35 40 30 139 45 0 tokyo", QueryKind::kCoordinate, 35.675, 139.75, QueryDatum::kTokyo, "",
       "DMS as six numbers"},
      {"北緯35度40分30秒 東経139度45分 世界測地系", QueryKind::kCoordinate, 35.675, 139.75,
       QueryDatum::kWorld, "", "Japanese marks, longitude without seconds"},
      {"35:40:30, 139:45:00", QueryKind::kCoordinate, 35.675, 139.75, QueryDatum::kWorld, "",
       "colons"},
      {"35 139 12", QueryKind::kInvalid, 0, 0, QueryDatum::kWorld, "", "three numbers"},
      {"35°70′ 139°", QueryKind::kInvalid, 0, 0, QueryDatum::kWorld, "", "70 minutes"},
      {"95 200", QueryKind::kInvalid, 0, 0, QueryDatum::kWorld, "", "outside the earth"},
      {"東京", QueryKind::kName, 0, 0, QueryDatum::kWorld, "東京", "kanji name part"},
      {"とうきょう", QueryKind::kName, 0, 0, QueryDatum::kWorld, "とうきょう", "reading"},
      {"東京 7号", QueryKind::kName, 0, 0, QueryDatum::kWorld, "東京 7号",
       "a name with digits is no coordinate"},
      {"地図😀", QueryKind::kInvalid, 0, 0, QueryDatum::kWorld, "", "no CP932 form"},
  };
  for (const QueryCase& c : cases) {
    // Names the row in any failure message; the trace lasts for one pass of the loop.
    SCOPED_TRACE(c.why);
    const SearchQuery q = ParseSearchQuery(c.input);
    // A wrong kind ends the whole test here, leaving later rows unrun, because the field checks
    // below would mean nothing.
    ASSERT_EQ(q.kind, c.kind);
    switch (c.kind) {
      case QueryKind::kCoordinate:
        // For 35°40′30″ the row holds 35.675, and 35.675 * 3600 gives 128430 seconds; the
        // tolerance absorbs floating-point rounding.
        EXPECT_NEAR(q.point.latitude, c.latDegrees * 3600.0, 1e-6);
        EXPECT_NEAR(q.point.longitude, c.lonDegrees * 3600.0, 1e-6);
        EXPECT_EQ(q.datum, c.datum);
        break;
      case QueryKind::kCode:
        // The expected text is the normalised form: blanks trimmed, letters upper-cased and
        // full-width digits turned into ASCII ones.
        EXPECT_EQ(q.text, c.text);
        break;
      case QueryKind::kName:
        // Names come back in CP932, so the UTF-8 literal is converted before comparing.
        EXPECT_EQ(q.text, Utf8ToCp932Lossy(c.text));
        break;
      case QueryKind::kInvalid:
        // Any non-empty message passes, so its wording can change without touching the table.
        EXPECT_FALSE(q.message.empty());
        break;
      case QueryKind::kEmpty:
        break;
    }
  }
}

}  // namespace
}  // namespace velmor
