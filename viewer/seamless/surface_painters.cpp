/*
 * Registers two painters that draw in window pixels over the seamless map. The closures run long
 * after the install call, so they keep pointers to the records or the layer and read the current
 * flags, files and styles at each paint. Each paint builds its own SurfaceDatumMap, since that
 * class only refers to the sheets it is given. World-datum positions pass through it into the
 * surface's datum and then through GeoToWindow to pixels.
 */
#include "viewer/seamless/surface_painters.h"

#include <QPainterPath>
#include <QPen>
#include <memory>

#include "viewer/overlays/overlay_painter.h"
#include "viewer/seamless/surface_overlays.h"

namespace velmor {
namespace {

bool MapShown(const DisplayRecords& records) {
  return records.view.sheetLoaded && records.view.displayMode != DisplayMode::kLegend;
}

// With no source set, DisplayedMapKind is given 1. The result picks the graticule's step (300
// seconds for 3, otherwise 60) and whether declination lines are drawn at all (1 and 2 only).
int KindOf(const DisplayRecords& records, const OverlaySources& sources) {
  return DisplayedMapKind(records.view, sources.mapKind ? sources.mapKind() : 1);
}

// A GPS point on the surface, from its world-datum degrees.
QPointF Placed(const SurfaceView& view, const SurfaceDatumMap& datums, const GpxPoint& p) {
  // The view counts in seconds, so degrees are multiplied by 3600: longitude 139.5 becomes 502200.
  const WindowPointF w = GeoToWindow(
      view, datums.FromWorld({.longitude = p.longitude * 3600.0, .latitude = p.latitude * 3600.0}));
  return {w.x, w.y};
}

}  // namespace

void InstallSurfaceOverlays(SeamlessView& view, DisplayRecords& records, OverlaySources sources) {
  auto shared = std::make_shared<const OverlaySources>(std::move(sources));
  DisplayRecords* r = &records;
  view.AddSurfacePainter([r, shared](QPainter& painter, const SurfaceView& surface,
                                     std::span<const PlacedSheet* const> sheets,
                                     const PlacedSheet& shown) {
    if (!MapShown(*r)) return;
    const OverlayFlags& flags = r->view.overlays;
    // Leaves before the datum map is built or the map kind asked for, as no overlay would use
    // them.
    if (!flags.grid && !flags.mesh && !flags.declination) return;
    const SurfaceDatumMap datums(surface.datum, sheets, shown);
    const int kind = KindOf(*r, *shared);
    const ViewMapping windowPixels;  // no scroll: the drawings are in window pixels
    if (flags.grid) {
      PaintOverlay(painter, SurfaceGraticule(surface, datums, kind), windowPixels,
                   shared->labelFont ? shared->labelFont() : QFont());
    }
    if (flags.mesh) {
      PaintOverlay(painter,
                   SurfaceMeshLines(surface, datums, shared->mesh ? *shared->mesh : MeshSettings{}),
                   windowPixels, QFont());
    }
    if (flags.declination) {
      const MagneticDeclination declination =
          shared->declination ? shared->declination() : MagneticDeclination{};
      PaintOverlay(painter, SurfaceDeclinationLines(surface, datums, kind, declination),
                   windowPixels, QFont());
    }
  });
}

void InstallSurfaceTracks(SeamlessView& view, TrackLayer& layer) {
  TrackLayer* tracks = &layer;
  view.AddSurfacePainter([tracks](QPainter& painter, const SurfaceView& surface,
                                  std::span<const PlacedSheet* const> sheets,
                                  const PlacedSheet& shown) {
    const std::vector<LoadedGpsFile>& files = tracks->logic().list().files();
    if (files.empty()) return;
    const SurfaceDatumMap datums(surface.datum, sheets, shown);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Widened by 64 pixels on each side, so that a stroke or waypoint circle centred just outside
    // the window still shows the part that reaches in.
    const QRectF area(-64, -64, surface.width + 128, surface.height + 128);
    for (const LoadedGpsFile& file : files) {
      if (file.hidden) continue;
      const QColor colour(file.style.colour.red, file.style.colour.green, file.style.colour.blue);
      QPen pen(colour, file.style.width);
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
      painter.setPen(pen);
      // The previous file's waypoints left a solid brush, with which drawPath would fill the shape
      // of the track.
      painter.setBrush(Qt::NoBrush);
      for (const GpxTrack& track : file.data.tracks) {
        for (const std::vector<GpxPoint>& segment : track.segments) {
          // Points closer than a pixel to the last one drawn are passed over.
          QPainterPath path;
          bool open = false;
          QPointF last;
          for (const GpxPoint& p : segment) {
            // Breaks the line: the next point inside starts a new subpath, so the points on either
            // side of the gap are not joined.
            if (p.outsideJapan) {
              open = false;
              continue;
            }
            const QPointF at = Placed(surface, datums, p);
            // The first point after a gap is taken whatever its distance. Later ones need |dx| +
            // |dy| of at least 1: from (10, 10), the point (10.4, 10.5) gives 0.9 and is skipped,
            // while (10.6, 10.5) gives 1.1 and is drawn.
            if (!open) {
              path.moveTo(at);
              open = true;
            } else if (std::abs(at.x() - last.x()) + std::abs(at.y() - last.y()) >= 1.0) {
              path.lineTo(at);
            } else {
              continue;
            }
            // Not reached for a skipped point, so a run of tiny steps adds up until it amounts to
            // a pixel.
            last = at;
          }
          if (path.intersects(area)) painter.drawPath(path);
        }
      }
      painter.setBrush(colour);
      painter.setPen(QPen(Qt::white, 1));
      for (const GpxWaypoint& w : file.data.waypoints) {
        if (w.point.outsideJapan) continue;
        const QPointF at = Placed(surface, datums, w.point);
        if (area.contains(at)) painter.drawEllipse(at, 4, 4);
      }
    }
  });
}

}  // namespace velmor
