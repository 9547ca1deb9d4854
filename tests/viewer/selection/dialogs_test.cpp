// The selection dialogs driven offscreen on the sample installation: region
// choice, clicks on computed frame positions, OK through the injected
// confirmation, what carries over to the next run, the size for the screen
// and the zoom and pan of the map area.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <memory>

#include "platform/scripted_prompter.h"
#include "tests/viewer/opening/scripted_locate.h"
#include "tests/viewer/selection/sample_fixture.h"
#include "viewer/opening/confirm_sheet.h"
#include "viewer/selection/careaset.h"
#include "viewer/selection/czukaku.h"
#include "viewer/selection/sheet_selection.h"

namespace velmor {
namespace {

using namespace selection_test;
namespace fs = std::filesystem;

// Each test calls Use first, then builds dialogs on session and reads the outcome back from
// memory, sheet, prompter and confirmed. Tests change paths and memory after session exists and
// expect the dialogs to notice, so session has to refer to these members, not hold copies.
class SelectionDialogsTest : public ::testing::Test {
 protected:
  // Overwrites paths as a whole, so a test that redirects a single folder must do it after this
  // call.
  void Use(int kind, const std::string& dataFolder) {
    paths = SamplePaths(kind, dataFolder);
    catalogues.Discover(paths);
  }

  // The centre of entry i's frame as the dialog maps it.
  static QPoint FrameCentre(SelectionDialogBase& dialog, const SelectionMemory& memory,
                            std::size_t i) {
    // The layout is fetched at call time, so the point follows the current size, zoom and pan. A
    // centre computed before a wheel or drag is stale afterwards.
    const FrameLayout layout = dialog.CurrentLayout();
    const FramePixels f = PlacedFrame(memory.candidates.entries[i], layout);
    return QPoint((f.x1 + f.x2) / 2, (f.y1 + f.y2) / 2);
  }

  // ADD_FAILURE marks the test failed but lets it run on, since the ASSERT macros cannot be used
  // in a function that returns a value. The 0 returned then is a placeholder, not a match.
  static std::size_t IndexOf(const SelectionMemory& memory, const std::string& code) {
    for (std::size_t i = 0; i < memory.candidates.entries.size(); ++i) {
      if (memory.candidates.entries[i].sheetCode == code) return i;
    }
    ADD_FAILURE() << "no entry " << code;
    return 0;
  }

  // Builds hooks that need no image files and no real confirmation. The confirm hook captures
  // this, so the hooks must not outlive the fixture; the outcome is copied in and stays fixed for
  // a dialog's life.
  SelectionHooks Hooks(ConfirmOutcome outcome) {
    SelectionHooks h;
    h.imageSearch = [](const SheetCandidate&) { return ImageFound{1, 1}; };
    // Records the file name before answering, so the size of confirmed counts how often a dialog
    // got as far as confirmation, even when the outcome keeps it open.
    h.confirm = [this, outcome](const SheetCandidate& entry, QWidget*) {
      confirmed.push_back(entry.fileName);
      return outcome;
    };
    return h;
  }

  AppPaths paths;
  ViewerCatalogues catalogues;
  SheetState sheet;
  // Outlives the dialogs of a test. Whatever a second dialog starts with has come through here.
  SelectionMemory memory;
  ScriptedPrompter prompter;
  // Members are initialised in declaration order, so session has to stay below the five objects it
  // is built from.
  SelectionSession session{paths, catalogues, sheet, memory, prompter};
  std::vector<std::string> confirmed;
};

// Finds a child by object name and type; a widget of another type under the same name also gives
// null. The failed expectation prints the name before the caller uses the pointer.
template <typename T>
T* Child(QWidget& dialog, const char* name) {
  T* child = dialog.findChild<T*>(name);
  EXPECT_NE(child, nullptr) << name;
  return child;
}

TEST_F(SelectionDialogsTest, Czukaku_ClickAFrameAndConfirm) {
  Use(kMapKind25000, "data25000_new");
  const SelectionHooks hooks = Hooks(ConfirmOutcome::kCloseWithOk);
  // The constructor already fills the region list and the candidates, so the checks below run
  // before show().
  Czukaku dialog(session, hooks);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("1/25,000地形図の選択"));
  auto* regions = Child<QComboBox>(dialog, "regionList301");
  ASSERT_GE(regions->count(), 1);
  EXPECT_TRUE(regions->currentText().startsWith("5339 "));
  // ASSERT rather than EXPECT, because the later steps index into the entries and make no sense on
  // another list.
  ASSERT_EQ(memory.candidates.entries.size(), 18u);
  auto* captions = Child<QComboBox>(dialog, "captionList302");
  ASSERT_EQ(captions->count(), 4);
  EXPECT_EQ(captions->itemText(1), QString::fromUtf8("最新測量年次"));
  // With nothing chosen the name field holds one space, not an empty string.
  EXPECT_EQ(Child<QLineEdit>(dialog, "sheetName271")->text(), " ");
  // The extent holds the region square widened by 2 units and squared.
  EXPECT_LE(memory.selection.extent.xMin, 3118);
  EXPECT_GE(memory.selection.extent.yMax, 4322);

