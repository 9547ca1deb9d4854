/*
 * Builds the text of three shift tables, one per map scale, from a set of six-digit mesh codes.
 * The codes are first folded into sets of the coarser sheets that hold them, so a sheet shared by
 * several codes gets one line, and the lines come out in code order. BoxOf turns a code into a
 * rectangle, Line evaluates the shift at its corners, and the sums from the finest table become
 * the mean shifts.
 */
#include "tools/sample/param_files.h"

#include <cstdio>
#include <cstdlib>

#include "tools/sample/geo_math.h"

namespace velmor::sample {
namespace {

struct MeshBox {
  double south, west, height, width;  // seconds
};

// The last two digits, if present, pick a cell 300 by 450 seconds: "533945" starts at 53 * 2400 +
// 4 * 300 = 128400 south and 139 * 3600 + 5 * 450 = 502650 west.
MeshBox BoxOf(const std::string& code) {
  const int pp = std::atoi(code.substr(0, 2).c_str());
  const int uu = std::atoi(code.substr(2, 2).c_str());
  MeshBox b{pp * 2400.0, (100 + uu) * 3600.0, 2400.0, 3600.0};
  if (code.size() == 6) {
    b.south += (code[4] - '0') * 300.0;
    b.west += (code[5] - '0') * 450.0;
    b.height = 300.0;
    b.width = 450.0;
  }
  return b;
}

// One line: code, then latitude and longitude shift at NW, SW, SE, NE.
std::string Line(const std::string& code, const MeshBox& b, double& latSum, double& lonSum) {
  const LatLon corners[4] = {{b.south + b.height, b.west},
                             {b.south, b.west},
                             {b.south, b.west + b.width},
                             {b.south + b.height, b.west + b.width}};
  std::string line = code;
  char buf[48];
  for (const LatLon& c : corners) {
    const LatLon s = TokyoToWorldShift(c);
    std::snprintf(buf, sizeof buf, ",%.3f,%.3f", s.latSec, s.lonSec);
    line += buf;
    // A quarter per corner adds the sheet's own mean, so dividing by the sheet count later gives
    // the overall mean.
    latSum += s.latSec / 4;
    lonSum += s.lonSec / 4;
  }
  return line + "\r\n";
}

std::string Header(const char* scale) {
  return std::string("JGD2000 conversion parameters, ") + scale +
         " sheets (Tokyo datum to world datum, geocentric shift -146.414 507.337 680.507)\r\n"
         "code,NW dlat,NW dlon,SW dlat,SW dlon,SE dlat,SE dlon,NE dlat,NE dlon (seconds)\r\n";
}

}  // namespace

ParameterFiles MakeParameterFiles(const std::set<std::string>& meshCodes) {
  ParameterFiles files;
  std::set<std::string> codes50, codes200;
  for (const std::string& c : meshCodes) {
    std::string c50 = c;
    // Clearing the lowest bit of both digits gives the south-west cell of the 2 x 2 block: 533957
    // becomes 533946 after both steps.
    c50[4] = static_cast<char>('0' + ((c[4] - '0') & ~1));
    c50[5] = static_cast<char>('0' + ((c[5] - '0') & ~1));
    codes50.insert(c50);
    codes200.insert(c.substr(0, 4));
  }
  double latSum = 0, lonSum = 0, unused = 0;
  files.file25000 = Header("1:25,000");
  for (const std::string& c : meshCodes) files.file25000 += Line(c, BoxOf(c), latSum, lonSum);
  files.file50000 = Header("1:50,000");
  for (const std::string& c : codes50) {
    // BoxOf measures a single cell, so both sides are doubled.
    MeshBox b = BoxOf(c);
    b.height *= 2;
    b.width *= 2;
    files.file50000 += Line(c, b, unused, unused);
  }
  files.file200000 = Header("1:200,000");
  for (const std::string& c : codes200) files.file200000 += Line(c, BoxOf(c), unused, unused);
  // An empty set would divide by zero; the means then keep their default 0.
  if (!meshCodes.empty()) {
    files.meanLatShift = latSum / static_cast<double>(meshCodes.size());
    files.meanLonShift = lonSum / static_cast<double>(meshCodes.size());
  }
  return files;
}

}  // namespace velmor::sample
