// The coordinate system of a georeferenced file as text: the WKT of a .prj
// file, the WKT GDAL keeps in its .aux.xml side file, and that side file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "viewer/georef/frame_georef.h"

namespace velmor {

// Metadata items of a file (UTF-8 keys and values).
using MetadataItems = std::vector<std::pair<std::string, std::string>>;

// The ESRI form that .prj files hold.
std::string PrjWkt(GeoDatum datum);
// OGC WKT 1 with the EPSG codes, latitude and longitude axes.
std::string OgcWkt(GeoDatum datum);
// "JGD2000 (EPSG:4612)" or "日本測地系 (EPSG:4301)".
std::string DatumLabel(GeoDatum datum);

// A GDAL PAM side file (name.ext.aux.xml) naming the coordinate system
// (longitude first) and the metadata items.
std::string AuxXmlText(GeoDatum datum, const MetadataItems& items);

}  // namespace velmor
