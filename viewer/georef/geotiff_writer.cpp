#include "viewer/georef/geotiff_writer.h"

#include <cpl_conv.h>
#include <cpl_string.h>
#include <gdal.h>
#include <gdalwarper.h>
#include <ogr_srs_api.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "common/atomic_file.h"
#include "viewer/georef/affine_fit.h"
#include "viewer/georef/control_points.h"
#include "viewer/georef/gdal_support.h"

namespace velmor {
namespace {

struct DatasetCloser {
  void operator()(void* dataset) const { GDALClose(static_cast<GDALDatasetH>(dataset)); }
};
using Dataset = std::unique_ptr<void, DatasetCloser>;

struct SrsReleaser {
  void operator()(void* srs) const { OSRRelease(static_cast<OGRSpatialReferenceH>(srs)); }
};
using Srs = std::unique_ptr<void, SrsReleaser>;

// The written part of the image: columns and rows from the top.
struct Window {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
};

Window WindowOf(const GeoTiffInput& in) {
  const ImagePart& p = in.part;
  if (p.width <= 0 || p.height <= 0) return {0, 0, in.image.width, in.image.height};
  const std::int32_t left = std::clamp(p.firstColumn, 0, in.image.width);
  const std::int32_t bottom = std::clamp(p.firstRow, 0, in.image.height);
  const std::int32_t width = std::min(p.width, in.image.width - left);
  const std::int32_t height = std::min(p.height, in.image.height - bottom);
  return {left, in.image.height - bottom - height, width, height};
}

Srs SrsOf(GeoDatum datum) {
  Srs srs(OSRNewSpatialReference(nullptr));
  if (OSRImportFromEPSG(static_cast<OGRSpatialReferenceH>(srs.get()), EpsgCode(datum)) !=
      OGRERR_NONE) {
    return nullptr;
  }
  OSRSetAxisMappingStrategy(static_cast<OGRSpatialReferenceH>(srs.get()),
                            OAMS_TRADITIONAL_GIS_ORDER);
  return srs;
}

void SetPalette(GDALRasterBandH band, const Palette& palette) {
  GDALColorTableH table = GDALCreateColorTable(GPI_RGB);
  for (int i = 0; i < 256; ++i) {
    const Rgb& c = palette[static_cast<std::size_t>(i)];
    const GDALColorEntry entry{static_cast<short>(c.red), static_cast<short>(c.green),
                               static_cast<short>(c.blue), 255};
    GDALSetColorEntry(table, i, &entry);
  }
  GDALSetRasterColorTable(band, table);
  GDALDestroyColorTable(table);
}

void SetMetadata(GDALDatasetH dataset, const MetadataItems& items) {
  for (const auto& [key, value] : items) {
    GDALSetMetadataItem(dataset, key.c_str(), value.c_str(), nullptr);
  }
  GDALSetMetadataItem(dataset, "TIFFTAG_SOFTWARE", "velmor4", nullptr);
}

// Creation options: lossless Deflate in tiles.
char** TiffOptions(int compressionThreads) {
  char** options = nullptr;
  options = CSLSetNameValue(options, "COMPRESS", "DEFLATE");
  options = CSLSetNameValue(options, "TILED", "YES");
  options = CSLSetNameValue(options, "BIGTIFF", "IF_SAFER");
  options = CSLSetNameValue(
      options, "NUM_THREADS",
      compressionThreads <= 0 ? "ALL_CPUS" : std::to_string(compressionThreads).c_str());
  return options;
}

Dataset CreateTiff(const std::string& path, int width, int height, int compressionThreads) {
  char** options = TiffOptions(compressionThreads);
  Dataset dataset(
      GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), width, height, 1, GDT_Byte, options));
  CSLDestroy(options);
  return dataset;
}

// Copies the window's rows, top row first, into band 1 of `dataset`.
bool WriteRows(GDALDatasetH dataset, const PixelRows& image, const Window& w) {
  GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
  for (std::int32_t r = 0; r < w.height; ++r) {
    auto* row = const_cast<std::uint8_t*>(image.Row(w.top + r) + w.left);
    if (GDALRasterIO(band, GF_Write, 0, r, w.width, 1, row, w.width, 1, GDT_Byte, 0, 0) !=
        CE_None) {
      return false;
    }
  }
  return true;
}

bool WriteScanned(GDALDatasetH dataset, const GeoTiffInput& in, const Window& w) {
  const OutputPlacement placement{static_cast<double>(w.left), static_cast<double>(w.top), 1.0};
  const std::vector<ControlPoint> points = FrameControlPoints(in.georef, placement);
  std::vector<std::string> ids;
  for (std::size_t i = 0; i < points.size(); ++i) ids.push_back(std::to_string(i + 1));
  std::vector<GDAL_GCP> gcps(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    gcps[i].pszId = ids[i].data();
    gcps[i].pszInfo = const_cast<char*>("");
    gcps[i].dfGCPPixel = points[i].pixel.x;
    gcps[i].dfGCPLine = points[i].pixel.y;
    gcps[i].dfGCPX = points[i].position.longitude;
    gcps[i].dfGCPY = points[i].position.latitude;
    gcps[i].dfGCPZ = 0.0;
  }
  const Srs srs = SrsOf(in.georef.datum);
  if (!srs) return false;
  if (GDALSetGCPs2(dataset, static_cast<int>(gcps.size()), gcps.data(),
                   static_cast<OGRSpatialReferenceH>(srs.get())) != CE_None) {
    return false;
  }
  return WriteRows(dataset, in.image, w);
}

