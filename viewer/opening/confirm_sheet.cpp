/*
 * Turns the candidate chosen in a selection dialog into the displayed sheet. ConfirmChosenSheet
 * picks a path by map kind; the path copies session.sheet, finds the image and only then has
 * FillChosenSheet read the sheet's record, from a management file or from a catalogue. Insets come
 * last, as they need the name and datum shifts of the sheet being filled. The copy replaces
 * session.sheet only once the fill has worked, so a failure leaves the view's sheet as it was. A
 * missing image keeps the dialog open, while a missing record closes it with cancel.
 */
#include "viewer/opening/confirm_sheet.h"

#include <string>
#include <system_error>

#include "catalogue/kanri_layouts.h"
#include "catalogue/kanri_text.h"
#include "common/file_lookup.h"
#include "viewer/opening/date_check.h"
#include "viewer/opening/file_search.h"
#include "viewer/opening/image_search.h"
#include "viewer/opening/opening_messages.h"
#include "viewer/opening/record_line.h"
#include "viewer/opening/sheet_fill.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using opening_text::Fill;

// Management files by recordFileKind: 1 Tokyo datum, 2 world datum, 3 kanri2KZ.
constexpr const char* kKindFileNames[] = {"kanri.csv", "kanri2K.csv", "kanri2KZ.csv"};

// Makes the lookup that the record fill uses for the corner shifts. The closure owns a copy of the
// settings but holds the cache by reference, so it must not outlive session.catalogues.
SheetShiftLookup ShiftLookupFor(SelectionSession& session, int mapKind) {
  ShiftLookupSettings settings = ViewerCatalogues::ShiftSettings(session.paths, mapKind);
  ParameterFileCache& cache = session.catalogues.shiftCache();
  cache.CheckFilesAgain();  // opening a sheet is a user action
  return [settings, &cache](std::string_view full, std::string_view shortCode, GeoSeconds corner1) {
    return LookupSheetShifts(settings, full, shortCode, corner1, cache);
  };
}

const ReplacementPaths& ReplacementOf(const SelectionSession& session, int mapKind) {
  // There is no range check, so the caller must pass a valid map kind: kind 1 is slot 0.
  return session.paths.replacement[static_cast<std::size_t>(mapKind - 1)];
}

// The data folder's file of that name, found without regard to case; the
// name as the system writes it when there is none (for the message).
fs::path DataFolderFile(const SelectionSession& session, const char* name) {
  const fs::path folder = session.paths.currentDataFolder;
  return FindFileNoCase(folder, name).value_or(folder / name);
}

fs::path ManagementFileOf(const SelectionSession& session, int mapKind,
                          const SheetCandidate& chosen) {
  // Record source 2 means the replacement files set for the map kind; any other source means the
  // data folder. recordFileKind must be 1 to 3, because it indexes kKindFileNames unchecked;
  // FillFromManagementFile tests it before calling.
  if (chosen.recordSource == 2) {
    const ReplacementPaths& r = ReplacementOf(session, mapKind);
    switch (chosen.recordFileKind) {
      case 1:
        return r.tokyo;
      case 2:
        return r.world;
      default:
        return r.combined200000;
    }
  }
  return DataFolderFile(session, kKindFileNames[chosen.recordFileKind - 1]);
}

// The record line, or the failure message and nullopt.
std::optional<std::string> ReadLineOrReport(SelectionSession& session, const fs::path& file,
                                            int lineIndex) {
  // A negative index would become a huge number when converted to size_t, so it counts as a
  // missing line and the file is not opened.
  const RecordLine read = lineIndex < 0 ? RecordLine{RecordLineStatus::kNoSuchLine, {}}
                                        : ReadRecordLine(file, static_cast<std::size_t>(lineIndex));
  switch (read.status) {
    case RecordLineStatus::kFound:
      return read.line;
    case RecordLineStatus::kCannotOpen:
      session.prompter.ShowMessage(Fill(opening_text::kManagementFileMissing, {file.string()}),
                                   MessageIcon::kWarning);
      return std::nullopt;
    case RecordLineStatus::kNoSuchLine:
      break;
  }
  session.prompter.ShowMessage(opening_text::kRecordMissing, MessageIcon::kWarning);
  return std::nullopt;
}

