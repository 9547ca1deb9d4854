// PDF output of the map, read back with poppler (pdfinfo, pdfimages,
// pdftoppm, pdftotext) and PIL: the page sizes, the frame's printed size at the paper
// scale against the ground size that GeodSolve measures, the view's overlay
// painters on their map pixels, the pages of a sample sheet that does not
// fit one page with its footer, and failed writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/text_file.h"
#include "geodesy/sheet_shifts.h"
#include "platform/scripted_prompter.h"
#include "tests/support/file_faults.h"
#include "tests/support/sample_copy.h"
#include "tests/support/temp_folder.h"
#include "viewer/display/map_image_loader.h"
#include "viewer/opening/sheet_fill.h"
#include "viewer/overlays/install_overlays.h"
#include "viewer/print/print_dialog.h"
#include "viewer/print/print_flow.h"
#include "viewer/print/print_texts.h"
#include "viewer/shell/command_table.h"
#include "viewer/shell/main_frame.h"
#include "viewer/shell/viewer_app.h"
#include "viewer/tracks/track_layer.h"
#include "viewer/view/map_view.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr char kPdfFailed[] =
    "PDFファイルを出力できませんでした。\n\n出力先のフォルダを確認してください。";

// Standard output (and error) of a command; the tools are installed by
// scripts/install-deps.sh, so a missing one fails the test.
std::string RunTool(const std::string& command) {
  // The command goes through a shell, and its error output is merged in so that a failure message
  // shows what the tool said.
  std::string out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  // Waits for the command to end, so files it writes are complete when this returns. A non-zero
  // exit status fails the test, but the output is still returned and the caller goes on.
  EXPECT_EQ(::pclose(pipe), 0) << command << "\n" << out;
  return out;
}

// The quotes keep the shell from splitting a path at its spaces.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The value after "Pages:" or "Page size:" in pdfinfo's report.
std::string PdfInfoField(const std::string& info, const std::string& field) {
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);) {
    // The field has to stand at the start of the line. The padding after it is skipped, and a
    // field that is absent gives an empty string, which then fails the caller's comparison.
    if (line.rfind(field, 0) == 0) {
      const std::size_t value = line.find_first_not_of(' ', field.size());
      return value == std::string::npos ? std::string() : line.substr(value);
    }
  }
  return {};
}

std::string WithoutSpaces(std::string text) {
  // Text read back from a PDF can have its spaces and line ends in other places than the printed
  // string, so both sides are compared without them. The full-width space takes several bytes in
  // UTF-8, hence the erase by length; the form feed is what pdftotext puts after a page.
  for (const std::string space : {"　", " ", "\n", "\f"}) {
    for (std::size_t at; (at = text.find(space)) != std::string::npos;)
      text.erase(at, space.size());
  }
  return text;
}

// Metres between two points on the Bessel ellipsoid, by GeodSolve.
double GroundMetres(double lat1, double lon1, double lat2, double lon2) {
  std::ostringstream command;
  // The default of six digits would turn 139.766667 into 139.767, an error of about 30 m on the
  // ground.
  command.precision(12);
  command << "echo " << lat1 << " " << lon1 << " " << lat2 << " " << lon2
          << " | GeodSolve -i -e 6377397.155 1/299.1528128";
  std::istringstream out(RunTool(command.str()));
  // With -i GeodSolve solves the inverse problem and prints the azimuths at both points before the
  // distance. Output that can't be read leaves the distance at 0.
  double azimuth1 = 0, azimuth2 = 0, metres = 0;
  out >> azimuth1 >> azimuth2 >> metres;
  return metres;
}

// A 1:25,000 new-frame sheet of 2' x 1.5' with its north-west corner at
// 35°41'N 139°45'E, drawn as a white image with a black frame three pixels
// wide whose pixels are square on the ground, the basic section equal to the
// frame and its overlay switched on.
class SyntheticSheet {
 public:
  // Bounds in seconds of arc: 139°45' is 503100, and the east edge 120 seconds further is 503220.
  static constexpr double kWest = 139 * 3600 + 45 * 60, kEast = kWest + 120;
  static constexpr double kNorth = 35 * 3600 + 41 * 60, kSouth = kNorth - 90;
  static constexpr int kFrameLeft = 50, kFrameTop = 50, kFrameWidth = 600;

