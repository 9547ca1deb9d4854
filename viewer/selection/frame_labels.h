// The texts drawn in and under a sheet frame: the name on one or two lines
// and the caption chosen in the caption list. Texts are CP932 bytes.
#pragma once

#include <string>
#include <utility>

#include "viewer/model/candidate_list.h"

namespace velmor {

// Which dialog the texts are for.
enum class SelectionScale { k25000, k50000, k200000 };

// The name split for drawing: the second line is empty when the name stays
// on one line. 1:25,000: up to 8 bytes on one line, else split after byte 8
// (names of up to 18 bytes) or byte 10 (longer). 1:50,000 and 1:200,000:
// split after byte 8. A two-byte character is never split.
std::pair<std::string, std::string> SplitFrameName(const std::string& name, SelectionScale scale);

// The caption under a frame for `caption`; empty when there is none.
std::string FrameCaptionText(const SheetCandidate& entry, FrameCaption caption,
                             SelectionScale scale);

// A survey field counts when it is longer than one byte after trailing
// blanks are removed.
bool SurveyFieldGiven(const std::string& field);

// The survey value shown: trailing blanks removed, and a text longer than
// three bytes cut at its first "-" after the first character.
std::string SurveyValueShown(const std::string& field);

}  // namespace velmor