RecordLayout KanriLayoutOf(int mapKind) {
  switch (mapKind) {
    case kMapKind50000:
      return RecordLayout::kKanri50000;
    case kMapKind200000:
      return RecordLayout::kKanri200000;
    default:
      return RecordLayout::kKanri25000;
  }
}

// The record of a 1:25,000 entry with a frame type: the program folder's
// catalogue of its frame type, else the data folder's catalogue.
const KANRI2K* FindCatalogueRecord(SelectionSession& session, const SheetCandidate& c) {
  ProgramCatalogues& program = session.catalogues.program();
  // Every type other than 1 looks in the old-frame catalogue, so callers sort out type 0
  // beforehand. A hit is returned without a look at its own frameType, which can be 0;
  // FillFromCatalogueRecord deals with that.
  const HashArray& own = c.frameType == 1 ? program.newFrame.Records() : program.oldFrame.Records();
  if (const KANRI2K* r = own.FindStored(c.fileName, c.nameKey1, c.nameKey2)) return r;
  const KANRI2K* r =
      session.catalogues.dataFolder().Records().FindStored(c.fileName, c.nameKey1, c.nameKey2);
  // A record of the data folder with the same name and keys may belong to the other frame type, so
  // it counts only when the types agree.
  return r != nullptr && r->frameType == c.frameType ? r : nullptr;
}

// Reads four corners of six fields each, latitude before longitude in degrees, minutes and
// seconds, into pairs of seconds. With first = 10, corner index 2 starts at field 22 and lands in
// s[4] and s[5]. The caller must have checked that first + 24 fields exist.
std::array<double, 8> CornerSecondsAt(const std::vector<std::string_view>& f, std::size_t first) {
  std::array<double, 8> s{};
  for (std::size_t c = 0; c < 4; ++c) {
    const std::size_t p = first + 6 * c;
    s[2 * c] = DmsToSeconds(f[p], f[p + 1], f[p + 2]);
    s[2 * c + 1] = DmsToSeconds(f[p + 3], f[p + 4], f[p + 5]);
  }
  return s;
}

// An inset of the displayed sheet from its entry's line: the printed
// rectangle (corners 2 and 4) and the true south-west corner, both brought to
// the Tokyo datum of the sheet's frame with the sheet's shifts where the line
// holds world-datum values.
std::optional<SubSheet> SubSheetFromLine(const SheetState& sheet, std::string_view line,
                                         bool kanri2kz) {
  // The fields are views into the text of line, which must stay alive while they are used.
  const std::vector<std::string_view> f = SplitKanriFields(line);
  const KanriLayout& at = kanri2kz ? kLayoutKanri2kz : kLayoutNewFrame;
  const auto corners = static_cast<std::size_t>(at.blocks.corners);
  const auto origin = static_cast<std::size_t>(at.extraAngles);
  // Four corners take 24 fields and the true position takes 6. A shorter line gives no inset
  // instead of a read past the end.
  if (f.size() < corners + 24 || f.size() < origin + 6) return std::nullopt;
  const std::array<double, 8> printed = CornerSecondsAt(f, corners);
  const CornerShifts& d = sheet.shifts;
  SubSheet sub;
  // Shifts are world minus Tokyo, so subtracting one leads from world to Tokyo: 129612 seconds
  // with a shift of 12 becomes 129600. The printed corners of a kanri2KZ.csv line are taken as
  // they stand.
  const double swLatShift = kanri2kz ? 0.0 : d.latShift[kCornerSw];
  const double swLonShift = kanri2kz ? 0.0 : d.lonShift[kCornerSw];
  const double neLatShift = kanri2kz ? 0.0 : d.latShift[kCornerNe];
  const double neLonShift = kanri2kz ? 0.0 : d.lonShift[kCornerNe];
  sub.x0 = printed[2 * kCornerSw + 1] - swLonShift;
  sub.y0 = printed[2 * kCornerSw] - swLatShift;
  sub.x1 = printed[2 * kCornerNe + 1] - neLonShift;
  sub.y1 = printed[2 * kCornerNe] - neLatShift;
  // The true position is shifted for both layouts, also where the printed corners are not, and
  // with the south-west shift because it is the south-west corner.
  sub.trueLatitude = DmsToSeconds(f[origin], f[origin + 1], f[origin + 2]) - d.latShift[kCornerSw];
  sub.trueLongitude =
      DmsToSeconds(f[origin + 3], f[origin + 4], f[origin + 5]) - d.lonShift[kCornerSw];
  return sub;
}