  dialog.show();
  const std::size_t chosen = IndexOf(memory, "533944");
  // The click goes to the dialog itself, whose coordinates FrameCentre returns; the map is not a
  // child widget.
  QTest::mouseClick(&dialog, Qt::LeftButton, {}, FrameCentre(dialog, memory, chosen));
  EXPECT_EQ(memory.selection.chosenIndex, static_cast<int>(chosen));
  EXPECT_EQ(memory.selection.highlightShown, 1);
  EXPECT_EQ(Child<QLineEdit>(dialog, "sheetName271")->text(), QString::fromUtf8("吉祥寺"));

  // The highlight is drawn in XOR: cyan on white shows red.
  const QImage image = dialog.grab().toImage();
  // The rectangle is in dialog pixels with right and bottom exclusive. It indexes the grabbed
  // image directly, which holds at a device pixel ratio of 1.
  const PixelRect h = memory.selection.highlightRect;
  int red = 0;
  for (int y = h.top; y < h.bottom; ++y) {
    // The comparison adds 1 for a pure red pixel and 0 otherwise. XOR of cyan (0,255,255) with
    // white (255,255,255) gives (255,0,0).
    for (int x = h.left; x < h.right; ++x) red += image.pixelColor(x, y) == QColor(255, 0, 0);
  }
  // More than half is enough, because pixels that were not white under the highlight come out in
  // another colour. A 20 x 10 highlight needs at least 101 red pixels; an empty one fails, as 0 is
  // not greater than 0.
  EXPECT_GT(red, (h.right - h.left) * (h.bottom - h.top) / 2);

