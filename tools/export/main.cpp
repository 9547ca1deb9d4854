// velmor-export: every sheet of a map kind's catalogue written as a GeoTIFF
// file, with a VRT mosaic of them, without a window.
#include <unistd.h>

#include <iostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "common/program_folder.h"
#include "tools/export/export_arguments.h"
#include "tools/export/export_plan.h"
#include "tools/export/export_run.h"

namespace {

// The program folder by the viewer's rule; only read, so a per-user folder
// the viewer has not made yet gives way to the installed defaults.
std::filesystem::path ProgramFolder(const std::optional<std::filesystem::path>& requested) {
  // The requested folder may be absent; the three build-time paths go in as the other places to
  // look, and the choice among them is left to ReadOnlyProgramFolder.
  return velmor::ReadOnlyProgramFolder(velmor::ProcessProgramFolderPlaces(
      requested, {VELMOR_BIN_TO_DEFAULTS, VELMOR_BUILD_PROGRAM_DIR, VELMOR_BUILD_DEFAULTS}));
}

// Goes to standard error, apart from the progress and totals on standard output, so redirecting
// one leaves the other readable. An empty list prints nothing, not even its heading.
void List(const char* heading, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  std::cerr << heading << " (" << lines.size() << " 件):\n";
  for (const std::string& line : lines) std::cerr << "  " << line << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  // argv[0], the program's own name, is left out of the parsed arguments.
  const velmor::ExportArguments parsed =
      velmor::ParseExportArguments(std::vector<std::string>(argv + 1, argv + argc));
  using Mode = velmor::ExportArguments::Mode;
  switch (parsed.mode) {
    case Mode::kHelp:
      std::cout << velmor::ExportUsageText();
      return 0;
    case Mode::kVersion:
      std::cout << velmor::ExportVersionText();
      return 0;
    case Mode::kError:
      std::cerr << "velmor-export: " << parsed.error << "\n"
                << "詳しくは velmor-export --help を参照してください。\n";
      return velmor::kExportExitWrongArguments;
    // The one mode that goes on below the switch; the other three return from inside it.
    case Mode::kExport:
      break;
  }
  const velmor::ExportOptions& options = parsed.options;
  // With an error code the filesystem calls report failure through the message below instead of
  // throwing. A folder that already exists is no error for create_directories.
  std::error_code error;
  const std::filesystem::path output = std::filesystem::absolute(options.outputFolder, error);
  std::filesystem::create_directories(output, error);
  if (error || !std::filesystem::is_directory(output, error) || !velmor::IsWritableFolder(output)) {
    std::cerr << "velmor-export: 出力フォルダに書き込めません: " << output.string() << "\n";
    return velmor::kExportExitFailures;
  }
  std::string planError;
  const std::optional<velmor::ExportPlan> plan =
      velmor::PlanExport(ProgramFolder(options.folder), options.mapKind, output, planError);
  if (!plan) {
    std::cerr << "velmor-export: " << planError << "\n";
    return velmor::kExportExitFailures;
  }
  // A job count of 0 or less means one worker per hardware thread. hardware_concurrency may return
  // 0 when the number is unknown, hence the floor of 1.
  const int jobs = options.jobs > 0
                       ? options.jobs
                       : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::cout << plan->jobs.size() << " 図葉を " << output.string() << " に書き出します (" << jobs
            << " 並列)。\n";
  // The progress line is rewritten in place on a terminal only; a pipe or a log file gets the
  // non-interactive form.
  const velmor::ExportSummary summary =
      velmor::RunExport(*plan, options.form, jobs, output, std::cout, isatty(STDOUT_FILENO) == 1);
  std::cout << "書き出し " << summary.written << " 件、書き出し済み " << summary.upToDate
            << " 件、失敗 " << summary.failures.size() << " 件";
  if (!plan->withoutImage.empty()) std::cout << "、画像なし " << plan->withoutImage.size() << " 件";
  std::cout << "。\n";
  if (!summary.mosaic.empty()) std::cout << "VRT: " << summary.mosaic.string() << "\n";
  List("画像ファイルのない図葉", plan->withoutImage);
  // Sheets that failed in planning and sheets that failed in writing form one list, and that list
  // decides the exit status. Sheets without an image are reported above but leave the status at 0.
  std::vector<std::string> failures = plan->notOpened;
  failures.insert(failures.end(), summary.failures.begin(), summary.failures.end());
  List("書き出せなかった図葉", failures);
  return failures.empty() ? 0 : velmor::kExportExitFailures;
}
