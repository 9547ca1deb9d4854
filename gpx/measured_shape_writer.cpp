#include "gpx/measured_shape_writer.h"

#include <algorithm>
#include <cstdio>

#include "common/atomic_file.h"
#include "common/xml_text.h"

namespace velmor {
namespace {

// Nine decimals of a degree: about 0.1 mm, far below what is measured.
std::string Degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9f", value);
  return text;
}

std::string Metres(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

std::string JsonEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

const char* KindName(MeasuredShape::Kind kind) {
  switch (kind) {
    case MeasuredShape::Kind::kPosition:
      return "概略経緯度";
    case MeasuredShape::Kind::kDistance:
      return "概略距離";
    case MeasuredShape::Kind::kArea:
      return "概略面積";
  }
  return "";
}

std::vector<MeasuredVertex> Ring(const MeasuredShape& shape) {
  std::vector<MeasuredVertex> ring = shape.points;
  if (shape.kind == MeasuredShape::Kind::kArea && !ring.empty()) ring.push_back(ring.front());
  return ring;
}

}  // namespace

MeasuredFormat FormatOfFileName(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".geojson" || extension == ".json" ? MeasuredFormat::kGeoJson
                                                         : MeasuredFormat::kGpx;
}

std::string MeasuredShapeGpx(const MeasuredShape& shape) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gpx version=\"1.1\" creator=\"velmor4\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
      "xmlns:velmor=\"urn:velmor:measurement\">\n"
      "  <metadata>\n";
  out += "    <name>" + XmlEscaped(KindName(shape.kind)) + "</name>\n";
  if (!shape.description.empty()) out += "    <desc>" + XmlEscaped(shape.description) + "</desc>\n";
  if (shape.lengthMetres || shape.areaSquareMetres) {
    out += "    <extensions>\n";
    if (shape.lengthMetres) {
      out += "      <velmor:length_m>" + Metres(*shape.lengthMetres) + "</velmor:length_m>\n";
    }
    if (shape.areaSquareMetres) {
      out += "      <velmor:area_m2>" + Metres(*shape.areaSquareMetres) + "</velmor:area_m2>\n";
    }
    out += "    </extensions>\n";
  }
  out += "  </metadata>\n";
  const auto point = [](const char* element, const MeasuredVertex& v, const char* indent) {
    return std::string(indent) + "<" + element + " lat=\"" + Degrees(v.latitude) + "\" lon=\"" +
           Degrees(v.longitude) + "\"/>\n";
  };
  if (shape.kind == MeasuredShape::Kind::kPosition) {
    for (const MeasuredVertex& v : shape.points) out += point("wpt", v, "  ");
  } else {
    out += "  <trk>\n    <name>" + XmlEscaped(KindName(shape.kind)) + "</name>\n    <trkseg>\n";
    for (const MeasuredVertex& v : Ring(shape)) out += point("trkpt", v, "      ");
    out += "    </trkseg>\n  </trk>\n";
  }
  out += "</gpx>\n";
  return out;
}

std::string MeasuredShapeGeoJson(const MeasuredShape& shape) {
  const auto position = [](const MeasuredVertex& v) {
    return "[" + Degrees(v.longitude) + ", " + Degrees(v.latitude) + "]";
  };
  const std::vector<MeasuredVertex> ring = Ring(shape);
  std::string coordinates;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (i > 0) coordinates += ", ";
    coordinates += position(ring[i]);
  }
  std::string geometry;
  switch (shape.kind) {
    case MeasuredShape::Kind::kPosition:
      geometry = "{\"type\": \"Point\", \"coordinates\": " +
                 (ring.empty() ? std::string("[]") : position(ring.front())) + "}";
      break;
    case MeasuredShape::Kind::kDistance:
      geometry = "{\"type\": \"LineString\", \"coordinates\": [" + coordinates + "]}";
      break;
    case MeasuredShape::Kind::kArea:
      geometry = "{\"type\": \"Polygon\", \"coordinates\": [[" + coordinates + "]]}";
      break;
  }
  std::string properties = "\"measurement\": \"" + JsonEscaped(KindName(shape.kind)) + "\"";
  if (!shape.description.empty()) {
    properties += ", \"description\": \"" + JsonEscaped(shape.description) + "\"";
  }
  if (shape.lengthMetres) properties += ", \"length_m\": " + Metres(*shape.lengthMetres);
  if (shape.areaSquareMetres) properties += ", \"area_m2\": " + Metres(*shape.areaSquareMetres);
  return "{\n  \"type\": \"FeatureCollection\",\n  \"features\": [\n    {\"type\": \"Feature\", "
         "\"properties\": {" +
         properties + "},\n     \"geometry\": " + geometry + "}\n  ]\n}\n";
}

std::error_code SaveMeasuredShape(const std::filesystem::path& file, const MeasuredShape& shape,
                                  MeasuredFormat format) {
  return WriteFileAtomically(file, format == MeasuredFormat::kGeoJson ? MeasuredShapeGeoJson(shape)
                                                                      : MeasuredShapeGpx(shape));
}

}  // namespace velmor
