#include "converter/run_conversion.h"

#include <optional>
#include <string_view>
#include <system_error>

#include "common/atomic_file.h"
#include "common/cp932.h"
#include "common/text_file.h"
#include "converter/same_file.h"

namespace velmor {
namespace {

// Writes and syncs `bytes` under the temporary name; Commit renames them.
std::error_code WriteUnrenamed(AtomicOutputFile& file, const std::filesystem::path& target,
                               std::string_view bytes) {
  std::error_code error = file.Open(target);
  if (!error) error = file.Write(bytes.data(), bytes.size());
  if (!error) error = file.Finish();
  return error;
}

// Removes the result file of an earlier run (the file a link names), so that
// it never stands beside a new output. Anything but a plain file is left.
void RemoveResultFile(const std::filesystem::path& resultFile) {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::is_symlink(resultFile, error)
                                         ? std::filesystem::weakly_canonical(resultFile, error)
                                         : resultFile;
  if (!error && std::filesystem::is_regular_file(file, error)) std::filesystem::remove(file, error);
}

}  // namespace

std::filesystem::path ResultFilePath(const std::filesystem::path& outputFile) {
  std::string name = outputFile.filename().string();
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) {
    name += ".TXT";
  } else {
    name.replace(dot + 1, std::string::npos, "TXT");
  }
  return outputFile.parent_path() / name;
}

ConversionReport RunConversion(const ConversionRequest& request, ParameterFileCache& cache) {
  ConversionReport report;
  report.resultFile = ResultFilePath(request.outputFile);
  const std::optional<std::string> source = ReadFileBytes(request.sourceFile);
  if (!source) {
    report.code = -1;
    return report;
  }
  if (IsSameFile(request.outputFile, request.sourceFile)) {
    report.code = -3;
    return report;
  }

  std::string output;
  std::string result = Utf8ToCp932Lossy("変換パラメータの読み込み先") + "\n";
  output.reserve(source->size() + source->size() / 4);
  bool header = true;
  bool addExtensionFlags = false;
  std::vector<std::string_view> fields;
  // One conversion is one batch: the parameter files are fetched once.
  const ShiftLookupBatch shifts(request.lookup, cache);
  ForEachLine(*source, [&](std::string_view line) {
    if (header) {
      HeaderConversion converted = ConvertHeader(line, request.target);
      output += converted.line;
      addExtensionFlags = converted.addExtensionFlags;
      header = false;
      return;
    }
    if (line.empty()) return;
    fields = SplitSourceRecord(line);
    const SheetCodes codes = SheetCodesOf(fields[0], request.target);
    const SheetShiftResult lookup = shifts.Lookup(codes.fullCode, codes.shortCode, GeoSeconds{});
    const std::string& text = request.texts.For(lookup.source);
    AppendConvertedRecord(fields, request.target, addExtensionFlags, lookup, text, output);
    AppendResultLine(fields, text, result);
    ++report.records;
  });
  if (header) output += ConvertHeader({}, request.target).line;

  // No file system renames two files at once, so the pair is replaced in the
  // one order that never shows an output of this run beside a result file of
  // the last: both files are written and synced under temporary names first
  // (a failure there leaves both old files), then the old result file goes,
  // then the output and last the result file are renamed into place. A reader
  // meanwhile finds both old files, the old output alone or the new one alone
  // (whose 予備1 fields carry the same information), or both new files.
  AtomicOutputFile outputFile;
  if (WriteUnrenamed(outputFile, request.outputFile, output)) {
    report.code = -3;
    return report;
  }
  // The result file never replaces the source or the output just written.
  const bool resultMayBeWritten = !IsSameFile(report.resultFile, request.sourceFile) &&
                                  !IsSameFile(report.resultFile, request.outputFile);
  AtomicOutputFile resultFile;
  const bool resultReady =
      resultMayBeWritten && !WriteUnrenamed(resultFile, report.resultFile, result);
  if (resultMayBeWritten) RemoveResultFile(report.resultFile);
  if (outputFile.Commit()) {
    report.code = -3;
    return report;
  }
  report.resultFileWritten = resultReady && !resultFile.Commit();
  // A result file renamed into place whose folder could not be synced is
  // reported as not written, so none may stay.
  if (resultMayBeWritten && !report.resultFileWritten) RemoveResultFile(report.resultFile);
  return report;
}

}  // namespace velmor