// Insets: the entries of the current list that share the sheet's
// altFileName and carry name keys, in list order, at most kMaxSubSheets.
void AddSubSheets(SelectionSession& session, SheetState& sheet, bool kanri2kz) {
  for (const SheetCandidate& c : session.memory.candidates.entries) {
    // The limit counts the insets added, not the entries looked at, so skipped entries do not use
    // it up.
    if (sheet.subSheets.entries.size() >= static_cast<std::size_t>(kMaxSubSheets)) break;
    if (!SameNameNoCase(c.altFileName, sheet.altFileName)) continue;
    // One positive key is enough. The chosen entry is treated like the others, so it becomes an
    // inset too when it passes these tests.
    if (c.nameKey1 <= 0 && c.nameKey2 <= 0) continue;
    // The line kept with the entry is used first; the file or the catalogue is asked only when it
    // is empty. An inset whose line cannot be had, or is too short, is left out without a message.
    std::string line = c.sourceLine;
    if (line.empty() && kanri2kz) {
      const fs::path file = c.recordSource == 2
                                ? ReplacementOf(session, kMapKind200000).combined200000
                                : DataFolderFile(session, "kanri2KZ.csv");
      const RecordLine read = ReadRecordLine(
          file, static_cast<std::size_t>(std::max(0, static_cast<int>(c.lineIndex))));
      if (read.status == RecordLineStatus::kFound) line = read.line;
    } else if (line.empty() && c.frameType == 1) {
      if (const KANRI2K* r = FindCatalogueRecord(session, c)) line = r->sourceLine;
    }
    if (!kanri2kz && c.frameType != 1) continue;  // only new-frame lines hold a true position
    if (std::optional<SubSheet> sub = SubSheetFromLine(sheet, line, kanri2kz)) {
      sheet.subSheets.entries.push_back(*sub);
    }
  }
}

bool FillFromManagementFile(SelectionSession& session, int mapKind, const SheetCandidate& chosen,
                            SheetState& sheet) {
  const int kind = chosen.recordFileKind;
  // Kind 3 is accepted for 1:200,000 only. The test also keeps kind within the range that
  // ManagementFileOf needs for its name table.
  if (kind < 1 || kind > 3 || (kind == 3 && mapKind != kMapKind200000)) {
    session.prompter.ShowMessage(opening_text::kRecordMissing, MessageIcon::kWarning);
    return false;
  }
  const fs::path file = ManagementFileOf(session, mapKind, chosen);
  const std::optional<std::string> line = ReadLineOrReport(session, file, chosen.lineIndex);
  // ReadLineOrReport has already shown the message.
  if (!line) return false;
  sheet.recordFileKind = static_cast<std::int16_t>(kind);
  sheet.worldRecord = kind == 1 ? 0 : 1;
  if (kind == 3) {
    FillFromKanri2kzLine(sheet, *line);
    // Must follow the fill: it matches entries against sheet.altFileName and subtracts
    // sheet.shifts.
    AddSubSheets(session, sheet, true);
    return true;
  }
  std::optional<std::string> companion;
  // A Tokyo-datum record is paired with the line of the same index in the world-datum file, so
  // index 12 of kanri.csv goes with index 12 of kanri2K.csv. If that line cannot be read, the fill
  // goes ahead without a companion and no message appears. The index is not negative here, since a
  // line was just read with it.
  if (kind == 1) {
    const fs::path world = chosen.recordSource == 2 ? ReplacementOf(session, mapKind).world
                                                    : DataFolderFile(session, "kanri2K.csv");
    RecordLine read = ReadRecordLine(world, static_cast<std::size_t>(chosen.lineIndex));
    if (read.status == RecordLineStatus::kFound) companion = std::move(read.line);
  }
  // The companion is handed over as a view, so the string it points into has to live through this
  // call.
  FillFromRecordLine(sheet, KanriLayoutOf(mapKind), *line, kind != 1,
                     companion ? std::optional<std::string_view>(*companion) : std::nullopt,
                     ShiftLookupFor(session, mapKind));
  return true;
}

