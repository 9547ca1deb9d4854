/*
 * Turns fixed-column text files into pixel polylines for one repaint. BackgroundLines loads
 * hoppou.dat and the index whole, but keeps all.pol as an open stream and seeks only to the
 * polylines whose index box comes near the visible extent. The in-memory reader and the stream
 * reader share the same header and point parsing, so a change of column layout affects both.
 */
#include "viewer/selection/background_map.h"

#include <fstream>
#include <string>

#include "common/file_lookup.h"
#include "common/leading_number.h"
#include "common/text_file.h"

namespace velmor {
namespace {

// Characters [first, first + count) of a line (1-based first), empty past its end.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t count) {
  // This test also keeps substr from throwing: a 7-character line asked for column 9 gives an
  // empty view, while a field cut off by the line end gives the characters that are there.
  if (line.size() < first) return {};
  return line.substr(first - 1, count);
}

long PointCount(std::string_view header) { return LeadingInteger(Columns(header, 4, 5)); }

// Character 8 separates the two fields and is not read.
StoredPoint ParsePoint(std::string_view line) {
  return StoredPoint{LeadingInteger(Columns(line, 1, 7)), LeadingInteger(Columns(line, 9, 7))};
}

// The lines of a text one at a time, line ends (LF or CR LF) removed.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}
  // The lines are views into the text given to the constructor, which must stay alive. "a\r\nb\n"
  // gives "a", then "b", then false: a final line end adds no empty line, but a blank line in the
  // middle is returned as one.
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

 private:
  std::string_view rest_;
};

StoredPolyline ReadOnePolyline(LineReader& reader, std::string_view header) {
  StoredPolyline polyline;
  const long count = PointCount(header);
  std::string_view line;
  // The count is tested before Next, so a polyline of 0 points consumes no line and the following
  // line is read as the next header.
  for (long i = 0; i < count && reader.Next(line); ++i) polyline.push_back(ParsePoint(line));
  return polyline;
}

std::optional<std::filesystem::path> FindInFolders(const std::filesystem::path& tableFolder,
                                                   const std::filesystem::path& dataFolder,
                                                   std::string_view name) {
  if (std::optional<std::filesystem::path> p = FindFileNoCase(tableFolder, name)) return p;
  if (dataFolder.empty()) return std::nullopt;
  return FindFileNoCase(dataFolder, name);
}

// Stored units become grid units before the transform: 1250 stored is 1.0 grid unit.
std::vector<DialogPoint> ToPixels(const StoredPolyline& polyline, const SelectionTransform& t,
                                  int mapBottom) {
  std::vector<DialogPoint> pixels;
  pixels.reserve(polyline.size());
  for (const StoredPoint& p : polyline) {
    pixels.push_back(
        GridToPixel(t, mapBottom, GridPoint{p.x * kBackgroundUnit, p.y * kBackgroundUnit}));
  }
  return pixels;
}

// The polyline at `offset` of an open all.pol stream.
StoredPolyline ReadPolylineFromStream(std::ifstream& in, std::int64_t offset) {
  StoredPolyline polyline;
  if (offset < 0) return polyline;
  // A polyline that ran into the end of the file leaves the stream failed, and seekg does nothing
  // on a failed stream. Clearing first keeps one short polyline from emptying all later ones.
  in.clear();
  in.seekg(offset);
  std::string line;
  if (!in || !std::getline(in, line)) return polyline;
  const long count = PointCount(line);
  // getline keeps the CR of a CR LF line, but on a full 15-character point line it is character
  // 16, outside the columns read.
  for (long i = 0; i < count && std::getline(in, line); ++i) {
    polyline.push_back(ParsePoint(line));
  }
  return polyline;
}

}  // namespace

std::vector<StoredPolyline> ParsePolylines(std::string_view text) {
  std::vector<StoredPolyline> polylines;
  LineReader reader(text);
  std::string_view header;
  while (reader.Next(header)) polylines.push_back(ReadOnePolyline(reader, header));
  return polylines;
}

std::vector<PolylineIndexEntry> ParsePolylineIndex(std::string_view text) {
  std::vector<PolylineIndexEntry> entries;
  ForEachLine(text, [&](std::string_view line) {
    if (line.size() > 48) line = line.substr(0, 48);
    PolylineIndexEntry e;
    e.offset = LeadingInteger(Columns(line, 4, 8));
    e.xMin = LeadingInteger(Columns(line, 12, 8));
    e.yMin = LeadingInteger(Columns(line, 20, 8));
    e.xMax = LeadingInteger(Columns(line, 28, 8));
    e.yMax = LeadingInteger(Columns(line, 36, 8));
    entries.push_back(e);
  });
  return entries;
}

// The margin also gives a flat box some area: a horizontal line with yMin equal to yMax still
// counts as 20 units high. For example, xMax 125000 is 100 grid units, widened to 110, so an
// extent starting at 109 can meet it and one starting at 110 cannot.
bool IndexEntryMeetsExtent(const PolylineIndexEntry& e, const GridExtent& extent) {
  constexpr double kMargin = 10.0;
  const double xMin = e.xMin * kBackgroundUnit - kMargin;
  const double yMin = e.yMin * kBackgroundUnit - kMargin;
  const double xMax = e.xMax * kBackgroundUnit + kMargin;
  const double yMax = e.yMax * kBackgroundUnit + kMargin;
  return xMin < extent.xMax && xMax > extent.xMin && yMin < extent.yMax && yMax > extent.yMin;
}

// Each file is looked up on its own, so the three may come from different folders.
std::optional<BackgroundFiles> FindBackgroundFiles(const std::filesystem::path& tableFolder,
                                                   const std::filesystem::path& dataFolder) {
  const auto index = FindInFolders(tableFolder, dataFolder, "all.ind");
  const auto polylines = FindInFolders(tableFolder, dataFolder, "all.pol");
  const auto northern = FindInFolders(tableFolder, dataFolder, "hoppou.dat");
  if (!index || !polylines || !northern) return std::nullopt;
  return BackgroundFiles{*index, *polylines, *northern};
}

std::vector<std::vector<DialogPoint>> BackgroundLines(const BackgroundFiles& files,
                                                      const GridExtent& extent,
                                                      const SelectionTransform& transform,
                                                      int mapBottom) {
  std::vector<std::vector<DialogPoint>> lines;
  const std::optional<std::string> northern = ReadFileBytes(files.northern);
  const std::optional<std::string> index = ReadFileBytes(files.index);
  // Binary mode, because the index offsets count bytes and text mode could translate line ends.
  std::ifstream polylines(files.polylines, std::ios::binary);
  // Checked before any line is added, so one unreadable file gives no background at all instead of
  // a partial one.
  if (!northern || !index || !polylines) return lines;
  for (const StoredPolyline& p : ParsePolylines(*northern)) {
    lines.push_back(ToPixels(p, transform, mapBottom));
  }
  for (const PolylineIndexEntry& entry : ParsePolylineIndex(*index)) {
    if (!IndexEntryMeetsExtent(entry, extent)) continue;
    // An offset that is negative or past the end still adds an entry, so a returned line can have
    // no points.
    lines.push_back(
        ToPixels(ReadPolylineFromStream(polylines, entry.offset), transform, mapBottom));
  }
  return lines;
}

}  // namespace velmor
