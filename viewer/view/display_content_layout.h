// The controls of the display-content dialogs per map kind (which colour
// button and check box stand for which colour-table entry, with the layer
// names) and the arithmetic of the colour pickers. No Qt.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/display/layer_colours.h"

namespace velmor {

struct LayerControl {
  int buttonId;            // colour button 201 ...
  int entry;               // colour-table entry 0 ... 8
  int checkBoxId;          // 321 ... 328, 0 for the background
  std::string_view label;  // UTF-8
};

struct DisplayContentLayout {
  int dialogId;                        // 402, 32012, 32016 or 401
  std::vector<LayerControl> controls;  // in button order
};

// The dialog of the map kind; `northernStyle` selects the northern-territories
// form of the 1:50,000 dialog.
const DisplayContentLayout& DisplayContentLayoutFor(int mapKind, bool northernStyle);

// The visibility flag V[i] of a check box 321 + i.
inline int VisibilityIndexOf(int checkBoxId) { return checkBoxId - 321; }

// The name a colour picker shows for an entry.
std::string_view PickerLayerName(int mapKind, bool northernStyle, int entry);

enum class Channel { kRed, kGreen, kBlue };

// The colour with one channel changed by delta, limited to 0 ... 255.
Rgb StepChannel(Rgb colour, Channel channel, int delta);
// A typed channel value: its leading integer (0 when there is none), limited
// to 0 ... 255.
std::int16_t ParseChannel(std::string_view text);
// "R:%-3d,G:%-3d,B:%-3d".
std::string ColourText(Rgb colour);

// The basic colours: 20 for the palette-display picker, else 27.
std::vector<Rgb> BasicColours(bool paletteDisplay);

}  // namespace velmor