  // Needs GeodSolve already here, since the frame's height in pixels follows from the measured
  // ground size.
  SyntheticSheet() {
    // The width is measured along the middle latitude and the height along the middle meridian,
    // both in degrees, because the length of a second of longitude changes from the south edge to
    // the north.
    const double midLat = (kNorth + kSouth) / 2 / 3600, midLon = (kWest + kEast) / 2 / 3600;
    groundWidth = GroundMetres(midLat, kWest / 3600, midLat, kEast / 3600);
    groundHeight = GroundMetres(kSouth / 3600, midLon, kNorth / 3600, midLon);
    // Keeps the metres per pixel equal in both directions: about 3.0 km across 600 pixels and
    // about 2.8 km down give a frame some 550 pixels high.
    frameHeight = static_cast<int>(std::lround(kFrameWidth * groundHeight / groundWidth));
    const int right = kFrameLeft + kFrameWidth, bottom = kFrameTop + frameHeight;
    SheetState& sheet = records.sheet;
    // Corners run north-west, south-west, south-east, north-east. The seconds of the basic section
    // below use the same order, so equal indexes mean the same corner.
    sheet.cornerPx = {
        {{kFrameLeft, kFrameTop}, {kFrameLeft, bottom}, {right, bottom}, {right, kFrameTop}}};
    SetSheetFrame(sheet.frame, sheet.cornerPx);
    SetSheetBounds(sheet.frame, kWest, kSouth, kEast, kNorth);
    sheet.lonSpan = 120;
    sheet.latSpan = 90;
    sheet.secondsPerPixel.fill(120.0 / kFrameWidth);
    sheet.frameType = 1;
    sheet.imageFileName = "5339/533999.tif";
    sheet.name = Utf8ToCp932Lossy("試験図");
    sheet.basicSectionSeconds = {GeoSeconds{.longitude = kWest, .latitude = kNorth},
                                 GeoSeconds{.longitude = kWest, .latitude = kSouth},
                                 GeoSeconds{.longitude = kEast, .latitude = kSouth},
                                 GeoSeconds{.longitude = kEast, .latitude = kNorth}};
    // The same blank margin on the right and at the bottom as on the left and at the top.
    width = right + kFrameLeft;
    height = bottom + kFrameTop;
    records.image.width = width;
    // A stored row can be longer than the visible one, so the buffer's size and every pixel index
    // go by the stride and not by the width.
    records.image.stride = StrideForWidth(width);
    records.image.height = height;
    records.view.sheetLoaded = true;
    records.view.sheetMapKind = 1;
    records.view.displayMode = DisplayMode::kWholeSheet;
    records.view.overlays.basicDivision = true;
    // Rows bottom first: 0 white, 1 the black frame lines.
    pixels.assign(static_cast<std::size_t>(records.image.stride) * height, 0);
    auto set = [&](int x, int y) {
      // Takes y from the top while the rows are stored from the bottom: y = 0 goes to the last
      // row, height - 1.
      pixels[static_cast<std::size_t>(height - 1 - y) * records.image.stride + x] = 1;
    };
    // Offsets -1 to 1 make each line three pixels wide with its centre on the frame coordinate.
    // The loops along the lines run one pixel past the corners so that these are filled as well.
    for (int d = -1; d <= 1; ++d) {
      for (int y = kFrameTop - 1; y <= bottom + 1; ++y) {
        set(kFrameLeft + d, y);
        set(right + d, y);
      }
      for (int x = kFrameLeft - 1; x <= right + 1; ++x) {
        set(x, kFrameTop + d);
        set(x, bottom + d);
      }
    }
  }

  // The job points into this object, at its records and its pixel buffer, and the section callback
  // captures this. The sheet has to outlive the job, and the buffer must not be resized meanwhile.
  MapPrintJob Job(const PrintOptions& options) {
    MapPrintJob job;
    job.records = &records;
    job.image = {pixels.data(), width, records.image.stride, height};
    // Every palette entry is opaque white except 1, the value of the frame lines.
    job.palette.fill(0xFFFFFFFF);
    job.palette[1] = 0xFF000000;
    job.mapKind = 1;
    // The sources filled in are the two for the basic section, the overlay that this sheet
    // switches on.
    OverlaySources sources;
    sources.mapKind = [] { return 1; };
    sources.basicSection = [this] { return records.sheet.basicSectionSeconds; };
    job.overlays = MakeOverlayPainters(records, std::move(sources));
    job.options = options;
    return job;
  }

