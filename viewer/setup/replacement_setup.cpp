/*
 * Turns one chosen management file into the set of replacement paths of a map kind and applies it.
 * ChooseFile classifies the file, derives its partners from the name and writes the result
 * straight into the session's live paths. Accept then either imports the folder or sets the
 * replacement mode, and refreshes the catalogue. The constructor keeps a copy of the paths and the
 * mode, from which Cancel undoes what was written in between.
 */
#include "viewer/setup/replacement_setup.h"

#include <array>
#include <optional>
#include <utility>

#include "catalogue/kanri_classify.h"
#include "catalogue/kanri_file.h"
#include "catalogue/region_index.h"
#include "common/cp932.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileDialogCaption = "管理ファイルの設定";
// Management files, then all files, in the form the prompter takes.
constexpr std::string_view kFileFilter = "管理ファイル(*.csv)|*.csv|すべてのファイル(*.*)|*.*||";
constexpr std::string_view kClearQuestion =
    "「管理ファイル」の指定をクリアします。\n\nよろしいですか？";
constexpr std::string_view kImportDone = "インポート処理が完了しました。";
constexpr std::string_view kNoFolderToImport =
    "「管理ファイル」が指定されていないため、インポートできません。\n\n"
    "「管理ファイルの指定」で管理ファイルを指定してください。";

constexpr std::string_view kTokyoEndingIn2K =
    "指定されたファイルは、末尾に「2K」が付きますが、\n"
    "項目数によって、日本測地系の管理ファイルとして処理されます。\n\n"
    "世界測地系の座標値は、指定された管理ファイルを\n"
    "基準に規定されます。";
constexpr std::string_view kTokyo =
    "指定されたファイルは、日本測地系の管理ファイル\n"
    "として処理されます。\n\n"
    "世界測地系の座標値は、指定された管理ファイルを\n"
    "基準に規定されます。";
constexpr std::string_view kWorldEndingIn2K =
    "指定されたファイルは、末尾に「2K」が付くため、\n"
    "世界測地系の管理ファイルとして処理されます。\n\n"
    "「管理ファイルの指定」の横に表示されるのは、\n"
    "末尾の「2K」を取り除いた、日本測地系の管理ファイル\n"
    "として処理されるファイルの名前です。\n"
    "この名前のファイルがない場合、世界測地系の座標値\n"
    "のみを表示します。";
constexpr std::string_view kWorldOnly =
    "指定されたファイルは、項目数によって、\n"
    "世界測地系の管理ファイルとして処理されます。\n\n"
    "対応する日本測地系の管理ファイル名がわかりません。\n"
    "そのため、世界測地系の座標値のみを表示します。\n\n"
    "（通常、ファイル名の末尾に「2K」を付くものを\n"
    "　世界測地系の管理ファイル、「2K」を取り除いた\n"
    "　名前のファイルを日本測地系の管理ファイルとして\n"
    "　処理します。）";

std::string SheetNameFileRefused(const std::string& path) {
  return "指定されたファイル(" + path +
         ")のファイル名が不正です。\n\n名前をKANRI2KT.CSVとしてください。";
}
std::string ExtensionRefused(const std::string& path) {
  return "指定されたファイル(" + path +
         ")のファイル名が不正です。\n\n拡張子を.CSV としてください。";
}
std::string ChosenPathTooLong(const std::string& path) {
  return "指定されたファイル(" + path +
         ")は、\n\nフォルダ名とファイル名が長すぎるため使用できません。";
}
std::string PartnerPathTooLong(const std::string& path) {
  return "対応する管理ファイル(" + path +
         ")は、\n\nフォルダ名とファイル名が長すぎるため、指定されたファイルは使用できません。";
}

// The width of a path text in the system's Shift-JIS form; a name that
// Shift-JIS cannot hold counts with its native bytes.
std::size_t WidthOf(std::string_view text) {
  // A kanji usually takes two bytes in Shift-JIS but three in UTF-8, so counting the UTF-8 text
  // would refuse paths that still fit.
  if (const std::optional<std::string> cp932 = Utf8ToCp932(text)) return cp932->size();
  return text.size();
}

