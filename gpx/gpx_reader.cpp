/*
 * Reads GPX through Expat piece by piece and builds the lists of tracks, routes and waypoints.
 * ReadGpxBytes and ReadGpxFile feed pieces in order to a GpxParser, marking the final one, and
 * check for cancellation between them. The parser's callbacks keep a stack of open elements and
 * gather the current point and text in members until the closing tag stores them. The first
 * failure recorded is the one reported, and Take then hands over the result without partial data.
 * GpxReadMessage words a failure for the user.
 */
#include "gpx/gpx_reader.h"

#include <expat.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "gpx/gpx_time.h"
#include "gpx/japan_extent.h"

namespace velmor {
namespace {

constexpr std::string_view kGpx10 = "http://www.topografix.com/GPX/1/0";
constexpr std::string_view kGpx11 = "http://www.topografix.com/GPX/1/1";
// Expat joins a namespace and a local name with this character.
constexpr char kNamespaceSeparator = ' ';
// Cancellation and progress are handled between pieces, so this size also sets how often they
// happen.
constexpr std::size_t kChunkBytes = 256 * 1024;
// Names and texts longer than this are cut (at a character boundary).
constexpr std::size_t kMaxTextBytes = 1024;

enum class Kind : std::uint8_t {
  kOther,  // an element the reader does not use, and everything inside it
  kGpx,
  kWpt,
  kRte,
  kRtept,
  kTrk,
  kTrkseg,
  kTrkpt,
  kEle,
  kTime,
  kName,
};

struct Name {
  std::string_view uri;
  std::string_view local;
};

// Splits "uri trk" at the separator; a name without one has no namespace. The views point into
// Expat's string, which lasts only for the callback.
Name SplitName(const XML_Char* name) {
  const std::string_view full(name);
  const std::size_t at = full.find(kNamespaceSeparator);
  if (at == std::string_view::npos) return {{}, full};
  return {full.substr(0, at), full.substr(at + 1)};
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// An xsd:decimal (a leading + allowed); nullopt for anything else.
std::optional<double> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // from_chars does not accept a leading plus sign, so it is taken off here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12.5m" is refused. from_chars also reads "inf" and "nan",
  // which the isfinite test turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Cuts UTF-8 text to at most `limit` bytes without splitting a character.
void CutUtf8(std::string& text, std::size_t limit) {
  if (text.size() <= limit) return;
  // text[end] is the first byte to be dropped. While it is a continuation byte the cut lies inside
  // a character, so it moves back to the lead byte: a three-byte character starting at 1023 with a
  // limit of 1024 leaves 1023 bytes.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
}

// Holds the Expat parser and the state its callbacks share. The object owns the parser and
// registers its own address with it, so it must not be copied. After construction come Feed calls
// until one returns false or the last piece is in, then a single Take.
class GpxParser {
 public:
  explicit GpxParser(std::size_t maxPoints)
      : parser_(XML_ParserCreateNS(nullptr, kNamespaceSeparator)), maxPoints_(maxPoints) {
    // A parser that could not be created is reported by the first Feed, since a constructor has no
    // result to return.
    if (!parser_) return;
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &GpxParser::OnStart, &GpxParser::OnEnd);
    XML_SetCharacterDataHandler(parser_, &GpxParser::OnText);
    // No document type declaration is read: neither a DTD nor an entity
    // can expand anything.
    XML_SetStartDoctypeDeclHandler(parser_, &GpxParser::OnDoctype);
    XML_SetEntityDeclHandler(parser_, &GpxParser::OnEntity);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
#ifdef VELMOR_EXPAT_AMPLIFICATION_GUARD
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser_, 10.0f);
#endif
  }
  ~GpxParser() {
    if (parser_) XML_ParserFree(parser_);
  }
  GpxParser(const GpxParser&) = delete;
  GpxParser& operator=(const GpxParser&) = delete;

