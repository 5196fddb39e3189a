/*
 * Tests the map-list rules for editing a script: which run time a map is offered, and how
 * SelectedMaps adds, removes, changes and loads entries while keeping limits a script can run.
 * These limits are at most 30 maps, names of 29 characters, times of 5 characters, and no double
 * quote or control character. Each test builds its own list, mostly through ThreeMaps, so no state
 * carries from one test to the next. Messages are compared word for word, so any change to their
 * wording must be made here too.
 */
#include "scripts/script_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvik {
namespace {

// Matching of map names is exact: a different letter case, a missing ".ut2" or a trailing space
// all fall back to the pending time. The cases take kFirstRunTime to be "77".
TEST(DefaultRunTime, OnlyTheThreeKnownMapsExactly) {
    const struct {
        const char* map;
        const char* offered;  // with "77" pending
    } cases[] = {
        {"DM-Asbestos.ut2", "71"}, {"BR-Endagra.ut2", "70"},
        {"CTF-Face3.ut2", "116"},  {"dm-asbestos.ut2", "77"},
        {"CTF-Face3", "77"},       {"CTF-Face3.ut2 ", "77"},
        {"DM-Antalus.ut2", "77"},  {"", "77"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OfferedRunTime(c.map, kFirstRunTime), c.offered) << c.map;
        // DefaultRunTime has a value for exactly the three maps whose offered time differs from
        // the pending "77".
        EXPECT_EQ(DefaultRunTime(c.map).has_value(), std::string(c.offered) != "77") << c.map;
    }
    // A map's own default wins over whatever run time it had.
    EXPECT_EQ(OfferedRunTime("CTF-Face3.ut2", "50"), "116");
    // A map with no default of its own keeps the time it was given.
    EXPECT_EQ(OfferedRunTime("DM-Antalus.ut2", "50"), "50");
}

// Builds a known list of three entries in a fixed order. An empty string from Add means the map
// was accepted. Failures are reported but the list is still returned.
SelectedMaps ThreeMaps() {
    SelectedMaps maps;
    EXPECT_EQ(maps.Add("DM-Antalus.ut2", "60"), "");
    EXPECT_EQ(maps.Add("CTF-Face3.ut2", "116"), "");
    EXPECT_EQ(maps.Add("BR-Endagra.ut2", "70"), "");
    return maps;
}

TEST(SelectedMaps, RemovingMovesTheLaterTimesUp) {
    SelectedMaps maps = ThreeMaps();
    // Remove takes a zero-based index. Removing 1 drops the second map, and each later entry moves
    // up while keeping its own time.
    EXPECT_TRUE(maps.Remove(1));
    EXPECT_EQ(maps.Maps(),
              (std::vector<ScriptMap>{{"DM-Antalus.ut2", "60"}, {"BR-Endagra.ut2", "70"}}));
    // After the removal only indexes 0 and 1 exist, so 2 is out of range and Remove returns false.
    EXPECT_FALSE(maps.Remove(2));
    EXPECT_TRUE(maps.Remove(1));
    EXPECT_TRUE(maps.Remove(0));
    EXPECT_TRUE(maps.Empty());
    // Removing from an empty list fails rather than doing nothing quietly.
    EXPECT_FALSE(maps.Remove(0));
}

TEST(SelectedMaps, ChangingOneTimeLeavesTheOthers) {
    SelectedMaps maps = ThreeMaps();
    // An empty string from ChangeSeconds means the new time was stored.
    EXPECT_EQ(maps.ChangeSeconds(2, "12345"), "");
    EXPECT_EQ(maps.ChangeSeconds(0, "abc"), "");  // not numeric: the user's own choice
    EXPECT_EQ(maps.Maps(), (std::vector<ScriptMap>{{"DM-Antalus.ut2", "abc"},
                                                   {"CTF-Face3.ut2", "116"},
                                                   {"BR-Endagra.ut2", "12345"}}));
    // Index 3 is one past the end. The message counts maps from one, so it speaks of map number 4.
    EXPECT_EQ(maps.ChangeSeconds(3, "1"), "There is no selected map number 4.");
}

// One attempt to add a map; an empty message means the add must succeed.
struct RefusalCase {
    const char* what;
    std::string map;
    std::string seconds;
    std::string message;  // empty: added
};

TEST(SelectedMaps, RefusesWhatAScriptCouldNotRun) {
    // 25 letters plus ".ut2" make 29 characters, the longest name accepted; name30 is one longer.
    const std::string name29 = std::string(25, 'M') + ".ut2";
    const std::string name30 = std::string(26, 'M') + ".ut2";
    const RefusalCase cases[] = {
        {"29 characters", name29, "60", ""},
        {"30 characters", name30, "60",
         "The map name \"" + name30 +
             "\" is longer than 29 characters, so a script could not "
             "run it."},
        {"five characters of time", "DM-A.ut2", "99999", ""},
        {"six characters of time", "DM-A.ut2", "123456",
         "The run time \"123456\" is longer than 5 characters, so \"DM-A.ut2\" was not added."},
        {"empty time", "DM-A.ut2", "", ""},
        {"quote in the time", "DM-A.ut2", "6\"0",
         "The run time contains a double quote or a control character, so \"DM-A.ut2\" was not "
         "added."},
        {"line break in the time", "DM-A.ut2", "6\n0",
         "The run time contains a double quote or a control character, so \"DM-A.ut2\" was not "
         "added."},
    };
    for (const RefusalCase& c : cases) {
        SelectedMaps maps = ThreeMaps();
        // AddProblem is given only the name, so among these cases only the too-long name is
        // reported by it; problems with the time show up only in Add.
        EXPECT_EQ(maps.AddProblem(c.map), c.map == name30 ? c.message : "") << c.what;
        EXPECT_EQ(maps.Add(c.map, c.seconds), c.message) << c.what;
        // A refused add leaves the three starting maps; an accepted one makes four.
        EXPECT_EQ(maps.Count(), c.message.empty() ? 4u : 3u) << c.what;
        if (c.message.empty()) {
            EXPECT_EQ(maps.Maps().back(), (ScriptMap{c.map, c.seconds})) << c.what;
        }
    }
}

TEST(SelectedMaps, TimeAScriptCannotHoldKeepsTheOldOne) {
    SelectedMaps maps = ThreeMaps();
    // ChangeSeconds applies the same limits as Add, but its message says the entry keeps its old
    // time.
    EXPECT_EQ(maps.ChangeSeconds(1, "123456"),
              "The run time \"123456\" is longer than 5 characters, so \"CTF-Face3.ut2\" keeps its "
              "run time of 116.");
    EXPECT_EQ(maps.ChangeSeconds(1, "\"1\""),
              "The run time contains a double quote or a control character, so \"CTF-Face3.ut2\" "
              "keeps its run time of 116.");
    // After both refusals the entry still holds its original 116.
    EXPECT_EQ(maps.Maps()[1].seconds, "116");
}

TEST(SelectedMaps, ThirtyFirstMapIsRefused) {
    SelectedMaps maps;
    // ASSERT stops at the first failure, because the checks below depend on the list holding
    // exactly 30 maps.
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(maps.Add("DM-Map" + std::to_string(i) + ".ut2", "60"), "") << i;
    }
    const std::string refusal =
        "A script can run at most 30 maps: remove one before adding \"DM-Last.ut2\".";
    // With 30 maps, AddProblem and Add refuse with the same message, and nothing is appended.
    EXPECT_EQ(maps.AddProblem("DM-Last.ut2"), refusal);
    EXPECT_EQ(maps.Add("DM-Last.ut2", "60"), refusal);
    EXPECT_EQ(maps.Count(), 30u);
    EXPECT_EQ(maps.Maps().back().map, "DM-Map29.ut2");
    // Freeing one slot lets the same add go through.
    ASSERT_TRUE(maps.Remove(0));
    EXPECT_EQ(maps.Add("DM-Last.ut2", "60"), "");
}

TEST(SelectedMaps, LoadKeepsValuesAsTheyStandButNoMoreThanThirty) {
    std::vector<ScriptMap> loaded;
    // This first entry breaks both the name limit and the time limit, yet Load keeps it. Load
    // therefore does not apply Add's checks.
    loaded.push_back({std::string(40, 'L') + ".ut2", "1234567"});
    // One entry plus 31 more make 32 entries, two over the limit.
    for (int i = 1; i < 32; ++i) {
        loaded.push_back({"DM-" + std::to_string(i) + ".ut2", std::to_string(i)});
    }
    SelectedMaps maps = ThreeMaps();
    maps.Load(loaded);
    // Load replaces the three existing entries and keeps the first 30 loaded entries in their
    // order.
    EXPECT_EQ(maps.Maps(), std::vector<ScriptMap>(loaded.begin(), loaded.begin() + 30));
    // Loading an empty list clears the selection.
    maps.Load({});
    EXPECT_TRUE(maps.Empty());
}

}  // namespace
}  // namespace tarvik
