/*
 * Runs the sheet search on four hand-made sheets, so that the expected matches follow from the
 * codes and names written here and need no sample data. Sheet derives a frame from a mesh code,
 * SmallIndex collects the sheets, and each query goes through FindSheets, whose matches Codes
 * turns back into file names for comparison. Most queries come from ParseSearchQuery, while Name
 * and the Coordinate helper build theirs directly to fix the kind or the datum.
 */
#include "viewer/search/sheet_search.h"

#include <gtest/gtest.h>

#include "common/cp932.h"
#include "geodesy/grid.h"

namespace velmor {
namespace {

// A sheet whose frame is the second-order mesh `code` (10 x 10 grid units,
// Tokyo datum), shifted by +12" latitude and -12" longitude in the world datum.
SearchEntry Sheet(int mapKind, const char* code, const char* nameUtf8, const char* readingUtf8) {
  // The code needs six digits. For 533945, x is 39 * 80 + 5 * 10 = 3170 and y is 53 * 80 + 4 * 10
  // = 4280: two digits each for the large mesh, then one row digit and one column digit.
  SearchEntry e;
  e.mapKind = mapKind;
  SheetCandidate& c = e.candidate;
  c.fileName = c.sheetCode = c.altFileName = code;
  c.name = Utf8ToCp932Lossy(nameUtf8);
  c.name2 = Utf8ToCp932Lossy(readingUtf8);
  const long mesh = std::stol(code);
  const double x = (mesh / 100 % 100) * 80 + (mesh % 10) * 10;
  const double y = (mesh / 10000) * 80 + (mesh / 10 % 10) * 10;
  // Corner order is north-west, south-west, south-east, north-east, so index 1 holds the minimum
  // of both axes and index 3 the maximum.
  c.corners = {GridPoint{x, y + 10}, GridPoint{x, y}, GridPoint{x + 10, y},
               GridPoint{x + 10, y + 10}};
  e.latShift = 12.0;
  e.lonShift = -12.0;
  return e;
}

SearchIndex SmallIndex() {
  SearchIndex index;
  // The expected lists in the tests are compared in order and follow the order of these Add calls,
  // so moving a line here changes what they must contain.
  index.Add(Sheet(1, "533945", "東京西部", "とうきょうせいぶ"));
  index.Add(Sheet(1, "533935", "東京南部", "とうきょうなんぶ"));
  index.Add(Sheet(1, "533926", "横浜東部", "よこはまとうぶ"));
  // "ア" is 0x83 0x41: the trail byte 0x41 is "A" in ASCII.
  index.Add(Sheet(2, "523966", "アサマ", "あさま"));
  return index;
}

std::vector<std::string> Codes(const SearchIndex& index, const SearchResult& result) {
  std::vector<std::string> codes;
  for (const SearchMatch& m : result.matches)
    codes.push_back(index.entries[m.entry].candidate.fileName);
  return codes;
}

// Takes raw CP932 bytes and sets the kind itself, so that text such as "A" is searched as a name
// whatever the query parser would make of it.
SearchQuery Name(const char* cp932) {
  SearchQuery q;
  q.kind = QueryKind::kName;
  q.text = cp932;
  return q;
}

// Seconds of a grid point.
double LonOf(double x) { return x * 45.0 + 360000.0; }
// Latitude counts from the equator at 30" per unit, so y 4280 gives 128400", which is 35°40'.
// Longitude above counts from 100° at 45" per unit.
double LatOf(double y) { return y * 30.0; }

TEST(SheetSearchTest, MatchesNamesCodesAndPositions) {
  const SearchIndex index = SmallIndex();
  // 533945: x 3170..3180, y 4280..4290. A point 5" north of its south edge
  // (Tokyo datum): typed in the world datum it lies 7" south of the edge, in
  // 533935.
  const double lon = LonOf(3175), lat = LatOf(4280) + 5.0;
  // The same seconds are used with both datums, so the datum alone decides the sheet. Undoing the
  // -12" longitude shift moves the point by about 0.27 unit, which keeps it between x 3170 and
  // 3180.
  auto Coordinate = [&](QueryDatum datum, double latSeconds, double lonSeconds) {
    SearchQuery q;
    q.kind = QueryKind::kCoordinate;
    q.point = GeoSeconds{.longitude = lonSeconds, .latitude = latSeconds};
    q.datum = datum;
    return q;
  };
  struct Case {
    SearchQuery query;
    std::vector<std::string> codes;
    const char* why;
  };
  const Case cases[] = {
      {ParseSearchQuery("東京"), {"533945", "533935"}, "part of the kanji name"},
      {ParseSearchQuery("なんぶ"), {"533935"}, "part of the reading"},
      {Name("A"), {}, "never inside a double-byte character"},
      {Name("\x83\x41"), {"523966"}, "the same byte as a character's start"},
      {ParseSearchQuery("5339"), {"533945", "533935", "533926"}, "code prefix"},
      {ParseSearchQuery("533926"), {"533926"}, "whole code"},
      {ParseSearchQuery("53394555"), {"533945"}, "third-order mesh inside a sheet"},
      {Coordinate(QueryDatum::kTokyo, lat, lon), {"533945"}, "Tokyo datum"},
      {Coordinate(QueryDatum::kWorld, lat, lon), {"533935"}, "world datum, shifted back"},
      {ParseSearchQuery("大阪"), {}, "no match"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const SearchResult result = FindSheets(index, c.query);
    EXPECT_EQ(Codes(index, result), c.codes);
    // A message is present exactly when nothing was found, so a caller can show it without looking
    // at the matches.
    EXPECT_EQ(result.message.empty(), !c.codes.empty());
    if (c.codes.empty()) {
      EXPECT_EQ(result.message, kNoMatch);
    }
  }
}

TEST(SheetSearchTest, ExplainsQueriesThatCannotMatch) {
  const SearchIndex index = SmallIndex();
  EXPECT_EQ(FindSheets(index, ParseSearchQuery("")).message, kNothingTyped);
  const SearchResult bad = FindSheets(index, ParseSearchQuery("35 139 12"));
  EXPECT_TRUE(bad.matches.empty());
  // The search hands on the parser's own explanation unchanged and does not replace it with the
  // general no-match text.
  EXPECT_EQ(bad.message, ParseSearchQuery("35 139 12").message);
  // All four codes begin with 5, so a limit of 2 has to drop matches, and the truncated flag is
  // what tells the caller so.
  const SearchResult capped = FindSheets(index, ParseSearchQuery("5"), 2);
  EXPECT_EQ(capped.matches.size(), 2u);
  EXPECT_TRUE(capped.truncated);
}

}  // namespace
}  // namespace velmor
