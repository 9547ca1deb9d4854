/*
 * Holds the coordinate system definitions for the two output datums as fixed text and builds the
 * GDAL side file around one of them. AuxXmlText wraps the OGC form, not the ESRI one, and appends
 * the metadata items in the order given.
 */
#include "viewer/georef/crs_text.h"

#include "common/xml_text.h"

namespace velmor {

std::string PrjWkt(GeoDatum datum) {
  if (datum == GeoDatum::kTokyo) {
    return "GEOGCS[\"GCS_Tokyo\",DATUM[\"D_Tokyo\",SPHEROID[\"Bessel_1841\",6377397.155,"
           "299.1528128]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]]";
  }
  // Any datum other than kTokyo gets the JGD2000 text, here and in the functions below.
  return "GEOGCS[\"GCS_JGD_2000\",DATUM[\"D_JGD_2000\",SPHEROID[\"GRS_1980\",6378137.0,"
         "298.257222101]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]]";
}

std::string OgcWkt(GeoDatum datum) {
  if (datum == GeoDatum::kTokyo) {
    return "GEOGCS[\"Tokyo\",DATUM[\"Tokyo\",SPHEROID[\"Bessel 1841\",6377397.155,299.1528128,"
           "AUTHORITY[\"EPSG\",\"7004\"]],AUTHORITY[\"EPSG\",\"6301\"]],PRIMEM[\"Greenwich\",0,"
           "AUTHORITY[\"EPSG\",\"8901\"]],UNIT[\"degree\",0.0174532925199433,"
           "AUTHORITY[\"EPSG\",\"9122\"]],AXIS[\"Latitude\",NORTH],AXIS[\"Longitude\",EAST],"
           "AUTHORITY[\"EPSG\",\"4301\"]]";
  }
  return "GEOGCS[\"JGD2000\",DATUM[\"Japanese_Geodetic_Datum_2000\",SPHEROID[\"GRS 1980\","
         "6378137,298.257222101,AUTHORITY[\"EPSG\",\"7019\"]],AUTHORITY[\"EPSG\",\"6612\"]],"
         "PRIMEM[\"Greenwich\",0,AUTHORITY[\"EPSG\",\"8901\"]],UNIT[\"degree\","
         "0.0174532925199433,AUTHORITY[\"EPSG\",\"9122\"]],AXIS[\"Latitude\",NORTH],"
         "AXIS[\"Longitude\",EAST],AUTHORITY[\"EPSG\",\"4612\"]]";
}

std::string DatumLabel(GeoDatum datum) {
  return datum == GeoDatum::kTokyo ? "日本測地系 (EPSG:4301)" : "JGD2000 (EPSG:4612)";
}

std::string AuxXmlText(GeoDatum datum, const MetadataItems& items) {
  // The WKT lists latitude first while x in the file is longitude, so the mapping says that the
  // first data axis is the second axis of the coordinate system. Without it a reader could swap
  // the two.
  std::string xml = "<PAMDataset>\n  <SRS dataAxisToSRSAxisMapping=\"2,1\">" +
                    XmlEscaped(OgcWkt(datum)) + "</SRS>\n";
  // With no items the Metadata element is left out altogether.
  if (!items.empty()) {
    xml += "  <Metadata>\n";
    for (const auto& [key, value] : items) {
      // Keys and values are free text, so both are escaped to keep the XML well formed.
      xml += "    <MDI key=\"" + XmlEscaped(key) + "\">" + XmlEscaped(value) + "</MDI>\n";
    }
    xml += "  </Metadata>\n";
  }
  return xml + "</PAMDataset>\n";
}

}  // namespace velmor
