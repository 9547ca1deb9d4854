/*
 * Turns the fields of a sheet candidate into the short texts drawn with its frame. Survey fields
 * are trimmed first, then tested for content and shortened, and the latest one given gets a suffix
 * that depends on the scale. Everything returned is CP932, so suffixes written here in UTF-8 are
 * converted before they are joined on.
 */
#include "viewer/selection/frame_labels.h"

#include <array>
#include <string_view>

#include "common/cp932.h"
#include "common/sjis_text.h"

namespace velmor {
namespace {

std::string_view TrimRight(std::string_view text) {
  // A text of blanks alone has no last character to keep and gives an empty view, which
  // SurveyFieldGiven then counts as not given.
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// "%s(suffix)" with a CP932 value and a UTF-8 suffix.
std::string WithSuffix(const std::string& value, std::string_view suffixUtf8) {
  return SurveyValueShown(value) + Utf8ToCp932Lossy(suffixUtf8);
}

struct SurveySlot {
  // A pointer to the member, so one loop can search a different set of fields for each scale.
  const std::string SheetCandidate::*field;
  std::string_view suffix;
};

// The last given field of `slots` (looked at from the end), with its suffix.
template <std::size_t N>
std::string LatestSurvey(const SheetCandidate& e, const std::array<SurveySlot, N>& slots) {
  // The test comes before the decrement, so the unsigned index runs from N - 1 to 0 without
  // wrapping round.
  for (std::size_t i = N; i-- > 0;) {
    const std::string& value = e.*(slots[i].field);
    if (SurveyFieldGiven(value)) return WithSuffix(value, slots[i].suffix);
  }
  return {};
}

}  // namespace

// A single character left after trimming, such as "- ", is taken as no entry; "45" counts.
bool SurveyFieldGiven(const std::string& field) { return TrimRight(field).size() > 1; }

std::string SurveyValueShown(const std::string& field) {
  const std::string_view value = TrimRight(field);
  if (value.size() > 3) {
    // '-' is never the second byte of a two-byte character.
    const std::size_t dash = value.find('-', 1);
    // The search starts at index 1, so a leading "-" is kept: "1985-2" gives "1985", while "-123"
    // stays whole.
    if (dash != std::string_view::npos) return std::string(value.substr(0, dash));
  }
  return std::string(value);
}

std::pair<std::string, std::string> SplitFrameName(const std::string& name, SelectionScale scale) {
  if (name.size() <= 8) return {name, {}};
  // At 1:25,000 a name of 20 bytes is cut at 10, one of 12 bytes at 8, leaving 4 for the second
  // line.
  const std::size_t at = scale == SelectionScale::k25000 && name.size() > 18 ? 10 : 8;
  const std::string_view first = CutToByteWidth(name, at);
  // The rest starts where the first part really ended, not at `at`; a cut that stops short of a
  // two-byte character thus loses no byte.
  return {std::string(first), name.substr(first.size())};
}

std::string FrameCaptionText(const SheetCandidate& e, FrameCaption caption, SelectionScale scale) {
  switch (caption) {
    case FrameCaption::kNone:
      return {};
    case FrameCaption::kPublicationDate:
      return e.publicationDate;
    case FrameCaption::kImageFileName:
      // Values of imageNameUsed other than 1 and 2 give no caption, even if a file name is
      // present.
      if (e.imageNameUsed == 1) return e.fileName + ".tif";
      if (e.imageNameUsed == 2) return e.altFileName + ".tif";
      return {};
    case FrameCaption::kLatestSurvey:
      break;
  }
  using C = SheetCandidate;
  switch (scale) {
    case SelectionScale::k25000:
      // For this frame type the field is used as it stands, without the search or the shortening
      // below.
      if (e.frameType == 1) return e.surveyResurvey + Utf8ToCp932Lossy("(更新)");
      // The slots are listed in rising order of preference, as the search starts at the end. With
      // "1970" in surveyBasic, "1985-2" in surveyRevision and a blank surveyPartial, the result is
      // "1985" with the third suffix.
      return LatestSurvey(e, std::array<SurveySlot, 4>{{{&C::surveyBasic, "(基本)"},
                                                        {&C::surveyResurvey, "(改測)"},
                                                        {&C::surveyRevision, "(修正)"},
                                                        {&C::surveyPartial, "(部分)"}}});
    case SelectionScale::k50000:
      return LatestSurvey(e, std::array<SurveySlot, 4>{{{&C::surveyBasic, "(測量)"},
                                                        {&C::surveyResurvey, "(編集)"},
                                                        {&C::surveyRevision, "(修正)"},
                                                        {&C::surveyPartial, "(要部)"}}});
    case SelectionScale::k200000:
      // surveyPartial is not looked at for this scale, and the same fields carry other suffixes
      // than at 1:50,000.
      return LatestSurvey(e, std::array<SurveySlot, 3>{{{&C::surveyBasic, "(編集)"},
                                                        {&C::surveyResurvey, "(修正)"},
                                                        {&C::surveyRevision, "(要部)"}}});
  }
  return {};
}

}  // namespace velmor
