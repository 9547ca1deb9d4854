// A corner coordinate given as degree, minute and second fields, moved by a
// datum shift and written back as fields: the one rule by which world-datum
// corner fields are made from Tokyo-datum ones.
#pragma once

#include <string>
#include <string_view>

namespace velmor {

// One coordinate (latitude or longitude) after the shift.
struct ShiftedDms {
  int degrees = 0;
  int minutes = 0;
  double seconds = 0;
  double Decimal() const { return degrees + minutes / 60.0 + seconds / 3600.0; }  // degrees
};

// Degrees and minutes read as integers, seconds as a real; the shift
// (seconds) and 0.000001 second are added to the seconds, so that a tenth
// printed from a value like 11.45 is not lost to binary rounding, and the
// result is carried (the converter's rule, which also borrows for a NaN).
ShiftedDms ShiftDms(std::string_view degrees, std::string_view minutes, std::string_view seconds,
                    double shiftSeconds);

// Appends one of the coordinate's three fields with its leading comma, as
// ",%d,%d,%.1lf" writes them: part 0 the degrees, 1 the minutes, 2 the
// seconds to a tenth.
void AppendShiftedDmsField(std::string& out, const ShiftedDms& dms, int part);

}  // namespace velmor