// The north-up grid: its extent in degrees and size in pixels.
struct NorthUpGrid {
  double west = 0, east = 0, south = 0, north = 0;
  int width = 0, height = 0;
};

double Distance(const PixelPoint& a, const PixelPoint& b) {
  return std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y));
}

// The frame's rectangle (each edge the mean of its two corners), cut to the
// window's positions, at about the resolution of the scan.
std::optional<NorthUpGrid> GridOf(const GeoTiffInput& in, const Window& w) {
  const std::array<GeoSeconds, 4> c = CornerPositions(in.georef);
  NorthUpGrid g;
  g.west = (c[kCornerNw].longitude + c[kCornerSw].longitude) / 2 / 3600;
  g.east = (c[kCornerNe].longitude + c[kCornerSe].longitude) / 2 / 3600;
  g.north = (c[kCornerNw].latitude + c[kCornerNe].latitude) / 2 / 3600;
  g.south = (c[kCornerSw].latitude + c[kCornerSe].latitude) / 2 / 3600;
  const auto& px = in.georef.frame.cornerPx;
  const double across =
      std::max(Distance(px[kCornerNw], px[kCornerNe]), Distance(px[kCornerSw], px[kCornerSe]));
  const double down =
      std::max(Distance(px[kCornerNw], px[kCornerSw]), Distance(px[kCornerNe], px[kCornerSe]));
  if (!(across >= 1) || !(down >= 1) || !(g.east > g.west) || !(g.north > g.south)) {
    return std::nullopt;
  }
  const double lonStep = (g.east - g.west) / std::round(across);
  const double latStep = (g.north - g.south) / std::round(down);
  const bool whole =
      w.left == 0 && w.top == 0 && w.width == in.image.width && w.height == in.image.height;
  if (!whole) {
    double west = 1e9, east = -1e9, south = 1e9, north = -1e9;
    for (const ImagePoint p :
         {ImagePoint{1.0 * w.left, 1.0 * w.top}, ImagePoint{1.0 * (w.left + w.width), 1.0 * w.top},
          ImagePoint{1.0 * w.left, 1.0 * (w.top + w.height)},
          ImagePoint{1.0 * (w.left + w.width), 1.0 * (w.top + w.height)}}) {
      const GeoDegrees d = InDegrees(ImageToGeo(in.georef, p));
      west = std::min(west, d.longitude);
      east = std::max(east, d.longitude);
      south = std::min(south, d.latitude);
      north = std::max(north, d.latitude);
    }
    // Whole steps of the frame's grid, so that the pieces of one sheet line up.
    g.west += std::max(0.0, std::floor((west - g.west) / lonStep)) * lonStep;
    g.east -= std::max(0.0, std::floor((g.east - east) / lonStep)) * lonStep;
    g.north -= std::max(0.0, std::floor((g.north - north) / latStep)) * latStep;
    g.south += std::max(0.0, std::floor((south - g.south) / latStep)) * latStep;
    if (!(g.east > g.west) || !(g.north > g.south)) return std::nullopt;
  }
  g.width = std::max(1, static_cast<int>(std::lround((g.east - g.west) / lonStep)));
  g.height = std::max(1, static_cast<int>(std::lround((g.north - g.south) / latStep)));
  return g;
}

// The warper's transformer: grid pixel <-> source pixel through the frame's
// mapping and its inverse, exact at every point it is asked for.
struct NorthUpTransform {
  const FrameGeoreference* georef = nullptr;
  std::array<double, 6> geoTransform{};
  OutputPlacement source;  // the window in the image
};

int TransformPoints(void* arg, int dstToSrc, int count, double* x, double* y, double* /*z*/,
                    int* success) {
  const auto& t = *static_cast<const NorthUpTransform*>(arg);
  const auto& gt = t.geoTransform;
  for (int i = 0; i < count; ++i) {
    if (dstToSrc) {
      const GeoSeconds geo{.longitude = (gt[0] + x[i] * gt[1]) * 3600,
                           .latitude = (gt[3] + y[i] * gt[5]) * 3600};
      const std::optional<ImagePoint> image = GeoToImage(*t.georef, geo);
      success[i] = image.has_value();
      if (!image) continue;
      const ImagePoint src = ImageToOutput(t.source, *image);
      x[i] = src.x;
      y[i] = src.y;
    } else {
      const GeoDegrees d =
          InDegrees(ImageToGeo(*t.georef, OutputToImage(t.source, ImagePoint{x[i], y[i]})));
      x[i] = (d.longitude - gt[0]) / gt[1];
      y[i] = (d.latitude - gt[3]) / gt[5];
      success[i] = std::isfinite(x[i]) && std::isfinite(y[i]);
    }
  }
  return TRUE;
}

