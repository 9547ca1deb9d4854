/*
 * Checks that pipe-separated Windows filter strings become Qt's ";;" list, each pattern group in
 * parentheses after its label, with *.* turned into *.
 */
#include <gtest/gtest.h>

#include "platform/qt/qt_prompter.h"

namespace velmor {
namespace {

TEST(QtFileFilter, TurnsWindowsFiltersIntoQtFilters) {
  EXPECT_EQ(QtFileFilter("TIFﾌｧｲﾙ(*.tif)|*.tif|全て(*.*)|*.*||").toStdString(),
            "TIFﾌｧｲﾙ(*.tif) (*.tif);;全て(*.*) (*)");
  EXPECT_EQ(QtFileFilter("CSV(*.csv;*.txt)|*.csv;*.txt||").toStdString(),
            "CSV(*.csv;*.txt) (*.csv *.txt)");
  EXPECT_EQ(QtFileFilter("").toStdString(), "");
}

}  // namespace
}  // namespace velmor