  QTest::mouseClick(Child<QPushButton>(dialog, "ok1"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0], "533944");
  EXPECT_TRUE(prompter.records().empty());
}

TEST_F(SelectionDialogsTest, Czukaku_OkWithoutSelectionAndConfirmOutcomes) {
  Use(kMapKind25000, "data25000_new");
  const SelectionHooks stay = Hooks(ConfirmOutcome::kStayOpen);
  Czukaku dialog(session, stay);
  dialog.show();
  // OK without a choice must end in the prompt alone: the dialog stays visible and the confirm
  // hook is not reached.
  QTest::mouseClick(Child<QPushButton>(dialog, "ok1"), Qt::LeftButton);
  ASSERT_EQ(prompter.Texts().size(), 1u);
  EXPECT_EQ(prompter.Texts()[0], "地図を選択してください。");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(confirmed.empty());
  // A double click outside every frame runs OK with no selection.
  const PixelRect area = dialog.CurrentLayout().mapRect;
  // Two pixels inside the corner is still map area. The prompt count must go from 1 to exactly 2,
  // so the whole double click may run OK just once.
  QTest::mouseDClick(&dialog, Qt::LeftButton, {}, QPoint(area.left + 2, area.top + 2));
  EXPECT_EQ(prompter.Texts().size(), 2u);
  // A double click on a frame selects it and confirms; the hook keeps it open.
  QTest::mouseDClick(&dialog, Qt::RightButton, {}, FrameCentre(dialog, memory, 0));
  EXPECT_EQ(confirmed.size(), 1u);
  EXPECT_TRUE(dialog.isVisible());

  const SelectionHooks cancel = Hooks(ConfirmOutcome::kCloseWithCancel);
  // The first dialog is still open and shares memory with this one, so building the second also
  // clears the choice made by the double click above.
  Czukaku second(session, cancel);
  second.show();
  EXPECT_FALSE(memory.selection.selected);  // reset at every start
  QTest::mouseClick(&second, Qt::LeftButton, {}, FrameCentre(second, memory, 0));
  QTest::keyClick(&second, Qt::Key_Return);
  // A QDialog's result is Rejected from the start, so it is the visibility check below that shows
  // the dialog really closed.
  EXPECT_EQ(second.result(), QDialog::Rejected);
  EXPECT_FALSE(second.isVisible());
}

TEST_F(SelectionDialogsTest, Czukaku_CheckBoxesHideFramesButNotTheHitTest) {
  Use(kMapKind25000, "data25000_new");
  const SelectionHooks hooks = Hooks(ConfirmOutcome::kCloseWithOk);
  Czukaku dialog(session, hooks);
  dialog.show();
  auto* newFrames = Child<QCheckBox>(dialog, "newFrames321");
  auto* oldFrames = Child<QCheckBox>(dialog, "oldFrames322");
  EXPECT_TRUE(newFrames->isChecked());
  QTest::mouseClick(newFrames, Qt::LeftButton);
  // The filter is derived from both boxes together: unticking the new frames leaves the old ones,
  // and unticking those as well leaves none.
  EXPECT_EQ(memory.selection.frameFilter, FrameFilter::kOldOnly);
  EXPECT_EQ(newFrames->text(), QString::fromUtf8("表示しない"));
  EXPECT_EQ(oldFrames->text(), QString::fromUtf8("表示する"));
  QTest::mouseClick(oldFrames, Qt::LeftButton);
  EXPECT_EQ(memory.selection.frameFilter, FrameFilter::kNone);
  EXPECT_EQ(oldFrames->text(), QString::fromUtf8("表示しない"));
  // No frame is laid out for drawing now, yet the candidate entries remain. That is why
  // FrameCentre can still place entry 0 and the click still selects it.
  EXPECT_TRUE(LayOutFrames(memory.candidates, dialog.CurrentLayout()).empty());
  QTest::mouseClick(&dialog, Qt::LeftButton, {}, FrameCentre(dialog, memory, 0));
  EXPECT_EQ(memory.selection.chosenIndex, 0);

  // The next run starts with everything shown again.
  Czukaku next(session, hooks);
  EXPECT_EQ(memory.selection.frameFilter, FrameFilter::kAll);
  EXPECT_TRUE(Child<QCheckBox>(next, "newFrames321")->isChecked());
}

TEST_F(SelectionDialogsTest, Czukaku_NoRegionWithSheets) {
  Use(kMapKind25000, "data25000_new");
  // Done after Use, which would otherwise overwrite it. The catalogues were discovered from the
  // sample, but the dialog now looks for sheets in an empty folder.
  paths.currentDataFolder = FreshFolder("no-sheets").string();
  const SelectionHooks hooks = Hooks(ConfirmOutcome::kCloseWithOk);
  Czukaku dialog(session, hooks);
  EXPECT_EQ(Child<QComboBox>(dialog, "regionList301")->count(), 0);
  ASSERT_FALSE(prompter.Texts().empty());
  // Compares the last message, so the check does not depend on how many prompts came before it.
  EXPECT_EQ(prompter.Texts().back(),
            "図葉が存在する２０万分の１メッシュがひとつもありません。\n「ファイル」メニューの「地図"
            "の種類」"
            "でデータの読込み先を\n変更してください。");
  dialog.show();
  QTest::mouseClick(Child<QPushButton>(dialog, "ok1"), Qt::LeftButton);
  EXPECT_EQ(prompter.Texts().back(), "地図を選択してください。");
}

TEST_F(SelectionDialogsTest, Careaset1_RegionAndCaptionCarryOver) {
  Use(kMapKind50000, "data50000");
  const SelectionHooks hooks = Hooks(ConfirmOutcome::kCloseWithOk);
  {
    // The inner scope destroys this dialog before the next one is built, so the values checked
    // there can come from nowhere but the session.
    Careaset1 dialog(session, hooks);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("1/50,000地形図の選択"));
    auto* regions = Child<QComboBox>(dialog, "regionList301");
    ASSERT_EQ(regions->count(), 5);
    EXPECT_EQ(regions->itemText(0), QString::fromUtf8("東京"));
    EXPECT_EQ(memory.candidates.entries.size(), 4u);
    // Setting the index from code runs the same handler as a user's choice, and the candidates are
    // replaced at once: four entries become one.
    regions->setCurrentIndex(4);  // 八丈所属諸島
    EXPECT_EQ(memory.candidates.entries.size(), 1u);
    Child<QComboBox>(dialog, "captionList302")->setCurrentIndex(2);
    EXPECT_EQ(memory.selection.frameCaption, FrameCaption::kPublicationDate);
    dialog.show();
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, FrameCentre(dialog, memory, 0));
    EXPECT_EQ(Child<QLineEdit>(dialog, "sheetName271")->text(),
              QString::fromUtf8("ベヨネース列岩"));
    dialog.grab();  // paints the frames with their captions
  }
  Careaset1 again(session, hooks);
  EXPECT_EQ(Child<QComboBox>(again, "regionList301")->currentIndex(), 4);
  EXPECT_EQ(Child<QComboBox>(again, "captionList302")->currentIndex(), 2);
  // Region and caption carry over, the chosen sheet does not.
  EXPECT_FALSE(memory.selection.selected);
  // One entry, not the four of region 0, shows that the candidates were loaded for the restored
  // region and not just the list index set.
  EXPECT_EQ(memory.candidates.entries.size(), 1u);
}