// The size is tested first: for a shorter text the unsigned subtraction would wrap and substr
// would throw.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// `name` with every `from` replaced by `to`.
std::string ReplaceAll(std::string name, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so it ends even if `to` contains `from`.
  for (std::size_t at = name.find(from); at != std::string::npos;
       at = name.find(from, at + to.size())) {
    name.replace(at, from.size(), to);
  }
  return name;
}

// The partner of a frame file: its name with both spellings replaced, kept
// only when the name changed (so the chosen file never names itself) and the
// file opens.
void TakePartner(fs::path& target, const fs::path& chosen, std::array<std::string_view, 4> swap) {
  const std::string name = chosen.filename().string();
  // With the swap 2kw to 2kt and 2KW to 2KT, KANRI2KW.CSV passes the first replacement unchanged
  // and leaves the second as KANRI2KT.CSV. A mixed spelling such as 2Kw matches neither pair.
  const std::string partner = ReplaceAll(ReplaceAll(name, swap[0], swap[1]), swap[2], swap[3]);
  // On this return and the next one `target` keeps the path it had before.
  if (partner == name) return;
  const fs::path path = chosen.parent_path() / partner;
  if (!FileOpens(path)) return;
  target = ResolveNoCase(path).value_or(path);
}

// The folder of a path, ending in "/".
std::string FolderOf(const fs::path& path) { return path.parent_path().string() + "/"; }

}  // namespace

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be local to this source file.
const std::string_view kReplacementNotice =
    "\n"
    "  差し替えに使用する管理ファイル\n"
    "   「Kanri2KT.CSV」または「KANRI2KW.CSV」または「KANRI2KN.CSV」\n"
    "  を指定してください。\n\n"
    "  ( 旧刊行CDのデータを使用する場合は、\n"
    " 　 「Kanri.CSV」または「Kanri2K.CSV」を指定してください。 )\n\n"
    "　指定したファイルのあるフォルダに配置されている管理ファイル\n"
    "  ( 「KANRI***.CSV」という名前のファイル )\n"
    "  を、差し替えに使用します。";

std::string ReplacementTokyoText(const ReplacementPaths& paths) {
  if (paths.tokyoWorldOnly) return std::string(kWorldOnlyMarker) + paths.world.string();
  return paths.tokyo.string();
}

void RefreshReplacementCatalogue(SetupSession& session) {
  AppPaths& paths = session.paths;
  ViewerCatalogues& catalogues = session.catalogues;
  // Discovery first, so that the load reads the arrangement of the files
  // now in use (an import classifies its own folder on the way).
  catalogues.Discover(paths);
  catalogues.LoadDataFolderCatalogue(paths);
  // The region list is built from the data-folder regions just loaded, so it comes last. A message
  // returned here is shown, but the refresh reports no failure to its caller.
  if (const auto message = BuildRegionList(
          catalogues.regionIndex(), paths.programFolder, catalogues.program().regions,
          catalogues.dataFolder().Regions(), kMapKind25000, false)) {
    session.prompter.ShowMessage(*message);
  }
}

// A map kind that is not valid becomes kMapKind25000, which keeps the index kind_ - 1 within the
// arrays. The kind is initialised before the two saved values because they are read through it.
ReplacementSetup::ReplacementSetup(SetupSession& session, int mapKind)
    : session_(session),
      kind_(IsValidMapKind(mapKind) ? mapKind : kMapKind25000),
      openedPaths_(session.paths.replacement[kind_ - 1]),
      openedMode_(session.paths.replacementMode[kind_ - 1]) {
  // In the replacement mode the folder shown comes from the first path that is set, in the order
  // listed; if all are empty it stays empty. Otherwise it is the kind's data folder.
  if (openedMode_) {
    const ReplacementPaths& r = openedPaths_;
    for (const fs::path* path :
         {&r.sheetNames, &r.newFrame, &r.oldFrame, &r.world, &r.tokyo, &r.combined200000}) {
      if (!path->empty()) {
        folder_ = FolderOf(*path);
        break;
      }
    }
  } else {
    folder_ = session.paths.dataFolders[kind_ - 1];
  }
  storeAvailable_ = kind_ == kMapKind25000 && !session.paths.replacementMode[0] &&
                    static_cast<bool>(session.runImport);
  // The import is preselected whenever it is offered.
  store_ = storeAvailable_;
}