bool FillFromCatalogueRecord(SelectionSession& session, const SheetCandidate& chosen,
                             SheetState& sheet) {
  std::string line;
  RecordLayout layout = chosen.frameType == 1 ? RecordLayout::kNewFrame : RecordLayout::kOldFrame;
  bool world = true;
  // A replacement entry is read by its line index from the file of its frame type. Any other entry
  // takes the line kept in a catalogue, which needs no file access.
  if (chosen.recordSource == 2) {
    const ReplacementPaths& r = ReplacementOf(session, kMapKind25000);
    const fs::path file = chosen.frameType == 1 ? r.newFrame : r.oldFrame;
    std::optional<std::string> read = ReadLineOrReport(session, file, chosen.lineIndex);
    if (!read) return false;
    line = std::move(*read);
  } else if (const KANRI2K* record = FindCatalogueRecord(session, chosen)) {
    line = record->sourceLine;
    if (record->frameType == 0) {
      // A kanri.csv / kanri2k.csv line kept in the old-frame catalogue.
      layout = RecordLayout::kKanri25000;
      // A line with exactly 72 separators is taken as world datum. Any other count means Tokyo
      // datum, which sets recordFileKind to 1 and worldRecord to 0 below.
      world = CountKanriSeparators(line) == 72;
    }
  } else {
    session.prompter.ShowMessage(opening_text::kRecordMissing, MessageIcon::kWarning);
    return false;
  }
  FillFromRecordLine(sheet, layout, line, world, std::nullopt,
                     ShiftLookupFor(session, kMapKind25000));
  sheet.recordFileKind = world ? 2 : 1;
  sheet.worldRecord = world ? 1 : 0;
  if (chosen.frameType == 1) {
    // Both years come from the candidate, not from the record line. Old-frame sheets skip this
    // step, after FillChosenSheet has emptied the fields.
    sheet.surveyYear = chosen.surveyBasic;
    sheet.updateYear = chosen.surveyResurvey;
  }
  AddSubSheets(session, sheet, false);
  return true;
}

void SetImage(SheetState& sheet, const fs::path& path, std::string fileName, std::int16_t status,
              std::int16_t nameUsed) {
  sheet.imagePath = path.string();
  sheet.imageFileName = std::move(fileName);
  sheet.imageStatus = status;
  sheet.imageNameUsed = nameUsed;
}

ConfirmOutcome Finish(SelectionSession& session, int mapKind, const SheetCandidate& chosen,
                      SheetState& next) {
  // The fill has shown its message by now. next may be partly filled and is dropped; session.sheet
  // has not been touched.
  if (!FillChosenSheet(session, mapKind, chosen, next)) return ConfirmOutcome::kCloseWithCancel;
  session.sheet = std::move(next);
  return ConfirmOutcome::kCloseWithOk;
}

