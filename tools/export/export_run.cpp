/*
 * Writes the planned sheets as GeoTIFF files on several threads and then joins them in a VRT
 * mosaic. Workers draw job indexes from a shared atomic counter and store each outcome and reason
 * in that job's own slot, so only the progress display needs a lock. After the threads have ended,
 * the calling thread sums up the outcomes in plan order and, for the north-up form, builds the
 * mosaic. File times decide what is skipped, so a repeated run writes again only what is missing,
 * empty or not newer than its source.
 */
#include "tools/export/export_run.h"

#include <gdal_utils.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "common/atomic_file.h"
#include "viewer/display/map_image_loader.h"
#include "viewer/georef/gdal_support.h"

namespace velmor {
namespace {

using Clock = std::chrono::steady_clock;

// A name for each kind lets mosaics of several kinds share one output folder.
const char* MosaicName(int mapKind) {
  switch (mapKind) {
    case 2:
      return "mosaic-50000.vrt";
    case 3:
      return "mosaic-200000.vrt";
    default:
      return "mosaic-25000.vrt";
  }
}

// The progress line: done/total, sheets per second and the time left.
class Progress {
 public:
  Progress(std::ostream& out, bool interactive, int total)
      : out_(out), interactive_(interactive), total_(total), start_(Clock::now()) {}

  void SheetDone() {
    const std::lock_guard lock(mutex_);
    ++done_;
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    const bool last = done_ == total_;
    // When not interactive, at most about one line a second is printed, but the last sheet is
    // always shown. As lastShown_ starts at -1.0, the first sheet passes as well.
    if (!interactive_ && !last && seconds - lastShown_ < 1.0) return;
    lastShown_ = seconds;
    const double rate = seconds > 0 ? done_ / seconds : 0.0;
    // With 40 of 240 sheets done in 20 seconds the rate is 2.0, the remaining 200 need 100
    // seconds, and the line shows 1:40. Adding 0.5 rounds to the nearest second.
    const int left = rate > 0 ? static_cast<int>((total_ - done_) / rate + 0.5) : 0;
    char line[160];
    std::snprintf(line, sizeof line, "%d/%d 図葉  %.1f 図葉/秒  残り %d:%02d", done_, total_, rate,
                  left / 60, left % 60);
    // The carriage return redraws the line in place; only the last one ends with a line break.
    out_ << (interactive_ ? "\r" : "") << line << (interactive_ && !last ? "" : "\n") << std::flush;
  }

  // A line of its own, above the progress line.
  void Say(const std::string& text) {
    const std::lock_guard lock(mutex_);
    // The escape sequence erases the progress line first, since a shorter message would leave its
    // tail visible. The next SheetDone draws it again.
    out_ << (interactive_ ? "\r\033[K" : "") << text << "\n" << std::flush;
  }

 private:
  std::mutex mutex_;
  std::ostream& out_;
  bool interactive_;
  int total_;
  int done_ = 0;
  double lastShown_ = -1.0;
  Clock::time_point start_;
};

enum class Outcome { kWritten, kUpToDate, kFailed };

// Decodes one sheet into `buffer` and writes it; the failure text, if any.
Outcome ExportSheet(const SheetJob& job, const ExportPlan& plan, GeoTiffForm form,
                    ImageBuffer& buffer, std::string& why) {
  // Comes before the other checks, so a sheet whose output is current is neither decoded nor
  // reported for a problem.
  if (OutputIsCurrent(job.output, job.image)) return Outcome::kUpToDate;
  if (job.problem) {
    why = *job.problem;
    return Outcome::kFailed;
  }
  if (!buffer.ready()) {
    why = "メモリがとれません。";
    return Outcome::kFailed;
  }
  ImageInfo info;
  // Nothing sets this flag, so a load is never cancelled from here.
  std::atomic<bool> abort{false};
  const std::string name = job.image.filename().string();
  const MapLoadResult load = LoadMapImage(job.image, info, buffer, {name, name}, {}, abort);
  // Needs the info that the load has just filled in, so it cannot be moved up.
  const PixelRows rows = buffer.Rows(info);
  if (load.header_code < 0 || load.exit_requested || rows.empty()) {
    why = "地図画像ファイル " + job.image.string() +
          " が読み込めません。画像ファイルが壊れているか、形式が違います。";
    return Outcome::kFailed;
  }
  GeoTiffInput input;
  input.image = rows;
  input.palette = plan.palette;
  input.georef = job.georef;
  input.metadata = job.metadata;
  // The workers already spread the sheets over threads; more threads for each file would compete
  // with them for the cores.
  input.compressionThreads = 1;
  if (const std::optional<std::string> failed = WriteGeoTiff(job.output, input, form)) {
    why = *failed;
    // Keeps the reason on one line, both in the progress output and in the summary.
    for (char& c : why) {
      if (c == '\n') c = ' ';
    }
    return Outcome::kFailed;
  }
  return Outcome::kWritten;
}

// The VRT of the sheets in `tiles`, written under a temporary name; the
// failure text, if any.
std::optional<std::string> WriteMosaic(const std::filesystem::path& target,
                                       const std::vector<std::filesystem::path>& tiles) {
  EnsureGdalRegistered();
  AtomicOutputFile file;
  // Open and Commit both give a value that tests true on failure.
  if (file.Open(target)) return "VRT ファイルを作れません: " + target.string();
  std::vector<std::string> names;
  for (const auto& tile : tiles) names.push_back(tile.filename().string());
  // These point into the strings of names, which must therefore be complete by now: another
  // push_back could move the strings and leave the pointers dangling.
  std::vector<const char*> pointers;
  for (const std::string& n : names) pointers.push_back(n.c_str());
  GdalErrorCollector errors;
  {
    // Relative names: the tiles lie beside the mosaic.
    std::error_code ignored;
    // The current directory belongs to the whole process, so this may run only when no worker is
    // active; RunExport joins them first. It is restored before the result is tested, so the
    // failure return leaves it as it was too.
    const std::filesystem::path before = std::filesystem::current_path(ignored);
    std::filesystem::current_path(target.parent_path(), ignored);
    GDALBuildVRTOptions* options = GDALBuildVRTOptionsNew(nullptr, nullptr);
    int usageError = FALSE;
    GDALDatasetH vrt = GDALBuildVRT(std::filesystem::path(file.temporaryPath()).filename().c_str(),
                                    static_cast<int>(pointers.size()), nullptr, pointers.data(),
                                    options, &usageError);
    GDALBuildVRTOptionsFree(options);
    // GDAL writes the VRT to disk when the dataset is closed, so this must precede the check for
    // collected errors and the Commit.
    if (vrt != nullptr) GDALClose(vrt);
    std::filesystem::current_path(before, ignored);
    if (vrt == nullptr || usageError) return "VRT ファイルを作れません: " + errors.firstFailure();
  }
  if (errors.failed()) return "VRT ファイルを作れません: " + errors.firstFailure();
  if (file.Commit()) return "VRT ファイルを作れません: " + target.string();
  return std::nullopt;
}

}  // namespace

// Also used with the mosaic as output and a tile as image. The output must be strictly newer:
// equal times count as out of date, since the source may have changed within the same clock step.
// An empty file or any error while asking gives false, so that doubt leads to writing again.
bool OutputIsCurrent(const std::filesystem::path& output, const std::filesystem::path& image) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(output, error) ||
      std::filesystem::file_size(output, error) == 0 || error) {
    return false;
  }
  const auto written = std::filesystem::last_write_time(output, error);
  if (error) return false;
  const auto changed = std::filesystem::last_write_time(image, error);
  return !error && written > changed;
}

