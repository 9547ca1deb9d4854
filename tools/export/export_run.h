// Writing the planned sheets: one sheet per task on every worker, a sheet
// skipped when its output is complete and newer than its image, failures
// collected instead of stopping, the progress on the terminal, then the VRT
// mosaic of every sheet written or kept.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tools/export/export_plan.h"
#include "viewer/georef/geotiff_writer.h"

namespace velmor {

struct ExportSummary {
  int written = 0;
  int upToDate = 0;
  std::vector<std::string> failures;  // "label: why" (UTF-8)
  std::filesystem::path mosaic;       // empty when none was written
};

// `progress`: the terminal (a line rewritten in place when `interactive`).
ExportSummary RunExport(const ExportPlan& plan, GeoTiffForm form, int jobs,
                        const std::filesystem::path& outputFolder, std::ostream& progress,
                        bool interactive);

// True when `output` is a regular file written after `image` was last changed.
bool OutputIsCurrent(const std::filesystem::path& output, const std::filesystem::path& image);

}  // namespace velmor