  // One piece of the file; false once the read has failed.
  bool Feed(const char* data, std::size_t size, bool last) {
    if (!parser_) return Fail(GpxReadStatus::kCannotOpen, 0);
    if (XML_Parse(parser_, data, static_cast<int>(size), last ? XML_TRUE : XML_FALSE) ==
        XML_STATUS_ERROR) {
      // Stop called in a callback also makes XML_Parse return an error, but the status is then
      // already set; only Expat's own errors need translating.
      if (result_.status == GpxReadStatus::kRead) FailFromExpat();
      return false;
    }
    fed_ += size;
    // The distance from the start of the last tag or text to the end of the input fed so far
    // bounds an unfinished token. Comments count towards it, as they do not move lastEvent_.
    if (fed_ - lastEvent_ > kMaxGpxTokenBytes) {
      return Fail(GpxReadStatus::kTokenTooLong, XML_GetCurrentLineNumber(parser_));
    }
    if (last && !rootSeen_) return Fail(GpxReadStatus::kNotGpx, 0);
    return true;
  }

  bool Cancel() { return Fail(GpxReadStatus::kCancelled, 0); }
  // Keeps the first failure and ignores later ones, so a general error cannot hide the specific
  // cause. It returns false so that Feed can pass the value straight on.
  bool Fail(GpxReadStatus status, unsigned long line, std::string detail = {}) {
    if (result_.status == GpxReadStatus::kRead) {
      result_.status = status;
      result_.line = line;
      result_.detail = std::move(detail);
    }
    return false;
  }

  // Clears whatever was read before a failure or cancellation, so callers never get half a file.
  // The result is moved out, which makes this the last call on the parser.
  GpxReadResult Take() {
    if (result_.status != GpxReadStatus::kRead) result_.data = GpxData{};
    return std::move(result_);
  }

 private:
  // Expat takes plain C function pointers; these static functions turn the user data set in the
  // constructor back into the object.
  static void OnStart(void* self, const XML_Char* name, const XML_Char** attributes) {
    static_cast<GpxParser*>(self)->Start(name, attributes);
  }
  static void OnEnd(void* self, const XML_Char* /*name*/) { static_cast<GpxParser*>(self)->End(); }
  static void OnText(void* self, const XML_Char* text, int length) {
    static_cast<GpxParser*>(self)->Text(std::string_view(text, static_cast<std::size_t>(length)));
  }
  static void OnDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<GpxParser*>(self)->Stop(GpxReadStatus::kDoctype);
  }
  static void OnEntity(void* self, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                       const XML_Char*, const XML_Char*, const XML_Char*) {
    static_cast<GpxParser*>(self)->Stop(GpxReadStatus::kDoctype);
  }

  unsigned long Line() const { return XML_GetCurrentLineNumber(parser_); }
  void Seen() {
    const XML_Index at = XML_GetCurrentByteIndex(parser_);
    // Expat gives -1 when it has no position; the previous one is then kept.
    if (at >= 0) lastEvent_ = static_cast<std::uint64_t>(at);
  }
  // Records the status before stopping, so that Feed finds it when XML_Parse returns. XML_FALSE
  // makes the stop final, though Expat may still deliver an end tag for an empty element.
  void Stop(GpxReadStatus status, std::string detail = {}) {
    Fail(status, Line(), std::move(detail));
    XML_StopParser(parser_, XML_FALSE);
  }

  void FailFromExpat() {
    const XML_Error code = XML_GetErrorCode(parser_);
    const unsigned long line = XML_GetCurrentLineNumber(parser_);
    // Encoding errors are tested before rootSeen_, because they can occur ahead of the root and
    // would otherwise be reported as not being GPX.
    if (code == XML_ERROR_UNKNOWN_ENCODING || code == XML_ERROR_INCORRECT_ENCODING) {
      Fail(GpxReadStatus::kUnknownEncoding, line);
    } else if (code == XML_ERROR_AMPLIFICATION_LIMIT_BREACH) {
      Fail(GpxReadStatus::kDoctype, line);
    } else if (!rootSeen_) {
      Fail(GpxReadStatus::kNotGpx, 0);
    } else {
      Fail(GpxReadStatus::kMalformedXml, line);
    }
  }