  DisplayRecords records;
  std::vector<std::uint8_t> pixels;
  int width = 0, height = 0, frameHeight = 0;
  double groundWidth = 0, groundHeight = 0;
};

TEST(PrintPdfTest, PagesHaveThePaperSizeAndOrientationChosen) {
  struct Case {
    PaperSize paper;
    PaperOrientation orientation;
    double widthMm, heightMm;
  } const cases[] = {
      {PaperSize::kA4, PaperOrientation::kPortrait, 210, 297},
      {PaperSize::kA4, PaperOrientation::kLandscape, 297, 210},
      {PaperSize::kA3, PaperOrientation::kPortrait, 297, 420},
      {PaperSize::kA3, PaperOrientation::kLandscape, 420, 297},
  };
  SyntheticSheet sheet;
  const testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.widthMm);
    PrintOptions options;
    options.extent = PrintExtent::kWholeSheet;
    options.paper = c.paper;
    options.orientation = c.orientation;
    const fs::path pdf = folder / "page.pdf";
    // The result is false on success, here and in the frame test below. Each case writes over the
    // file of the one before.
    ASSERT_FALSE(WriteMapPdf(pdf, sheet.Job(options)));
    const std::string info = RunTool("pdfinfo " + Quoted(pdf));
    EXPECT_EQ(PdfInfoField(info, "Pages:"), "1");
    double width = 0, height = 0;
    // Takes the x between the two numbers of the page size.
    std::string by;
    std::istringstream(PdfInfoField(info, "Page size:")) >> width >> by >> height;
    // pdfinfo reports points of 1/72 inch, so 210 mm is expected as 210 * 72 / 25.4 = 595.3.
    EXPECT_NEAR(width, c.widthMm * 72 / 25.4, 0.5);
    EXPECT_NEAR(height, c.heightMm * 72 / 25.4, 0.5);
  }
}

// Measures the rendered page with PIL: the frame lines where the middle row
// and the middle column of the map cross them, and the red lines of the
// basic section over them. Prints the frame's width and height in pixels
// (between the centres of the black lines), then for each of the four lines
// the distance of the red line's centre from the black line's.
constexpr char kMeasureFrame[] = R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
map_bottom = int(sys.argv[2])
px = im.load()
w, h = im.size
dark = lambda p: p[0] < 100 and p[1] < 100 and p[2] < 100
red = lambda p: p[0] > 180 and p[1] < 90 and p[2] < 90
ink = lambda p: dark(p) or red(p)
xs = [x for y in range(0, map_bottom, 4) for x in range(0, w, 2) if dark(px[x, y])]
ys = [y for y in range(0, map_bottom, 2) for x in range(0, w, 4) if dark(px[x, y])]
mid_y = (min(ys) + max(ys)) // 2
mid_x = (min(xs) + max(xs)) // 2
def lines(cells):
    found, run = [], []
    for at, p in cells:
        if ink(p):
            run.append((at, p))
        elif run:
            found.append(run)
            run = []
    if run:
        found.append(run)
    centre = lambda run, f: sum(a for a, p in run if f(p)) / max(1, sum(1 for a, p in run if f(p)))
    return [(centre(r, dark), centre(r, red)) for r in found]
across = lines([(x, px[x, mid_y]) for x in range(w)])
down = lines([(y, px[mid_x, y]) for y in range(map_bottom)])
assert len(across) == 2 and len(down) == 2, (across, down)
print(across[1][0] - across[0][0], down[1][0] - down[0][0],
      *[red - black for black, red in across + down])
)";

