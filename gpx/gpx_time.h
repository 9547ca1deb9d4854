// The time stamps of GPX points: ISO 8601 date and time (xsd:dateTime) in,
// UTC seconds kept, Japan Standard Time shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

// "2024-05-01T09:00:00Z", with optional fractions of a second and an offset
// "+09:00" / "-05:00" instead of Z; no zone is taken as UTC. nullopt for any
// other text.
std::optional<std::int64_t> ParseGpxTime(std::string_view text);

// "2024-05-01T09:00:00Z" of UTC seconds.
std::string FormatGpxTimeUtc(std::int64_t utcSeconds);

// "2024/05/01 18:00:00" in Japan Standard Time (UTC+9).
std::string FormatJapanTime(std::int64_t utcSeconds);

}  // namespace velmor