  Kind KindOf(const Name& name) const {
    // Elements must share the root's namespace, so an extension's own "name" or "time" is not
    // mistaken for a GPX one. In a file without a namespace both sides are empty and match.
    if (name.uri != namespace_) return Kind::kOther;
    static constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"wpt", Kind::kWpt},   {"rte", Kind::kRte},       {"rtept", Kind::kRtept},
        {"trk", Kind::kTrk},   {"trkseg", Kind::kTrkseg}, {"trkpt", Kind::kTrkpt},
        {"ele", Kind::kEle},   {"time", Kind::kTime},     {"name", Kind::kName},
        {"gpx", Kind::kOther},
    };
    for (const auto& [local, kind] : kKinds) {
      if (name.local == local) return kind;
    }
    return Kind::kOther;
  }

  // Where an element may stand: each known element is used only inside the
  // parent the format gives it; elsewhere it is passed over like any other.
  static bool Placed(Kind kind, Kind parent) {
    switch (kind) {
      case Kind::kWpt:
      case Kind::kRte:
      case Kind::kTrk:
        return parent == Kind::kGpx;
      case Kind::kRtept:
        return parent == Kind::kRte;
      case Kind::kTrkseg:
        return parent == Kind::kTrk;
      case Kind::kTrkpt:
        return parent == Kind::kTrkseg;
      case Kind::kEle:
      case Kind::kTime:
        return parent == Kind::kWpt || parent == Kind::kRtept || parent == Kind::kTrkpt;
      // Names inside rtept and trkpt are passed over, as GpxPoint has no place for one.
      case Kind::kName:
        return parent == Kind::kWpt || parent == Kind::kRte || parent == Kind::kTrk;
      default:
        return false;
    }
  }

  void Start(const XML_Char* rawName, const XML_Char** attributes) {
    Seen();
    if (!rootSeen_) {
      StartRoot(SplitName(rawName));
      return;
    }
    // Tested before the push, so the stack never grows beyond kMaxGpxDepth.
    if (stack_.size() >= kMaxGpxDepth) {
      Stop(GpxReadStatus::kTooDeep);
      return;
    }
    const Kind parent = stack_.back();
    // Below an unused element everything is unused, even a well-formed trkpt inside an extension.
    Kind kind = parent == Kind::kOther ? Kind::kOther : KindOf(SplitName(rawName));
    if (kind != Kind::kOther && !Placed(kind, parent)) kind = Kind::kOther;
    // Unused elements are pushed too, because End pops one entry for each closing tag.
    stack_.push_back(kind);
    switch (kind) {
      case Kind::kWpt:
      case Kind::kRtept:
      case Kind::kTrkpt:
        StartPoint(attributes);
        break;
      case Kind::kRte:
        result_.data.tracks.push_back({});
        result_.data.tracks.back().route = true;
        // A route has no segment element of its own, so its single segment is made here for the
        // rtept points to go into.
        result_.data.tracks.back().segments.emplace_back();
        break;
      case Kind::kTrk:
        result_.data.tracks.push_back({});
        break;
      case Kind::kTrkseg:
        result_.data.tracks.back().segments.emplace_back();
        break;
      case Kind::kEle:
      case Kind::kTime:
      case Kind::kName:
        text_.clear();
        break;
      default:
        break;
    }
  }

  void StartRoot(const Name& name) {
    rootSeen_ = true;
    if (name.local != "gpx") {
      Stop(GpxReadStatus::kNotGpx);
      return;
    }
    if (name.uri == kGpx10) {
      result_.data.version = 10;
    } else if (name.uri == kGpx11 || name.uri.empty()) {
      // Some writers leave the namespace out; such files are read as 1.1.
      result_.data.version = 11;
    } else {
      Stop(GpxReadStatus::kUnknownNamespace, std::string(name.uri));
      return;
    }
    // Copied into a string, because the view dies with the callback while KindOf needs the
    // namespace for the rest of the file.
    namespace_ = name.uri;
    stack_.push_back(Kind::kGpx);
  }

  void StartPoint(const XML_Char** attributes) {
    // Waypoints, route points and track points share one count. The test comes before the
    // increment, so exactly maxPoints_ points are accepted and the next one stops the read.
    if (points_ >= maxPoints_) {
      Stop(GpxReadStatus::kTooManyPoints, "上限 " + std::to_string(maxPoints_) + " 点");
      return;
    }
    std::optional<std::string_view> lat, lon;
    // Expat passes names and values in turn, ended by a null pointer. A prefixed attribute arrives
    // with its namespace in front and so does not match "lat" or "lon".
    for (const XML_Char** a = attributes; a[0] != nullptr; a += 2) {
      const std::string_view attribute(a[0]);
      if (attribute == "lat") lat = a[1];
      if (attribute == "lon") lon = a[1];
    }
    if (!lat || !lon) {
      Stop(GpxReadStatus::kMissingPosition, !lat ? "lat" : "lon");
      return;
    }
    const std::optional<double> latitude = ParseNumber(*lat);
    const std::optional<double> longitude = ParseNumber(*lon);
    if (!latitude || *latitude < -90.0 || *latitude > 90.0) {
      Stop(GpxReadStatus::kBadPosition, "lat=\"" + std::string(*lat).substr(0, 40) + "\"");
      return;
    }
    if (!longitude || *longitude < -180.0 || *longitude > 180.0) {
      Stop(GpxReadStatus::kBadPosition, "lon=\"" + std::string(*lon).substr(0, 40) + "\"");
      return;
    }
    // A fresh point, so that the elevation or time of the previous one does not carry over when
    // this one has none.
    point_ = GpxPoint{};
    point_.latitude = *latitude;
    point_.longitude = *longitude;
    point_.outsideJapan = !InsideJapanSheets(*latitude, *longitude);
    pointName_.clear();
    ++points_;
  }

  // Expat may deliver the text of one element in several calls, so the pieces are appended and
  // interpreted only in End.
  void Text(std::string_view text) {
    Seen();
    const Kind kind = stack_.empty() ? Kind::kOther : stack_.back();
    if (kind != Kind::kEle && kind != Kind::kTime && kind != Kind::kName) return;
    // Nothing is added once 1028 bytes are held, which keeps the buffer below 2056 bytes. The
    // bytes beyond kMaxTextBytes let CutUtf8 see where a character starts.
    if (text_.size() < kMaxTextBytes + 4) text_.append(text.substr(0, kMaxTextBytes + 4));
  }

  void End() {
    Seen();
    // The stack is empty when the root was refused and Expat still reports its end tag.
    if (stack_.empty()) return;
    const Kind kind = stack_.back();
    stack_.pop_back();
    const Kind parent = stack_.empty() ? Kind::kOther : stack_.back();
    switch (kind) {
      case Kind::kEle: {
        // An empty ele element gives no number either, so it fails the read like any other bad
        // value.
        const std::optional<double> elevation = ParseNumber(text_);
        if (!elevation) {
          Stop(GpxReadStatus::kBadElevation, std::string(Trimmed(text_)).substr(0, 40));
          return;
        }
        point_.elevation = elevation;
        break;
      }
      case Kind::kTime:
        // Stored as ParseGpxTime returns it; unlike the elevation, it is not tested here and does
        // not stop the read.
        point_.timeUtc = ParseGpxTime(text_);
        break;
      case Kind::kName: {
        std::string name(Trimmed(text_));
        CutUtf8(name, kMaxTextBytes);
        // A waypoint joins the list only at its end tag, so its name waits in pointName_; a track
        // or route is already the last entry and takes its name directly.
        if (parent == Kind::kWpt) {
          pointName_ = std::move(name);
        } else {
          result_.data.tracks.back().name = std::move(name);
        }
        break;
      }
      case Kind::kWpt:
        result_.data.waypoints.push_back({point_, std::move(pointName_)});
        break;
      case Kind::kRtept:
      case Kind::kTrkpt:
        // Both back() calls have an element: Placed admits rtept only in a route, which starts
        // with a segment, and trkpt only in a trkseg.
        result_.data.tracks.back().segments.back().push_back(point_);
        break;
      default:
        break;
    }
  }

  XML_Parser parser_;
  std::size_t maxPoints_;
  GpxReadResult result_;
  bool rootSeen_ = false;
  std::string namespace_;
  // The open elements, root first; its last entry decides how the next tag or text is treated.
  std::vector<Kind> stack_;
  GpxPoint point_;
  std::string pointName_;
  std::string text_;
  std::size_t points_ = 0;
  // Bytes Expat has accepted so far, and below it the offset where the last tag or text began;
  // Feed compares the two.
  std::uint64_t fed_ = 0;
  std::uint64_t lastEvent_ = 0;
};