TEST_F(SelectionDialogsTest, Careaset1_MissingIndexFile) {
  Use(kMapKind50000, "data50000");
  paths.currentDataFolder = FreshFolder("no-index").string();
  const SelectionHooks hooks = Hooks(ConfirmOutcome::kCloseWithOk);
  Careaset1 dialog(session, hooks);
  // The missing file costs one message; the dialog is still built, with an empty region list.
  ASSERT_EQ(prompter.Texts().size(), 1u);
  EXPECT_EQ(prompter.Texts()[0], paths.currentDataFolder + " に index.csv ファイルが有りません。");
  EXPECT_EQ(Child<QComboBox>(dialog, "regionList301")->count(), 0);
}

TEST_F(SelectionDialogsTest, Careaset_IslandsBlockAndDoubleClick) {
  Use(kMapKind200000, "data200000");
  const SelectionHooks hooks = Hooks(ConfirmOutcome::kCloseWithOk);
  Careaset dialog(session, hooks);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("1/20万地勢図の選択"));
  auto* blocks = Child<QComboBox>(dialog, "regionList301");
  ASSERT_EQ(blocks->count(), 6);
  blocks->setCurrentIndex(4);
  // The block is remembered as soon as the list changes, without waiting for OK.
  EXPECT_EQ(memory.last200000Sheet, 4);
  dialog.show();
  const std::size_t islands = IndexOf(memory, "4042");
  const FrameLayout layout = dialog.CurrentLayout();
  const FramePixels f = PlacedFrame(memory.candidates.entries[islands], layout);
  // Pixel y grows downwards and y1 is the lower edge of a frame, so these two checks keep the
  // right and bottom edges inside the map area.
  EXPECT_LE(f.x2, layout.mapRect.right);
  EXPECT_LE(f.y1, layout.mapRect.bottom);
  QTest::mouseDClick(&dialog, Qt::LeftButton, {}, FrameCentre(dialog, memory, islands));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0], "4042");
}

