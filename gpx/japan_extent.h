// The area the map sheets cover: a point outside it lies on no sheet of any
// map kind and is never drawn.
#pragma once

namespace velmor {

// Latitude 20 to 46 degrees north, longitude 122 to 154 degrees east (world
// datum), the outermost islands included.
bool InsideJapanSheets(double latitudeDegrees, double longitudeDegrees);

}  // namespace velmor
