/*
 * Holds one constant table per dialog form, tying each colour button to its colour entry, check
 * box and label, and picks the table by map kind. The dialog builds its rows from these tables and
 * the picker takes its caption from PickerLayerName. The remaining functions are plain channel
 * arithmetic without state, which keeps channel values within 0 to 255.
 */
#include "viewer/view/display_content_layout.h"

#include <algorithm>
#include <cstdio>

#include "common/leading_number.h"
#include "common/map_kind.h"

namespace velmor {
namespace {

// Entries do not follow the button order: button 208 edits entry 0 and button 209 entry 7. Code
// must look the entry up rather than compute it from the button id.
const DisplayContentLayout k25000{402,
                                  {{201, 8, 321, "注記"},
                                   {202, 6, 322, "道路・鉄道・建物など"},
                                   {203, 5, 323, "水涯線など"},
                                   {204, 4, 324, "等高線・地下鉄など"},
                                   {205, 3, 325, "樹木に囲まれた居住地"},
                                   {206, 2, 326, "水面"},
                                   {207, 1, 327, "国道"},
                                   {208, 0, 0, "背景の色"},
                                   {209, 7, 328, "注記マスク"}}};

const DisplayContentLayout k50000{
    32012,
    {{201, 8, 321, "注記"},
     {202, 6, 322, "道路、鉄道、建物、境界等"},
     {203, 5, 323, "水涯線、水田等"},
     {204, 4, 324, "等高線、がけ、土堤、温室・畜舎・タンク等"},
     {205, 3, 325, "河川水面、海水面、湖水面"},
     {206, 2, 326, "国道"},
     {207, 1, 327, "植生界・植生記号、樹木に囲まれた居住地、地下鉄等"},
     {208, 0, 0, "背景の色"},
     {209, 7, 328, "注記マスク"}}};

// Only four layers exist on this form, and the labels contain line breaks, so PickerLayerName
// supplies shorter one-line names for them.
const DisplayContentLayout k50000Northern{
    32016,
    {{202, 6, 322, "道路、建物、飛行場\n（平成4年資料修正：衛星画像による）"},
     {204, 4, 324, "基図情報\n（大正11年測量、平成3年資料修正地形図）"},
     {205, 3, 325, "水面\n（平成4年資料修正：衛星画像による）"},
     {207, 1, 327, "大規模な改変地\n（平成4年資料修正：衛星画像による）"}}};

// Check box ids are not in row order here: 328 belongs to the second row, while two of the other
// forms have it in the last.
const DisplayContentLayout k200000{401,
                                   {{201, 8, 321, "注記"},
                                    {202, 7, 328, "鉄道・行政界"},
                                    {203, 6, 322, "市街地・国道番号"},
                                    {204, 5, 323, "道路・建物・がけなど"},
                                    {205, 4, 324, "等高線・畑"},
                                    {206, 3, 325, "水涯線・水田・湿地"},
                                    {207, 2, 326, "水面"},
                                    {208, 1, 327, ""},
                                    {209, 0, 0, "背景の色"}}};

}  // namespace

// A kind other than the two tested gets the 1:25,000 table, and northernStyle matters for 1:50,000
// only. The returned reference stays valid for the whole run.
const DisplayContentLayout& DisplayContentLayoutFor(int mapKind, bool northernStyle) {
  if (mapKind == kMapKind50000) return northernStyle ? k50000Northern : k50000;
  if (mapKind == kMapKind200000) return k200000;
  return k25000;
}

// Special names are tested before the table, because for 1:200,000 entry 3 the picker shows a
// different text than the dialog's label. The views refer to string literals, so callers may keep
// them.
std::string_view PickerLayerName(int mapKind, bool northernStyle, int entry) {
  if (mapKind == kMapKind200000 && entry == 3) return "水涯線・水面・湿地";
  if (mapKind == kMapKind200000 && entry == 1) return "　";
  if (mapKind == kMapKind50000 && northernStyle) {
    switch (entry) {
      case 1:
        return "大規模な改変地";
      case 3:
        return "水面";
      case 4:
        return "基図情報";
      case 6:
        return "道路、建物、飛行場";
      default:
        break;
    }
  }
  // Northern entries without a name above fall back to the ordinary 1:50,000 labels, since false
  // is passed here; an entry found nowhere gives an empty name.
  for (const LayerControl& control : DisplayContentLayoutFor(mapKind, false).controls) {
    if (control.entry == entry) return control.label;
  }
  return {};
}

// Works on its own copy of the colour. The sum is formed as int and limited before it is narrowed:
// 250 + 10 gives 255, and 5 - 10 gives 0.
Rgb StepChannel(Rgb colour, Channel channel, int delta) {
  std::int16_t& value = channel == Channel::kRed     ? colour.red
                        : channel == Channel::kGreen ? colour.green
                                                     : colour.blue;
  value = static_cast<std::int16_t>(std::clamp(value + delta, 0, 255));
  return colour;
}

// Limiting comes before narrowing, so a typed 70000 becomes 255 instead of wrapping round in 16
// bits.
std::int16_t ParseChannel(std::string_view text) {
  return static_cast<std::int16_t>(std::clamp(LeadingInteger(text), 0L, 255L));
}

// Numbers are left-aligned in three places, which keeps the text 17 characters long for values
// from 0 to 255, well within the buffer.
std::string ColourText(Rgb colour) {
  char text[40];
  std::snprintf(text, sizeof text, "R:%-3d,G:%-3d,B:%-3d", colour.red, colour.green, colour.blue);
  return text;
}

std::vector<Rgb> BasicColours(bool paletteDisplay) {
  if (paletteDisplay) {
    return {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {0, 0, 128},     {128, 128, 0},
            {128, 0, 128},   {0, 128, 128},   {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
            {0, 0, 255},     {255, 255, 0},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
            {255, 251, 240}, {192, 192, 192}, {160, 160, 164}, {164, 200, 240}, {192, 220, 192}};
  }
  constexpr std::int16_t kLevels[] = {0, 128, 255};
  std::vector<Rgb> colours;
  // Blue changes fastest and red slowest: index 5 is {0, 128, 255}. The picker places its buttons
  // in this order.
  for (std::int16_t r : kLevels) {
    for (std::int16_t g : kLevels) {
      for (std::int16_t b : kLevels) colours.push_back({r, g, b});
    }
  }
  return colours;
}

}  // namespace velmor
