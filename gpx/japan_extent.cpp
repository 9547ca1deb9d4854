#include "gpx/japan_extent.h"

namespace velmor {

bool InsideJapanSheets(double latitudeDegrees, double longitudeDegrees) {
  return latitudeDegrees >= 20.0 && latitudeDegrees <= 46.0 && longitudeDegrees >= 122.0 &&
         longitudeDegrees <= 154.0;
}

}  // namespace velmor
