// GeoTIFF files of sample sheets in both forms, read back by gdalinfo and
// gdaltransform: the coordinate system, the frame corners against the
// position tool, the palette as shown and the metadata; the writes failed.
#include "viewer/georef/geotiff_writer.h"

#include <gdal.h>
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

#include "common/cp932.h"
#include "tests/support/file_faults.h"
#include "tests/support/temp_folder.h"
#include "tests/viewer/georef/georef_sample.h"
#include "viewer/georef/world_files.h"

namespace velmor {
namespace {

// A tenth of a second of latitude is about 3 metres on the ground.
constexpr double kTolerance = 0.1;  // seconds

// Each test opens a sheet first, then builds the writer's input from the records, and judges the
// file through GDAL rather than through the writer's own code.
class GeoTiffTest : public ::testing::Test {
 protected:
  // Needs a sheet opened before, since image, georeference and metadata all come from the current
  // records. The part is left at its default, and a test that wants a range sets it afterwards.
  GeoTiffInput InputOf(int kind) {
    GeoTiffInput input;
    input.image = sample.imageBuffer().Rows(sample.records().image);
    // The colours as the user changed them: annotation red, roads hidden.
    LayerColours& colours = sample.records().colours;
    colours.Current(kind)[8] = {255, 0, 0};
    input.palette = BuildMapPalette(colours, kind, 0x20);
    input.georef = GeoreferenceOf(sample.records().sheet, sample.Lookup());
    input.metadata = SheetMetadata(sample.records().sheet, kind);
    return input;
  }

  // Compares red, green and blue of all 256 entries and leaves the fourth component alone. A
  // failed ASSERT here returns only from this helper, so the calling test goes on.
  void ExpectPalette(const QJsonObject& info, const Palette& palette) {
    const QJsonArray entries =
        info["bands"].toArray()[0].toObject()["colorTable"].toObject()["entries"].toArray();
    ASSERT_EQ(entries.size(), 256);
    for (int i = 0; i < 256; ++i) {
      const QJsonArray e = entries[i].toArray();
      const Rgb& c = palette[static_cast<std::size_t>(i)];
      ASSERT_EQ(e[0].toInt(), c.red) << i;
      ASSERT_EQ(e[1].toInt(), c.green) << i;
      ASSERT_EQ(e[2].toInt(), c.blue) << i;
    }
  }

  // The share of the north-up file's pixels, on a lattice across it, that
  // hold the image pixel the frame's exact inverse names for their centres;
  // `mirrored` compares with the image upside down instead.
  static double ShareMatchingTheFrame(const std::filesystem::path& file, const GeoTiffInput& in,
                                      bool mirrored) {
    // A file that cannot be opened counts as a share of 0, which fails the caller's lower bound.
    GDALDatasetH dataset = GDALOpen(file.c_str(), GA_ReadOnly);
    if (dataset == nullptr) return 0;
    double gt[6];
    GDALGetGeoTransform(dataset, gt);
    const int w = GDALGetRasterXSize(dataset), h = GDALGetRasterYSize(dataset);
    int matched = 0, compared = 0;
    for (int j = 0; j < 50; ++j) {
      for (int i = 0; i < 50; ++i) {
        // Takes the middle of each of 50 equal strips: with a width of 400 the columns run from 4
        // (i = 0) to 396 (i = 49), so the edges are never sampled.
        const int x = (2 * i + 1) * w / 100, y = (2 * j + 1) * h / 100;
        std::uint8_t written = 0;
        if (GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Read, x, y, 1, 1, &written, 1, 1,
                         GDT_Byte, 0, 0) != CE_None) {
          continue;
        }
        // Adding 0.5 moves from the pixel's corner to its centre, and 3600 turns degrees into
        // seconds. The rotation terms gt[2] and gt[4] are left out because the grid is north-up.
        const std::optional<ImagePoint> p =
            GeoToImage(in.georef, {.longitude = (gt[0] + (x + 0.5) * gt[1]) * 3600,
                                   .latitude = (gt[3] + (y + 0.5) * gt[5]) * 3600});
        // Must come before the casts below: they cut towards zero, so a position of -0.5 would
        // pass for column or row 0.
        if (!p || p->x < 0 || p->y < 0 || p->x >= in.image.width || p->y >= in.image.height) {
          continue;
        }
        const auto row = static_cast<std::int32_t>(p->y);
        // With 100 rows, the mirrored comparison reads row 99 in place of row 0.
        const std::uint8_t* pixels = in.image.Row(mirrored ? in.image.height - 1 - row : row);
        ++compared;
        matched += pixels[static_cast<std::int32_t>(p->x)] == written;
      }
    }
    GDALClose(dataset);
    // When no point could be compared the share is 0, so an empty comparison cannot pass as a
    // match.
    return compared > 0 ? static_cast<double>(matched) / compared : 0;
  }

