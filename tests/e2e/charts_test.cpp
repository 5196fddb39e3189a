// The graphs as a user opens them after a benchmark of the simulated game: the Results tab,
// "Line Graphs", the points of a run in the "Points" bar docked and floating, a graph renamed
// through "Properties", "Close Window", then "Benchmark Graph Results" of the same runs.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "res/resource_ids.h"
#include "tests/e2e/harness/harness.h"

namespace tarvik::e2e {
namespace {

// The whole preset run must end within 90 seconds, the wait for "Finished Benchmarking".
constexpr Milliseconds kPresetTimeout{90000};

// Epic's preset at its default resolution: four runs, the Results tab listing them.
::testing::AssertionResult RunEpicPreset(const TarvikSession& session) {
    // Selects the Standard tab and finds the preset tabs nested in it, then clicks Epic's start.
    // It returns the first failure or the answered message box.
    auto selected = session.tabs.SelectPage(kPageStandard);
    if (!selected) {
        return selected;
    }
    RemoteTabSet presets;
    auto found = RemoteTabSet::Find(session.tabs.CurrentPage(), &presets);
    if (!found) {
        return found;
    }
    auto clicked = ClickButton(presets.CurrentPage(), IDC_EPIC_START);
    if (!clicked) {
        return clicked;
    }
    return session.Answer("Finished Benchmarking", "!", kPresetTimeout);
}

bool IsTitled(const WindowInfo& window, const char* title) {
    return window.title == title;
}

TEST(Charts, AfterABenchmarkTheLineGraphListsDocksFloatsAndRenamesThenTheBarsShow) {
    GameFixture game;
    ASSERT_TRUE(game.Install(Installed::Full));
    TarvikSession session;
    ASSERT_TRUE(session.Start({{"UT2003SIM_TIME_SCALE", "0"}}));
    ASSERT_TRUE(RunEpicPreset(session));
    HWND results = nullptr;
    // Waits until the program has switched to the Results tab and its list holds more than 8
    // lines. On a timeout, the open windows are printed.
    ASSERT_TRUE(WaitUntil([&] {
        results = session.tabs.CurrentPage();
        return session.tabs.CurrentIndex() == kPageResults &&
               ListBoxLines(results, IDC_RESULTS_LIST).size() > 8;
    })) << DescribeWindows(session.tarvik.Pid());

    ASSERT_TRUE(ClickButton(results, IDC_RESULTS_LINE_GRAPH));
    const auto isGraph = [](const WindowInfo& window) { return IsTitled(window, "Line Graphs"); };
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitForWindow(session.tarvik, isGraph, "the line graph", &dialog));
    RemoteGraphWindow window;
    ASSERT_TRUE(RemoteGraphWindow::Find(dialog, &window));
    const HWND bar = window.bar;
    EXPECT_EQ(ControlText(dialog, IDOK), "Close Window");
    EXPECT_EQ(WindowText(bar), "Points");
    const std::vector<std::string> titles = ComboBoxLines(bar, IDC_GRAPH_POINTS_COMBO);
    // One title for each of the four preset runs. The first one ends in " 0" and is the one
    // selected.
    ASSERT_EQ(titles.size(), 4u) << QuotedList(titles);
    EXPECT_EQ(titles[0].substr(titles[0].size() - 2), " 0");
    EXPECT_EQ(ComboBoxSelection(bar, IDC_GRAPH_POINTS_COMBO), 0);
    const HWND list = GetDlgItem(bar, IDC_GRAPH_POINTS_LIST);
    // The row count grows while the points load, so the test waits for it.
    EXPECT_TRUE(WaitUntil([&] { return AskWindow(list, LVM_GETITEMCOUNT, 0, 0, 0) > 10; }))
        << "one row a second of the run";
    // Lets the window finish drawing before each screenshot.
    Settle(dialog);
    EXPECT_TRUE(SaveScreenshot(dialog, "line_graph_points_docked"));

