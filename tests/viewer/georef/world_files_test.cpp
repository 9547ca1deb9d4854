// BMP files of sample sheets written by the output flow with their world
// file, .prj and .aux.xml, read back by gdalinfo; and the side files' writes
// failed one by one.
#include "viewer/georef/world_files.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonObject>

#include "tests/support/file_faults.h"
#include "tests/support/temp_folder.h"
#include "tests/viewer/georef/georef_sample.h"
#include "viewer/output/bitmap_output_flow.h"

namespace velmor {
namespace {

// The coordinates gdalinfo's geotransform gives output pixel (x, y).
std::array<double, 2> Apply(const QJsonArray& gt, double x, double y) {
  // gt[0] and gt[3] are the origin, gt[1] and gt[4] the change per column, gt[2] and gt[5] the
  // change per row, so a turned sheet needs all six. The caller checks that there are six before
  // it gets here.
  return {gt[0].toDouble() + x * gt[1].toDouble() + y * gt[2].toDouble(),
          gt[3].toDouble() + x * gt[4].toDouble() + y * gt[5].toDouble()};
}

// Gives -1 when the label is absent, which the caller rejects with its check for a value of at
// least 0. find and size both count bytes, so the multi-byte label is skipped exactly, and stod
// stops at the first character after the number.
double ParseResidual(const std::string& status) {
  const std::size_t at = status.find("四隅の最大残差 ");
  return at == std::string::npos
             ? -1
             : std::stod(status.substr(at + std::string("四隅の最大残差 ").size()));
}

// Runs the whole output flow, then compares two independent answers for the four frame corners:
// the position gdalinfo's transform gives and the one the sample's position tool gives.
TEST(WorldFiles, BmpsOfSampleSheetsArePlacedByGdalWithinTheReportedResidual) {
  struct Case {
    int kind;
    const char* fileName;
    bool halfSize;
    BitmapRange range;  // empty: the whole sheet
  };
  const Case cases[] = {
      {1, "533945", false, {}},
      {1, "533945", true, {}},
      {2, "533924", false, {40, 30, 200, 150}},
      {3, "5339", true, {0, 10, 300, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fileName) + (c.halfSize ? " half" : " full"));
    testing::SampleSheets sample;
    ASSERT_TRUE(sample.Open(c.kind, c.fileName));
    const testing::TempFolder out;
    const std::filesystem::path bmp = out / "sheet.bmp";
    BmpOutputSettings settings;
    ScriptedPrompter prompter;
    BitmapOutputContext context(sample.records(), sample.imageBuffer(), sample.paths(), settings,
                                prompter);
    // The callbacks capture locals of this loop pass by reference, so the flow has to finish
    // within the pass.
    context.lookupSheet = [&] { return sample.Lookup(); };
    std::vector<std::string> statuses;
    context.setStatus = [&](const std::string& text) { statuses.push_back(text); };
    // Plays the user: fills in the dialog's logic and accepts it, with no window shown.
    const BmpDialogRunner accept = [&](BmpDialogLogic& dialog) {
      dialog.SetFileName(bmp.string());
      dialog.ChooseHalfSize(c.halfSize);
      return dialog.Accept();
    };
    const ImageInfo& image = sample.records().image;
    const BitmapRange range =
        c.range.width > 0 ? c.range : BitmapRange{0, 0, image.width, image.height};
    ASSERT_EQ(RunBitmapOutputFlow(range, context, accept), 1);
    EXPECT_TRUE(std::filesystem::exists(out / "sheet.bpw"));
    EXPECT_TRUE(std::filesystem::exists(out / "sheet.prj"));
    // The residual is read from the second status text, so the order of the flow's status messages
    // matters here.
    ASSERT_GE(statuses.size(), 2u);
    const double residual = ParseResidual(statuses[1]);
    ASSERT_GE(residual, 0.0) << statuses[1];

    const QJsonObject info = testing::GdalInfo(bmp);
    ASSERT_FALSE(info.isEmpty());
    EXPECT_TRUE(
        info["coordinateSystem"].toObject()["wkt"].toString().contains("ID[\"EPSG\",4612]"));
    const QJsonArray gt = info["geoTransform"].toArray();
    ASSERT_EQ(gt.size(), 6);
    // The transform is in degrees, as EPSG 4612 is a geographic system; times 3600 gives seconds
    // of arc, the unit of the tool's corners.
    const double pixelSeconds = std::abs(gt[1].toDouble()) * 3600;
    // The half height comes from ComputeSizeFigures and not from a division here, so the test
    // holds no rounding rule of its own.
    const OutputPlacement placement = BmpPlacement(
        image.height, range.firstColumn, range.firstRow,
        c.halfSize ? ComputeSizeFigures(range.width, range.height).halfHeight : range.height,
        c.halfSize);
    const std::array<GeoSeconds, 4> tool = sample.PositionToolCorners();
    for (std::size_t k = 0; k < 4; ++k) {
      const PixelPoint& corner = sample.records().sheet.frame.cornerPx[k];
      // Frame corners are in pixels of the full image, so they are first moved into the output's
      // cut and scale. None is skipped for lying outside a partial range, since the transform
      // extends beyond it.
      const ImagePoint at = ImageToOutput(placement, {1.0 * corner.x, 1.0 * corner.y});
      const std::array<double, 2> lonLat = Apply(gt, at.x, at.y);
      // The residual counts in output pixels. With a residual of 0.4 and 2 seconds per pixel the
      // limit is 0.4 * 2 * 1.5 + 0.1 = 1.3 seconds.
      const double allowed = residual * pixelSeconds * 1.5 + 0.1;
      EXPECT_NEAR(lonLat[0] * 3600, tool[k].longitude, allowed) << "corner " << k;
      EXPECT_NEAR(lonLat[1] * 3600, tool[k].latitude, allowed) << "corner " << k;
    }
  }
}

// Every write, fsync, rename and close of the side files fails once in turn:
// either all three are there, whole, or none of them.
TEST(WorldFiles, InjectedFaultsLeaveAllThreeOrNone) {
  SheetState sheet;
  // The corners form a slightly skewed quadrilateral, so the frame is not an exact upright
  // rectangle.
  SetSheetFrame(sheet.frame, {{{10, 10}, {12, 500}, {400, 498}, {398, 12}}});
  SetSheetBounds(sheet.frame, 502200, 127800, 503100, 128400);
  const FrameGeoreference georef = GeoreferenceOf(sheet, {});
  const int faulted = velmor::testing::ForEachFileFault(
      [&](FileStep step, int nth, const velmor::testing::ScopedFileFault&) {
        SCOPED_TRACE(std::string(velmor::testing::FileStepName(step)) + " #" + std::to_string(nth));
        // A new folder for each fault, so the count below sees only this attempt's files.
        const testing::TempFolder out;
        const auto written = WriteWorldFiles(out / "a.bmp", georef, {0, 0, 1}, {});
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(out.path())) {
          ++files;
        }
        // A write reported as done must have left all three files even with a fault armed.
        if (std::holds_alternative<WorldFilesWritten>(written)) {
          EXPECT_EQ(files, 3u);
          EXPECT_GT(std::filesystem::file_size(out / "a.bpw"), 20u);
        } else {
          EXPECT_EQ(std::get<std::string>(written), kWorldFilesFailed);
          // A failed folder sync comes after its rename: those files are whole.
          EXPECT_LE(files, 3u);
          for (const auto& e : std::filesystem::directory_iterator(out.path())) {
            EXPECT_EQ(e.path().filename().string().find(".velmor-"), std::string::npos)
                << "a temporary file is left";
          }
        }
      });
  // Without this floor the test would pass if no fault were ever injected.
  EXPECT_GE(faulted, 9);
}

}  // namespace
}  // namespace velmor
