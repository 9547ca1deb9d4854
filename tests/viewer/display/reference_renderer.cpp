#include "reference_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace velmor::testing {
namespace {

using Int = std::int64_t;

Int Floor(double v) { return static_cast<Int>(std::floor(v)); }

// Nearest-neighbour stretching of `source` pixels over `destination`
// pixels: the source pixel under the centre of destination pixel d.
Int StretchedIndex(Int d, Int source, Int destination) {
  return ((2 * d + 1) * source) / (2 * destination);
}

// The pixel a group keeps: annotation (128 and above) first, then anything
// above the two lowest values when the first pixel is one of those.
int KeepOfThree(int a, int b, int c) {
  if (a >= 128) return a;
  if (b >= 128) return b;
  if (c >= 128) return c;
  if (a < 2) return b > 1 ? b : (c > 1 ? c : a);
  return a;
}
int KeepOfTwo(int a, int b) {
  if (a >= 128) return a;
  if (b >= 128 || (a < 2 && b > 1)) return b;
  return a;
}

// One window span of a stretched picture: `first` is the window coordinate
// of its first pixel, `size` its length in window pixels.
struct Span {
  Int first = 0, size = 0;
  bool Holds(Int w) const { return size > 0 && w >= first && w < first + size; }
};

// The value an image pixel (column, row from the top) holds; 0 past the stride.
int ImageValue(const PixelRows& image, Int column, Int row) {
  if (column < 0 || column >= image.stride) return 0;
  return image.Row(static_cast<std::int32_t>(row))[column];
}

// A reduced view: `factor` 3 or 2, over the whole width (whole sheet) or the
// visible columns (magnified).
class ReducedView {
 public:
  ReducedView(int factor, const PixelRows& image, const MapViewParams& view)
      : factor_(factor), image_(image), view_(view) {
    whole_ = view.mode == DisplayMode::kWholeSheet;
    scale_ = view.scale;
    if (whole_) {
      column_count_ = image.stride;
    } else {
      first_column_ = std::max<Int>(0, Floor(view.scroll_x * scale_));
      column_count_ = std::min<Int>(image.width, Floor(scale_ * view.client_width + 1));
    }
    groups_ = column_count_ / factor;
    band_width_ = (groups_ + 3) / 4 * 4;
    // Window x of the band's left edge and its stretched width.
    if (whole_) {
      columns_.first = Int{view.image_offset_x} - view.scroll_x;
      columns_.size = Floor(image.stride / scale_) + 2;
    } else {
      const bool all_columns = column_count_ == image.width;
      columns_.first = -1;  // scrollX - 1 in scrolled coordinates
      columns_.size = (all_columns ? Floor(image.width / scale_) : Int{view.client_width} + 1) +
                      (factor == 3 ? 5 : 4);
    }
    band_count_ = (Int{image.height} + 59) / 60;
  }

  // The image value window pixel (x, y) shows, or nothing.
  std::optional<int> ValueAt(Int x, Int y) const {
    if (band_width_ <= 0 || !columns_.Holds(x)) return std::nullopt;
    const std::optional<Int> band = TopmostBandAt(y);
    if (!band) return std::nullopt;
    const Span rows = BandRows(*band);
    const Int image_rows = std::min<Int>(60, image_.height - 60 * *band);
    const Int reduced_rows = (image_rows + factor_ - 1) / factor_;
    const Int j = StretchedIndex(y - rows.first, reduced_rows, rows.size);
    // Reduced row j samples image row 60k + 3j + 2 (by 3) or 60k + 2j + 1
    // (by 2); a short last band samples its last row for what lies beyond.
    const Int row = std::min<Int>(60 * *band + factor_ * j + factor_ - 1, image_.height - 1);
    const Int i = StretchedIndex(x - columns_.first, band_width_, columns_.size);
    if (i >= groups_) return 0;  // the band's padding
    const Int column = first_column_ + factor_ * i;
    const int a = ImageValue(image_, column, row);
    const int b = ImageValue(image_, column + 1, row);
    if (factor_ == 2) return KeepOfTwo(a, b);
    return KeepOfThree(a, b, ImageValue(image_, column + 2, row));
  }

