#include "tools/export/export_plan.h"

#include <map>
#include <set>
#include <system_error>

#include "common/cp932.h"
#include "common/map_kind.h"
#include "viewer/georef/world_files.h"
#include "viewer/opening/confirm_sheet.h"
#include "viewer/search/search_open.h"
#include "viewer/search/sheet_search.h"
#include "viewer/shell/startup.h"

namespace velmor {
namespace {

// Keeps every message of the opening flow; answers No and chooses nothing.
class CollectingPrompter : public Prompter {
 public:
  void ShowMessage(std::string_view text, MessageIcon, std::string_view) override {
    messages.emplace_back(text);
  }
  bool AskYesNo(std::string_view text, MessageIcon, std::string_view) override {
    // The question is kept too, so a step that stops at the No still has a reason to show.
    messages.emplace_back(text);
    return false;
  }
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileChoice&) override { return {}; }
  std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice&) override { return {}; }
  std::optional<std::filesystem::path> ChooseFolder(std::string_view,
                                                    const std::filesystem::path&) override {
    return {};
  }
  bool OpenDocument(const std::filesystem::path&) override { return false; }

  // Makes one line for a report: messages are separated by " / ", and a run of line breaks becomes
  // one blank, so "a\n\nb" gives "a b".
  std::string Joined() const {
    std::string text;
    for (const std::string& m : messages) text += (text.empty() ? "" : " / ") + m;
    std::string oneLine;
    for (const char c : text) {
      if (c != '\n') {
        oneLine += c;
      } else if (!oneLine.empty() && oneLine.back() != ' ') {
        oneLine += ' ';
      }
    }
    return oneLine;
  }
  std::vector<std::string> messages;
};

// A sheet whose image is not found is not looked for elsewhere.
class NoLocating : public LocateDialogs {
 public:
  LocateAnswer AskForFile(const std::string&) override {
    asked = true;
    return {};
  }
  LocateAnswer AskForDisc(const std::string&, const std::string&) override {
    asked = true;
    return {};
  }
  // Tells PlanExport that the flow wanted the user to find the image. A new object is made for
  // each entry, so the flag speaks for one sheet only.
  bool asked = false;
};

// Reports every path as not on a CD-ROM, with an empty volume label.
class NoDiscs : public DriveQueries {
 public:
  bool IsCdRom(const std::filesystem::path&) override { return false; }
  std::string VolumeLabel(const std::filesystem::path&) override { return {}; }
};

// PlanExport compares this with a collected message for equality, so it must match the flow's text
// byte for byte; otherwise such sheets would be listed as not opened instead of as without an
// image.
constexpr char kNoData[] = "この図葉は、地図データが有りません。";

// Converts the catalogue's CP932 texts for UTF-8 messages. A sheet without a name is labelled by
// its file name alone, with no trailing blank.
std::string LabelOf(const SheetCandidate& c) {
  std::string label = Cp932ToUtf8Lossy(c.fileName);
  const std::string name = Cp932ToUtf8Lossy(c.name);
  if (!name.empty()) label += " " + name;
  return label;
}

// The file name alone does not decide: entries that share it but differ in a name key stay
// separate.
bool SameSheet(const SheetCandidate& a, const SheetCandidate& b) {
  return a.fileName == b.fileName && a.nameKey1 == b.nameKey1 && a.nameKey2 == b.nameKey2;
}

