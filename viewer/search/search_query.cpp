/*
 * Sorts typed text into a code, a coordinate or a name, trying them in that order. The text is
 * first narrowed to ASCII forms and trimmed; a text of code characters alone stops there.
 * Otherwise datum words are taken out of a copy, which is cut into numbers and marks, split into
 * two groups and turned into degrees. Text that holds anything else, or no number, becomes a name
 * in CP932, while numbers that make no valid position give an invalid query with a message.
 */
#include "viewer/search/search_query.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

#include "common/cp932.h"

namespace velmor {
namespace {

constexpr char kBadCoordinate[] =
    "緯度・経度が読み取れません。\n例：35.6812 139.7671 または 35°40′52″ 139°46′01″";
constexpr char kBadCharacters[] = "検索できない文字が含まれています。";

// Full-width ASCII forms and the ideographic space as their ASCII forms.
std::string NarrowForms(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size();) {
    const auto c = static_cast<unsigned char>(in[i]);
    // U+3000 is E3 80 80 in UTF-8. The length test keeps a sequence cut off at the end from being
    // read past the text; its bytes are copied unchanged.
    if (c == 0xE3 && i + 2 < in.size() && static_cast<unsigned char>(in[i + 1]) == 0x80 &&
        static_cast<unsigned char>(in[i + 2]) == 0x80) {
      out += ' ';
      i += 3;
      continue;
    }
    if (c == 0xEF && i + 2 < in.size()) {
      const auto b1 = static_cast<unsigned char>(in[i + 1]);
      const auto b2 = static_cast<unsigned char>(in[i + 2]);
      // U+FF01..U+FF5E: EF BC 81..BF, EF BD 80..9E.
      int code = -1;
      // Full-width "A" is EF BC A1: 0x21 + 0x20 = 0x41. Full-width "a" is EF BD 81: 0x60 + 1 =
      // 0x61.
      if (b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) code = 0x21 + (b2 - 0x81);
      if (b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E) code = 0x60 + (b2 - 0x80);
      if (code >= 0) {
        out += static_cast<char>(code);
        i += 3;
        continue;
      }
    }
    out += in[i];
    ++i;
  }
  return out;
}

std::string Trimmed(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Removes every occurrence of the words (ASCII compared without case); true
// when one was there.
bool RemoveWords(std::string& text, std::initializer_list<std::string_view> words) {
  bool found = false;
  for (std::string_view word : words) {
    for (;;) {
      // Lowering maps byte to byte, so an offset found in the lowered copy is valid in the text
      // itself. The words must be given in lower case and must not be empty.
      const std::size_t at = AsciiLower(text).find(word);
      if (at == std::string::npos) break;
      // A blank takes the word's place so that numbers on either side stay apart: "35tokyo139"
      // becomes "35 139". Each pass shortens the text, which ends the loop.
      text.replace(at, word.size(), " ");
      found = true;
    }
  }
  return found;
}

// Marks that may stand between the numbers of a coordinate.
constexpr std::array<std::string_view, 14> kNumberMarks = {"°",  "º",  "˚",  "′", "″", "'", "\"",
                                                           "度", "分", "秒", "’", "”", ":", "d"};
// Marks that end a latitude or start a longitude.
constexpr std::array<std::string_view, 12> kGroupMarks = {
    ",", ";", "/", "、", "，", "東経", "西経", "北緯", "南緯", "e", "w", "n"};

struct Token {
  enum Kind { kNumber, kMark, kGroup } kind;
  double value = 0;
};

// The numbers and marks of a coordinate text; nullopt when it holds anything
// else (then it is not a coordinate).
std::optional<std::vector<Token>> Tokenise(std::string_view text) {
  std::vector<Token> tokens;
  const std::string lower = AsciiLower(text);
  std::size_t i = 0;
  // Near the end of the text compare sees only the bytes that remain, so a longer mark simply
  // fails to match.
  auto startsWith = [&](std::string_view mark) { return lower.compare(i, mark.size(), mark) == 0; };
  while (i < lower.size()) {
    const char c = lower[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-') {
      const char* begin = lower.c_str() + i;
      char* end = nullptr;
      const double value = std::strtod(begin, &end);
      // A sign or a point without digits leaves end at begin; the text is then not a coordinate.
      if (end == begin) return std::nullopt;
      tokens.push_back({Token::kNumber, value});
      i += static_cast<std::size_t>(end - begin);
      continue;
    }
    bool matched = false;
    for (std::string_view mark : kGroupMarks) {
      if (startsWith(mark)) {
        // "n" and "e" before the numbers name the side; after them they end it.
        tokens.push_back({Token::kGroup, 0});
        i += mark.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    for (std::string_view mark : kNumberMarks) {
      if (startsWith(mark)) {
        tokens.push_back({Token::kMark, 0});
        i += mark.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    if (startsWith("s")) {  // seconds ("35d40m52s") or the southern side: a mark either way
      tokens.push_back({Token::kMark, 0});
      ++i;
      continue;
    }
    if (startsWith("m")) {
      tokens.push_back({Token::kMark, 0});
      ++i;
      continue;
    }
    return std::nullopt;
  }
  return tokens;
}

// Degrees from one, two or three numbers (degrees, minutes, seconds).
std::optional<double> DegreesOf(const std::vector<double>& numbers) {
  if (numbers.empty() || numbers.size() > 3) return std::nullopt;
  double degrees = numbers[0];
  if (numbers.size() > 1) {
    // Only the last number may have a fraction: degrees must be whole when minutes follow, and
    // minutes when seconds follow. 60 is already out of range.
    if (numbers[0] != static_cast<long>(numbers[0]) || numbers[1] < 0 || numbers[1] >= 60) {
      return std::nullopt;
    }
    degrees += numbers[1] / 60.0;
  }
  if (numbers.size() > 2) {
    if (numbers[1] != static_cast<long>(numbers[1]) || numbers[2] < 0 || numbers[2] >= 60) {
      return std::nullopt;
    }
    // 35, 40, 52 gives 35 + 0.66667 + 0.01444 = 35.68111.
    degrees += numbers[2] / 3600.0;
  }
  return degrees;
}

// The two groups of numbers: split at an explicit group mark when there is
// one between numbers, else by count (2, 4 or 6 numbers).
std::optional<std::array<std::vector<double>, 2>> GroupsOf(const std::vector<Token>& tokens) {
  std::vector<std::vector<double>> groups(1);
  bool explicitSplit = false;
  for (const Token& t : tokens) {
    if (t.kind == Token::kNumber) {
      groups.back().push_back(t.value);
    } else if (t.kind == Token::kGroup && !groups.back().empty()) {
      groups.emplace_back();
      explicitSplit = true;
    }
  }
  // A mark after the last number, as in "35.68, 139.77 E", leaves an empty group that would spoil
  // the count of two.
  if (groups.back().empty()) groups.pop_back();
  // An explicit split may be uneven: "35.68, 139 46" gives one number and two.
  if (explicitSplit && groups.size() == 2) return std::array{groups[0], groups[1]};
  // Any other number of groups is pooled and halved: "35,40,52,139,46,01" makes six groups of one
  // and becomes 35 40 52 and 139 46 1.
  std::vector<double> all;
  for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
  if (all.size() != 2 && all.size() != 4 && all.size() != 6) return std::nullopt;
  const auto half = static_cast<std::ptrdiff_t>(all.size() / 2);
  return std::array{std::vector<double>(all.begin(), all.begin() + half),
                    std::vector<double>(all.begin() + half, all.end())};
}

bool IsCodeText(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
}

}  // namespace

SearchQuery ParseSearchQuery(std::string_view utf8) {
  SearchQuery query;
  const std::string text = Trimmed(NarrowForms(utf8));
  if (text.empty()) return query;

  // Comes before the coordinate reading, so a lone run of digits such as a mesh code is never
  // taken for a number of degrees.
  if (IsCodeText(text)) {
    query.kind = QueryKind::kCode;
    query.text = text;
    for (char& c : query.text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return query;
  }

  // The words are removed from a copy because the name search below needs the text as typed, datum
  // words included.
  std::string coordinate = text;
  // Longer words stand before those they contain. If "日本測地系" went first, the "旧" of "旧日本測地系" would
  // remain and Tokenise would refuse the text.
  const bool tokyo = RemoveWords(coordinate, {"旧日本測地系", "日本測地系", "旧測地系",
                                              "東京測地系", "日本測地", "tokyo datum", "tokyo"});
  // "wgs84" has to go before "wgs", or its 84 would be left behind as a number.
  RemoveWords(coordinate,
              {"世界測地系", "世界測地", "wgs84", "wgs-84", "wgs", "jgd2000", "jgd2011", "jgd"});
  if (const auto tokens = Tokenise(coordinate)) {
    // Marks alone also yield tokens: "東経" is a single group mark. Without a number the text goes
    // on to the name search.
    const bool anyNumber = std::any_of(tokens->begin(), tokens->end(),
                                       [](const Token& t) { return t.kind == Token::kNumber; });
    if (anyNumber) {
      // Set in advance so that every early return below reports a bad coordinate; success
      // overwrites it.
      query.kind = QueryKind::kInvalid;
      query.message = kBadCoordinate;
      const auto groups = GroupsOf(*tokens);
      if (!groups) return query;
      auto first = DegreesOf((*groups)[0]);
      auto second = DegreesOf((*groups)[1]);
      if (!first || !second) return query;
      double lat = *first, lon = *second;
      // Lets either order be typed: "139.7671 35.6812" ends with latitude 35.6812. The range test
      // must follow the swap.
      if (lat > lon) std::swap(lat, lon);
      if (lat < -90 || lat > 90 || lon < -180 || lon > 180) return query;
      query.kind = QueryKind::kCoordinate;
      query.message.clear();
      // Degrees become seconds: 35.5 gives 127800 and 139.5 gives 502200.
      query.point = GeoSeconds{.longitude = lon * 3600.0, .latitude = lat * 3600.0};
      query.datum = tokyo ? QueryDatum::kTokyo : QueryDatum::kWorld;
      return query;
    }
  }

  const auto cp932 = Utf8ToCp932(text);
  if (!cp932) {
    query.kind = QueryKind::kInvalid;
    query.message = kBadCharacters;
    return query;
  }
  query.kind = QueryKind::kName;
  query.text = *cp932;
  return query;
}

}  // namespace velmor