 private:
  bool Drawn(Int k) const {
    if (whole_) return true;
    // Band k (rows 60k ... 60k + 59) meets the client rows 0 ... client height.
    const Int bottom =
        static_cast<Int>(std::trunc((double(view_.client_height) + view_.scroll_y) * scale_));
    const Int top = static_cast<Int>(std::trunc(double(view_.scroll_y) * scale_));
    return 60 * k <= bottom && 60 * k + 60 >= top;
  }

  // Window rows of band k's rectangle.
  Span BandRows(Int k) const {
    const Int offset_y = whole_ ? view_.image_offset_y : 0;
    Span rows;
    rows.first = Floor(60.0 * double(k) / scale_) + offset_y - view_.scroll_y;
    if (k + 1 == band_count_) {
      const Int image_rows = image_.height - 60 * k;
      rows.size = std::llround(double(image_rows) / scale_) + 2;
    } else {
      rows.size = Floor(60.0 * double(k + 1) / scale_) - Floor(60.0 * double(k) / scale_) +
                  (whole_ ? 2 : 1);
    }
    return rows;
  }

  // Bands are drawn in order, so the last drawn band whose rectangle holds
  // line y is the one seen there.
  std::optional<Int> TopmostBandAt(Int y) const {
    for (Int k = band_count_ - 1; k >= 0; --k) {
      if (Drawn(k) && BandRows(k).Holds(y)) return k;
    }
    return std::nullopt;
  }

  int factor_;
  const PixelRows& image_;
  const MapViewParams& view_;
  bool whole_ = false;
  double scale_ = 1;
  Int first_column_ = 0, column_count_ = 0, groups_ = 0, band_width_ = 0, band_count_ = 0;
  Span columns_;
};

// A picture stretched whole over a window rectangle.
struct StretchedPicture {
  const PixelRows& picture;
  Span columns, rows;

  std::optional<int> ValueAt(Int x, Int y) const {
    if (!columns.Holds(x) || !rows.Holds(y)) return std::nullopt;
    const Int r = StretchedIndex(y - rows.first, picture.height, rows.size);
    const Int c = StretchedIndex(x - columns.first, picture.stride, columns.size);
    return picture.Row(static_cast<std::int32_t>(r))[c];
  }
};

// Window pixels the drawing leaves alone show the background.
template <typename Drawing>
void Paint(const Drawing& drawing, const Argb32Palette& palette, std::uint32_t background,
           FrameBuffer& frame) {
  for (std::int32_t y = 0; y < frame.height(); ++y) {
    for (std::int32_t x = 0; x < frame.width(); ++x) {
      const std::optional<int> value = drawing.ValueAt(x, y);
      frame.Line(y)[x] = value ? palette[static_cast<std::size_t>(*value)] : background;
    }
  }
}

}  // namespace

void ReferenceRenderMapView(const PixelRows& image, const Argb32Palette& palette,
                            const MapViewParams& view, FrameBuffer& frame) {
  frame.Resize(view.client_width, view.client_height);
  const double scale = view.scale;
  const bool map_mode =
      view.mode == DisplayMode::kWholeSheet || view.mode == DisplayMode::kMagnified;
  if (image.empty() || !map_mode || !(scale >= 1e-3 && scale <= 1e6)) {
    Paint(StretchedPicture{image, {}, {}}, palette, view.background, frame);
    return;
  }
  if (view.mode == DisplayMode::kWholeSheet || scale >= 3) {
    Paint(ReducedView(3, image, view), palette, view.background, frame);
  } else if (scale >= 2) {
    Paint(ReducedView(2, image, view), palette, view.background, frame);
  } else {
    // Full resolution: the whole image at (offset - scroll), stride / scale
    // by height / scale window pixels.
    const StretchedPicture direct{
        image,
        {Int{view.image_offset_x} - view.scroll_x, Floor(image.stride / scale)},
        {Int{view.image_offset_y} - view.scroll_y, Floor(image.height / scale)}};
    Paint(direct, palette, view.background, frame);
  }
}

void ReferenceRenderLegend(const PixelRows& legend, const Argb32Palette& palette,
                           const LegendViewParams& view, FrameBuffer& frame) {
  frame.Resize(view.client_width, view.client_height);
  const Int divisor = view.half_size ? 2 : 1;
  const StretchedPicture drawn{legend,
                               {-Int{view.scroll_x}, legend.empty() ? 0 : legend.stride / divisor},
                               {-Int{view.scroll_y}, legend.empty() ? 0 : legend.height / divisor}};
  Paint(drawn, palette, view.background, frame);
}

}  // namespace velmor::testing