    HWND floating = nullptr;
    // The bar is floated for a screenshot and docked again. Later checks still read its combo
    // through the same bar handle.
    ASSERT_TRUE(window.FloatBar(session.tarvik, &floating));
    Settle(dialog);
    EXPECT_TRUE(SaveScreenshot(dialog, "line_graph_points_floating"));
    ASSERT_TRUE(window.DockBar(session.tarvik, floating));

    HWND sheet = nullptr;
    ASSERT_TRUE(window.OpenProperties(session.tarvik, &sheet));
    RemoteTabSet pages;
    ASSERT_TRUE(RemoteTabSet::OfSheet(sheet, &pages));
    EXPECT_EQ(pages.Names(), (std::vector<std::string>{"General", "Axis", "Graphs"}));
    const char* const shots[] = {"graph_properties_general", "graph_properties_axis",
                                 "graph_properties_graphs"};
    // The loop ends on the third page, Graphs, which CurrentPage then returns.
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(pages.SelectPage(page));
        Settle(sheet);
        EXPECT_TRUE(SaveScreenshot(sheet, shots[page]));
    }
    const HWND graphsPage = pages.CurrentPage();
    EXPECT_EQ(ControlText(graphsPage, IDC_GRAPHS_TITLE_TEXT), titles[0]);
    ASSERT_TRUE(ClickButton(graphsPage, IDC_GRAPHS_TITLE));
    const auto isTitlePrompt = [](const WindowInfo& window) { return IsTitled(window, "Title"); };
    HWND prompt = nullptr;
    ASSERT_TRUE(WaitForWindow(session.tarvik, isTitlePrompt, "the title prompt", &prompt));
    // The prompt opens with the current title, which is the same as the combo's first entry.
    EXPECT_EQ(ControlText(prompt, IDC_TITLE_TEXT), titles[0]);
    ASSERT_TRUE(SetControlText(prompt, IDC_TITLE_TEXT, "Newest run, renamed"));
    ASSERT_TRUE(ClickButton(prompt, IDOK));
    ASSERT_TRUE(WaitForWindowGone(session.tarvik, isTitlePrompt, "the title prompt"));
    // The page shows the new title only after the prompt has closed, so the test waits for it.
    ASSERT_TRUE(WaitUntil(
        [&] { return ControlText(graphsPage, IDC_GRAPHS_TITLE_TEXT) == "Newest run, renamed"; }));
    ASSERT_TRUE(ClickButton(sheet, IDOK));
    const auto isSheet = [](const WindowInfo& window) { return IsTitled(window, "Properties"); };
    ASSERT_TRUE(WaitForWindowGone(session.tarvik, isSheet, "the property sheet"));
    // After OK on the sheet, the rename must reach the first entry of the points bar's combo.
    ASSERT_TRUE(WaitUntil([&] {
        const std::vector<std::string> now = ComboBoxLines(bar, IDC_GRAPH_POINTS_COMBO);
        return !now.empty() && now[0] == "Newest run, renamed";
    })) << QuotedList(ComboBoxLines(bar, IDC_GRAPH_POINTS_COMBO));

    // IDOK is the "Close Window" button checked earlier.
    ASSERT_TRUE(ClickButton(dialog, IDOK));
    ASSERT_TRUE(WaitForWindowGone(session.tarvik, isGraph, "the line graph"));

    // The same runs as bars.
    ASSERT_TRUE(ClickButton(results, IDC_RESULTS_BAR_GRAPH));
    const auto isBars = [](const WindowInfo& window) {
        return IsTitled(window, "Benchmark Graph Results");
    };
    HWND bars = nullptr;
    ASSERT_TRUE(WaitForWindow(session.tarvik, isBars, "the bar graph", &bars));
    Settle(bars);
    EXPECT_TRUE(SaveScreenshot(bars, "bar_graph_after_benchmark"));
    ASSERT_TRUE(ClickButton(bars, IDOK));
    ASSERT_TRUE(WaitForWindowGone(session.tarvik, isBars, "the bar graph"));
    // The bar graph is closed first, so the session exits with no graph window open.
    EXPECT_TRUE(session.Exit());
}

}  // namespace
}  // namespace tarvik::e2e
