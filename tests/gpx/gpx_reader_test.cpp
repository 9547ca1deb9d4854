// The GPX reader on files gpsbabel wrote and on the bad inputs a reader of
// outside files meets.
#include "gpx/gpx_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gpx/tool_output.h"
#include "tests/support/temp_folder.h"

namespace velmor {
namespace {

using namespace std::string_literals;

const std::string kData = VELMOR_GPX_DATA_DIR;
constexpr const char* kHead11 =
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">";

TEST(GpxReaderTest, ReadsTracksAndWaypointsOfGpx11AsGpsbabelWritesThem) {
  const GpxReadResult read = ReadGpxFile(kData + "/track_waypoints_11.gpx");
  ASSERT_EQ(read.status, GpxReadStatus::kRead);
  EXPECT_EQ(read.data.version, 11);
  ASSERT_EQ(read.data.waypoints.size(), 3u);
  EXPECT_EQ(read.data.waypoints[0].name, "富士見台");
  EXPECT_EQ(read.data.waypoints[2].name, "山頂");
  ASSERT_EQ(read.data.tracks.size(), 1u);
  const GpxTrack& track = read.data.tracks[0];
  EXPECT_FALSE(track.route);
  ASSERT_EQ(track.segments.size(), 1u);
  ASSERT_EQ(track.segments[0].size(), 3u);
  const GpxPoint& last = track.segments[0][2];
  EXPECT_DOUBLE_EQ(last.latitude, 35.025);
  EXPECT_DOUBLE_EQ(last.longitude, 139.03);
  EXPECT_DOUBLE_EQ(last.elevation.value(), 35.0);
  // 2024-05-01T09:10:00Z
  EXPECT_EQ(last.timeUtc.value(), 1714554600);
  EXPECT_FALSE(last.outsideJapan);
}

// A route comes back in the same list as the tracks, as one track with a single segment, and only
// its route flag tells it apart.
TEST(GpxReaderTest, ReadsARouteOfGpx10) {
  const GpxReadResult read = ReadGpxFile(kData + "/route_10.gpx");
  ASSERT_EQ(read.status, GpxReadStatus::kRead);
  EXPECT_EQ(read.data.version, 10);
  EXPECT_TRUE(read.data.waypoints.empty());
  ASSERT_EQ(read.data.tracks.size(), 1u);
  EXPECT_TRUE(read.data.tracks[0].route);
  ASSERT_EQ(read.data.tracks[0].segments.size(), 1u);
  EXPECT_EQ(read.data.tracks[0].segments[0].size(), 3u);
}

// Three leniencies are checked at once: a leading plus sign is accepted in a number, a point far
// from Japan is kept and only flagged, and a trkpt inside extensions is skipped. If that last one
// were read, its lat "x" would make the whole file fail.
TEST(GpxReaderTest, KeepsSegmentsApartAndFlagsPointsBeyondTheSheets) {
  const std::string text = std::string(kHead11) +
                           "<trk><name>二区間</name><trkseg>"
                           "<trkpt lat=\"35.1\" lon=\"139.1\"/><trkpt lat=\"+35.2\" lon=\"139.2\"/>"
                           "</trkseg><trkseg><trkpt lat=\"51.5\" lon=\"-0.12\"/></trkseg></trk>"
                           "<extensions><trkpt lat=\"x\"/></extensions></gpx>";
  const GpxReadResult read = ReadGpxBytes(text);
  ASSERT_EQ(read.status, GpxReadStatus::kRead);
  ASSERT_EQ(read.data.tracks.size(), 1u);
  EXPECT_EQ(read.data.tracks[0].name, "二区間");
  ASSERT_EQ(read.data.tracks[0].segments.size(), 2u);
  EXPECT_DOUBLE_EQ(read.data.tracks[0].segments[0][1].latitude, 35.2);
  EXPECT_FALSE(read.data.tracks[0].segments[0][0].outsideJapan);
  EXPECT_TRUE(read.data.tracks[0].segments[1][0].outsideJapan);
  EXPECT_EQ(read.data.PointCount(), 3u);
}

// The bytes are a std::string because one input contains zero bytes. messagePart is the piece of
// the user's message that must name the cause, such as the attribute or the line.
struct BadInput {
  const char* reason;
  std::string bytes;
  GpxReadStatus status;
  const char* messagePart;
};

// Every opened element is closed again, so the text is well-formed XML and its depth is the only
// reason to refuse it.
std::string Nested(int depth) {
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += "<e>";
    close += "</e>";
  }
  return std::string(kHead11) + "<extensions>" + open + close + "</extensions></gpx>";
}

// Each entity repeats the one before it ten times: a is 10 characters, b 100, and i reaches
// 1,000,000,000, from an input of less than a thousand bytes. The expected refusal is for the
// document type declaration itself, so it does not depend on how far the entities would grow.
const std::string kBillionLaughs =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [\n<!ENTITY a \"aaaaaaaaaa\">\n"
    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c "
    "\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
    "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n<!ENTITY e "
    "\"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
    "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n<!ENTITY g "
    "\"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n"
    "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">\n<!ENTITY i "
    "\"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">\n"
    "]>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
    "<wpt lat=\"35\" lon=\"139\"><name>&i;</name></wpt></gpx>";

std::vector<BadInput> BadInputs() {
  // A std::string is needed for the additions below, since two C strings cannot be joined with a
  // plus sign.
  const std::string head = kHead11;
  return {
      {"an empty file", "", GpxReadStatus::kNotGpx, "GPXファイルではありません。"},
      {"bytes that are no XML", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, GpxReadStatus::kNotGpx,
       "GPXファイルではありません。"},
      {"XML of another format",
       "<?xml version=\"1.0\"?><kml xmlns=\"http://www.opengis.net/kml/2.2\"><Placemark/></kml>",
       GpxReadStatus::kNotGpx, "GPXファイルではありません。"},
      {"an unknown namespace",
       "<gpx xmlns=\"http://example.com/gpx/9\"><wpt lat=\"35\" lon=\"139\"/></gpx>",
       GpxReadStatus::kUnknownNamespace, "http://example.com/gpx/9"},
      {"a closing tag missing",
       head + "\n<trk><trkseg>\n<trkpt lat=\"35\" lon=\"139\">\n</trkseg></trk></gpx>",
       GpxReadStatus::kMalformedXml, "5行目"},
      {"the file cut short", head + "<trk><trkseg><trkpt lat=\"35\" lon=\"139\"/>",
       GpxReadStatus::kMalformedXml, "XMLの書式に誤りがあります。"},
      {"no lat", head + "<wpt lon=\"139\"/></gpx>", GpxReadStatus::kMissingPosition, "lat"},
      {"no lon", head + "<trk><trkseg><trkpt lat=\"35\"/></trkseg></trk></gpx>",
       GpxReadStatus::kMissingPosition, "lon"},
      {"lat beyond a pole", head + "<wpt lat=\"90.5\" lon=\"139\"/></gpx>",
       GpxReadStatus::kBadPosition, "lat=\"90.5\""},
      {"lon beyond the antimeridian", head + "<wpt lat=\"35\" lon=\"-180.01\"/></gpx>",
       GpxReadStatus::kBadPosition, "lon"},
      {"lat not a number", head + "<wpt lat=\"北緯35\" lon=\"139\"/></gpx>",
       GpxReadStatus::kBadPosition, "緯度または経度の値が正しくありません。"},
      {"lon infinite", head + "<wpt lat=\"35\" lon=\"1e999\"/></gpx>", GpxReadStatus::kBadPosition,
       "lon"},
      {"lon NaN", head + "<wpt lat=\"35\" lon=\"nan\"/></gpx>", GpxReadStatus::kBadPosition, "lon"},
      {"an elevation that is no number",
       head + "<wpt lat=\"35\" lon=\"139\"><ele>high</ele></wpt></gpx>",
       GpxReadStatus::kBadElevation, "high"},
      {"a billion laughs", kBillionLaughs, GpxReadStatus::kDoctype, "文書型宣言（DTD）"},
      {"an external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
       "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><wpt lat=\"35\" "
       "lon=\"139\"><name>&x;</name>"
       "</wpt></gpx>",
       GpxReadStatus::kDoctype, "文書型宣言（DTD）"},
      {"a DTD without entities",
       "<?xml version=\"1.0\"?><!DOCTYPE gpx SYSTEM \"gpx.dtd\"><gpx "
       "xmlns=\"http://www.topografix.com/GPX/1/1\"/>",
       GpxReadStatus::kDoctype, "文書型宣言（DTD）"},
      {"Shift_JIS text", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><gpx/>",
       GpxReadStatus::kUnknownEncoding, "UTF-8"},
      {"nesting without end", Nested(5000), GpxReadStatus::kTooDeep, "入れ子"},
      {"one attribute of two megabytes",
       head + "<wpt lat=\"35\" lon=\"139\" x=\"" + std::string(2 << 20, 'a') + "\"/></gpx>",
       GpxReadStatus::kTokenTooLong, "長すぎる要素"},
  };
}

TEST(GpxReaderTest, RefusesBadInputWholeWithAMessage) {
  for (const BadInput& bad : BadInputs()) {
    SCOPED_TRACE(bad.reason);
    const GpxReadResult read = ReadGpxBytes(bad.bytes);
    EXPECT_EQ(read.status, bad.status);
    // The file cut short has delivered a valid point at 35, 139 before the error appears; that
    // point must be gone as well.
    EXPECT_EQ(read.data.PointCount(), 0u) << "nothing of a refused file is kept";
    EXPECT_TRUE(read.data.tracks.empty());
    const std::string message = GpxReadMessage(read, "bad.gpx");
    // The fixed sentence comes first, then a blank line and the file name, whatever the cause was.
    EXPECT_NE(message.find("GPSデータを読み込めませんでした。\n\nbad.gpx"), std::string::npos)
        << message;
    EXPECT_NE(message.find(bad.messagePart), std::string::npos) << message;
  }
}

TEST(GpxReaderTest, RefusesMorePointsThanTheLimitAndStopsWhenCancelled) {
  std::string text = kHead11;
  // Each waypoint is 25 bytes, so the text is about 500,000 bytes long. It has to be longer than
  // one piece of the reader, or there would be nothing left to stop.
  for (int i = 0; i < 20000; ++i) text += "<wpt lat=\"35\" lon=\"139\"/>";
  text += "</gpx>";
  GpxReadControl limited;
  // The limit gives its own status, so 20000 valid points are refused and not cut down to the
  // first ten.
  limited.maxPoints = 10;
  EXPECT_EQ(ReadGpxBytes(text, limited).status, GpxReadStatus::kTooManyPoints);

  std::vector<std::uint64_t> done;
  std::atomic<bool> cancel{false};
  GpxReadControl control;
  control.cancel = &cancel;
  // Raises the cancel flag from inside the first progress report. The reader has to look at the
  // flag before it takes the next piece, so exactly one position is recorded and it lies before
  // the end of the text.
  control.progress = [&](std::uint64_t at, std::uint64_t total) {
    EXPECT_EQ(total, text.size());
    done.push_back(at);
    cancel = true;
  };
  const GpxReadResult read = ReadGpxBytes(text, control);
  EXPECT_EQ(read.status, GpxReadStatus::kCancelled);
  EXPECT_TRUE(read.data.waypoints.empty());
  // A cancelled read gives an empty message, unlike the refusals, so a caller has to expect that
  // there is nothing to show.
  EXPECT_EQ(GpxReadMessage(read, "x.gpx"), "");
  ASSERT_EQ(done.size(), 1u) << "stops after the first piece";
  EXPECT_LT(done[0], text.size());
}

TEST(GpxReaderTest, ReadsAFileInPiecesReportingProgressToTheEnd) {
  testing::TempFolder folder;
  std::string text = kHead11;
  text += "<trk><trkseg>";
  // Each point is 50 bytes, which makes a file of about 1,500,000 bytes and forces several pieces.
  // Points and tags are bound to be split where one piece ends, and the count of 30000 shows that
  // none is lost there.
  for (int i = 0; i < 30000; ++i) text += "<trkpt lat=\"35.5\" lon=\"139.5\"><ele>1</ele></trkpt>";
  text += "</trkseg></trk></gpx>";
  const auto file = folder.Write("big.gpx", text);
  std::uint64_t last = 0;
  int calls = 0;
  GpxReadControl control;
  // Positions may repeat but must not go back, and the total is the file's size from the first
  // call on.
  control.progress = [&](std::uint64_t at, std::uint64_t total) {
    EXPECT_GE(at, last);
    EXPECT_EQ(total, text.size());
    last = at;
    ++calls;
  };
  const GpxReadResult read = ReadGpxFile(file, control);
  ASSERT_EQ(read.status, GpxReadStatus::kRead);
  EXPECT_EQ(read.data.PointCount(), 30000u);
  // The last report must reach the full size, or a progress bar would stop short of its end.
  EXPECT_EQ(last, text.size());
  EXPECT_GT(calls, 1);
  EXPECT_EQ(ReadGpxFile(folder / "missing.gpx").status, GpxReadStatus::kCannotOpen);
  // On Linux a folder can be opened for reading and only the read itself fails, so this case has
  // to be recognised separately to give the same status as a missing file.
  EXPECT_EQ(ReadGpxFile(folder.path()).status, GpxReadStatus::kCannotOpen);
}

}  // namespace
}  // namespace velmor