// OK on the islands sheet through the real confirmation: its record is read
// again from the data folder's kanri2kz.csv, with its two insets.
TEST_F(SelectionDialogsTest, Careaset_IslandsSheetOpensFromTheCombinedFile) {
  Use(kMapKind200000, "data200000");
  // Declared before the dialog, as is drives, because the confirm hook holds both by reference.
  opening_test::ScriptedLocateDialogs locate(prompter);
  opening_test::FakeDrives drives;
  SelectionHooks hooks = Hooks(ConfirmOutcome::kCloseWithOk);
  // Replaces the recording hook, so confirmed stays empty in this test and the result has to be
  // read from sheet.
  hooks.confirm = [&](const SheetCandidate& entry, QWidget*) {
    return ConfirmChosenSheet(session, kMapKind200000, entry, ConfirmServices{locate, drives});
  };
  Careaset dialog(session, hooks);
  Child<QComboBox>(dialog, "regionList301")->setCurrentIndex(4);
  dialog.show();
  QTest::mouseDClick(&dialog, Qt::LeftButton, {},
                     FrameCentre(dialog, memory, IndexOf(memory, "4042")));
  // Comparing with an empty list instead of calling empty() makes a failure print the unexpected
  // messages.
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{});
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(sheet.sheetCode, "4042");
  EXPECT_EQ(sheet.recordFileKind, 3);
  EXPECT_EQ(sheet.subSheets.entries.size(), 2u);
  EXPECT_EQ(fs::path(sheet.imagePath).filename(), "4042.tif");
}

TEST_F(SelectionDialogsTest, Careaset_BlockCarriesOverUntilTheMapKindDialogResetsIt) {
  Use(kMapKind200000, "data200000");
  const SelectionHooks hooks = Hooks(ConfirmOutcome::kCloseWithOk);
  {
    Careaset dialog(session, hooks);
    // Neither shown nor closed with OK: the change of the list alone must be enough to carry the
    // block over.
    Child<QComboBox>(dialog, "regionList301")->setCurrentIndex(3);
  }
  {
    Careaset again(session, hooks);
    EXPECT_EQ(Child<QComboBox>(again, "regionList301")->currentIndex(), 3);
  }
  memory.last200000Sheet = -1;  // what OK of the map kind dialog leaves
  Careaset reset(session, hooks);
  EXPECT_EQ(Child<QComboBox>(reset, "regionList301")->currentIndex(), 0);
  // The dialog turns the -1 into block 0 and writes that back, so the next run starts from a real
  // index.
  EXPECT_EQ(memory.last200000Sheet, 0);
}

TEST_F(SelectionDialogsTest, Careaset_MissingBlockArea) {
  Use(kMapKind200000, "data200000");
  paths.currentDataFolder = FreshFolder("no-blocks-dialog").string();
  const SelectionHooks hooks = Hooks(ConfirmOutcome::kCloseWithOk);
  Careaset dialog(session, hooks);
  ASSERT_EQ(prompter.Texts().size(), 1u);
  EXPECT_EQ(prompter.Texts()[0],
            paths.currentDataFolder + " に blkarea.dat ファイルが有りません。");
}

// Sends one wheel event at a point in widget coordinates. A notch is an angle delta of 120, so 4
// notches arrive as a single 480 and negative values zoom out. sendEvent returns after the handler
// has run, so the new zoom can be checked straight away.
void CtrlWheel(QWidget& widget, QPoint at, int notches) {
  QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &wheel);
}