// The entry's candidate as its region's list holds it (the list is built once
// per region).
std::optional<SheetCandidate> Listed(SelectionSession& session, const SearchEntry& entry,
                                     std::optional<std::pair<int, int>>& listedRegion) {
  const std::pair<int, int> region{entry.regionIndex, entry.regionCode};
  // An empty listedRegion differs from any region, so the first entry builds a list. Only the
  // latest region is remembered: entries from regions A, A, B, A cause three builds.
  if (listedRegion != region) {
    listedRegion = region;
    return ListSearchedSheet(session, entry);
  }
  // The session must still hold the list built for this region, so nothing between two calls may
  // replace it. The match is returned as a copy and does not depend on the list afterwards.
  for (const SheetCandidate& c : session.memory.candidates.entries) {
    if (SameSheet(c, entry.candidate)) return c;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ExportPlan> PlanExport(const std::filesystem::path& programFolder,
                                     std::optional<int> mapKind,
                                     const std::filesystem::path& outputFolder,
                                     std::string& error) {
  std::error_code failed;
  // This changes the directory of the whole process and is not undone. Relative paths used later,
  // including a relative outputFolder, are resolved from the program folder.
  std::filesystem::current_path(programFolder, failed);
  if (failed) {
    error = programFolder.string() + ": " + failed.message();
    return std::nullopt;
  }
  CollectingPrompter prompter;
  AppPaths paths;
  bool read = false;
  PathFileStart pathFile;
  EstablishSettings(paths, prompter, read, &pathFile);
  if (pathFile.state == PathFileState::kMissing || pathFile.state == PathFileState::kNotAFile) {
    error = programFolder.string() + " の path.dat を読めません。velmor4 の「地図の種類」で" +
            "データフォルダを設定してください。";
    return std::nullopt;
  }
  ViewerCatalogues catalogues;
  StartupCatalogueSteps steps;
  steps.discoverKanriFiles = [&](AppPaths& p) { catalogues.Discover(p); };
  steps.loadBasicManagementFiles = [&](AppPaths& p) {
    // Starting and waiting in the same step keeps the startup from going on before the load has
    // finished.
    catalogues.StartBasicLoad(p);
    catalogues.WaitForBasicLoad();
  };
  RunCatalogueStartup(paths, steps);
  const int kind = mapKind.value_or(paths.mapKind);
  // Kinds count from 1 and the folders from 0, so kind 3 reads dataFolders[2]; a kind of 0 must
  // not get here.
  const std::string& folder = paths.dataFolders[static_cast<std::size_t>(kind - 1)];
  if (folder.empty() || !std::filesystem::is_directory(folder, failed)) {
    error = "地図の種類 " + MapKindLabel(kind) + " のデータフォルダがありません: " + folder;
    return std::nullopt;
  }

  SheetState sheet;
  SelectionMemory memory;
  SelectionSession session{paths, catalogues, sheet, memory, prompter};
  // The kind is switched to as the map kind dialog switches: its catalogue
  // and region list are read afresh.
  paths.currentDataFolder.clear();
  if (!UseMapKind(session, kind)) {
    error = prompter.Joined();
    return std::nullopt;
  }
  const SearchIndex index = BuildSearchIndex(session, kind);
  ExportPlan plan;
  plan.mapKind = kind;
  LayerColours colours;
  LoadDefaultColours(paths.tableFolder, colours);
  plan.palette = BuildMapPalette(colours, kind, 0);

  NoDiscs drives;
  std::set<std::filesystem::path> images;
  std::optional<std::pair<int, int>> listedRegion;
  for (const SearchEntry& entry : index.entries) {
    const std::string label = LabelOf(entry.candidate);
    // Cleared for each entry, so that a reason names only this sheet's messages and the test for a
    // single message below holds.
    prompter.messages.clear();
    NoLocating locate;
    const std::optional<SheetCandidate> chosen = Listed(session, entry, listedRegion);
    if (!chosen) {
      plan.notOpened.push_back(label + ": " + prompter.Joined());
      continue;
    }
    const ConfirmOutcome outcome =
        ConfirmChosenSheet(session, kind, *chosen, ConfirmServices{locate, drives});
    if (outcome != ConfirmOutcome::kCloseWithOk) {
      // A sheet counts as without an image if the flow asked for its file or disc, or if the
      // no-data text was its only message. These are listed by label alone; the others carry their
      // messages.
      const bool noImage =
          locate.asked || (prompter.messages.size() == 1 && prompter.messages[0] == kNoData);
      (noImage ? plan.withoutImage : plan.notOpened)
          .push_back(label + (noImage ? "" : ": " + prompter.Joined()));
      continue;
    }
    const std::filesystem::path image = session.sheet.imagePath;
    // The first entry to reach an image supplies the label and georeference. Dropping the later
    // ones also keeps two workers from writing the same output at once.
    if (!images.insert(image).second) continue;  // an inset of a sheet listed already
    SheetJob job;
    job.label = label;
    job.image = image;
    job.output = outputFolder / (image.stem().string() + ".tif");
    // A sheet with a problem still becomes a job; ExportSheet reports it as failed unless its
    // output is already current.
    job.problem = GeoreferenceProblem(session.sheet);
    job.georef =
        GeoreferenceOf(session.sheet, catalogues.LookupDisplayedSheet(paths, session.sheet, kind));
    job.metadata = SheetMetadata(session.sheet, kind);
    plan.jobs.push_back(std::move(job));
  }
  return plan;
}

}  // namespace velmor
