/*
 * Turns an angle in seconds into fixed-width texts and rounds such texts again later. FormatDms
 * does the splitting and carrying, and FormatDmsMark joins its three parts with the signs.
 * RoundDmsMark works on the joined text alone, finding the prime by its bytes, so the marks
 * written and the marks searched for must stay the same constants.
 */
#include "geodesy/dms_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/leading_number.h"
#include "common/sjis_text.h"

namespace velmor {
namespace {

constexpr std::string_view kDegreeSign = "\x81\x8B";
constexpr std::string_view kPrime = "\x81\x8C";
constexpr char kSecondMark = '"';
constexpr std::size_t kPartWidth = 9;
constexpr std::size_t kMarkWidth = 19;
constexpr double kLimitSeconds = 1e9;

std::string Printf(const char* format, auto value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return std::string(CutToByteWidth(buffer, kPartWidth));
}

// Byte offset of `mark` in a CP932 text, never inside a two-byte character.
std::size_t FindMark(std::string_view text, std::string_view mark) {
  // Steps over both bytes of a two-byte character, so that a trail byte followed by another byte
  // cannot pass for the mark.
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with(mark)) return i;
    i += IsSjisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  }
  return std::string_view::npos;
}

// "%3d°%2d" of the degree and minute part with one more minute.
std::string AddOneMinute(std::string_view degreesAndMinutes) {
  const std::size_t sign = FindMark(degreesAndMinutes, kDegreeSign);
  if (sign == std::string_view::npos) {
    return Printf("%2ld", LeadingInteger(degreesAndMinutes) + 1);
  }
  long degrees = LeadingInteger(degreesAndMinutes.substr(0, sign));
  long minutes = LeadingInteger(degreesAndMinutes.substr(sign + kDegreeSign.size())) + 1;
  if (minutes >= 60) {
    minutes -= 60;
    degrees += 1;
  }
  return Printf("%3ld", degrees) + std::string(kDegreeSign) + Printf("%2ld", minutes);
}

}  // namespace

DmsTexts FormatDms(double seconds) {
  // Must come before the clamp, which would let a NaN through to the casts to long, where it is
  // undefined.
  if (std::isnan(seconds)) seconds = 0.0;
  seconds = std::clamp(seconds, -kLimitSeconds, kLimitSeconds);
  DmsTexts texts;
  texts.degrees = Printf("%3ld", static_cast<long>(std::trunc(seconds / 3600)));
  const long degrees = LeadingInteger(texts.degrees);
  const double rest = seconds - static_cast<double>(degrees) * 3600;
  texts.minutes = Printf("%2ld", static_cast<long>(std::trunc(rest / 60)));
  const long minutes = LeadingInteger(texts.minutes);
  texts.seconds = Printf("%2.1f", rest - static_cast<double>(minutes) * 60);
  // The printed text is compared, not the number, because rounding to a tenth makes 60.0 out of
  // anything from about 59.95. 7199.96 first gives 1, 59 and "60.0", then 1, "60" and " 0.0", and
  // finally 2, " 0" and " 0.0"; the seconds must therefore carry before the minutes are tested.
  if (texts.seconds == "60.0") {
    texts.seconds = " 0.0";
    texts.minutes = Printf("%2ld", minutes + 1);
  }
  if (texts.minutes == "60") {
    texts.minutes = " 0";
    texts.degrees = Printf("%3ld", degrees + 1);
  }
  return texts;
}

std::string FormatDmsMark(double seconds) {
  const DmsTexts texts = FormatDms(seconds);
  const std::string text = texts.degrees + std::string(kDegreeSign) + texts.minutes +
                           std::string(kPrime) + texts.seconds + kSecondMark;
  return std::string(CutToByteWidth(text, kMarkWidth));
}

std::string RoundDmsMark(std::string_view text) {
  text = CutToByteWidth(text, kMarkWidth);
  const std::size_t prime = FindMark(text, kPrime);
  if (prime == std::string_view::npos) return std::string(text);
  std::string kept(text.substr(0, prime));
  const double exact = LeadingReal(text.substr(prime + kPrime.size()));
  long whole =
      static_cast<long>(std::trunc(std::clamp(exact, -kLimitSeconds, kLimitSeconds) + 0.5));
  // 59.5 becomes 60 here, so " 35°59′59.5\"" ends as " 36° 0′ 0\"".
  if (whole >= 60) {
    whole = 0;
    kept = AddOneMinute(kept);
  }
  const std::string result = kept + std::string(kPrime) + Printf("%2ld", whole) + kSecondMark;
  return std::string(CutToByteWidth(result, kMarkWidth));
}

}  // namespace velmor
