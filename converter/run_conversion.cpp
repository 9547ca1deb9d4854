#include "converter/run_conversion.h"

#include <optional>
#include <string_view>
#include <system_error>

#include "common/atomic_file.h"
#include "common/cp932.h"
#include "common/text_file.h"
#include "converter/same_file.h"

namespace velmor {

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

  if (WriteFileAtomically(request.outputFile, output)) {
    report.code = -3;
    return report;
  }
  // The result file never replaces the source or the output just written.
  report.resultFileWritten = !IsSameFile(report.resultFile, request.sourceFile) &&
                             !IsSameFile(report.resultFile, request.outputFile) &&
                             !WriteFileAtomically(report.resultFile, result);
  return report;
}

}  // namespace velmor