  testing::SampleSheets sample;
  testing::TempFolder out;
};

TEST_F(GeoTiffTest, TheScannedFormIsPlacedByControlPointsOnTheFrame) {
  const int kinds[] = {1, 2, 3};
  const char* names[] = {"533945", "533924", "5339"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    ASSERT_TRUE(sample.Open(kinds[i], names[i]));
    const GeoTiffInput input = InputOf(kinds[i]);
    const std::filesystem::path file = out / (std::string(names[i]) + ".tif");
    ASSERT_EQ(WriteGeoTiff(file, input, GeoTiffForm::kScanned), std::nullopt);
    const QJsonObject info = testing::GdalInfo(file);
    ASSERT_FALSE(info.isEmpty());
    // The scanned form keeps the image's own pixels, so the width must be unchanged.
    EXPECT_EQ(info["size"].toArray()[0].toInt(), sample.records().image.width);
    EXPECT_TRUE(info["gcps"].toObject()["coordinateSystem"].toObject()["wkt"].toString().contains(
        "ID[\"EPSG\",4612]"));
    EXPECT_EQ(info["gcps"].toObject()["gcpList"].toArray().size(), 81);
    ExpectPalette(info, input.palette);
    // The record holds the name in CP932 while the file's metadata is read as UTF-8, so the name
    // is converted before comparing.
    EXPECT_EQ(info["metadata"].toObject()[""].toObject()["SHEET_NAME"].toString().toStdString(),
              Cp932ToUtf8Lossy(sample.records().sheet.name));
    EXPECT_EQ(info["metadata"].toObject()["IMAGE_STRUCTURE"].toObject()["COMPRESSION"].toString(),
              "DEFLATE");
    const std::array<GeoSeconds, 4> tool = sample.PositionToolCorners();
    for (std::size_t k = 0; k < 4; ++k) {
      const PixelPoint& corner = sample.records().sheet.frame.cornerPx[k];
      // The frame's corner pixels go in directly, since without a part the file's pixels are the
      // image's pixels. The answer is in degrees and the position tool's in seconds.
      const auto lonLat = testing::GdalTransform(file, corner.x, corner.y);
      ASSERT_TRUE(lonLat);
      EXPECT_NEAR((*lonLat)[0] * 3600, tool[k].longitude, kTolerance) << "corner " << k;
      EXPECT_NEAR((*lonLat)[1] * 3600, tool[k].latitude, kTolerance) << "corner " << k;
    }
  }
}

TEST_F(GeoTiffTest, TheNorthUpFormIsCroppedToTheFrameWithOverviews) {
  const int kinds[] = {1, 2, 3};
  const char* names[] = {"533945", "533924", "5339"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    ASSERT_TRUE(sample.Open(kinds[i], names[i]));
    const GeoTiffInput input = InputOf(kinds[i]);
    const std::filesystem::path file = out / (std::string(names[i]) + "_n.tif");
    ASSERT_EQ(WriteGeoTiff(file, input, GeoTiffForm::kNorthUp), std::nullopt);
    const QJsonObject info = testing::GdalInfo(file);
    ASSERT_FALSE(info.isEmpty());
    EXPECT_TRUE(
        info["coordinateSystem"].toObject()["wkt"].toString().contains("ID[\"EPSG\",4612]"));
    ExpectPalette(info, input.palette);
    EXPECT_FALSE(info["bands"].toArray()[0].toObject()["overviews"].toArray().isEmpty());
    const QJsonArray gt = info["geoTransform"].toArray();
    const int w = info["size"].toArray()[0].toInt(), h = info["size"].toArray()[1].toInt();
    // The grid's outer corners in the position tool's order: NW, SW, SE, NE. A geotransform counts
    // from the outer edge of the first pixel, so the far edges are w and h, not w - 1 and h - 1.
    const double px[4][2] = {{0, 0}, {0, 1.0 * h}, {1.0 * w, 1.0 * h}, {1.0 * w, 0}};
    const std::array<GeoSeconds, 4> tool = sample.PositionToolCorners();
    for (std::size_t k = 0; k < 4; ++k) {
      const double lon = gt[0].toDouble() + px[k][0] * gt[1].toDouble();
      const double lat = gt[3].toDouble() + px[k][1] * gt[5].toDouble();
      EXPECT_NEAR(lon * 3600, tool[k].longitude, kTolerance) << "corner " << k;
      EXPECT_NEAR(lat * 3600, tool[k].latitude, kTolerance) << "corner " << k;
    }
    // The pixels themselves: where the frame puts them, not mirrored or moved.
    const double share = ShareMatchingTheFrame(file, input, false);
    EXPECT_GT(share, 0.97);
    // Large areas of one colour match even upside down, so a high share alone proves little. With
    // a share of 0.98 the mirrored one has to stay below 0.93.
    EXPECT_LT(ShareMatchingTheFrame(file, input, true), share - 0.05);
  }
}

TEST_F(GeoTiffTest, ATokyoDatumSheetIsNamedSoAndARangeIsCutOut) {
  ASSERT_TRUE(sample.Open(2, "533924"));
  SheetState& sheet = sample.records().sheet;
  // Without a world record and with the shift marked as not found, nothing can carry the sheet
  // over to the world datum.
  sheet.worldRecord = 0;
  sheet.datumStatus = static_cast<std::int16_t>(ShiftSource::kNotFound);
  GeoTiffInput input = InputOf(2);
  // Replaces the georeference made from the real lookup with one made from an empty shift result.
  input.georef = GeoreferenceOf(sheet, SheetShiftResult{});
  input.part = {50, 40, 200, 150};
  const std::filesystem::path file = out / "tokyo.tif";
  ASSERT_EQ(WriteGeoTiff(file, input, GeoTiffForm::kNorthUp), std::nullopt);
  const QJsonObject info = testing::GdalInfo(file);
  EXPECT_TRUE(info["coordinateSystem"].toObject()["wkt"].toString().contains("ID[\"EPSG\",4301]"));
  const QJsonArray gt = info["geoTransform"].toArray();
  // The range lies inside the frame: the grid's west edge lies east of the frame's.
  EXPECT_GT(gt[0].toDouble() * 3600, sheet.frame.west);
  // The range is 200 pixels wide, so its grid has to be narrower than the whole image.
  EXPECT_LT(info["size"].toArray()[0].toInt(), sample.records().image.width);
}

TEST_F(GeoTiffTest, AFailedWriteLeavesTheOlderFileAndNoTemporary) {
  ASSERT_TRUE(sample.Open(1, "533945"));
  const GeoTiffInput input = InputOf(1);
  const std::filesystem::path file = out.Write("old.tif", "older");
  // Each step of the commit fails once in turn (GDAL's own writes go on).
  const int faulted = velmor::testing::ForEachFileFault(
      [&](FileStep step, int nth, const velmor::testing::ScopedFileFault&) {
        SCOPED_TRACE(std::string(velmor::testing::FileStepName(step)) + " #" + std::to_string(nth));
        // The result is kept rather than asserted, because the checks below depend on whether this
        // fault made the write fail.
        const std::optional<std::string> failed = WriteGeoTiff(file, input, GeoTiffForm::kScanned);
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(out.path())) {
          ++files;
        }
        // The one file is the target itself, either the older one or its replacement.
        EXPECT_EQ(files, 1u) << "a temporary file is left";
        // A failed folder sync comes after the rename: the new file is whole then.
        if (failed && std::filesystem::file_size(file) != 5u) {
          EXPECT_FALSE(testing::GdalInfo(file).isEmpty());
        }
        // Puts the older file back, so that each fault starts from the same state.
        out.Write("old.tif", "older");
      });
  // Without this the test would pass even if no fault had ever been raised and the checks above
  // had never run.
  EXPECT_GE(faulted, 1);
  // A folder that cannot be written to: the message, no file.
  const std::optional<std::string> failed =
      WriteGeoTiff("/proc/no-such-folder/a.tif", input, GeoTiffForm::kNorthUp);
  ASSERT_TRUE(failed);
  // rfind with position 0 tests for a prefix, so the message may carry further detail after it.
  EXPECT_EQ(failed->rfind(kGeoTiffFailed, 0), 0u);
}

}  // namespace
}  // namespace velmor
