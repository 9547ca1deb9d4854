#include "converter/source_checks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_text.h"
#include "common/leading_number.h"
#include "common/sjis_text.h"
#include "common/text_file.h"

namespace velmor {
namespace {

// Field `position` of a line split at every comma; empty when it has fewer.
std::string_view PlainField(std::string_view line, int position) {
  std::size_t begin = 0;
  for (int i = 0; i < position; ++i) {
    const std::size_t comma = line.find(',', begin);
    if (comma == std::string_view::npos) return {};
    begin = comma + 1;
  }
  return line.substr(begin, line.find(',', begin) - begin);
}

}  // namespace

int InferSourceKind(const std::filesystem::path& sourceFile) {
  const std::optional<std::vector<std::string>> lines = ReadLeadingLines(sourceFile, 2);
  if (!lines) return -2;
  // A file without a data line tells nothing.
  if (lines->size() < 2) return -1;
  // The converter splits at every comma here, without the Shift-JIS rule.
  const int kind = MapKindFromPosition4(PlainField((*lines)[1], 4));
  return kind == kMapKindNone ? -1 : kind;
}

int CheckSourceFields(const std::filesystem::path& sourceFile, int target) {
  const std::optional<std::vector<std::string>> lines = ReadLeadingLines(sourceFile, 2);
  if (!lines) return -1;
  const int separators = lines->size() < 2 ? 0 : CountKanriSeparators((*lines)[1]);
  switch (target) {
    case 1:
      if (separators == 51 || separators == 59) return 1;
      if (separators == 72) return 2;
      return -2;
    case 2:
      if (separators == 58) return 1;
      if (separators == 71) return 2;
      return -2;
    case 3:
    case 4:
      if (separators == 47) return 1;
      if (separators == 58) return 2;
      return -2;
    default:
      return -2;
  }
}

long CheckSourceEncoding(const std::filesystem::path& sourceFile) {
  const std::optional<std::string> bytes = ReadFileBytes(sourceFile);
  if (!bytes) return -1;
  // Editors that save UTF-8 often begin with its byte-order mark; EF BB is no
  // CP932 character, though the byte rule alone lets it pass.
  if (bytes->starts_with("\xEF\xBB\xBF")) return 1;
  const std::optional<std::size_t> bad = FindMalformedCp932(*bytes);
  if (!bad) return 0;
  return 1 + static_cast<long>(std::count(bytes->begin(), bytes->begin() + *bad, '\n'));
}

int CheckParameterFile(const std::filesystem::path& parameterFile, int mapKind) {
  const std::optional<std::vector<std::string>> lines = ReadLeadingLines(parameterFile, 3);
  if (!lines) return -1;
  if (lines->size() < 3) return -2;
  const std::string_view line = (*lines)[2];
  const auto separators = std::count(line.begin(), line.end(), ',');
  // The 1:25,000 files may carry one pair for the whole sheet.
  if (separators != 8 && !(separators == 2 && mapKind == 1)) return -2;
  const std::string_view code = line.substr(0, line.find(','));
  int result = 0;
  if (code.size() == 6) {
    result = 1;
  } else if (code.size() == 4) {
    result = 3;
  } else {
    return -2;
  }
  const long number = LeadingInteger(code.substr(0, 4));
  if (number < 3000 || number > 7000) return -2;
  return result;
}

}  // namespace velmor
