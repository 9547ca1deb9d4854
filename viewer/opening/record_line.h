// Reading one data line of a management file again by its position.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace velmor {

enum class RecordLineStatus { kFound, kCannotOpen, kNoSuchLine };

struct RecordLine {
  RecordLineStatus status = RecordLineStatus::kCannotOpen;
  std::string line;  // CP932, line end removed
};

// The data line after the header line and `lineIndex` further lines.
RecordLine ReadRecordLine(const std::filesystem::path& file, std::size_t lineIndex);

}  // namespace velmor