TEST(PrintPdfTest, AtThePaperScaleTheFrameHasItsGroundSizeOverTheScale) {
  SyntheticSheet sheet;
  // Checks the measured ground width by itself first: a distance of 0 from unreadable tool output
  // would make every expected size below meaningless.
  ASSERT_GT(sheet.groundWidth, 2900);  // 2' of longitude at 35.7°N
  ASSERT_LT(sheet.groundWidth, 3100);
  const testing::TempFolder folder;
  PrintOptions options;
  options.extent = PrintExtent::kWholeSheet;
  options.scale = PrintScale::kTrueScale;
  // Left out so that the frame is the one black drawing in the part of the page that the script
  // searches.
  options.scaleBar = false;
  const fs::path pdf = folder / "frame.pdf";
  ASSERT_FALSE(WriteMapPdf(pdf, sheet.Job(options)));
  EXPECT_EQ(PdfInfoField(RunTool("pdfinfo " + Quoted(pdf)), "Pages:"), "1");
  // One picture, the sheet's pixels at their own size: the lines over it are
  // not part of it.
  std::istringstream images(RunTool("pdfimages -list " + Quoted(pdf)));
  std::vector<std::string> rows;
  for (std::string row; std::getline(images, row);) rows.push_back(row);
  // More than one row after the headers would mean that the map was cut up, or that overlay lines
  // were turned into pictures too.
  ASSERT_EQ(rows.size(), 3u);  // two header lines
  int page = 0, number = 0, width = 0, height = 0;
  std::string type;
  // The columns begin with page, number and type; the width and height in pixels come after them.
  std::istringstream(rows[2]) >> page >> number >> type >> width >> height;
  EXPECT_EQ(width, sheet.width);
  EXPECT_EQ(height, sheet.height);
  constexpr int kDpi = 300;
  RunTool("pdftoppm -r " + std::to_string(kDpi) + " -png -singlefile " + Quoted(pdf) + " " +
          Quoted(folder / "frame"));
  const fs::path script = folder.Write("measure.py", kMeasureFrame);
  const double pxPerMm = kDpi / 25.4;
  // The script looks no lower than this row. The footer's dark text lies beneath it and would
  // otherwise be taken for the frame's lower edge.
  const int mapBottom = static_cast<int>((297 - kPageMarginMm - kFooterBandMm) * pxPerMm);
  std::istringstream measured(RunTool("/usr/bin/python3 " + Quoted(script) + " " +
                                      Quoted(folder / "frame.png") + " " +
                                      std::to_string(mapBottom)));
  double frameWidth = 0, frameHeight = 0;
  measured >> frameWidth >> frameHeight;
  // Metres over 25,000 give the length on paper, times 1000 in millimetres, times the resolution
  // in pixels: 3000 m is 120 mm or about 1417 pixels at 300 dpi.
  const double expectedWidth = sheet.groundWidth / 25000 * 1000 * pxPerMm;
  const double expectedHeight = sheet.groundHeight / 25000 * 1000 * pxPerMm;
  EXPECT_NEAR(frameWidth, expectedWidth, expectedWidth * 0.01);
  EXPECT_NEAR(frameHeight, expectedHeight, expectedHeight * 0.01);
  // The view's basic-section painter outlines the frame: its lines land on
  // the frame lines to within its one-unit truncation.
  for (int edge = 0; edge < 4; ++edge) {
    // If the output ends early the value stays 99, far above the limit, so a missing line fails
    // instead of passing as a distance of 0.
    double offset = 99;
    measured >> offset;
    EXPECT_LT(std::abs(offset), 1.5 * kPrintUnitMm * pxPerMm) << "edge " << edge;
  }
}

// Gives the first record of the list whose first field is exactly the file name, or an empty
// string if the file can't be read or has no such record.
std::string RecordLine(const fs::path& kanri, const std::string& fileName) {
  const std::optional<std::string> bytes = ReadFileBytes(kanri);
  std::string found;
  if (!bytes) return found;
  ForEachLine(*bytes, [&](std::string_view line) {
    // The comma belongs to the comparison, so 533945 does not match a longer name that begins with
    // it. The assignment copies the line, which points into the bytes that go away at the return.
    if (found.empty() && line.substr(0, fileName.size() + 1) == fileName + ",") found = line;
  });
  return found;
}

