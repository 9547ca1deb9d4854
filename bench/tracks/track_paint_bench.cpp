// One paint of a 100,000-point track over the map view (1000 x 700 pixels):
// the thinning to the screen and the QPainter lines, in the whole-sheet view
// and magnified to full resolution. The placement on the sheet is made once
// before, as the view keeps it between paints.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "viewer/tracks/track_layer.h"
#include "viewer/tracks/track_view.h"

namespace velmor {
namespace {

constexpr int kPoints = 100000;

SheetState BenchSheet() {
  // A 1:25,000-sized frame of a world-datum catalogue sheet, 9,000 x 7,000 pixels.
  SheetState sheet;
  sheet.recordFileKind = 3;
  SetSheetBounds(sheet.frame, 139.5 * 3600, 35.5 * 3600, 139.625 * 3600, (35.5 + 5.0 / 60) * 3600);
  SetSheetFrame(sheet.frame, {PixelPoint{200, 150}, PixelPoint{180, 7150}, PixelPoint{9180, 7140},
                              PixelPoint{9170, 140}});
  return sheet;
}

GpxData RandomWalk() {
  GpxData data;
  data.tracks.emplace_back();
  data.tracks[0].segments.emplace_back();
  double lat = 35.51, lon = 139.51;
  std::srand(7);
  for (int i = 0; i < kPoints; ++i) {
    lat += (std::rand() % 2001 - 1000) * 1e-8 + 6e-7;
    lon += (std::rand() % 2001 - 1000) * 1e-8 + 1e-6;
    GpxPoint p;
    p.latitude = lat;
    p.longitude = lon;
    data.tracks[0].segments[0].push_back(p);
  }
  return data;
}

struct Fixture {
  Fixture() : view(paths, records) {
    records.sheet = BenchSheet();
    layer = &InstallTrackLayer(view, records, {}, {});
    layer->logic().list().Add(MakeLoadedGpsFile("walk.gpx", RandomWalk(), {}));
    layer->logic().Placed();
  }
  AppPaths paths;
  DisplayRecords records;
  CVelmor3View view;
  TrackLayer* layer = nullptr;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void Paint(benchmark::State& state, const ViewMapping& mapping) {
  Fixture& f = Shared();
  QImage image(1000, 700, QImage::Format_RGB32);
  const PixelTransform t = ViewTransformOf(mapping);
  const QTransform transform(t.m11, t.m21, t.m12, t.m22, t.dx, t.dy);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawLoadedTracks(painter, *f.layer, transform, QRectF(0, 0, 1000, 700));
  }
  state.counters["points"] = kPoints;
}

// The thinning alone, without the painter.
void BM_ThinWholeSheet(benchmark::State& state) {
  Fixture& f = Shared();
  ViewMapping mapping;
  mapping.scale = 9.2;
  mapping.wholeSheet = true;
  std::vector<DevicePath> paths;
  std::size_t count = 0;
  const std::vector<bool> shown{true};
  std::size_t kept = 0;
  for (auto _ : state) {
    TracksOnDevice(f.layer->logic().Placed(), shown, ViewTransformOf(mapping), {0, 0, 1000, 700},
                   1.5, paths, count);
    kept = count > 0 ? paths[0].points.size() : 0;
  }
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_ThinWholeSheet)->Unit(benchmark::kMillisecond);

void BM_PaintWholeSheet(benchmark::State& state) {
  ViewMapping mapping;
  mapping.scale = 9.2;
  mapping.wholeSheet = true;
  Paint(state, mapping);
}
BENCHMARK(BM_PaintWholeSheet)->Unit(benchmark::kMillisecond);

void BM_PaintFullResolution(benchmark::State& state) {
  ViewMapping mapping;
  mapping.scale = 1.0;
  mapping.scrollX = 2000;
  mapping.scrollY = 3000;
  Paint(state, mapping);
}
BENCHMARK(BM_PaintFullResolution)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
