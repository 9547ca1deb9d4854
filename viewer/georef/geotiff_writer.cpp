/*
 * Writes a sheet image as a GeoTIFF by way of an in-memory GDAL dataset. WriteGeoTiff turns the
 * requested part into a window counted from the top, works out the grid for the north-up form, and
 * opens the output file before either writer runs. Both writers wrap 8-bit pixels without copying,
 * attach the position, palette and metadata, and end in CopyToTiff; they differ in that one wraps
 * the scan itself and the other a resampled grid with overviews. The file is committed only after
 * the writer has closed it and the error collector has seen no failure.
 */
#include "viewer/georef/geotiff_writer.h"

#include <cpl_conv.h>
#include <cpl_string.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "common/atomic_file.h"
#include "viewer/georef/affine_fit.h"
#include "viewer/georef/control_points.h"
#include "viewer/georef/gdal_support.h"
#include "viewer/georef/north_up_resample.h"

namespace velmor {
namespace {

// Closing is what flushes a written file, so the moment a Dataset goes out of scope matters. The
// handle is a void pointer in GDAL's C interface, hence the unique_ptr to void.
struct DatasetCloser {
  void operator()(void* dataset) const { GDALClose(static_cast<GDALDatasetH>(dataset)); }
};
using Dataset = std::unique_ptr<void, DatasetCloser>;

struct SrsReleaser {
  void operator()(void* srs) const { OSRRelease(static_cast<OGRSpatialReferenceH>(srs)); }
};
using Srs = std::unique_ptr<void, SrsReleaser>;

// Turns a part counted from the bottom into a window counted from the top. With an image 1000 rows
// high, firstRow 100 and height 200 give top 1000 - 100 - 200 = 700, that is rows 700 to 899. A
// part that starts past the right or upper edge ends with no width or height, which WriteGeoTiff
// refuses.
PixelWindow WindowOf(const GeoTiffInput& in) {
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
  // EPSG defines geographic systems with latitude first. This order makes x the longitude and y
  // the latitude, as the control points and the geotransform below supply them; without it the
  // axes would be swapped.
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
  // The band takes its own copy of the table, so ours is destroyed right after.
  GDALSetRasterColorTable(band, table);
  GDALDestroyColorTable(table);
}

void SetMetadata(GDALDatasetH dataset, const MetadataItems& items) {
  for (const auto& [key, value] : items) {
    GDALSetMetadataItem(dataset, key.c_str(), value.c_str(), nullptr);
  }
  // Set after the sheet's items, so it wins over an item of the same key. The GTiff driver stores
  // it as the TIFF Software tag.
  GDALSetMetadataItem(dataset, "TIFFTAG_SOFTWARE", "velmor4", nullptr);
}

// Creation options: lossless Deflate in tiles.
char** TiffOptions(int compressionThreads) {
  // Each call may move the list, so its result has to be assigned back. The caller owns the
  // finished list and frees it with CSLDestroy.
  char** options = nullptr;
  options = CSLSetNameValue(options, "COMPRESS", "DEFLATE");
  options = CSLSetNameValue(options, "TILED", "YES");
  // The compressed size is not known beforehand; this picks BigTIFF when the file might pass the 4
  // GB limit of classic TIFF.
  options = CSLSetNameValue(options, "BIGTIFF", "IF_SAFER");
  options = CSLSetNameValue(
      options, "NUM_THREADS",
      compressionThreads <= 0 ? "ALL_CPUS" : std::to_string(compressionThreads).c_str());
  return options;
}

// A one-band MEM dataset over pixels kept elsewhere (`lineOffset` bytes from
// a row to the next one down), without a copy.
Dataset WrapPixels(const std::uint8_t* first, int width, int height, std::ptrdiff_t lineOffset) {
  // Created with no bands, because the one band is added below with the address of its pixels. The
  // dataset does not own that memory, so the pixels must outlive it.
  Dataset dataset(GDALCreate(GDALGetDriverByName("MEM"), "", width, height, 0, GDT_Byte, nullptr));
  if (!dataset) return nullptr;
  char pointer[64];
  // CPLPrintPointer does not end the text with a zero but returns its length; the size passed
  // leaves one byte free for the terminator.
  pointer[CPLPrintPointer(pointer, const_cast<std::uint8_t*>(first), sizeof pointer - 1)] = '\0';
  char** options = CSLSetNameValue(nullptr, "DATAPOINTER", pointer);
  options = CSLSetNameValue(options, "LINEOFFSET", std::to_string(lineOffset).c_str());
  const CPLErr added = GDALAddBand(dataset.get(), GDT_Byte, options);
  CSLDestroy(options);
  return added == CE_None ? std::move(dataset) : nullptr;
}

// `source` written as the file: each tile compressed once, straight from
// memory (the overviews of `source` too, placed before the image), without
// GDAL's block cache in between.
bool CopyToTiff(const std::string& path, GDALDatasetH source, int compressionThreads) {
  char** options = TiffOptions(compressionThreads);
  options = CSLSetNameValue(options, "COPY_SRC_OVERVIEWS", "YES");
  const Dataset target(GDALCreateCopy(GDALGetDriverByName("GTiff"), path.c_str(), source, FALSE,
                                      options, nullptr, nullptr));
  CSLDestroy(options);
  // True says only that the copy was created. The target is closed as this function returns, and
  // an error during that last flush reaches the caller through the error collector.
  return target != nullptr;
}

// The scanned pixels as they are, placed by control points on the frame.
bool WriteScanned(const std::string& path, const GeoTiffInput& in, const PixelWindow& w) {
  // The image is kept bottom row first, so the wrap starts at the window's top row and steps
  // backwards by one stride for each row down.
  const Dataset scan = WrapPixels(in.image.Row(w.top) + w.left, w.width, w.height,
                                  -static_cast<std::ptrdiff_t>(in.image.stride));
  if (!scan) return false;
  GDALDatasetH dataset = scan.get();
  // The output starts at the window's top left corner and is not scaled, hence the step of 1.
  const OutputPlacement placement{static_cast<double>(w.left), static_cast<double>(w.top), 1.0};
  const std::vector<ControlPoint> points = FrameControlPoints(in.georef, placement);
  std::vector<std::string> ids;
  // All ids are in place before a pointer to one is taken below, since a growing vector would move
  // the strings. GDAL_GCP holds bare pointers, so `ids` must live until GDALSetGCPs2 has made its
  // copies.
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
  SetPalette(GDALGetRasterBand(dataset, 1), in.palette);
  SetMetadata(dataset, in.metadata);
  return CopyToTiff(path, dataset, in.compressionThreads);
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
std::optional<NorthUpGrid> GridOf(const GeoTiffInput& in, const PixelWindow& w) {
  const std::array<GeoSeconds, 4> c = CornerPositions(in.georef);
  NorthUpGrid g;
  g.west = (c[kCornerNw].longitude + c[kCornerSw].longitude) / 2 / 3600;
  g.east = (c[kCornerNe].longitude + c[kCornerSe].longitude) / 2 / 3600;
  g.north = (c[kCornerNw].latitude + c[kCornerNe].latitude) / 2 / 3600;
  g.south = (c[kCornerSw].latitude + c[kCornerSe].latitude) / 2 / 3600;
  const auto& px = in.georef.frame.cornerPx;
  // The longer of two opposite edges sets the size, so the grid is not coarser than the scan along
  // either of them.
  const double across =
      std::max(Distance(px[kCornerNw], px[kCornerNe]), Distance(px[kCornerSw], px[kCornerSe]));
  const double down =
      std::max(Distance(px[kCornerNw], px[kCornerSw]), Distance(px[kCornerNe], px[kCornerSe]));
  // The comparisons are negated so that NaN from a bad frame is refused too.
  if (!(across >= 1) || !(down >= 1) || !(g.east > g.west) || !(g.north > g.south)) {
    return std::nullopt;
  }
  // Rounding makes the frame a whole number of steps: 0.125 degrees over 4000.4 pixels gives 4000
  // steps of 0.00003125 degrees.
  const double lonStep = (g.east - g.west) / std::round(across);
  const double latStep = (g.north - g.south) / std::round(down);
  const bool whole =
      w.left == 0 && w.top == 0 && w.width == in.image.width && w.height == in.image.height;
  if (!whole) {
    // Start values beyond all degrees, so the first corner replaces each of them.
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
    // Rounding down leaves up to one step of margin outside the window: an edge 10.5 steps inside
    // the frame moves the grid by 10. The floor at 0 keeps the frame's own edge where the window
    // reaches beyond it.
    g.east -= std::max(0.0, std::floor((g.east - east) / lonStep)) * lonStep;
    g.north -= std::max(0.0, std::floor((g.north - north) / latStep)) * latStep;
    g.south += std::max(0.0, std::floor((south - g.south) / latStep)) * latStep;
    // A window wholly beside the frame pushes one edge past the other, and the caller reports that
    // no frame is in range.
    if (!(g.east > g.west) || !(g.north > g.south)) return std::nullopt;
  }
  // The extent is a whole number of steps apart from floating-point noise, so rounding to nearest
  // recovers the count.
  g.width = std::max(1, static_cast<int>(std::lround((g.east - g.west) / lonStep)));
  g.height = std::max(1, static_cast<int>(std::lround((g.north - g.south) / latStep)));
  return g;
}

// Halves the image while its longer side stays at 128 pixels or more: 4000 gives the levels 2, 4,
// 8 and 16, as 4000 / 32 is 125. Below 256 pixels there are none, which counts as success. NEAREST
// is needed because the pixels are palette indices, and an average of two indices would be an
// unrelated colour.
bool BuildOverviews(GDALDatasetH dataset, int width, int height) {
  std::vector<int> levels;
  for (int f = 2; std::max(width, height) / f >= 128; f *= 2) levels.push_back(f);
  if (levels.empty()) return true;
  return GDALBuildOverviews(dataset, "NEAREST", static_cast<int>(levels.size()), levels.data(), 0,
                            nullptr, nullptr, nullptr) == CE_None;
}

// Resampled in memory with its overviews, then written to the file in one
// go: nothing is read back.
bool WriteNorthUp(const std::string& path, const GeoTiffInput& in, const PixelWindow& w,
                  const NorthUpGrid& grid) {
  // The origin is the grid's north-west corner, and the row step is negative because rows run
  // southward.
  const std::array<double, 6> geoTransform{grid.west, (grid.east - grid.west) / grid.width,
                                           0.0,       grid.north,
                                           0.0,       -(grid.north - grid.south) / grid.height};
  // The resampler asks in grid pixels with centres at .5; the transform gives degrees, and the
  // factor 3600 the seconds that the georeference works in.
  const GridToImage toImage = [&](ImagePoint p) {
    return GeoToImage(in.georef, {.longitude = (geoTransform[0] + p.x * geoTransform[1]) * 3600,
                                  .latitude = (geoTransform[3] + p.y * geoTransform[5]) * 3600});
  };
  const std::optional<std::vector<std::uint8_t>> pixels =
      ResampleNearest(in.image, w, grid.width, grid.height, toImage);
  if (!pixels) return false;
  // `pixels` is declared before `north` and so is destroyed after it, which keeps the wrapped
  // memory valid. The rows already run from the top, hence the positive offset.
  const Dataset north = WrapPixels(pixels->data(), grid.width, grid.height, grid.width);
  const Srs srs = SrsOf(in.georef.datum);
  if (!north || !srs) return false;
  GDALSetGeoTransform(north.get(), const_cast<double*>(geoTransform.data()));
  GDALSetSpatialRef(north.get(), static_cast<OGRSpatialReferenceH>(srs.get()));
  SetPalette(GDALGetRasterBand(north.get(), 1), in.palette);
  SetMetadata(north.get(), in.metadata);
  // The overviews must exist before the copy, which takes them over from the source.
  return BuildOverviews(north.get(), grid.width, grid.height) &&
         CopyToTiff(path, north.get(), in.compressionThreads);
}

std::string Failure(const GdalErrorCollector& errors) {
  std::string text = kGeoTiffFailed;
  if (!errors.firstFailure().empty()) text += "\n\n" + errors.firstFailure();
  return text;
}

}  // namespace

std::optional<std::string> WriteGeoTiff(const std::filesystem::path& target, const GeoTiffInput& in,
                                        GeoTiffForm form) {
  // Must come before the drivers are looked up by name.
  EnsureGdalRegistered();
  if (in.image.empty()) return std::string(kGeoTiffFailed);
  const PixelWindow w = WindowOf(in);
  if (w.width <= 0 || w.height <= 0) return std::string(kGeoTiffFailed);
  std::optional<NorthUpGrid> grid;
  if (form == GeoTiffForm::kNorthUp) {
    // Worked out before the file is opened, so a window without any of the frame is refused with
    // nothing created on disk.
    grid = GridOf(in, w);
    if (!grid) return std::string(kNoFrameInRange);
  }
  AtomicOutputFile file;
  // Open and Commit return something that tests true on failure.
  if (file.Open(target)) return std::string(kGeoTiffFailed);
  // A target that is no regular file (a device) is written in place.
  const std::string path = file.temporaryPath().empty() ? target.string() : file.temporaryPath();
  // In place before the writers start, so that it also catches errors GDAL reports while closing
  // the file.
  GdalErrorCollector errors;
  bool written = false;
  if (form == GeoTiffForm::kScanned) {
    written = WriteScanned(path, in, w);
  } else {
    written = WriteNorthUp(path, in, w, *grid);
  }
  // The file is closed (its last tiles written) inside the writers, before the check.
  if (!written || errors.failed()) return Failure(errors);
  if (file.Commit()) return std::string(kGeoTiffFailed);
  return std::nullopt;
}

}  // namespace velmor