// Refers into the live settings: what is written through it counts at once, before OK.
ReplacementPaths& ReplacementSetup::paths() { return session_.paths.replacement[kind_ - 1]; }

std::string ReplacementSetup::groupCaption() const {
  return "[ルセナ " + std::string(MapKindText(kind_)) + "（地図画像）］の差し替えファイルの指定";
}

bool ReplacementSetup::ChooseFile(const std::function<bool()>& explain) {
  if (explain && !explain()) return false;
  Prompter& prompter = session_.prompter;
  ReplacementPaths& current = paths();
  FileChoice choice;
  choice.caption = std::string(kFileDialogCaption);
  // The file dialog starts from the recorded Tokyo file, or from the world file when that is the
  // only one known.
  choice.start = current.tokyoWorldOnly ? current.world : current.tokyo;
  choice.filter = std::string(kFileFilter);
  choice.defaultExtension = "csv";
  const std::optional<fs::path> chosen = prompter.ChooseFileToOpen(choice);
  if (!chosen) return false;
  const std::string shown = chosen->string();

  const int variant = ClassifyKanriFile(*chosen, kind_);
  // A negative variant is a refusal, and ClassifyMessage turns it into the text for the user.
  if (variant < 0) {
    prompter.ShowMessage(ClassifyMessage(variant, kind_, shown));
    return false;
  }
  const std::string name = chosen->filename().string();
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) {
    prompter.ShowMessage(ExtensionRefused(shown));
    return false;
  }
  // The dot stays with the extension: KANRI2KT.CSV gives the base KANRI2KT and the extension .CSV,
  // so a partner name is simply joined from stem, suffix and extension.
  const std::string base = name.substr(0, dot);
  const std::string extension = name.substr(dot);
  const fs::path folder = chosen->parent_path();

  // The paths are gathered in a copy that replaces the live ones only after the width checks.
  // Fields that a case below does not set keep their earlier value.
  ReplacementPaths next = current;
  // Filled only for the Tokyo and world variants; the others leave it empty and show no notice.
  std::string_view notice;
  switch (variant) {
    case kKanriTokyo:
      next.tokyo = *chosen;
      next.tokyoWorldOnly = false;
      // Kanri.CSV gets Kanri2K.CSV as its world partner. The name is recorded without testing
      // whether such a file exists.
      next.world = folder / (base + "2K" + extension);
      notice = EndsWith(base, "2k") || EndsWith(base, "2K") ? kTokyoEndingIn2K : kTokyo;
      break;
    case kKanriWorld:
      next.world = *chosen;
      if (EndsWith(base, "2k") || EndsWith(base, "2K")) {
        // Dropping the last two characters turns Kanri2K.CSV into Kanri.CSV. This name is not
        // tested for existence either, which is what the notice explains.
        next.tokyo = folder / (base.substr(0, base.size() - 2) + extension);
        next.tokyoWorldOnly = false;
        notice = kWorldEndingIn2K;
      } else {
        // Without the 2K ending no Tokyo name can be derived, so the flag stands in for the path
        // and ReplacementTokyoText builds the marker text from it.
        next.tokyo.clear();
        next.tokyoWorldOnly = true;
        notice = kWorldOnly;
      }
      break;
    case kKanriSheetNames: {
      if (!EndsWith(base, "2KT") && !EndsWith(base, "2kt")) {
        // This refusal also empties the recorded sheet-name path; Cancel still brings back the one
        // from opening.
        current.sheetNames.clear();
        prompter.ShowMessage(SheetNameFileRefused(shown));
        return false;
      }
      // KANRI2KT loses three characters and becomes KANRI, which gives KANRI2KW.CSV and
      // KANRI2KN.CSV as frame files. Unlike in TakePartner, they are recorded whether or not they
      // open.
      const std::string stem = base.substr(0, base.size() - 3);
      next.sheetNames = *chosen;
      next.newFrame = folder / (stem + "2KW" + extension);
      next.oldFrame = folder / (stem + "2KN" + extension);
      break;
    }
    case kKanriNewFrame:
      // A frame file looks for its two partners beside it; one that is not found leaves the
      // earlier path in place.
      next.newFrame = *chosen;
      TakePartner(next.sheetNames, *chosen, {"2kw", "2kt", "2KW", "2KT"});
      TakePartner(next.oldFrame, *chosen, {"2kw", "2kn", "2KW", "2KN"});
      break;
    case kKanriOldFrame:
      next.oldFrame = *chosen;
      TakePartner(next.sheetNames, *chosen, {"2kn", "2kt", "2KN", "2KT"});
      TakePartner(next.newFrame, *chosen, {"2kn", "2kw", "2KN", "2KW"});
      break;
    case kKanri200000Both: {
      next.combined200000 = *chosen;
      const fs::path world = folder / "kanri2k.csv";
      // The world partner has a fixed name here, and its path is emptied when the file does not
      // open.
      next.world = FileOpens(world) ? ResolveNoCase(world).value_or(world) : fs::path();
      break;
    }
    // Reached by a variant that is not negative but has no case above.
    default:
      prompter.ShowMessage(ExtensionRefused(shown));
      return false;
  }

  // Every path has to fit its buffer; a choice whose paths do not is refused
  // as a whole rather than stored cut.
  if (WidthOf(shown) > kReplacementPathBytes) {
    prompter.ShowMessage(ChosenPathTooLong(shown));
    return false;
  }
  // The Tokyo text is measured with its marker, so a world-only path that passed the check above
  // can still be too long here. Paths kept from an earlier choice are measured again too.
  for (const std::string& text :
       {ReplacementTokyoText(next), next.world.string(), next.sheetNames.string(),
        next.newFrame.string(), next.oldFrame.string(), next.combined200000.string()}) {
    if (WidthOf(text) > kReplacementPathBytes) {
      prompter.ShowMessage(PartnerPathTooLong(text));
      return false;
    }
  }

  // From here the choice is in the live settings; only the mode flag waits for Accept.
  current = std::move(next);
  if (!notice.empty()) prompter.ShowMessage(notice, MessageIcon::kInformation);
  folder_ = FolderOf(*chosen);
  fileChosen_ = true;
  return true;
}