bool Cancelled(const GpxReadControl& control) {
  // Relaxed order is enough, as the flag carries no other data that must become visible with it.
  return control.cancel != nullptr && control.cancel->load(std::memory_order_relaxed);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

GpxReadResult ReadGpxBytes(std::string_view bytes, const GpxReadControl& control) {
  GpxParser parser(control.maxPoints);
  std::size_t at = 0;
  // The body runs once even for empty input, so that Expat sees the end of the document and
  // reports that there is no root.
  do {
    if (Cancelled(control)) {
      parser.Cancel();
      break;
    }
    const std::size_t piece = std::min(kChunkBytes, bytes.size() - at);
    // With 600 KiB the pieces are 256, 256 and 88 KiB, and only the third is marked last.
    const bool last = at + piece == bytes.size();
    if (!parser.Feed(bytes.data() + at, piece, last)) break;
    at += piece;
    if (control.progress) control.progress(at, bytes.size());
  } while (at < bytes.size());
  return parser.Take();
}

GpxReadResult ReadGpxFile(const std::filesystem::path& file, const GpxReadControl& control) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
  GpxParser parser(control.maxPoints);
  // On Linux fopen can open a directory for reading and only the read fails, so directories are
  // turned away here.
  if (!stream || error || std::filesystem::is_directory(file, error)) {
    parser.Fail(GpxReadStatus::kCannotOpen, 0);
    return parser.Take();
  }
  std::vector<char> buffer(kChunkBytes);
  std::uint64_t done = 0;
  for (;;) {
    if (Cancelled(control)) {
      parser.Cancel();
      break;
    }
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), stream.get());
    // Tested before the short count is used, since a read error also returns fewer bytes and would
    // pass for the end of the file.
    if (std::ferror(stream.get())) {
      parser.Fail(GpxReadStatus::kCannotOpen, 0);
      break;
    }
    // A file of exactly 512 KiB fills two reads; the third returns 0 bytes and feeds an empty last
    // piece.
    const bool last = got < buffer.size();
    if (!parser.Feed(buffer.data(), got, last)) break;
    done += got;
    // The size was taken before reading, so a file that grows meanwhile could pass it; the maximum
    // keeps the total from falling below the amount done.
    if (control.progress) control.progress(done, std::max<std::uint64_t>(size, done));
    if (last) break;
  }
  return parser.Take();
}