void MoveWithLeftButton(QWidget& widget, QPoint at) {
  // In a move event the changed button is NoButton and the held one is in the button set, which is
  // what tells a drag from a plain hover.
  QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

// Tests whether p lies in entry i's frame under the current layout, edges included. y2 is the
// upper edge and y1 the lower, hence the order of the comparisons.
bool FrameHolds(SelectionDialogBase& dialog, const SelectionMemory& memory, std::size_t i,
                QPoint p) {
  const FramePixels f = PlacedFrame(memory.candidates.entries[i], dialog.CurrentLayout());
  return f.x1 <= p.x() && p.x() <= f.x2 && f.y2 <= p.y() && p.y() <= f.y1;
}

TEST_F(SelectionDialogsTest, Czukaku_ZoomAndPanThenAClickSelectsTheFrameUnderTheCursor) {
  Use(kMapKind25000, "data25000_new");
  const SelectionHooks hooks = Hooks(ConfirmOutcome::kCloseWithOk);
  Czukaku dialog(session, hooks);
  dialog.show();
  const std::size_t chosen = IndexOf(memory, "533944");
  // A point off the centre, so that the check after the wheel is about the cursor position and not
  // the middle of the frame.
  const QPoint at = FrameCentre(dialog, memory, chosen) + QPoint(3, -2);
  CtrlWheel(dialog, at, 1);
  EXPECT_EQ(dialog.mapView().zoom(), 2.0);
  EXPECT_TRUE(FrameHolds(dialog, memory, chosen, at));  // still under the cursor
  QTest::mouseClick(&dialog, Qt::LeftButton, {}, at);
  EXPECT_EQ(memory.selection.chosenIndex, static_cast<int>(chosen));
  EXPECT_EQ(Child<QLineEdit>(dialog, "sheetName271")->text(), QString::fromUtf8("吉祥寺"));

  // A drag pans the map and selects nothing; every frame and the highlight
  // move with it.
  std::vector<QPoint> before;
  // Taken after the zoom and before the drag, so the pan is the sole difference between the two
  // sets of centres.
  for (std::size_t i = 0; i < memory.candidates.entries.size(); ++i) {
    before.push_back(FrameCentre(dialog, memory, i));
  }
  const QPoint drag(-60, 40);
  QTest::mousePress(&dialog, Qt::LeftButton, {}, at);
  // The drag goes in two steps, to (-30, 20) and then (-60, 40) from the start. A pan that added
  // the full distance from the press at each step would end at (-90, 60) and fail the comparison
  // below.
  MoveWithLeftButton(dialog, at + drag / 2);
  MoveWithLeftButton(dialog, at + drag);
  QTest::mouseRelease(&dialog, Qt::LeftButton, {}, at + drag);
  EXPECT_EQ(memory.selection.chosenIndex, static_cast<int>(chosen));
  const PixelRect h = memory.selection.highlightRect;
  const QPoint to = at + drag;
  // The grabbed point lay on the chosen frame, so its dragged position must lie in the moved
  // highlight. Right and bottom are exclusive here, unlike in FrameHolds.
  EXPECT_TRUE(h.left <= to.x() && to.x() < h.right && h.top <= to.y() && to.y() < h.bottom);
  const PixelRect map = dialog.CurrentLayout().mapRect;
  std::optional<std::size_t> other;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const QPoint now = FrameCentre(dialog, memory, i);
    // A distance of 2 allows one pixel of rounding on each axis.
    EXPECT_LE((now - (before[i] + drag)).manhattanLength(), 2) << i;
    // Enlarged and panned, some frames lie off the map area. This keeps the first other frame
    // whose centre is still inside it, where a click can land.
    if (i != chosen && !other && Contains(map, now.x(), now.y())) other = i;
  }
  // A click on another frame's new place selects it; a double click on the
  // dragged frame confirms that one.
  ASSERT_TRUE(other.has_value());
  QTest::mouseClick(&dialog, Qt::LeftButton, {}, FrameCentre(dialog, memory, *other));
  EXPECT_EQ(memory.selection.chosenIndex, static_cast<int>(*other));
  // The dragged frame now lies under this point, so the double click moves the choice back from
  // the other frame and confirms it.
  QTest::mouseDClick(&dialog, Qt::LeftButton, {}, to);
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0], "533944");

  // Zooming out returns to the whole map, where the frame is where it began.
  Czukaku again(session, hooks);
  again.show();
  EXPECT_EQ(again.mapView().zoom(), 1.0);
  const QPoint home = FrameCentre(again, memory, chosen);
  // Four notches in one event must end exactly at the upper limit, and four back at 1.0.
  CtrlWheel(again, at, 4);
  EXPECT_EQ(again.mapView().zoom(), kMaxMapZoom);
  CtrlWheel(again, at, -4);
  EXPECT_EQ(again.mapView().zoom(), 1.0);
  // An exact match, although the zoom was centred on another point: back at 1.0 no pan offset may
  // remain.
  EXPECT_EQ(FrameCentre(again, memory, chosen), home);
}