// The sample's new-frame sheet 533945 (東京西部, 7.5' x 5'), opened from its
// world-datum record and decoded from its file, with the graticule shown.
class SamplePrintTest : public ::testing::Test {
 protected:
  // Each step is asserted, so a missing sample, record, image or colour file stops the test here
  // and does not show up later as a wrong page.
  void SetUp() override {
    const fs::path& root = testing::SampleCopyRoot();
    ASSERT_FALSE(root.empty()) << "velmor-sample failed";
    const fs::path data = root / "data25000_new";
    const std::string line = RecordLine(data / "kanri2kw.csv", "533945");
    ASSERT_FALSE(line.empty());
    ShiftLookupSettings shifts;
    shifts.tableFolder = (root / "program" / "tbl").string() + "/";
    shifts.mapKind = 1;
    SheetState& sheet = records.sheet;
    // The shifts are searched for in the sample's own tables while the record is read, and the
    // overlay sources below take them from the sheet afterwards.
    FillFromRecordLine(sheet, RecordLayout::kNewFrame, line, true, std::nullopt,
                       [&](std::string_view full, std::string_view code, GeoSeconds corner1) {
                         return LookupSheetShiftsUncached(shifts, full, code, corner1);
                       });
    sheet.frameType = 1;
    sheet.imageFileName = "5339/533945.tif";
    std::atomic<bool> abort{false};
    // The flag stays false, so the load runs to its end; a header code of 0 is the success
    // expected.
    ASSERT_EQ(LoadMapImage(data / "5339" / "533945.tif", records.image, imageBuffer,
                           {"533945.tif", "x"}, {}, abort)
                  .header_code,
              0);
    ASSERT_TRUE(ReadDefaultColourFile(shifts.tableFolder, 1, records.colours.Current(1)));
    records.view.sheetLoaded = true;
    records.view.sheetMapKind = 1;
    records.view.displayMode = DisplayMode::kWholeSheet;
    records.view.overlays.grid = true;
  }

  // Builds a new context over the fixture's records, image, options and prompter. The fixture has
  // to outlive it, and a run can change the options that the test reads afterwards.
  std::unique_ptr<PrintContext> Context() {
    auto context = std::make_unique<PrintContext>(records, imageBuffer, options, prompter);
    context->mapKind = 1;
    OverlaySources sources;
    sources.mapKind = [] { return 1; };
    // Hands out the shifts found in SetUp, so drawing the graticule needs no second search of the
    // tables.
    sources.lookupSheet = [this] {
      SheetShiftResult result;
      result.shifts = records.sheet.shifts;
      return result;
    };
    // Label fonts come in pixels, as the label font files give them.
    QFont font;
    font.setPixelSize(12);
    sources.labelFont = [font] { return font; };
    context->labelFont = font;
    context->overlays = MakeOverlayPainters(records, std::move(sources));
    // The PDF folder is the temporary one, so the flow has no reason to touch a folder of the
    // user.
    context->pdfFolder = folder.path();
    return context;
  }

  DisplayRecords records;
  ImageBuffer imageBuffer;
  PrintOptions options;
  ScriptedPrompter prompter;
  testing::TempFolder folder;
};

TEST_F(SamplePrintTest, WholeSheetAtThePaperScaleTakesThePagesTheDialogTells) {
  const fs::path pdf = folder / "533945.pdf";
  // The answer to the question for the output file is queued beforehand, since the flow asks for
  // it while it runs.
  prompter.QueuePath(pdf);
  std::size_t pages = 0;
  QString pagesText;
  const std::unique_ptr<PrintContext> context = Context();
  // Plays the user: sets the options, notes what the dialog then says, and accepts by returning
  // true. The count is read after SetOptions because it depends on the paper scale chosen there.
  ASSERT_TRUE(RunPdfOutput(*context, [&](PrintDialog& dialog) {
    PrintOptions chosen;
    chosen.extent = PrintExtent::kWholeSheet;
    chosen.scale = PrintScale::kTrueScale;
    dialog.SetOptions(chosen);
    pages = dialog.pageCount();
    pagesText = dialog.pagesText();
    return true;
  }));
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"出力しました。"});
  // About 499 x 416 mm at 1:25,000: 3 x 2 pages of A4.
  ASSERT_GT(pages, 1u);
  // The number in the dialog's text must agree with its page count, and further down with the
  // pages really written.
  EXPECT_EQ(pagesText.toStdString(), PrintPagesText(pages));
  EXPECT_EQ(options.scale, PrintScale::kTrueScale) << "the choice is kept";
  const std::string info = RunTool("pdfinfo " + Quoted(pdf));
  EXPECT_EQ(PdfInfoField(info, "Pages:"), std::to_string(pages));
  const std::string footer = "533945.tif [東京西部]　世界測地系　縮尺 1:25,000　";
  // The first and the last page stand for all of them; the footer's page number counts from 1.
  for (const std::size_t page : {std::size_t{1}, pages}) {
    const std::string n = std::to_string(page);
    // Equal -f and -l limit the text to one page, and the final dash sends it to standard output.
    const std::string text =
        RunTool("pdftotext -raw -f " + n + " -l " + n + " " + Quoted(pdf) + " -");
    EXPECT_NE(WithoutSpaces(text).find(WithoutSpaces(footer + n + "/" + std::to_string(pages))),
              std::string::npos)
        << text;
  }
}

