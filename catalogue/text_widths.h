// Widths of the fixed text buffers that sheet texts are cut to, in bytes
// without the terminator: the rows of the sheet-name file kanri2kt.csv, the
// sheets offered by the selection dialogs and the displayed sheet all hold
// their texts in buffers of these sizes.
#pragma once

#include <cstddef>

namespace velmor {

inline constexpr std::size_t kNameBytes = 29;       // name
inline constexpr std::size_t kFreeTextBytes = 49;   // name2, name3, name4
inline constexpr std::size_t kHistoryBytes = 19;    // survey history and date fields
inline constexpr std::size_t kFileNameBytes = 199;  // file names without extension
inline constexpr std::size_t kSheetCodeBytes = 39;  // sheet code
inline constexpr std::size_t kLocationBytes = 399;  // recorded folder and volume label

}  // namespace velmor
