// Hand-filled displayed sheets and explanations for the information tests.
#pragma once

#include <string>
#include <string_view>

#include "viewer/info/info_texts.h"
#include "viewer/model/sheet_state.h"

namespace velmor::test {

std::string Sjis(std::string_view utf8);

// Explanations with a distinct UTF-8 text per key: "説明:<key>"; the group
// texts carry a "\n" pair.
InfoExplanations SampleExplanations();

// Corner texts: world NW latitude 35°20′59.6″ (rounds into the next minute),
// Tokyo and basic-division corners distinct from it.
SheetState SampleSheet();

}  // namespace velmor::test
