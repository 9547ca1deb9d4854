/*
 * Reads and writes the viewer's per-user state through QSettings, opened afresh in each function.
 * The two lists are stored as arrays that a save replaces whole, while the window and seamless
 * settings are single keys. Loading tolerates missing or odd values by falling back to defaults or
 * forcing them into range, so callers get usable records even on a first run.
 */
#include "viewer/shell/user_settings.h"

#include <algorithm>

#include <QByteArray>
#include <QColor>
#include <QMainWindow>
#include <QSettings>

namespace velmor {
namespace {

// These names are the storage format: changing one makes the values already stored under it
// unreachable.
constexpr char kRecentGroup[] = "recentSheets";
constexpr char kGpsGroup[] = "gpsFiles";
constexpr char kGeometryKey[] = "window/geometry";
constexpr char kStateKey[] = "window/state";
constexpr char kSeamlessOnKey[] = "seamless/on";
constexpr char kSeamlessBudgetKey[] = "seamless/budgetMegabytes";
constexpr char kSeamlessOrderKey[] = "seamless/oldOverNew";

// The length is passed explicitly, so the bytes are copied as they are, with no text conversion
// and no stop at a zero byte. String is the exact reverse.
QByteArray Bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string String(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

std::vector<RecentSheet> LoadRecentSheets() {
  QSettings settings;
  std::vector<RecentSheet> stored;
  // The count is 0 when the array was never written, which gives an empty list.
  const int count = settings.beginReadArray(kRecentGroup);
  for (int i = 0; i < count; ++i) {
    settings.setArrayIndex(i);
    RecentSheet r;
    r.mapKind = settings.value("mapKind").toInt();
    // File and folder names are kept as bytes: they need not be UTF-8.
    r.dataFolder = String(settings.value("dataFolder").toByteArray());
    r.fileName = String(settings.value("fileName").toByteArray());
    // An entry without the key reads as -1, not as 0.
    r.nameKey1 = static_cast<std::int16_t>(settings.value("nameKey1", -1).toInt());
    r.nameKey2 = static_cast<std::int16_t>(settings.value("nameKey2", -1).toInt());
    r.displayName = settings.value("name").toString().toStdString();
    stored.push_back(std::move(r));
  }
  settings.endArray();
  return NormalizeRecentSheets(stored);
}

void SaveRecentSheets(const std::vector<RecentSheet>& list) {
  QSettings settings;
  // Clears the old array first: after five entries, writing three would otherwise leave the keys
  // of the fourth and fifth behind in the store.
  settings.remove(kRecentGroup);
  settings.beginWriteArray(kRecentGroup, static_cast<int>(list.size()));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const RecentSheet& r = list[i];
    settings.setArrayIndex(static_cast<int>(i));
    settings.setValue("mapKind", r.mapKind);
    settings.setValue("dataFolder", Bytes(r.dataFolder));
    settings.setValue("fileName", Bytes(r.fileName));
    settings.setValue("nameKey1", r.nameKey1);
    settings.setValue("nameKey2", r.nameKey2);
    settings.setValue("name", QString::fromStdString(r.displayName));
  }
  settings.endArray();
}

void SaveWindowGeometry(const QMainWindow& window) {
  QSettings settings;
  settings.setValue(kGeometryKey, window.saveGeometry());
  settings.setValue(kStateKey, window.saveState());
}

bool RestoreWindowGeometry(QMainWindow& window) {
  QSettings settings;
  const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
  if (geometry.isEmpty() || !window.restoreGeometry(geometry)) return false;
  // The result is not looked at, so true speaks for the geometry alone; a missing tool-bar state
  // still counts as restored.
  window.restoreState(settings.value(kStateKey).toByteArray());
  return true;
}

SeamlessPreferences LoadSeamlessPreferences() {
  QSettings settings;
  SeamlessPreferences preferences;
  preferences.on = settings.value(kSeamlessOnKey, false).toBool();
  bool number = false;
  // Text that is no number clears the flag and leaves the default. A number outside the range is
  // dropped too, not moved to the nearest limit: 32 gives 512, not 64.
  const int budget = settings.value(kSeamlessBudgetKey, preferences.budgetMegabytes).toInt(&number);
  if (number && budget >= 64 && budget <= 16384) preferences.budgetMegabytes = budget;
  preferences.oldOverNew = settings.value(kSeamlessOrderKey, false).toBool();
  return preferences;
}

void SaveSeamlessPreferences(const SeamlessPreferences& preferences) {
  QSettings settings;
  settings.setValue(kSeamlessOnKey, preferences.on);
  settings.setValue(kSeamlessBudgetKey, preferences.budgetMegabytes);
  settings.setValue(kSeamlessOrderKey, preferences.oldOverNew);
}

std::vector<KeptGpsFile> LoadKeptGpsFiles() {
  QSettings settings;
  std::vector<KeptGpsFile> kept;
  const int count = settings.beginReadArray(kGpsGroup);
  for (int i = 0; i < count; ++i) {
    settings.setArrayIndex(i);
    KeptGpsFile file;
    file.path = String(settings.value("path").toByteArray());
    const QColor colour(settings.value("colour").toString());
    // A missing or unreadable colour is invalid and leaves the style's default in place.
    if (colour.isValid()) {
      file.style.colour = {static_cast<std::int16_t>(colour.red()),
                           static_cast<std::int16_t>(colour.green()),
                           static_cast<std::int16_t>(colour.blue())};
    }
    // Unlike the seamless budget, a width outside the limits is pulled to the nearer one. Text
    // that is no number reads as 0 and is clamped likewise.
    file.style.width = std::clamp(settings.value("width", file.style.width).toInt(), kMinTrackWidth,
                                  kMaxTrackWidth);
    file.hidden = settings.value("hidden", false).toBool();
    // An entry without a path names no file and is dropped; the others keep their order.
    if (!file.path.empty()) kept.push_back(std::move(file));
  }
  settings.endArray();
  return kept;
}

void SaveKeptGpsFiles(const std::vector<KeptGpsFile>& files) {
  QSettings settings;
  // As with the recent sheets, a shorter list must not leave old entries behind. An empty list is
  // stored as a count of 0.
  settings.remove(kGpsGroup);
  settings.beginWriteArray(kGpsGroup, static_cast<int>(files.size()));
  for (int i = 0; i < static_cast<int>(files.size()); ++i) {
    const KeptGpsFile& file = files[static_cast<std::size_t>(i)];
    settings.setArrayIndex(i);
    settings.setValue("path", Bytes(file.path.string()));
    // name() gives #rrggbb, which the QColor constructor reads back in LoadKeptGpsFiles: 255, 128,
    // 0 is stored as #ff8000.
    settings.setValue(
        "colour",
        QColor(file.style.colour.red, file.style.colour.green, file.style.colour.blue).name());
    settings.setValue("width", file.style.width);
    settings.setValue("hidden", file.hidden);
  }
  settings.endArray();
}

}  // namespace velmor
