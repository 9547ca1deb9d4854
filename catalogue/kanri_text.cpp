/*
 * Cuts comma-separated Shift-JIS lines into fields and turns field texts into numbers, name keys
 * and era dates. FileLines hands out a file's lines in order; a line then goes through one of the
 * splitters, and its fields go to the readers below. Lines and unquoted fields are views into the
 * caller's text, which must outlive them, while NextQuotedField builds its own string because it
 * drops the quotes. The cursor belongs to the caller and is the only state kept between fields.
 */
#include "catalogue/kanri_text.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "common/leading_number.h"
#include "common/sjis_text.h"

namespace velmor {
namespace {

bool IsLead(char c) { return IsSjisLeadByte(static_cast<unsigned char>(c)); }

// Offset of the next separator at or after `from`, or npos. A lead byte
// never takes a comma with it as its second byte (StartsTwoByteCharacter),
// so every comma separates, whatever characters come before it.
std::size_t FindSeparator(std::string_view line, std::size_t from) { return line.find(',', from); }

}  // namespace

bool StartsTwoByteCharacter(std::string_view text, std::size_t i) {
  return i + 1 < text.size() && IsLead(text[i]) && text[i + 1] != ',';
}

int CountKanriSeparators(std::string_view line) {
  return static_cast<int>(std::count(line.begin(), line.end(), ','));
}

// For "a,,b" the calls give "a" (cursor 2), an empty field (cursor 3) and "b" with the cursor
// still at 3. For "a," the second call finds the cursor at the line's size and gives an empty
// field.
std::string_view NextKanriField(std::string_view line, std::size_t& cursor) {
  if (cursor >= line.size()) return {};
  if (line[cursor] == ',') {
    ++cursor;
    return {};
  }
  const std::size_t comma = FindSeparator(line, cursor);
  if (comma == std::string_view::npos) return line.substr(cursor);
  std::string_view field = line.substr(cursor, comma - cursor);
  cursor = comma + 1;
  return field;
}

std::vector<std::string_view> SplitKanriFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t comma = FindSeparator(line, begin);
    if (comma == std::string_view::npos) {
      // After a trailing comma begin equals line.size(), which substr accepts: "a," gives "a" and
      // an empty field, and an empty line gives one empty field.
      fields.push_back(line.substr(std::min(begin, line.size())));
      return fields;
    }
    fields.push_back(line.substr(begin, comma - begin));
    begin = comma + 1;
  }
}

// Quoting starts afresh at each call, and an unclosed quote runs to the end of the line. The line
// "a,b",c with its quotes gives a,b and leaves the cursor at 6, on the c.
std::string NextQuotedField(std::string_view line, std::size_t& cursor) {
  std::string field;
  bool quoted = false;
  while (cursor < line.size()) {
    const char c = line[cursor];
    // A two-byte character is copied whole, so its second byte is never tested as a quote.
    if (StartsTwoByteCharacter(line, cursor)) {
      field += line.substr(cursor, 2);
      cursor += 2;
      continue;
    }
    // Stepping before the tests consumes the separator as well, so the next call starts on the
    // following field.
    ++cursor;
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      break;
    } else {
      field += c;
    }
  }
  return field;
}

double DmsToSeconds(std::string_view degrees, std::string_view minutes, std::string_view seconds) {
  return LeadingReal(degrees) * 3600.0 + LeadingReal(minutes) * 60.0 + LeadingReal(seconds);
}

std::int16_t ReadInt16(std::string_view text) {
  // Clamping comes before the cast, which would otherwise wrap: 40000 becomes 32767, not -25536.
  const long value = LeadingInteger(text);
  return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()));
}

std::int16_t ReadNameKey(std::string_view text) {
  if (text.empty() || text == "0") return -1;
  return ReadInt16(text);
}

std::string FormatNameKey(std::int16_t key) {
  if (key == -1) return {};
  // "0" reads as none: a key of 0 (read from "00" or a text without digits)
  // is written so that it reads back as 0.
  return key == 0 ? "00" : std::to_string(key);
}