TEST_F(SamplePrintTest, WithoutASheetOrInTheLegendNothingIsAsked) {
  const std::unique_ptr<PrintContext> context = Context();
  int dialogs = 0;
  // Counts a call and accepts through the comma operator, so a dialog opened by mistake would show
  // in the count.
  const auto count = [&](PrintDialog&) { return ++dialogs, true; };
  records.view.displayMode = DisplayMode::kLegend;
  EXPECT_FALSE(RunPdfOutput(*context, count));
  // The view is still in legend mode here, yet the message is the one for the missing sheet, so
  // that check has to come before the legend's.
  records.view.sheetLoaded = false;
  EXPECT_FALSE(RunPdfOutput(*context, count));
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"凡例表示中は利用できません。",
                                                        "地図が選択されていません。"}));
}

TEST_F(SamplePrintTest, AFailedWriteIsToldAndLeavesTheFolderAsItWas) {
  const auto accept = [](PrintDialog& dialog) {
    PrintOptions whole;
    whole.extent = PrintExtent::kWholeSheet;
    dialog.SetOptions(whole);
    return true;
  };
  // Serves twice: as the file standing where the first target needs a folder, and as the existing
  // output that the later failed writes must not harm.
  const fs::path old = folder.Write("old.pdf", "the old file");
  // A file in place of a folder, a folder that is gone, and the process
  // file system, where no user may create files.
  for (const fs::path& target : {folder / "old.pdf" / "x.pdf", folder / "gone" / "x.pdf",
                                 fs::path("/proc/velmor-print-test.pdf")}) {
    SCOPED_TRACE(target);
    prompter.Clear();
    prompter.QueuePath(target);
    // Each attempt gets a context of its own, which lives until the call has returned.
    EXPECT_FALSE(RunPdfOutput(*Context(), accept));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{kPdfFailed});
    EXPECT_FALSE(fs::exists(target));
  }
  // Makes each file step fail in turn on its first use, so the write is broken off at every stage
  // the fault helper knows.
  for (const FileStep step : testing::kAllFileSteps) {
    SCOPED_TRACE(testing::FileStepName(step));
    prompter.Clear();
    prompter.QueuePath(old);
    {
      // The inner block lifts the fault before the checks, which read files themselves.
      const testing::ScopedFileFault fault(step, 1);
      EXPECT_FALSE(RunPdfOutput(*Context(), accept));
    }
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{kPdfFailed});
    EXPECT_EQ(testing::ReadBytes(old), "the old file");
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder.path())) left.push_back(entry.path());
    // The old file alone may remain: a partly written or temporary file left in the folder would
    // appear in this list.
    EXPECT_EQ(left, std::vector<fs::path>{old});
  }
}

// Drives the view by hand until it has nothing left to load or apply. Painting moves the draw
// phase on and the event loop delivers the results, so each round does both; the wait ends after
// ten seconds.
void Settle(CVelmor3View& view, const ViewState& state) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 10000) {
    view.viewport()->repaint();
    QCoreApplication::processEvents();
    if (!view.loading() && state.firstDrawDone && state.drawPhase != kPhaseApply &&
        state.drawPhase != kPhaseLoadPending) {
      return;
    }
    QThread::msleep(5);
  }
  // Ends this helper only and not the test that called it, which is why the caller asserts the
  // loaded sheet itself.
  FAIL() << "the view did not settle";
}

