// The colours of the selection dialogs: the fixed frame pens and the reader
// of selcol.dat (table folder), four lines of "red green blue".
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "viewer/model/candidate_list.h"

namespace velmor {

// Fixed frame pens of the 1:25,000 dialog.
inline constexpr Rgb kNewFramePen{64, 0, 200};
inline constexpr Rgb kOldFramePen{210, 0, 100};
// The highlight on a display of 8 bits per pixel.
inline constexpr Rgb kPaletteDisplayHighlight{128, 128, 128};

// Line limits of the dialogs' readers, in characters.
inline constexpr std::size_t kColourLineLimit = 100;
inline constexpr std::size_t kColourLineLimit200000 = 2000;

// Reads selcol.dat into `colours`; only the low 8 bits of each value are
// kept. A line without three numbers keeps that colour. False (nothing
// changed) when the file cannot be opened.
bool ReadSelectionColours(const std::filesystem::path& path, std::size_t lineLimit,
                          SelectionColours& colours);

// After reading: on a display of 8 bits per pixel the highlight is grey.
void ApplyDisplayDepth(SelectionColours& colours, int bitsPerPixel);

}  // namespace velmor
