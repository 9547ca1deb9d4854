// Legend pictures: one swatch per layer of the map kind with its name.
#include <string>
#include <vector>

#include "tools/sample/canvas.h"
#include "tools/sample/sheet_renderer.h"

namespace velmor::sample {

// The switch settles the scale, title and entry list, and the rest follows from those: the palette
// from the scale, the height from the number of entries. An entry's bit is the layer value its
// swatch is filled with. The bits differ between scales, so water is bit 1 in the 1:25,000 legends
// but bit 2 in the 1:50,000 one.
PaletteImage RenderLegend(LegendStyle style, const TextRenderer& text, bool small) {
  struct Entry {
    std::uint8_t bit;
    const char* label;
  };
  Scale scale = Scale::k25000;
  std::vector<Entry> entries;
  const char* title = "凡例　2万5千分1地形図";
  switch (style) {
    case LegendStyle::kGeneral25000:
    case LegendStyle::kOld25000:
    case LegendStyle::kNew25000:
      title = style == LegendStyle::kNew25000   ? "凡例　2万5千分1地形図（新図郭）"
              : style == LegendStyle::kOld25000 ? "凡例　2万5千分1地形図（旧図郭）"
                                                : "凡例　2万5千分1地形図";
      entries = {{1 << 0, "国道"},
                 {1 << 1, "水面"},
                 {1 << 2, "樹木に囲まれた居住地"},
                 {1 << 3, "等高線・地下鉄など"},
                 {1 << 4, "水涯線など"},
                 {1 << 5, "道路・鉄道・建物など"},
                 {1 << 7, "注記"}};
      break;
    case LegendStyle::k50000:
      scale = Scale::k50000;
      title = "凡例　5万分1地形図";
      entries = {{1 << 0, "植生界・植生記号"},
                 {1 << 1, "国道"},
                 {1 << 2, "河川水面、海水面、湖水面"},
                 {1 << 3, "等高線、がけ、土堤"},
                 {1 << 4, "水涯線、水田等"},
                 {1 << 5, "道路、鉄道、建物、境界等"},
                 {1 << 7, "注記"}};
      break;
    case LegendStyle::kNorthern50000:
      scale = Scale::k50000;
      title = "凡例　5万分1地形図（大正11年測量）";
      entries = {{1 << 0, "大規模な改変地（平成4年）"},
                 {1 << 2, "水面（平成4年）"},
                 {1 << 3, "基図情報（大正11年、平成3年）"},
                 {1 << 5, "道路、建物、飛行場（平成4年）"}};
      break;
    case LegendStyle::k200000:
      scale = Scale::k200000;
      title = "凡例　20万分1地勢図";
      entries = {{1 << 1, "水面"},       {1 << 2, "水涯線・水田・湿地"},
                 {1 << 3, "等高線・畑"}, {1 << 4, "道路・建物・がけなど"},
                 {1 << 5, "市街地"},     {1 << 6, "鉄道・行政界"},
                 {1 << 7, "注記"}};
      break;
  }
  const int unit = small ? 1 : 4;
  PaletteImage image;
  image.width = 320 * unit;  // even, as the uncompressed form needs
  // 40 units of heading plus 30 for each entry, the same steps y takes below. Seven entries make
  // 250 units, so the image is 320 x 250 pixels when small and 1280 x 1000 otherwise.
  image.height = (40 + 30 * static_cast<int>(entries.size())) * unit;
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  image.palette = DefaultPalette(scale);
  // 4 for the small image and 1 for the large one, matching the fourfold difference in pixels per
  // side.
  image.dpiDenominator = static_cast<std::uint32_t>(4 / unit);
  Canvas canvas(image);
  // The northern legend has no bit 7 entry, so its lettering and swatch frames use bit 3, its
  // base-map layer.
  const std::uint8_t textBit = style == LegendStyle::kNorthern50000 ? (1 << 3) : (1 << 7);
  canvas.Glyphs(text.Render(title, {14 * unit, Typeface::kGothic}), 10 * unit, 10 * unit, textBit,
                0, 0);
  int y = 40 * unit;
  for (const Entry& e : entries) {
    canvas.FillRect(10 * unit, y, 60 * unit, y + 20 * unit, e.bit);
    canvas.Line(10 * unit, y, 60 * unit, y, unit, textBit);
    canvas.Line(10 * unit, y + 20 * unit, 60 * unit, y + 20 * unit, unit, textBit);
    canvas.Line(10 * unit, y, 10 * unit, y + 20 * unit, unit, textBit);
    canvas.Line(60 * unit, y, 60 * unit, y + 20 * unit, unit, textBit);
    const GlyphMask label = text.Render(e.label, {11 * unit, Typeface::kGothic});
    // y + 10 units is the middle of the 20-unit swatch; taking off half the mask's height centres
    // the label on it.
    canvas.Glyphs(label, 70 * unit, y + 10 * unit - label.height / 2, textBit, 0, 0);
    y += 30 * unit;
  }
  return image;
}

}  // namespace velmor::sample
