// Panning the seamless map over the sample: a drag into the neighbouring
// sheet makes it the displayed sheet with the point under the cursor kept,
// and the decoded images stay within a small budget over a long pan.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "tests/viewer/seamless/seamless_sample_fixture.h"
#include "viewer/seamless/seamless_map.h"
#include "viewer/seamless/seamless_view.h"

namespace velmor {
namespace {

class SeamlessPanTest : public SeamlessSampleTest {
 protected:
  // A map started at the centre of the sheet's frame, at scale 1.
  std::unique_ptr<SeamlessMap> MapAt(const char* fileName, int width, int height) {
    const PlacedSheet* start = Place(fileName);
    EXPECT_NE(start, nullptr);
    records_.sheet = start->state;
    records_.view.sheetLoaded = true;
    records_.view.sheetMapKind = kMapKind25000;
    auto map = std::make_unique<SeamlessMap>(session_, kMapKind25000, directory_,
                                             OverlapOrder::kNewOverOld);
    const ImagePoint centre = SheetFractionToImage(start->state.frame, {.s = 0.5, .t = 0.5});
    EXPECT_TRUE(map->Start(start->state, centre, 1.0, width, height));
    return map;
  }

  void Drag(QWidget* target, QPoint from, QPoint to) {
    QMouseEvent press(QEvent::MouseButtonPress, from, target->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    for (int k = 1; k <= 10; ++k) {
      const QPoint at = from + (to - from) * k / 10;
      QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(target, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to, target->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }

  DisplayRecords records_;
  SelectionSession session_ = Session();
};

TEST_F(SeamlessPanTest, DragIntoTheNeighbourMakesItTheShownSheetAndKeepsThePointUnderTheCursor) {
  SeamlessView view(records_);
  view.resize(420, 320);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  const QSize size = view.viewport()->size();
  view.Begin(MapAt("533945", size.width(), size.height()), kDefaultSeamlessBudgetBytes);
  QSignalSpy changed(&view, &SeamlessView::shownSheetChanged);

  // Westward drag: the map moves east, into 533946.
  const QPoint from(size.width() - 20, size.height() / 2), to(20, size.height() / 2);
  const GeoSeconds grabbed = view.map()->GeoAt({.x = from.x() + 0.5, .y = from.y() + 0.5});
  Drag(view.viewport(), from, to);
  const GeoSeconds released = view.map()->GeoAt({.x = to.x() + 0.5, .y = to.y() + 0.5});
  EXPECT_NEAR(released.longitude, grabbed.longitude, 1e-6);
  EXPECT_NEAR(released.latitude, grabbed.latitude, 1e-6);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(records_.sheet.fileName, "533946");
  EXPECT_EQ(view.map()->shown().state.fileName, "533946");

  // Its images come from the workers; until then the window stays free.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view.Decoding() && view.cache().count() > 0; }, 10000));
}

TEST_F(SeamlessPanTest, DecodedImagesStayWithinTheBudgetOverALongPan) {
  auto map = MapAt("533924", 300, 240);
  // Room for about three of the sample's sheet images.
  const DecodedSheet* one = Image(*Place("533924"));
  ASSERT_NE(one, nullptr);
  const std::size_t budget = one->bytes() * 3 + one->bytes() / 2;
  SheetImageCache cache(budget);
  std::set<SheetKey> seen;
  // Rows 2 to 5 of region 5339, east and back west, a sheet width at a time.
  const double sheetWidth = 450.0 / map->view().lonSecondsPerPixel;
  const double sheetHeight = 300.0 / map->view().latSecondsPerPixel;
  for (int row = 0; row < 4; ++row) {
    for (int step = 0; step < 3; ++step) {
      map->Pan((row % 2 == 0 ? -1 : 1) * sheetWidth, 0);
      const std::vector<const PlacedSheet*> visible = map->SheetsAround(0);
      std::vector<SheetKey> keep;
      for (const PlacedSheet* s : visible) keep.push_back(s->key);
      for (const PlacedSheet* s : map->SheetsAround(150)) {
        seen.insert(s->key);
        if (const DecodedSheet* image = Image(*s)) {
          cache.Insert(s->key, std::make_shared<const DecodedSheet>(*image), keep);
        }
        ASSERT_LE(cache.bytes(), budget);
      }
    }
    map->Pan(0, sheetHeight);
  }
  EXPECT_GE(seen.size(), 12u);
  EXPECT_LE(cache.bytes(), budget);
  EXPECT_GE(cache.count(), 2u);
  cache.SetBudget(one->bytes());
  EXPECT_LE(cache.bytes(), one->bytes());
}

}  // namespace
}  // namespace velmor