std::string FormatEraDate(int year, int month, int day) {
  // The eras meet inside 1989: 7 January gives S64.1.7 and 8 January H1.1.8.
  const bool heisei = year > 1989 || (year == 1989 && (month > 1 || (month == 1 && day >= 8)));
  char text[48];
  std::snprintf(text, sizeof text, "%c%d.%d.%d", heisei ? 'H' : 'S',
                heisei ? year - 1988 : year - 1925, month, day);
  return text;
}

// H16.3.1 becomes 2004 * 10000 + 3 * 100 + 1 = 20040301. S64.1.7 and H1.1.8 become 19890107 and
// 19890108, so the order holds across the change of era.
long EraDateNumber(std::string_view eraDate) {
  eraDate = TrimBlanks(eraDate);
  if (eraDate.empty()) return 0;
  long yearOffset = 0;
  switch (eraDate.front()) {
    case 'M':
    case 'm':
      yearOffset = 1867;
      break;
    case 'T':
    case 't':
      yearOffset = 1911;
      break;
    case 'S':
    case 's':
      yearOffset = 1925;
      break;
    case 'H':
    case 'h':
      yearOffset = 1988;
      break;
    case 'R':
    case 'r':
      yearOffset = 2018;
      break;
    default:
      break;
  }
  // One leading byte that is not a digit is dropped even when it names no era; a leading digit
  // stays, as it belongs to the year.
  if (yearOffset != 0 || !(eraDate.front() >= '0' && eraDate.front() <= '9')) {
    eraDate.remove_prefix(1);
  }
  long parts[3] = {0, 0, 0};
  // Parts that are not reached stay 0. A part takes at most six digits; a seventh is not a dot, so
  // it ends the parsing.
  for (long& part : parts) {
    std::size_t digits = 0;
    while (digits < eraDate.size() && digits < 6 && eraDate[digits] >= '0' &&
           eraDate[digits] <= '9') {
      ++digits;
    }
    part = LeadingInteger(eraDate.substr(0, digits));
    eraDate.remove_prefix(digits);
    if (eraDate.empty() || eraDate.front() != '.') break;
    eraDate.remove_prefix(1);
  }
  // Without this case H0.0.0 would give 19880000 and pass for a real date, while
  // CMapn::CompareDate takes 0 as missing.
  const long year = parts[0] == 0 && parts[1] == 0 && parts[2] == 0 ? 0 : parts[0] + yearOffset;
  return year * 10000 + parts[1] * 100 + parts[2];
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    // The second byte can be 0x5C, as in 0x83 0x5C, and must not be taken for a backslash.
    if (IsLead(c)) {
      ++i;
    } else if (c == '/' || c == '\\' || c == '\0') {
      return false;
    }
  }
  // A second byte of 0x00 or a slash cannot be part of a real character either.
  return name.find('\0') == std::string_view::npos && name.find('/') == std::string_view::npos;
}

bool FileLines::Next(std::string_view& line) {
  if (offset_ >= contents_.size()) return false;
  const std::size_t end = contents_.find('\n', offset_);
  const std::size_t next = end == std::string_view::npos ? contents_.size() : end + 1;
  line = StripLineEnd(contents_.substr(offset_, next - offset_));
  // The width is measured without the line end. offset_ moves to next even when the line is cut,
  // which is what drops the rest.
  cut_ = line.size() > maxLineBytes_;
  if (cut_) line = CutToByteWidth(line, maxLineBytes_);
  offset_ = next;
  return true;
}

std::vector<std::string_view> SplitFileLines(std::string_view contents,
                                             std::vector<std::size_t>* offsets,
                                             std::size_t maxLineBytes) {
  std::vector<std::string_view> lines;
  FileLines reader(contents, maxLineBytes);
  for (std::string_view line; reader.Next(line);) {
    lines.push_back(line);
    // Offsets are appended without clearing the vector, so they match the lines by index only if
    // it was empty before.
    if (offsets != nullptr) offsets->push_back(reader.offset());
  }
  return lines;
}

}  // namespace velmor