bool Warp(GDALDatasetH source, GDALDatasetH target, NorthUpTransform& transform) {
  GDALWarpOptions* options = GDALCreateWarpOptions();
  options->hSrcDS = source;
  options->hDstDS = target;
  options->nBandCount = 1;
  options->panSrcBands = static_cast<int*>(CPLMalloc(sizeof(int)));
  options->panDstBands = static_cast<int*>(CPLMalloc(sizeof(int)));
  options->panSrcBands[0] = options->panDstBands[0] = 1;
  options->eResampleAlg = GRA_NearestNeighbour;
  // Linear between points along each row where that stays within an eighth of
  // a pixel of the exact map, as gdalwarp does: the map is smooth.
  void* approximate = GDALCreateApproxTransformer(TransformPoints, &transform, 0.125);
  options->pfnTransformer = GDALApproxTransform;
  options->pTransformerArg = approximate;
  options->dfWarpMemoryLimit = 512.0 * 1024 * 1024;  // one chunk: every tile written once
  options->papszWarpOptions = CSLSetNameValue(options->papszWarpOptions, "INIT_DEST", "0");
  GDALWarpOperationH operation = GDALCreateWarpOperation(options);
  const bool done =
      operation != nullptr && GDALChunkAndWarpImage(operation, 0, 0, GDALGetRasterXSize(target),
                                                    GDALGetRasterYSize(target)) == CE_None;
  if (operation != nullptr) GDALDestroyWarpOperation(operation);
  GDALDestroyWarpOptions(options);
  GDALDestroyApproxTransformer(approximate);
  return done;
}

bool BuildOverviews(GDALDatasetH dataset, int width, int height) {
  std::vector<int> levels;
  for (int f = 2; std::max(width, height) / f >= 128; f *= 2) levels.push_back(f);
  if (levels.empty()) return true;
  return GDALBuildOverviews(dataset, "NEAREST", static_cast<int>(levels.size()), levels.data(), 0,
                            nullptr, nullptr, nullptr) == CE_None;
}

bool WriteNorthUp(const std::string& path, const GeoTiffInput& in, const Window& w,
                  const NorthUpGrid& grid) {
  Dataset source(
      GDALCreate(GDALGetDriverByName("MEM"), "", w.width, w.height, 1, GDT_Byte, nullptr));
  if (!source || !WriteRows(source.get(), in.image, w)) return false;
  Dataset target = CreateTiff(path, grid.width, grid.height, in.compressionThreads);
  if (!target) return false;
  NorthUpTransform transform;
  transform.georef = &in.georef;
  transform.geoTransform = {grid.west, (grid.east - grid.west) / grid.width,    0.0, grid.north,
                            0.0,       -(grid.north - grid.south) / grid.height};
  transform.source = {static_cast<double>(w.left), static_cast<double>(w.top), 1.0};
  const Srs srs = SrsOf(in.georef.datum);
  if (!srs) return false;
  GDALSetGeoTransform(target.get(), transform.geoTransform.data());
  GDALSetSpatialRef(target.get(), static_cast<OGRSpatialReferenceH>(srs.get()));
  SetPalette(GDALGetRasterBand(target.get(), 1), in.palette);
  SetMetadata(target.get(), in.metadata);
  return Warp(source.get(), target.get(), transform) &&
         BuildOverviews(target.get(), grid.width, grid.height);
}

std::string Failure(const GdalErrorCollector& errors) {
  std::string text = kGeoTiffFailed;
  if (!errors.firstFailure().empty()) text += "\n\n" + errors.firstFailure();
  return text;
}

}  // namespace

std::optional<std::string> WriteGeoTiff(const std::filesystem::path& target, const GeoTiffInput& in,
                                        GeoTiffForm form) {
  EnsureGdalRegistered();
  if (in.image.empty()) return std::string(kGeoTiffFailed);
  const Window w = WindowOf(in);
  if (w.width <= 0 || w.height <= 0) return std::string(kGeoTiffFailed);
  std::optional<NorthUpGrid> grid;
  if (form == GeoTiffForm::kNorthUp) {
    grid = GridOf(in, w);
    if (!grid) return std::string(kNoFrameInRange);
  }
  AtomicOutputFile file;
  if (file.Open(target)) return std::string(kGeoTiffFailed);
  // A target that is no regular file (a device) is written in place.
  const std::string path = file.temporaryPath().empty() ? target.string() : file.temporaryPath();
  GdalErrorCollector errors;
  bool written = false;
  if (form == GeoTiffForm::kScanned) {
    Dataset dataset = CreateTiff(path, w.width, w.height, in.compressionThreads);
    if (dataset) {
      SetPalette(GDALGetRasterBand(dataset.get(), 1), in.palette);
      SetMetadata(dataset.get(), in.metadata);
      written = WriteScanned(dataset.get(), in, w);
    }
  } else {
    written = WriteNorthUp(path, in, w, *grid);
  }
  // The datasets are closed (their last blocks written) here, before the check.
  if (!written || errors.failed()) return Failure(errors);
  if (file.Commit()) return std::string(kGeoTiffFailed);
  return std::nullopt;
}

}  // namespace velmor
