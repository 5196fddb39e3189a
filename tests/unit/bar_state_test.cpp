/*
 * Checks that bar sizes round-trip through an IniProfile. SaveBarState writes a
 * "<name>-SCBar-<id>" section holding horizontal, vertical and floating widths and heights, one
 * key each, with CRLF line ends. LoadBarState reads only that section back over a given set of
 * current sizes. A size missing from the file keeps its current value, and one below the minimum
 * is raised to it.
 */
#include "charts/bar_state.h"

#include <gtest/gtest.h>

#include "scripts/ini_profile.h"
#include "tests/common/temp_folder_test.h"

namespace tarvik {
namespace {

class BarState : public TempFolderTest {};

TEST_F(BarState, SavedSizesComeBackFromTheIniFileUnderTheBarsSection) {
    BarSizes sizes;
    sizes.horizontal = {300, 90};
    sizes.vertical = {150, 250};
    sizes.floating = {180, 220};
    const std::string path = PathOf("graph.ini");
    {
        IniProfile profile;
        ASSERT_TRUE(profile.Open(path));
        SaveBarState(profile, "Graphs", 11003, sizes);
        ASSERT_TRUE(profile.Close());
    }
    EXPECT_EQ(Read(path),
              "[Graphs-SCBar-11003]\r\nsizeHorzCX=300\r\nsizeHorzCY=90\r\nsizeVertCX=150\r\n"
              "sizeVertCY=250\r\nsizeFloatCX=180\r\nsizeFloatCY=220\r\n");
    IniProfile profile;
    ASSERT_TRUE(profile.Open(path));
    EXPECT_EQ(LoadBarState(profile, "Graphs", 11003, BarSizes{}), sizes);
}

TEST_F(BarState, LoadingKeepsMissingSizesAndNeverGoesBelowTheMinimum) {
    const std::string path = Write("graph.ini",
                                   "[Graphs-SCBar-11003]\r\nsizeHorzCX=10\r\nsizeHorzCY=-4\r\n"
                                   "sizeVertCX=175\r\n[Other-SCBar-11003]\r\nsizeVertCY=400\r\n");
    BarSizes current;
    current.vertical = {150, 200};
    current.floating = {160, 170};
    IniProfile profile;
    ASSERT_TRUE(profile.Open(path));
    const BarSizes loaded = LoadBarState(profile, "Graphs", 11003, current);
    // 10 and -4 fall below kMinBarWidth and kMinBarHeight; vertical takes 175 from the file but
    // keeps its current 200 height, since the 400 sits in another section.
    EXPECT_EQ(loaded.horizontal, (PixelSize{kMinBarWidth, kMinBarHeight}));
    EXPECT_EQ(loaded.vertical, (PixelSize{175, 200}));
    EXPECT_EQ(loaded.floating, current.floating);
    // Another bar's section is not this one's.
    EXPECT_EQ(LoadBarState(profile, "Graphs", 11004, current), current);
}

}  // namespace
}  // namespace tarvik
