// velmor-sample OUT [--small] [--seed N] [--resources DIR] | --defaults OUT
// Writes a complete sample installation: OUT/program (the program folder
// with tbl/) and data folders of every map kind and file arrangement; or,
// with --defaults, the program folder an installation starts from.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>

#include "common/program_folder.h"
#include "tools/sample/background_map.h"
#include "tools/sample/kanri_writers.h"
#include "tools/sample/map_names.h"
#include "tools/sample/output_files.h"
#include "tools/sample/param_files.h"
#include "tools/sample/program_folder.h"
#include "tools/sample/sheet_renderer.h"
#include "tools/sample/terrain.h"
#include "tools/sample/text_renderer.h"

namespace fs = std::filesystem;
using namespace velmor::sample;

namespace {

// The source tree's resources inside the build tree, else the installed
// share/velmor4 beside the program.
fs::path DefaultResources() {
  return velmor::InstalledDefaultsFolder(
      velmor::RunningExecutable(),
      {VELMOR_BIN_TO_DEFAULTS, VELMOR_BUILD_PROGRAM_DIR, VELMOR_BUILD_DEFAULTS});
}

struct Options {
  fs::path out;
  bool small = false;
  bool defaults = false;
  std::uint32_t seed = 1;
  // Evaluated whenever an Options is constructed, so before the arguments are read; --resources
  // then replaces it.
  fs::path resources = DefaultResources();
};

constexpr const char* kUsage =
    "usage: velmor-sample OUT [--small] [--seed N] [--resources DIR]\n"
    "       velmor-sample --defaults OUT [--resources DIR]\n"
    "Writes a sample installation: OUT/program (program folder) and data folders.\n"
    "  --small      small images for fast tests\n"
    "  --seed N     seed of the synthetic landscape (default 1)\n"
    "  --resources  folder holding map/ and tbl/ (default: the installed share/velmor4,\n"
    "               or the source tree's resources when run from the build tree)\n"
    "  --defaults   write only the program folder an installation starts from into OUT\n"
    "  --help, --version\n";

// Keeps the order of the sheets. The jobs queued by AddSheetImages point into the returned vector,
// so it must stay alive and unchanged until RunJobs returns.
std::vector<PlacedSheet> Place(const std::vector<Sheet>& sheets, bool small) {
  std::vector<PlacedSheet> out;
  for (const Sheet& s : sheets) out.push_back({s, ComputeGeometry(s, small)});
  return out;
}

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The region folder ("%04d") of a grid point moved 0.1 unit into the sheet.
std::string RegionOf(const LatLon& tokyo, double dx, double dy) {
  // The grid unit is 45 seconds of longitude, counted from 100 degrees east, by 30 seconds of
  // latitude; 80 units are one first-order mesh. A corner at 35°20'N 139°E is x = 3120, y = 4240
  // and gives "5339". With dx = dy = -0.1 the values truncate to 3119 and 4239 and give "5238",
  // the mesh to the south-west. The shift keeps a point lying on a mesh edge from being assigned
  // by rounding.
  const double x = (tokyo.lonSec - 360000.0) / 45.0 + dx;
  const double y = tokyo.latSec / 30.0 + dy;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d%02d", static_cast<int>(y) / 80, static_cast<int>(x) / 80);
  return buf;
}

// One TIFF still to be made. Rendering is put off until a worker takes the job, so queueing
// hundreds of sheets holds no pixels in memory.
struct ImageJob {
  std::function<PaletteImage()> render;
  fs::path path;
  ByteOrder order;
  Compression compression;
  CivilDate date;
  DimensionType dimensions = DimensionType::kShort;
};

// Queues one job for each sheet that has an image; nothing is drawn or written here. The jobs keep
// a pointer to the PlacedSheet, a reference to the terrain and a pointer to the text renderer, so
// all three must outlive RunJobs. Several workers use the same terrain and text renderer at once.
// The neighbour names are worked out now and copied into the job, so the SheetSet is not needed
// later.
void AddSheetImages(const std::vector<PlacedSheet>& sheets, const fs::path& dataFolder,
                    const fs::path& elsewhere, bool upperCaseNames, bool small,
                    const Terrain& terrain, const SheetSet& set, const TextRenderer& text,
                    std::vector<ImageJob>& jobs) {
  for (const PlacedSheet& p : sheets) {
    const Sheet& s = p.sheet;
    // No file is written for a missing sheet, though Generate still hands its entry to the
    // catalogue writers.
    if (s.placement == ImagePlacement::kMissing) continue;
    fs::path folder = dataFolder;
    // Sheets placed elsewhere go straight into that folder, and 1:200,000 sheets straight into the
    // data folder. The others get a subfolder named by the first four digits of their code, or,
    // for kNeighbourFolder, by the mesh just south-west of corner 3.
    if (s.placement == ImagePlacement::kElsewhere) {
      folder = elsewhere;
    } else if (s.scale != Scale::k200000) {
      folder /= s.placement == ImagePlacement::kNeighbourFolder
                    ? RegionOf(p.geometry.tokyo[3], -0.1, -0.1)
                    : s.code.substr(0, 4);
    }
    const std::string name = s.fileName + (upperCaseNames ? ".TIF" : ".tif");
    const PlacedSheet* sheet = &p;
    const SheetLettering lettering{&text, NeighbourNames(s, set)};
    jobs.push_back({[sheet, &terrain, lettering, small] {
                      return RenderSheet(sheet->sheet, sheet->geometry, terrain, lettering, small);
                    },
                    folder / (upperCaseNames ? Upper(name) : name), s.byteOrder,
                    Compression::kPackBits, s.created});
  }
}

// Workers draw job numbers from one shared counter, so each job is taken by a single worker
// whatever the order they finish in. With 3 jobs and 4 workers, one worker draws 3 or more at once
// and leaves. Jobs must not depend on each other or share a path.
void RunJobs(const std::vector<ImageJob>& jobs) {
  // The dates are made here: mktime is no function for the workers.
  std::vector<std::time_t> times;
  for (const ImageJob& job : jobs) times.push_back(LocalNoon(job.date));
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size() && !failed; i = next++) {
      try {
        const ImageJob& job = jobs[i];
        WriteBytes(job.path, EncodeTiff(job.render(), job.order, job.compression, job.dimensions));
        // Set after WriteBytes has closed the file, since writing would renew the time. times[i]
        // belongs to jobs[i] because both vectors have the same order.
        SetModificationTime(job.path, times[i]);
      } catch (...) {
        // exchange returns the old value, so only the first worker to fail stores its exception
        // and no lock is needed. The others finish the job in hand and stop before the next.
        // Catching here is essential: an exception leaving a thread's function ends the program.
        if (!failed.exchange(true)) failure = std::current_exception();
      }
    }
  };
  // hardware_concurrency may return 0, hence the lower bound of 1. The upper bound also limits how
  // many images are in memory at once.
  const unsigned count = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < count; ++i) threads.emplace_back(worker);
  // All workers must be joined before failure is read, and before the locals they refer to go out
  // of scope.
  for (std::thread& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

// Writes the catalogues first, then all images through one job list, then the conversion
// parameters and the program folder. An exception at any step leaves the files written so far in
// place.
void Generate(const Options& o) {
  const fs::path out = fs::absolute(o.out).lexically_normal();
  const BackgroundMap map = LoadBackgroundMap(o.resources);
  const SheetSet set = MakeSheetSet();
  const Terrain terrain(o.seed);
  const TextRenderer text;

  // These lists are used three times: for the catalogues, as the targets of the jobs' pointers,
  // and for the mesh codes at the end.
  const auto newDisc = Place(set.newDisc, o.small);
  const auto upperDisc = Place(set.upperCaseDisc, o.small);
  const auto old52 = Place(set.old52, o.small);
  const auto old60 = Place(set.old60, o.small);
  const auto nationwide = Place(set.nationwide, o.small);
  const auto s50 = Place(set.sheets50000, o.small);
  const auto s200 = Place(set.sheets200000, o.small);

  const fs::path dNew = out / "data25000_new";
  const fs::path dUpper = out / "data25000_upper";
  const fs::path dOld52 = out / "data25000_old52";
  const fs::path dOld60 = out / "data25000_old60";
  const fs::path dAll = out / "data25000_all";
  const fs::path d50 = out / "data50000";
  const fs::path d200 = out / "data200000";
  const fs::path elsewhere = out / "elsewhere";

  WriteCp932(dNew / "kanri2kt.csv", Kanri2kt(newDisc));
  WriteCp932(dNew / "kanri2kw.csv", Kanri2kw(newDisc));
  WriteCp932(dNew / "kanri2kn.csv", Kanri2kn(newDisc));
  WriteCp932(dUpper / "KANRI2KT.CSV", Kanri2kt(upperDisc));
  WriteCp932(dUpper / "KANRI2KW.CSV", Kanri2kw(upperDisc));
  WriteCp932(dUpper / "KANRI2KN.CSV", Kanri2kn(upperDisc));
  WriteCp932(dOld52 / "kanri.csv", Kanri25000Tokyo(old52, 52));
  WriteCp932(dOld60 / "kanri.csv", Kanri25000Tokyo(old60, 60));
  WriteCp932(dOld60 / "kanri2k.csv", Kanri25000World(old60));
  WriteCp932(dAll / "kanri2kw_all.csv", Kanri2kw(nationwide));
  WriteCp932(dAll / "kanri2kn_all.csv", Kanri2kn(nationwide));
  WriteCp932(d50 / "kanri.csv", Kanri50000(s50, false));
  WriteCp932(d50 / "kanri2k.csv", Kanri50000(s50, true));
  WriteCp932(d50 / "index.csv",
             "5339,東京\n5239,横須賀\n6645,国後島\n6747,択捉島\n4739,八丈所属諸島\n");
  WriteCp932(d200 / "kanri.csv", Kanri200000(s200, false));
  WriteCp932(d200 / "kanri2k.csv", Kanri200000(s200, true));
  WriteCp932(d200 / "kanri2kz.csv", Kanri2kz(s200));
  WriteCp932(d200 / "kanridat.csv", Kanri200000(s200, false));
  // Blocks of the 1:200,000 selection: SW and NE third-order codes, block
  // file, name. map22.dat and map33.dat take fixed corners in the viewer.
  const char* const blocks[][3] = {
      {"62390000 68487799", "map01.dat", "北海道"},
      {"55390000 57417799", "map12.dat", "東北南部"},
      {"52380000 55417799", "map11.dat", "関東"},
      {"53320000 55357799", "map31.dat", "中国"},
      {"00000000 00000000", "map22.dat", "東海・伊豆・小笠原"},
      {"00000000 00000000", "map33.dat", "南西諸島"},
  };
  std::string blkarea;
  for (const auto& b : blocks) {
    // A line reads "62390000 68487799 map01.dat 北海道"; the file it names is written in the same
    // pass, so the two cannot disagree.
    blkarea += std::string(b[0]) + " " + b[1] + " " + b[2] + "\n";
    WriteCp932(d200 / b[1], std::string("地域ブロック ") + b[2] + "\n");
  }
  WriteCp932(d200 / "blkarea.dat", blkarea);

  std::vector<ImageJob> jobs;
  // Only this disc's displaced images go one level deeper, into elsewhere/5339.
  AddSheetImages(newDisc, dNew, elsewhere / "5339", false, o.small, terrain, set, text, jobs);
  AddSheetImages(upperDisc, dUpper, elsewhere, true, o.small, terrain, set, text, jobs);
  AddSheetImages(old52, dOld52, elsewhere, false, o.small, terrain, set, text, jobs);
  AddSheetImages(old60, dOld60, elsewhere, false, o.small, terrain, set, text, jobs);
  AddSheetImages(nationwide, dAll, elsewhere, false, o.small, terrain, set, text, jobs);
  AddSheetImages(s50, d50, elsewhere, false, o.small, terrain, set, text, jobs);
  AddSheetImages(s200, d200, elsewhere, false, o.small, terrain, set, text, jobs);

  const fs::path program = out / "program";
  const LegendFiles legends{"hanrei.tif",  "hanreiold.tif", "hanreinew.tif",
                            "hanrei5.tif", "hanrei5h.tif",  "hanrei20.tif"};
  const std::pair<LegendStyle, std::string> legendJobs[] = {
      {LegendStyle::kGeneral25000, legends.general},
      {LegendStyle::kOld25000, legends.old25000},
      {LegendStyle::kNew25000, legends.new25000},
      {LegendStyle::k50000, legends.k50000},
      {LegendStyle::kNorthern50000, legends.northern50000},
      {LegendStyle::k200000, legends.k200000}};
  for (const auto& [style, name] : legendJobs) {
    // Only the 1:200,000 legend is written uncompressed and big-endian, which gives the sample one
    // file of that form among the legends.
    const bool uncompressed = style == LegendStyle::k200000;
    // A plain copy, because a structured binding such as style cannot be captured by a lambda in
    // C++17.
    const LegendStyle st = style;
    const bool small = o.small;
    // The legend of the new sheets carries its size as LONG values.
    const DimensionType dimensions =
        style == LegendStyle::kNew25000 ? DimensionType::kLong : DimensionType::kShort;
    jobs.push_back({[st, &text, small] { return RenderLegend(st, text, small); },
                    program / name,
                    uncompressed ? ByteOrder::kBigEndian : ByteOrder::kLittleEndian,
                    uncompressed ? Compression::kNone : Compression::kPackBits,
                    {2008, 3, 1},
                    dimensions});
  }
  // Blocks until every worker has ended. If a job failed it throws here, and the program folder's
  // remaining files are not written.
  RunJobs(jobs);

  // Conversion parameters: every land sheet of Japan, or only the sample's
  // own sheets in the small form, which must always be covered.
  std::set<std::string> codes = o.small ? std::set<std::string>{} : map.landMeshCodes;
  for (const auto* list : {&newDisc, &upperDisc, &old52, &old60, &nationwide, &s50, &s200}) {
    for (const PlacedSheet& p : *list) {
      // Four-digit codes are padded to six, "5339" becoming "533900", so that the set holds one
      // form and drops repeats between the lists.
      codes.insert(p.sheet.code.size() == 4 ? p.sheet.code + "00" : p.sheet.code);
      for (const SubSheet& inset : p.sheet.subSheets) {
        char code[16];
        // The mesh holding the inset's south-west corner: 2400 seconds of latitude and 3600 of
        // longitude to a mesh. South 127200 and west 500400 give 53 and 139 - 100 = 39, so
        // "533900".
        std::snprintf(code, sizeof code, "%02d%02d00", static_cast<int>(inset.trueSouth / 2400.0),
                      static_cast<int>(inset.trueWest / 3600.0) - 100);
        codes.insert(code);
      }
    }
  }
  const ParameterFiles parameters = MakeParameterFiles(codes);
  DataFolders folders{dNew, d50, d200, out / "copy" / "25000", {}, {}};
  // No job writes into this folder, so it has to be created here.
  fs::create_directories(folders.copy25000);
  WriteProgramFolder(program, o.resources, folders, legends, map, parameters);
}

}  // namespace

