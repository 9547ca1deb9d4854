#include "viewer/output/map_bmp_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "common/atomic_file.h"
#include "viewer/output/bmp_output_settings.h"

namespace velmor {
namespace {

constexpr int kAnnotationEntry = 8;
constexpr int kLabelHalfRows = kLabelPictureRows / 2;  // rows on each side of a latitude line
constexpr int kScaleFirstRow = 5;                      // output rows counted from the bottom
constexpr std::int32_t kScaleFromRightEnd = 155;       // output pixels
constexpr std::int32_t kLatitudeLabelFromRightEnd = 50;
constexpr std::int32_t kLongitudeLabelLeftOfLine = 24;
constexpr std::int32_t kLongitudeLabelFromRightEnd = 58;

void Put16(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* p, std::uint32_t v) {
  Put16(p, v);
  Put16(p + 2, v >> 16);
}

void PutColour(std::uint8_t* p, int red, int green, int blue) {
  p[0] = static_cast<std::uint8_t>(blue);
  p[1] = static_cast<std::uint8_t>(green);
  p[2] = static_cast<std::uint8_t>(red);
  p[3] = 0;
}

// Division rounding toward minus infinity.
std::int32_t FloorDiv(std::int32_t value, std::int32_t divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

void SetPixel(std::vector<std::uint8_t>& row, std::int32_t pixel, std::uint8_t index) {
  std::uint8_t& byte = row[static_cast<std::size_t>(pixel / 2)];
  byte = pixel % 2 == 0 ? static_cast<std::uint8_t>((byte & 0x0F) | (index << 4))
                        : static_cast<std::uint8_t>((byte & 0xF0) | index);
}

// One output file's geometry: which image row and column each output row and
// pixel comes from.
class OutputGeometry {
 public:
  OutputGeometry(const PixelRows& image, std::int32_t firstColumn, std::int32_t firstRow,
                 bool halfSize, std::int32_t rowWidth, std::int32_t rows)
      : image_(image),
        firstColumn_(firstColumn),
        firstRow_(firstRow),
        step_(halfSize ? 2 : 1),
        rowWidth_(rowWidth),
        rows_(rows) {}

  std::int32_t rowWidth() const { return rowWidth_; }
  std::int32_t rows() const { return rows_; }
  // Image row (from the top) of output row `row` (from the bottom).
  std::int32_t ImageRow(std::int32_t row) const {
    return image_.height - 1 - (firstRow_ + step_ * row);
  }
  // Output row (from the bottom) that holds image row `y` (from the top).
  std::int32_t OutputRow(std::int32_t y) const {
    return FloorDiv(image_.height - 1 - y - firstRow_, step_);
  }
  std::int32_t OutputPixel(std::int32_t column) const {
    return FloorDiv(column - firstColumn_, step_);
  }
  // Image column of output pixel `pixel`.
  std::int32_t ImageColumn(std::int32_t pixel) const { return firstColumn_ + step_ * pixel; }

 private:
  const PixelRows& image_;
  std::int32_t firstColumn_, firstRow_, step_, rowWidth_, rows_;
};

void DrawLineSpans(std::vector<std::uint8_t>& row, const OutputGeometry& g, const PixelRows& image,
                   const std::vector<ColumnSpan>& spans) {
  for (const ColumnSpan& span : spans) {
    std::int32_t first = std::max(0, g.OutputPixel(span.first));
    // A line that runs along the row up to the image's right edge continues
    // through the row's end; a steep line there keeps its one column.
    const bool toRowEnd = span.first < span.last && span.last >= image.width - 1;
    std::int32_t last = toRowEnd ? g.rowWidth() - 1 : g.OutputPixel(span.last);
    last = std::min(last, g.rowWidth() - 1);
    for (std::int32_t p = first; p <= last; ++p) SetPixel(row, p, kLineIndex);
  }
}

// Where a grid line crosses image column `at` (a latitude line, giving a row)
// or image row `at` (a longitude line, giving a column): of the drawn pieces
// that run along the line's direction there, the crossing nearest to the
// straight estimate between the line's ends at the image edges (`extent` the
// image width or height); the estimate itself where the line is interrupted.
std::int32_t CrossingOf(const std::vector<Segment>& segments, const BitmapGridLabel& label,
                        std::int32_t at, std::int32_t extent) {
  const bool latitude = label.value.latitude;
  const double estimate =
      label.start + static_cast<double>(label.end - label.start) * at / std::max(1, extent - 1);
  const double tolerance = std::abs(label.end - label.start) + 2.0;
  std::optional<double> best;
  for (const Segment& s : segments) {
    const double a1 = latitude ? s.x1 : s.y1, b1 = latitude ? s.y1 : s.x1;
    const double a2 = latitude ? s.x2 : s.y2, b2 = latitude ? s.y2 : s.x2;
    if (a1 == a2 || std::abs(b2 - b1) > std::abs(a2 - a1)) continue;  // the other family
    if (at < std::min(a1, a2) || at > std::max(a1, a2)) continue;
    const double b = b1 + (b2 - b1) * (at - a1) / (a2 - a1);
    if (std::abs(b - estimate) > tolerance) continue;
    if (!best || std::abs(b - estimate) < std::abs(*best - estimate)) best = b;
  }
  return static_cast<std::int32_t>(std::lround(best.value_or(estimate)));
}

// A grid label placed on one output file: a latitude label with the output
// rows where its line meets the left and the right end, a longitude label
// with the output pixels where its line meets the bottom and the top row.
struct PlacedLabel {
  GridLabelValue value;
  std::int32_t first = 0;   // left end row / bottom row pixel
  std::int32_t second = 0;  // right end row / top row pixel
};

std::vector<PlacedLabel> PlaceGridLabels(const BitmapLines& lines, const OutputGeometry& g,
                                         const PixelRows& image) {
  std::vector<PlacedLabel> placed;
  const std::int32_t leftColumn = g.ImageColumn(0);
  const std::int32_t rightColumn = std::min(image.width - 1, g.ImageColumn(g.rowWidth() - 1));
  for (const BitmapGridLabel& label : lines.labels) {
    if (label.value.latitude) {
      placed.push_back({label.value,
                        g.OutputRow(CrossingOf(lines.segments, label, leftColumn, image.width)),
                        g.OutputRow(CrossingOf(lines.segments, label, rightColumn, image.width))});
    } else {
      placed.push_back(
          {label.value,
           g.OutputPixel(CrossingOf(lines.segments, label, g.ImageRow(0), image.height)),
           g.OutputPixel(
               CrossingOf(lines.segments, label, g.ImageRow(g.rows() - 1), image.height))});
    }
  }
  return placed;
}

void DrawGridLabels(std::vector<std::uint8_t>& row, std::int32_t outRow, const OutputGeometry& g,
                    const std::vector<PlacedLabel>& labels, const PictureFile& digits) {
  const std::span<std::uint8_t> out(row);
  const std::int32_t w = g.rowWidth();
  for (const PlacedLabel& label : labels) {
    if (label.value.latitude) {
      const std::int32_t left = outRow - label.first + kLabelHalfRows;
      if (left >= 0 && left < kLabelPictureRows) ReadLabelRow(digits, out, 0, left, label.value);
      const std::int32_t right = outRow - label.second + kLabelHalfRows;
      if (right >= 0 && right < kLabelPictureRows) {
        ReadLabelRow(digits, out, FloorDiv(w - kLatitudeLabelFromRightEnd, 2), right, label.value);
      }
      continue;
    }
    // Longitude labels on the bottom and the top rows; lines that miss the
    // output there get none.
    auto place = [&](std::int32_t p, int pictureRow) {
      if (p < 0 || p >= w) return;
      const std::int32_t start = w - p < kLongitudeLabelFromRightEnd
                                     ? w - kLongitudeLabelFromRightEnd
                                     : p - kLongitudeLabelLeftOfLine;
      ReadLabelRow(digits, out, FloorDiv(start, 2), pictureRow, label.value);
    };
    if (outRow < kLabelPictureRows) place(label.first, outRow);
    const std::int32_t top = outRow - (g.rows() - kLabelPictureRows);
    if (top >= 0) place(label.second, top);
  }
}

bool ScaleFits(bool halfSize, std::int32_t rowWidth) {
  return halfSize ? 2 * rowWidth >= 2 * kScaleFromRightEnd + 1 : rowWidth >= kScaleMinimumRowWidth;
}

}  // namespace

int CombineHalfSizePair(int mapKind, int first, int second) {
  if (first == kAnnotationEntry || second == kAnnotationEntry) return kAnnotationEntry;
  const int s = MapKindIndex(mapKind) == 0 ? 6 : 7;
  const int a1 = first >= 1 && first <= s ? first : 0;
  const int a2 = second >= 1 && second <= s ? second : 0;
  return a2 == s || (a2 >= 1 && a1 != s) ? a2 : a1;
}

void BuildBmpHead(std::uint8_t (&head)[118], std::int32_t rowWidth, std::int32_t rows,
                  bool halfSize, const ColourTable& colours) {
  std::fill(std::begin(head), std::end(head), std::uint8_t{0});
  head[0] = 'B';
  head[1] = 'M';
  Put32(head + 2, static_cast<std::uint32_t>(rowWidth / 2) * static_cast<std::uint32_t>(rows) +
                      kBmpHeadBytes);
  Put32(head + 10, kBmpHeadBytes);  // pixel data offset
  Put32(head + 14, 40);             // information header size
  Put32(head + 18, static_cast<std::uint32_t>(rowWidth));
  Put32(head + 22, static_cast<std::uint32_t>(rows));
  Put16(head + 26, 1);                                     // planes
  Put16(head + 28, 4);                                     // bits per pixel
  const std::uint32_t perMetre = halfSize ? 5000 : 10000;  // 127 or 254 dpi
  Put32(head + 38, perMetre);
  Put32(head + 42, perMetre);
  Put32(head + 46, 16);  // colours used
  std::uint8_t* table = head + 54;
  for (int i = 0; i < 9; ++i) {
    PutColour(table + 4 * i, colours[static_cast<std::size_t>(i)].red,
              colours[static_cast<std::size_t>(i)].green,
              colours[static_cast<std::size_t>(i)].blue);
  }
  for (int i = 9; i < 16; ++i) {
    const bool blue = i == 9 || i == 14;
    PutColour(table + 4 * i, blue ? 0 : 255, blue ? 0 : 255, 255);
  }
}

int WriteMapBmp(const std::filesystem::path& fileName, std::int32_t firstColumn,
                std::int32_t firstRow, std::int32_t width, std::int32_t height,
                const MapBmpInputs& inputs) {
  const PixelRows& image = inputs.image;
  if (image.empty() || width <= 0 || height <= 0 || firstColumn < 0 || firstRow < 0 ||
      std::int64_t{firstColumn} + width > image.width ||
      std::int64_t{firstRow} + height > image.height) {
    return -1;
  }
  const BitmapSizeFigures sizes = ComputeSizeFigures(width, height);
  const bool half = inputs.halfSize;
  const OutputGeometry g(image, firstColumn, firstRow, half,
                         half ? sizes.halfRowWidth : sizes.rowWidth,
                         half ? sizes.halfHeight : sizes.height);
  if (g.rowWidth() <= 0 || g.rows() <= 0) return -1;

  AtomicOutputFile file;
  if (file.Open(fileName)) return -1;
  std::uint8_t head[118];
  BuildBmpHead(head, g.rowWidth(), g.rows(), half, inputs.colours);
  if (file.Write(head, sizeof head)) return -1;

  std::array<std::uint8_t, 256> entry{};
  for (int v = 0; v < 256; ++v) {
    entry[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(
        MapLayerEntry(inputs.mapKind, static_cast<std::uint8_t>(v), inputs.hiddenMask));
  }
  const bool lines = inputs.lines != nullptr;
  const bool labels = lines && inputs.gridLabels && inputs.digits != nullptr;
  const bool scale = inputs.scale && inputs.scales != nullptr && ScaleFits(half, g.rowWidth());
  const std::vector<PlacedLabel> placed =
      labels ? PlaceGridLabels(*inputs.lines, g, image) : std::vector<PlacedLabel>{};
  std::vector<std::uint8_t> row(static_cast<std::size_t>(g.rowWidth() / 2));
  std::vector<ColumnSpan> spans;
  for (std::int32_t r = 0; r < g.rows(); ++r) {
    std::fill(row.begin(), row.end(), std::uint8_t{0});
    const std::int32_t y = g.ImageRow(r);
    const std::uint8_t* src = image.Row(y);
    auto at = [&](std::int32_t column) -> int {
      return column < image.width ? entry[src[column]] : 0;
    };
    for (std::size_t j = 0; j < row.size(); ++j) {
      const std::int32_t c = firstColumn + static_cast<std::int32_t>(j) * (half ? 4 : 2);
      const int high = half ? CombineHalfSizePair(inputs.mapKind, at(c), at(c + 1)) : at(c);
      const int low = half ? CombineHalfSizePair(inputs.mapKind, at(c + 2), at(c + 3)) : at(c + 1);
      row[j] = static_cast<std::uint8_t>(high << 4 | low);
    }
    if (lines) {
      spans.clear();
      LineSpansAtRow(inputs.lines->segments, y, spans);
      DrawLineSpans(row, g, image, spans);
    }
    if (inputs.trackLines != nullptr && !inputs.trackLines->empty()) {
      spans.clear();
      LineSpansAtRow(*inputs.trackLines, y, spans);
      DrawLineSpans(row, g, image, spans);
    }
    if (labels) DrawGridLabels(row, r, g, placed, *inputs.digits);
    if (scale && r >= kScaleFirstRow && r < kScaleFirstRow + kScalePictureRows) {
      ReadScaleRow(*inputs.scales, row, FloorDiv(g.rowWidth() - kScaleFromRightEnd, 2),
                   r - kScaleFirstRow, inputs.mapKind, half);
    }
    if (file.Write(row.data(), row.size())) return -1;
  }
  return file.Commit() ? -1 : 0;
}

}  // namespace velmor