ConfirmOutcome Confirm25000(SelectionSession& session, const SheetCandidate& chosen,
                            ConfirmServices services) {
  // Work goes on in a copy, because the exits below that keep the dialog open must leave the
  // displayed sheet unchanged.
  SheetState next = session.sheet;
  // In replacement mode a missing image ends the attempt: there is no ordinary search and no
  // request to locate the file.
  if (session.paths.replacementMode[kMapKind25000 - 1]) {
    const std::optional<fs::path> image = FindReplacementImage25000(session.paths, chosen);
    if (!image) {
      session.prompter.ShowMessage(opening_text::kNoImage, MessageIcon::kWarning);
      return ConfirmOutcome::kStayOpen;
    }
    SetImage(next, *image, chosen.fileName + ".tif", 2, 1);
  } else if (const std::optional<FoundImage> found = SearchCandidateImage(
                 session.paths, session.catalogues.program().sheetNames, kMapKind25000, chosen)) {
    SetImage(next, found->path, found->fileName, found->imageStatus, found->imageNameUsed);
  } else {
    // Reached only when the search found nothing. Without a located image the dialog stays open,
    // and no message is shown from here. A located one is recorded as status 1, found under
    // fileName.
    const std::optional<LocatedImage> located =
        LocateImage(session, chosen, services.dialogs, services.drives);
    if (!located) return ConfirmOutcome::kStayOpen;
    SetImage(next, located->path, located->fileName, 1, 1);
  }
  // Only a row of the sheet-name list can carry the new-image mark of an
  // import. A sheet without one (from a kanri2kt.csv disc, which the data
  // setup does not import) is opened from its record all the same.
  if (!session.paths.replacementMode[kMapKind25000 - 1] && services.offerImageCopy) {
    const int row = session.catalogues.program().sheetNames.FindRow(
        chosen.altFileName, chosen.nameKey1, chosen.nameKey2);
    // A negative row means the sheet-name list does not hold the sheet, and the offer is skipped.
    // When the offer returns false, the function leaves before the date check and the fill, so
    // nothing has changed.
    if (row >= 0 && !services.offerImageCopy(static_cast<std::size_t>(row))) {
      return ConfirmOutcome::kStayOpen;
    }
  }
  // No result is taken from this check, so the sheet goes on to be opened whatever the dates are.
  CheckImageDate(next.imagePath, chosen.fileCreationDate, session.prompter);
  next.frameType = chosen.frameType;
  return Finish(session, kMapKind25000, chosen, next);
}

ConfirmOutcome ConfirmByImageSearch(SelectionSession& session, int mapKind,
                                    const SheetCandidate& chosen) {
  SheetState next = session.sheet;
  const std::optional<FoundImage> found =
      SearchCandidateImage(session.paths, session.catalogues.program().sheetNames, mapKind, chosen);
  // The search result is final for these kinds; the user is not asked to locate the image as at
  // 1:25,000.
  if (!found) {
    session.prompter.ShowMessage(opening_text::kNoImage, MessageIcon::kWarning);
    return ConfirmOutcome::kStayOpen;
  }
  SetImage(next, found->path, found->fileName, found->imageStatus, found->imageNameUsed);
  // Not copied from chosen, whose frameType starts out as 2 and would mark the sheet as an
  // old-frame one.
  next.frameType = 0;
  return Finish(session, mapKind, chosen, next);
}

}  // namespace

bool FillChosenSheet(SelectionSession& session, int mapKind, const SheetCandidate& chosen,
                     SheetState& sheet) {
  // sheet arrives with the values of the sheet shown before. The years are set for new-frame
  // sheets only and insets are appended, so without this clearing the old ones would stay with the
  // new sheet.
  sheet.fileCreationDate.clear();
  sheet.surveyYear.clear();
  sheet.updateYear.clear();
  sheet.subSheets.entries.clear();
  // The map kind is tested as well because candidates of other kinds may carry the default frame
  // type 2. A 1:25,000 candidate with type 0 is read from the management files like those kinds.
  if (mapKind == kMapKind25000 && chosen.frameType != 0) {
    return FillFromCatalogueRecord(session, chosen, sheet);
  }
  return FillFromManagementFile(session, mapKind, chosen, sheet);
}

ConfirmOutcome ConfirmChosenSheet(SelectionSession& session, int mapKind,
                                  const SheetCandidate& chosen, ConfirmServices services) {
  switch (mapKind) {
    case kMapKind25000:
      return Confirm25000(session, chosen, services);
    case kMapKind50000:
    case kMapKind200000:
      return ConfirmByImageSearch(session, mapKind, chosen);
    default:
      // Any other map kind closes the dialog without a message and keeps the current sheet.
      return ConfirmOutcome::kCloseWithCancel;
  }
}

}  // namespace velmor
