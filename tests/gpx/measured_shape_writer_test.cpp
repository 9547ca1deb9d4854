// Measured points written as GPX and GeoJSON, read back by gpsbabel and by
// GDAL's ogrinfo.
#include "gpx/measured_shape_writer.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "gpx/gpx_reader.h"
#include "tests/gpx/tool_output.h"
#include "tests/support/temp_folder.h"

namespace velmor {
namespace {

// All kinds share the three points, and a position keeps just the first. Figures and descriptions
// are set per kind, and a figure left unset makes the tests below skip its check.
MeasuredShape Shape(MeasuredShape::Kind kind) {
  MeasuredShape shape;
  shape.kind = kind;
  // The first point has more decimals than the 1e-7 tolerance of the tests, so rounding by the
  // writer is covered too.
  shape.points = {{35.123456789, 139.987654321}, {35.2000000012, 139.9}, {35.15, 140.05}};
  if (kind == MeasuredShape::Kind::kPosition) shape.points.resize(1);
  if (kind == MeasuredShape::Kind::kDistance) {
    shape.lengthMetres = 12345.678;
    shape.description = "距離  12.35km";
  }
  if (kind == MeasuredShape::Kind::kArea) {
    shape.areaSquareMetres = 98765432.1;
    // Quotes, angle brackets and the ampersand are markup in XML, so the GPX test can look for
    // their escaped forms.
    shape.description = "面積 98.7654km2 \"<&>\"";
  }
  return shape;
}

const MeasuredShape::Kind kKinds[] = {MeasuredShape::Kind::kPosition,
                                      MeasuredShape::Kind::kDistance, MeasuredShape::Kind::kArea};

TEST(MeasuredShapeWriterTest, GpsbabelReadsTheGpxBackToATenMillionthOfADegree) {
  testing::TempFolder folder;
  for (const MeasuredShape::Kind kind : kKinds) {
    const MeasuredShape shape = Shape(kind);
    const auto file = folder / "measured.gpx";
    // The result counts as true on failure, so false means the file was written.
    ASSERT_FALSE(SaveMeasuredShape(file, shape, FormatOfFileName(file)));
    // gpsbabel parses our file and writes its own GPX, which we read.
    const testing::ToolOutput out =
        testing::RunTool(std::string(VELMOR_GPSBABEL) + " -i gpx -f " +
                         testing::Quoted(file.string()) + " -o gpx,gpxver=1.1 -F - 2>&1");
    ASSERT_EQ(out.status, 0) << out.text;
    const GpxReadResult back = ReadGpxBytes(out.text);
    ASSERT_EQ(back.status, GpxReadStatus::kRead) << out.text;
    std::vector<GpxPoint> points;
    // Waypoints and track points go into one list, so the comparison below serves a single
    // position as well as a line or a ring.
    for (const GpxWaypoint& w : back.data.waypoints) points.push_back(w.point);
    for (const GpxTrack& t : back.data.tracks) {
      for (const auto& segment : t.segments)
        points.insert(points.end(), segment.begin(), segment.end());
    }
    std::vector<MeasuredVertex> expected = shape.points;
    // An area comes back as a closed ring: three vertices give four points, the last equal to the
    // first.
    if (kind == MeasuredShape::Kind::kArea) expected.push_back(expected.front());
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].latitude, expected[i].latitude, 1e-7);
      EXPECT_NEAR(points[i].longitude, expected[i].longitude, 1e-7);
    }
    // The figures are looked up in the file as it was saved, not in the copy that gpsbabel wrote.
    const std::string text = testing::ReadBytes(file);
    if (shape.lengthMetres) {
      EXPECT_NE(text.find("<velmor:length_m>12345.678<"), std::string::npos);
    }
    if (shape.areaSquareMetres) {
      EXPECT_NE(text.find("<velmor:area_m2>98765432.100<"), std::string::npos);
      EXPECT_NE(text.find("&quot;&lt;&amp;&gt;&quot;"), std::string::npos);
    }
  }
}

// The coordinate pairs of ogrinfo's WKT geometry line.
std::vector<MeasuredVertex> WktPoints(const std::string& text) {
  std::vector<MeasuredVertex> points;
  // One opening bracket or several may precede the numbers, as a polygon has two, and the match
  // ends at the first closing one, so just the outer ring is taken. Without a match the list stays
  // empty and the caller's size check fails.
  const std::regex geometry(R"((POINT|LINESTRING|POLYGON) \(+([^)]*)\))");
  std::smatch match;
  if (!std::regex_search(text, match, geometry)) return points;
  // With commas turned into spaces, "139.9 35.2,140.05 35.15" reads as plain number pairs.
  // Longitude comes first in them, so the two are swapped when stored.
  std::istringstream pairs(std::regex_replace(match[2].str(), std::regex(","), " "));
  double lon, lat;
  while (pairs >> lon >> lat) points.push_back({lat, lon});
  return points;
}

TEST(MeasuredShapeWriterTest, OgrinfoReadsTheGeoJsonWithItsFigures) {
  testing::TempFolder folder;
  for (const MeasuredShape::Kind kind : kKinds) {
    const MeasuredShape shape = Shape(kind);
    const auto file = folder / "measured.geojson";
    ASSERT_EQ(FormatOfFileName(file), MeasuredFormat::kGeoJson);
    ASSERT_FALSE(SaveMeasuredShape(file, shape, MeasuredFormat::kGeoJson));
    const testing::ToolOutput out = testing::RunTool(std::string(VELMOR_OGRINFO) + " -ro -al " +
                                                     testing::Quoted(file.string()) + " 2>&1");
    ASSERT_EQ(out.status, 0) << out.text;
    std::vector<MeasuredVertex> expected = shape.points;
    if (kind == MeasuredShape::Kind::kArea) expected.push_back(expected.front());
    const std::vector<MeasuredVertex> points = WktPoints(out.text);
    ASSERT_EQ(points.size(), expected.size()) << out.text;
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].latitude, expected[i].latitude, 1e-7);
      EXPECT_NEAR(points[i].longitude, expected[i].longitude, 1e-7);
    }
    if (shape.lengthMetres) {
      EXPECT_NE(out.text.find("length_m (Real) = 12345.678"), std::string::npos) << out.text;
    }
    if (shape.areaSquareMetres) {
      // The number ends at its last non-zero decimal here, while the GPX text has 98765432.100.
      EXPECT_NE(out.text.find("area_m2 (Real) = 98765432.1"), std::string::npos) << out.text;
    }
  }
}

}  // namespace
}  // namespace velmor