std::string GpxReadMessage(const GpxReadResult& result, const std::string& fileNameUtf8) {
  std::string reason;
  switch (result.status) {
    case GpxReadStatus::kRead:
    case GpxReadStatus::kCancelled:
      // An empty string means there is nothing to tell the user: the read succeeded or was
      // cancelled.
      return {};
    case GpxReadStatus::kCannotOpen:
      reason = "ファイルを開けません。";
      break;
    case GpxReadStatus::kNotGpx:
      reason = "GPXファイルではありません。";
      break;
    case GpxReadStatus::kMalformedXml:
      reason = "XMLの書式に誤りがあります。";
      break;
    case GpxReadStatus::kUnknownEncoding:
      reason = "文字コードに対応していません。（UTF-8 のファイルを指定してください。）";
      break;
    case GpxReadStatus::kUnknownNamespace:
      reason = "対応していない名前空間です。（GPX 1.0 または 1.1 のファイルを指定してください。）";
      break;
    case GpxReadStatus::kDoctype:
      reason = "文書型宣言（DTD）や実体宣言を含むファイルは読み込めません。";
      break;
    case GpxReadStatus::kMissingPosition:
      reason = "緯度または経度のない点があります。";
      break;
    case GpxReadStatus::kBadPosition:
      reason = "緯度または経度の値が正しくありません。";
      break;
    case GpxReadStatus::kBadElevation:
      reason = "標高の値が正しくありません。";
      break;
    case GpxReadStatus::kTooManyPoints:
      reason = "点の数が多すぎます。";
      break;
    case GpxReadStatus::kTooDeep:
      reason = "要素の入れ子が深すぎます。";
      break;
    case GpxReadStatus::kTokenTooLong:
      reason = "長すぎる要素があります。";
      break;
  }
  std::string text = "GPSデータを読み込めませんでした。\n\n" + fileNameUtf8 + "\n\n" + reason;
  if (result.line > 0) text += "\n（" + std::to_string(result.line) + "行目";
  if (!result.detail.empty()) text += (result.line > 0 ? "：" : "\n（") + result.detail;
  if (result.line > 0 || !result.detail.empty()) text += "）";
  return text;
}

}  // namespace velmor
