// What the user typed into the sheet search: a sheet or mesh code, a
// coordinate (decimal degrees or degrees, minutes and seconds, in either
// datum) or, failing both, a part of a sheet name.
#pragma once

#include <string>
#include <string_view>

#include "geodesy/geo_point.h"

namespace velmor {

enum class QueryKind {
  kEmpty,       // nothing but blanks
  kCode,        // letters and digits only: a sheet code, a file name or a mesh code
  kCoordinate,  // latitude and longitude
  kName,        // a part of a sheet name (kanji or kana)
  kInvalid,     // looks like a coordinate but does not read as one
};

enum class QueryDatum { kWorld, kTokyo };

struct SearchQuery {
  QueryKind kind = QueryKind::kEmpty;
  std::string text;  // kCode: upper-case ASCII; kName: CP932 bytes
  GeoSeconds point;  // kCoordinate: longitude and latitude (seconds)
  QueryDatum datum = QueryDatum::kWorld;
  std::string message;  // kInvalid: why, in the viewer's words (UTF-8)
};

// Reads a query typed in UTF-8. Coordinates: two numbers (decimal degrees)
// or two groups of degrees, minutes and seconds ("35°40′52″",
// "35 40 52.3", "35:40:52", "N35.68 E139.77"), latitude first or second
// (the larger value is the longitude). They are world-datum positions unless
// the text names the Tokyo datum ("日本測地系", "旧測地系", "東京", "tokyo");
// "世界測地系", "wgs", "jgd" name the world datum. Full-width digits and
// signs count as their ASCII forms.
SearchQuery ParseSearchQuery(std::string_view utf8);

}  // namespace velmor