// Returns 0 on success, 1 when writing fails and 2 for wrong arguments. --help and --version act
// as soon as they are reached, so later arguments are not looked at.
int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (a == "--version") {
      std::cout << "velmor-sample " VELMOR_VERSION "\n";
      return 0;
    }
    if (a == "--small") {
      o.small = true;
    } else if (a == "--defaults") {
      o.defaults = true;
    } else if (a == "--seed" && i + 1 < argc) {
      o.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (a == "--resources" && i + 1 < argc) {
      o.resources = argv[++i];
    } else if (!a.empty() && a[0] != '-' && o.out.empty()) {
      o.out = a;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (o.out.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  // This branch draws no sheets and so returns before Qt is started. OUT is itself the program
  // folder here, and --small and --seed have no effect.
  if (o.defaults) {
    try {
      WriteDefaultProgramFolder(fs::absolute(o.out), o.resources, LoadBackgroundMap(o.resources));
    } catch (const std::exception& e) {
      std::cerr << "velmor-sample: " << e.what() << "\n";
      return 1;
    }
    return 0;
  }
  // Lettering is set with Qt's font engine on the offscreen platform, so no
  // display is needed.
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  // Constructed after the variable is set, since Qt chooses its platform here, and before Generate
  // creates the TextRenderer, which needs a running application object for its fonts.
  QGuiApplication app(argc, argv);
  try {
    Generate(o);
  } catch (const std::exception& e) {
    std::cerr << "velmor-sample: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
