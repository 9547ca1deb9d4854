/*
 * Hands the centre of the window back and forth between two widgets that work on the same
 * DisplayRecords. Enter builds a map from the single view's place and scale and starts the
 * seamless view; Leave reads place and scale back from the map, while Abandon drops them and
 * restores the entered sheet. active_ guards the switches, so a repeated call does nothing.
 */
#include "viewer/seamless/seamless_mode.h"

#include <QMetaObject>
#include <algorithm>

#include "viewer/view/map_view.h"
#include "viewer/view/view_logic.h"

namespace velmor {

SeamlessMode::SeamlessMode(QStackedWidget& centre, CVelmor3View& single, SelectionSession session,
                           DisplayRecords& records, QObject* parent)
    : QObject(parent), centre_(centre), single_(single), session_(session), records_(records) {
  view_ = new SeamlessView(records_, &centre_);
  centre_.addWidget(view_);
  connect(view_, &SeamlessView::shownSheetChanged, this, &SeamlessMode::shownSheetChanged);
}

void SeamlessMode::SetSettings(const SeamlessSettings& settings) {
  settings_ = settings;
  view_->SetBudget(settings.budgetBytes);
  // A running map takes the new order at once; otherwise Enter passes it on.
  if (view_->map() != nullptr) view_->map()->SetOrder(settings.order);
}

bool SeamlessMode::Enter() {
  if (active_) return true;
  const ViewState& state = records_.view;
  if (!state.sheetLoaded || single_.loading()) {
    session_.prompter.ShowMessage(kSeamlessNoSheet);
    return false;
  }
  if (state.displayMode == DisplayMode::kLegend) {
    session_.prompter.ShowMessage(kSeamlessInLegend);
    return false;
  }
  const int kind = state.sheetMapKind;
  auto map = std::make_unique<SeamlessMap>(session_, kind, SheetDirectory::Build(session_, kind),
                                           settings_.order);
  const ViewMapping mapping = MappingOf(state, single_.scrollPosition());
  const ImagePoint centre =
      ViewToImage(mapping, {.x = state.clientWidth / 2, .y = state.clientHeight / 2});
  const QSize size = single_.viewport()->size();
  // Nothing has been switched yet, so a failed start leaves the single view as it was and the new
  // map is simply dropped.
  if (!map->Start(records_.sheet, centre, state.scale, size.width(), size.height())) {
    session_.prompter.ShowMessage(kSeamlessNotListed);
    return false;
  }
  entered_ = records_.sheet;
  centre_.setCurrentWidget(view_);
  view_->Begin(std::move(map), settings_.budgetBytes);
  view_->setFocus();
  active_ = true;
  emit activeChanged(true);
  return true;
}

void SeamlessMode::Leave() {
  if (!active_) return;
  SeamlessMap& map = *view_->map();
  const PlacedSheet& shown = map.shown();
  const ImagePoint centre =
      map.ImagePointOn(shown, {.x = map.view().width / 2.0, .y = map.view().height / 2.0});
  const double scale = map.ScaleOnShown();
  const bool sameSheet =
      shown.state.fileName == entered_.fileName && shown.state.frameType == entered_.frameType;
  // Place, scale and state are copied out first, because End destroys the map that `shown` refers
  // to.
  records_.sheet = shown.state;
  view_->End();
  centre_.setCurrentWidget(&single_);
  active_ = false;
  if (sameSheet) {
    PlaceSingleView(centre, scale);
  } else {
    if (beforeReload_) beforeReload_();
    // The single view loads the sheet on its next paint; the place follows
    // once it is loaded.
    auto* placeAfterLoad = new QMetaObject::Connection;
    *placeAfterLoad = connect(&single_, &CVelmor3View::sheetLoadFinished, this,
                              [this, centre, scale, placeAfterLoad] {
                                // The handler serves one load only: it removes its connection and
                                // frees the handle, so later loads keep their own place.
                                disconnect(*placeAfterLoad);
                                delete placeAfterLoad;
                                PlaceSingleView(centre, scale);
                              });
    // The image memory still holds the entered sheet; clearing the flag and resetting the phase
    // makes the next paint load the new one.
    records_.image.image_loaded = 0;
    records_.view.drawPhase = kPhaseLoadPending;
    single_.Invalidate();
  }
  emit activeChanged(false);
}

void SeamlessMode::Abandon() {
  if (!active_) return;
  // Panning may have overwritten the record, while the single view's image is still that of the
  // entered sheet.
  records_.sheet = entered_;
  view_->End();
  centre_.setCurrentWidget(&single_);
  active_ = false;
  emit activeChanged(false);
}

void SeamlessMode::PlaceSingleView(ImagePoint centre, double scale) {
  ViewState& state = records_.view;
  if (scale >= state.fitScale) {
    ReturnToWholeSheet(state);
  } else {
    CentreAtFullResolution(state, centre.x, centre.y);
    // Written after the centring so that this scale stands; 0.5 from the map becomes 1.0, the
    // smallest scale set here.
    state.scale = std::max(1.0, scale);
  }
  single_.Invalidate();
}

QString SeamlessMode::StatusText() const {
  if (!active_ || view_->map() == nullptr) return {};
  const std::string_view datum = SurfaceDatumLabel(view_->map()->view().datum);
  return QStringLiteral("つなぎ表示（%1）")
      .arg(QString::fromUtf8(datum.data(), static_cast<qsizetype>(datum.size())));
}

}  // namespace velmor