// The other paths and fileChosen_ stay as they are, so OK remains enabled. With the import
// selected, Accept then finds no folder and keeps the dialog open.
void ReplacementSetup::Clear() {
  if (!session_.prompter.AskYesNo(kClearQuestion)) return;
  ReplacementPaths& current = paths();
  current.tokyo.clear();
  current.tokyoWorldOnly = false;
  folder_.clear();
}

SetupOutcome ReplacementSetup::Accept() {
  if (store_) {
    if (folder_.empty()) {
      session_.prompter.ShowMessage(kNoFolderToImport);
      return SetupOutcome::kStayOpen;
    }
    // An import that does not end with OK only skips the completion message; the refresh and the
    // closing follow all the same.
    if (session_.runImport(folder_)) {
      session_.prompter.ShowMessage(kImportDone, MessageIcon::kInformation);
    }
  } else {
    // Setting the flag is enough, because ChooseFile has already stored the paths.
    session_.paths.replacementMode[kind_ - 1] = true;
  }
  RefreshReplacementCatalogue(session_);
  return SetupOutcome::kCloseWithOk;
}

// Needs no refresh: neither choosing nor clearing touches the catalogues, only Accept does.
void ReplacementSetup::Cancel() {
  paths() = openedPaths_;
  session_.paths.replacementMode[kind_ - 1] = openedMode_;
}

}  // namespace velmor