// The main window's PDF command draws a loaded GPS track over the sheet 533945,
// along the track, as the view does.
TEST(PrintTracksTest, TheMainWindowsPdfHoldsTheLoadedTrack) {
  // Declared before the application, which keeps a pointer to it, so that it is destroyed after
  // it.
  ScriptedPrompter prompter;
  ViewerApp app(&prompter);
  const fs::path& root = testing::SampleCopyRoot();
  ASSERT_FALSE(root.empty()) << "velmor-sample failed";
  const fs::path data = root / "data25000_new";
  AppPaths& paths = app.paths();
  paths.programFolder = (root / "program").string() + "/";
  // The folder strings end in a slash because names are appended to them directly.
  paths.tableFolder = paths.programFolder + "tbl/";
  paths.mapKind = 1;
  DisplayRecords& records = app.records();
  LoadDefaultColours(paths.tableFolder, records.colours);
  ShiftLookupSettings shifts;
  shifts.tableFolder = paths.tableFolder;
  shifts.mapKind = 1;
  FillFromRecordLine(records.sheet, RecordLayout::kNewFrame,
                     RecordLine(data / "kanri2kw.csv", "533945"), true, std::nullopt,
                     [&](std::string_view full, std::string_view code, GeoSeconds corner1) {
                       return LookupSheetShiftsUncached(shifts, full, code, corner1);
                     });
  records.sheet.frameType = 1;
  records.sheet.imageFileName = "5339/533945.tif";
  // The view loads the image itself in this test, so it needs the full path and not just the name
  // used for the footer.
  records.sheet.imagePath = (data / "5339" / "533945.tif").string();
  CVelmor3View& view = *app.frame()->view();
  app.frame()->resize(900, 700);
  app.frame()->show();
  // The start screen has to be finished first. The load is then requested by setting the phase and
  // invalidating the view, and the second wait covers the load itself.
  Settle(view, records.view);  // the start screen
  records.view.drawPhase = kPhaseLoadPending;
  view.Invalidate();
  Settle(view, records.view);
  ASSERT_TRUE(records.view.sheetLoaded);

  // West to east across the middle of the sheet (35°40' to 35°45', 139°37.5' to 139°45').
  GpxData line;
  line.tracks.emplace_back();
  GpxPoint west, east;
  // Equal latitudes make the track run level across the page, and both longitudes lie inside the
  // sheet, so no end of the line is cut off.
  west.latitude = east.latitude = 35.7083;
  west.longitude = 139.635;
  east.longitude = 139.74;
  line.tracks[0].segments.push_back({west, east});
  TrackLayer* layer = TrackLayerOf(view);
  ASSERT_NE(layer, nullptr);
  // Magenta, so that the pixel count below can tell the track from the colours of the map.
  layer->logic().list().Add(MakeLoadedGpsFile("line.gpx", line, {{255, 0, 255}, 4}));

  const testing::TempFolder folder;
  // The track's pixels on the page: their count and their extent across and down.
  struct Drawn {
    int count = 0;
    int width = 0, height = 0;
  };
  // Prints the sheet to a PDF through the window's own command, turns the page into an image and
  // measures the magenta in it.
  const auto printed = [&](const std::string& name) {
    // The command blocks in the modal dialog until it is closed, so the answer has to come from a
    // timer running in the dialog's own event loop. It tries every 20 ms, and ticks before the
    // dialog is open do nothing.
    QTimer accept;
    QObject::connect(&accept, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<PrintDialog*>(QApplication::activeModalWidget())) {
        PrintOptions whole;
        whole.extent = PrintExtent::kWholeSheet;
        dialog->SetOptions(whole);
        dialog->accept();
      }
    });
    accept.start(20);
    prompter.QueuePath(folder / (name + ".pdf"));
    app.frame()->action(kCmdPdfOutput)->trigger();
    accept.stop();
    RunTool("pdftoppm -r 100 -png -singlefile " + Quoted(folder / (name + ".pdf")) + " " +
            Quoted(folder / name));
    const QImage page(QString::fromStdString((folder / (name + ".png")).string()));
    EXPECT_FALSE(page.isNull());
    Drawn drawn;
    // The limits start crossed, so the first hit sets all four. On a page without hits the extent
    // comes out negative, and just the count is of use then.
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, y);
        // The bounds leave room for edge pixels blended with the paper: red and blue at least 200,
        // green at most 90.
        if (c.red() < 200 || c.green() > 90 || c.blue() < 200) continue;
        ++drawn.count;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    drawn.width = right - left;
    drawn.height = bottom - top;
    return drawn;
  };
  // The hidden track is the control: with a count of 0 the map itself has no pixel that passes for
  // magenta, so those of the second print belong to the track.
  layer->logic().list().SetHidden(0, true);
  const Drawn without = printed("hidden");
  layer->logic().list().SetHidden(0, false);
  const Drawn with = printed("shown");
  EXPECT_EQ(without.count, 0);
  EXPECT_GT(with.count, 200);
  // Wide and flat shows that the line follows the track, which a mere count of coloured pixels
  // would not.
  EXPECT_GT(with.width, 10 * with.height) << "a line from west to east";
}

}  // namespace
}  // namespace velmor