ExportSummary RunExport(const ExportPlan& plan, GeoTiffForm form, int jobs,
                        const std::filesystem::path& outputFolder, std::ostream& out,
                        bool interactive) {
  ExportSummary summary;
  const int total = static_cast<int>(plan.jobs.size());
  Progress progress(out, interactive, total);
  // Both vectors get their full size before the threads start, so no element moves while workers
  // write to different slots without a lock.
  std::vector<Outcome> outcomes(plan.jobs.size(), Outcome::kFailed);
  std::vector<std::string> reasons(plan.jobs.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    ImageBuffer buffer;  // one image block per worker
    // Each index is handed out once. With three jobs and two workers, 0, 1 and 2 are exported, and
    // drawing 3 and 4 ends the two loops.
    for (std::size_t i = next++; i < plan.jobs.size(); i = next++) {
      outcomes[i] = ExportSheet(plan.jobs[i], plan, form, buffer, reasons[i]);
      if (outcomes[i] == Outcome::kFailed) {
        progress.Say(plan.jobs[i].label + ": " + reasons[i]);
      }
      progress.SheetDone();
    }
  };
  // Never more workers than sheets and never fewer than one: 8 jobs for 3 sheets gives 3. A jobs
  // value of 0 gives one worker here, not one per core.
  const int workers = std::max(1, std::min(jobs, std::max(1, total)));
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread is a worker itself.
  for (int w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
  // Joining also makes the workers' results visible here, so outcomes and reasons must not be read
  // earlier.
  for (std::thread& t : threads) t.join();

  std::vector<std::filesystem::path> tiles;
  for (std::size_t i = 0; i < plan.jobs.size(); ++i) {
    switch (outcomes[i]) {
      case Outcome::kWritten:
        ++summary.written;
        tiles.push_back(plan.jobs[i].output);
        break;
      case Outcome::kUpToDate:
        ++summary.upToDate;
        // Skipped sheets belong in the mosaic too: a run that writes 2 sheets and skips 98 still
        // covers all 100.
        tiles.push_back(plan.jobs[i].output);
        break;
      case Outcome::kFailed:
        summary.failures.push_back(plan.jobs[i].label + ": " + reasons[i]);
        break;
    }
  }
  // A mosaic needs a regular grid: the north-up form has one.
  if (form == GeoTiffForm::kNorthUp && !tiles.empty()) {
    const std::filesystem::path mosaic = outputFolder / MosaicName(plan.mapKind);
    // The mosaic is kept only if this run wrote no sheet and it is newer than every tile.
    const bool current =
        summary.written == 0 && std::all_of(tiles.begin(), tiles.end(), [&](const auto& tile) {
          return OutputIsCurrent(mosaic, tile);
        });
    if (current) {
      summary.mosaic = mosaic;
    } else if (const std::optional<std::string> failed = WriteMosaic(mosaic, tiles)) {
      // A failed mosaic is listed like a failed sheet, and summary.mosaic is left unset.
      summary.failures.push_back(*failed);
    } else {
      summary.mosaic = mosaic;
    }
  }
  return summary;
}

}  // namespace velmor
