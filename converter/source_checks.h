// The checks the converter runs on a chosen source file and on a chosen
// replacement parameter file. Results keep the codes the dialogs act on.
#pragma once

#include <filesystem>

namespace velmor {

// Map kind of a management file from position 4 of its first data line
// (fields split at every comma): one "-" in a kanji text is 1 (25000), none
// is 2 (50000), a short or single-byte text is 3 (200000); -1 undecided
// (two or more "-", or no data line), -2 file missing.
int InferSourceKind(const std::filesystem::path& sourceFile);

// Field count of the first data line (the second line of the file), counted
// with the Shift-JIS lead-byte rule, against the target (1 to 4): 1 Tokyo
// datum, 2 world datum, -1 cannot be opened, -2 wrong kind.
//   target 1: 51 or 59 separators -> 1, 72 -> 2
//   target 2: 58 -> 1, 71 -> 2
//   targets 3, 4: 47 -> 1, 58 -> 2
int CheckSourceFields(const std::filesystem::path& sourceFile, int target);

// Whether the whole source is CP932 text, every lead byte followed by a
// trail byte (FindMalformedCp932): 0 when it is, else the line (from 1)
// that holds the first byte breaking the encoding (1 for a UTF-8
// byte-order mark); -1 cannot be opened.
// A management file saved again in another encoding would otherwise be
// copied into an output of mixed encodings.
long CheckSourceEncoding(const std::filesystem::path& sourceFile);

// The first data line (third line) of a conversion parameter file: 8
// separators (for map kind 1 also the 2 of the one-pair layout), and a first
// field whose first four characters read as an integer from 3000 to 7000.
// A six-character code gives 1 (1:25,000 and 1:50,000 files), a
// four-character code 3 (1:200,000 files); -1 cannot be opened, -2 not a
// parameter file.
int CheckParameterFile(const std::filesystem::path& parameterFile, int mapKind);

}  // namespace velmor