// Screens in logical pixels: 1366 x 768 and 1920 x 1080 at device pixel
// ratios 1 and 2, each with a panel of 40 device pixels at the bottom.
TEST_F(SelectionDialogsTest, DialogsFitTheScreenAndKeepOkOnIt) {
  // Width and height are divided by ratio below to get the logical size that Qt works in.
  struct Screen {
    int width, height, ratio;
  } const screens[] = {{1366, 768, 1}, {1920, 1080, 1}, {1366, 768, 2}, {1920, 1080, 2}};
  const SelectionHooks hooks = Hooks(ConfirmOutcome::kCloseWithOk);
  for (const int kind : {kMapKind25000, kMapKind50000, kMapKind200000}) {
    Use(kind, kind == kMapKind25000   ? "data25000_new"
              : kind == kMapKind50000 ? "data50000"
                                      : "data200000");
    for (const Screen& screen : screens) {
      // A new dialog for each screen, so the size fitted to one does not affect the next.
      std::unique_ptr<SelectionDialogBase> dialog;
      if (kind == kMapKind25000) dialog = std::make_unique<Czukaku>(session, hooks);
      if (kind == kMapKind50000) dialog = std::make_unique<Careaset1>(session, hooks);
      if (kind == kMapKind200000) dialog = std::make_unique<Careaset>(session, hooks);
      // For 1366 x 768 this gives 1366 x 728 at ratio 1 and 683 x 364 at ratio 2.
      const QRect available(0, 0, screen.width / screen.ratio, (screen.height - 40) / screen.ratio);
      // Starts away from the corner, so fitting to a small screen has to move the dialog as well
      // as shrink it.
      dialog->move(200, 150);
      dialog->FitToScreen(available);
      const QString label = QString("kind %1 on %2x%3 at %4")
                                .arg(kind)
                                .arg(screen.width)
                                .arg(screen.height)
                                .arg(screen.ratio);
      // The window frame is guessed before the dialog is shown.
      const QRect outer(dialog->pos(), dialog->size().grownBy(QMargins(4, 32, 4, 4)));
      EXPECT_TRUE(available.contains(outer)) << label.toStdString();
      auto* ok = Child<QPushButton>(*dialog, "ok1");
      // The button's position is relative to the client area, which begins 4 pixels right of and
      // 32 below the outer corner.
      const QRect okOnScreen(outer.topLeft() + QPoint(4, 32) + ok->pos(), ok->size());
      EXPECT_TRUE(available.contains(okOnScreen)) << label.toStdString();
      EXPECT_TRUE(dialog->rect().contains(ok->geometry())) << label.toStdString();
      const ClientSize design = DesignClientSize(dialog->CurrentLayout().scale);
      // 36 is the frame's share of the height, 32 above and 4 below. With 364 available, a design
      // height up to 328 must be kept in full and a taller one must be cut.
      if (available.height() >= design.height + 36) {
        EXPECT_EQ(dialog->height(), design.height) << label.toStdString();
      } else {
        EXPECT_LT(dialog->height(), design.height) << label.toStdString();
      }
      // The map area must follow the fitted size of the dialog, not the design size.
      EXPECT_EQ(dialog->CurrentLayout().mapRect.bottom,
                MapAreaOf(dialog->CurrentLayout().scale, dialog->width(), dialog->height()).bottom);
    }
  }
}

TEST_F(SelectionDialogsTest, RunSheetSelectionPicksTheDialogOfTheKind) {
  Use(kMapKind50000, "data50000");
  const SelectionHooks hooks = Hooks(ConfirmOutcome::kCloseWithOk);
  QString title;
  // RunSheetSelection blocks in its modal loop, so the timer is set beforehand and fires inside
  // that loop. It reads the title and rejects the dialog, which lets the call return false.
  QTimer::singleShot(0, [&title] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    title = modal->windowTitle();
    static_cast<QDialog*>(modal)->reject();
  });
  EXPECT_FALSE(RunSheetSelection(session, hooks, nullptr));
  EXPECT_EQ(title, QString::fromUtf8("1/50,000地形図の選択"));
  // With no map kind the call must return false without opening a dialog. No timer is set this
  // time, so an opened dialog would block the test.
  paths.mapKind = kMapKindNone;
  EXPECT_FALSE(RunSheetSelection(session, hooks, nullptr));
}

}  // namespace
}  // namespace velmor
