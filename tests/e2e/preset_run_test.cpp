// The preset benchmarks of the Standard tab as a user runs them against the simulated game: the
// lines the game is started with, the ini files it is given, what is left in the game folder and
// what the Results tab shows afterwards.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "res/resource_ids.h"
#include "tests/e2e/harness/game_traces.h"
#include "tests/e2e/harness/harness.h"

namespace tarvik::e2e {
namespace {

// This bounds one preset run, from pressing its button until the closing message appears.
constexpr Milliseconds kPresetTimeout{90000};
// This is the closing message text that RunPreset waits for.
const char* const kFinished = "Finished Benchmarking";

bool EndsWith(const std::string& text, const std::string& end) {
    // The size check comes first so the start offset cannot underflow. An empty end always
    // matches.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// PresetSession adds Standard-tab helpers to a session. OpenStandardTab must run before Preset,
// because it fills presets, and again after each run, since a run leaves the Results tab showing.
struct PresetSession : TarvikSession {
    // The Standard tab, made current, and its nested preset pages.
    ::testing::AssertionResult OpenStandardTab() {
        auto selected = tabs.SelectPage(kPageStandard);
        if (!selected) {
            return selected;
        }
        // The Standard page handle is taken again on each call rather than kept from an earlier
        // one.
        standard = tabs.CurrentPage();
        return RemoteTabSet::Find(standard, &presets);
    }
    HWND Preset(int index) const {
        // Returns null when the page cannot be selected, which is why callers assert the result is
        // not null.
        return presets.SelectPage(index) ? presets.CurrentPage() : nullptr;
    }
    // Presses a preset's button and answers the closing message.
    ::testing::AssertionResult RunPreset(HWND preset, int button) const {
        auto clicked = ClickButton(preset, button);
        if (!clicked) {
            return clicked;
        }
        return Answer(kFinished, "!", kPresetTimeout);
    }
    // Waits for the Results tab to list this many records.
    ::testing::AssertionResult ResultsShow(int records) const {
        std::vector<std::string> lines;
        // Counts only while Results is the current tab, so a stale list from an earlier visit
        // cannot satisfy the wait.
        const bool shown = WaitUntil([&] {
            if (tabs.CurrentIndex() != kPageResults) {
                return false;
            }
            lines = ListBoxLines(tabs.CurrentPage(), IDC_RESULTS_LIST);
            // Each record is counted by its header line, which must match exactly. Six runs mean
            // six such lines.
            return std::count(lines.begin(), lines.end(), "**** Map results ****") == records;
        });
        if (shown) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "expected the Results tab with " << records << " records; page "
               << tabs.CurrentIndex() << " is shown, listing " << QuotedList(lines);
    }

    HWND standard = nullptr;
    RemoteTabSet presets;
};

TEST(PresetRun, OrlimarWithTheOptionOffThenEpicShowingOnlyItsOwnFourRecords) {
    GameFixture game;
    ASSERT_TRUE(game.Install(Installed::Full));
    const std::string folder = game.GameFolder();
    PresetSession session;
    ASSERT_TRUE(session.Start({{"UT2003SIM_TIME_SCALE", "0"}}));
    ASSERT_TRUE(session.OpenStandardTab());
    EXPECT_EQ(session.presets.Names(),
              (std::vector<std::string>{"Epic Games", "Orlimar", "Zandor Compatible"}));
    // The option starts checked, so the click below turns it off for the Orlimar run.
    ASSERT_TRUE(IsChecked(session.standard, IDC_STANDARD_ONLY_CURRENT)) << "on at start-up";
    ASSERT_TRUE(ClickButton(session.standard, IDC_STANDARD_ONLY_CURRENT));

    // Index 1 is Orlimar, following the order of the names checked above.
    const HWND orlimar = session.Preset(1);
    ASSERT_NE(orlimar, nullptr);
    ASSERT_TRUE(ClickButton(orlimar, IDC_ORLIMAR_BOTMATCH));
    // CB_SETCURSEL is posted straight to the combo box. Because the post is asynchronous, the wait
    // below confirms the selection took before the run starts.
    PostMessageA(Control(orlimar, IDC_ORLIMAR_DETAIL), CB_SETCURSEL, 2, 0);
    ASSERT_TRUE(WaitUntil([&] { return ComboBoxSelection(orlimar, IDC_ORLIMAR_DETAIL) == 2; }));
    ASSERT_TRUE(session.RunPreset(orlimar, IDC_ORLIMAR_BENCHMARK));
    ASSERT_TRUE(session.ResultsShow(6)) << "with the option off all six files count";
    // The log gets one line per game start, so six lines mean six runs.
    const std::vector<std::string> orlimarLines = GameCommandLog(folder);
    ASSERT_EQ(orlimarLines.size(), 6u) << QuotedList(orlimarLines);
    // Only the first run is checked for its map and options; every run is checked for the ini and
    // resolution tail.
    EXPECT_NE(orlimarLines[0].find(" ctf-face3?spectatoronly=true?numbots=12"), std::string::npos);
    for (const std::string& line : orlimarLines) {
        EXPECT_TRUE(EndsWith(line,
                             " ini=..\\System\\UT2003.ini userini=..\\System\\User.ini "
                             "-1024x768"))
            << line;
    }

    // The run left Results showing, so the Standard tab is opened again. The second click turns
    // the option back on.
    ASSERT_TRUE(session.OpenStandardTab());
    ASSERT_TRUE(ClickButton(session.standard, IDC_STANDARD_ONLY_CURRENT));
    const HWND epic = session.Preset(0);
    ASSERT_NE(epic, nullptr);
    ASSERT_TRUE(ClickButton(epic, IDC_EPIC_1280));
    ASSERT_TRUE(session.RunPreset(epic, IDC_EPIC_START));
    // With the option on, only the 4 new Epic records show, even though the folder then holds 10
    // result files.
    EXPECT_TRUE(session.ResultsShow(4)) << "only the Epic runs, older files notwithstanding";
    const std::vector<std::string> lines = GameCommandLog(folder);
    // The log grows across runs: 6 Orlimar lines plus 4 Epic lines make 10, and indices 6 to 9
    // belong to Epic.
    ASSERT_EQ(lines.size(), 10u) << QuotedList(lines);
    for (std::size_t run = 6; run < lines.size(); ++run) {
        EXPECT_TRUE(EndsWith(lines[run], " -UPT -1280x960")) << lines[run];
    }
    EXPECT_EQ(ResultFileNames(folder).size(), 10u);
    // The window settles before the screenshot, so the capture shows the finished Results page.
    Settle(session.main);
    EXPECT_TRUE(SaveScreenshot(session.main, "preset_epic_results"));
    EXPECT_TRUE(session.Exit());
}

// The game's own ini files and the detail sources, read before and compared after.
struct IniBytes {
    // Files are read in kNames order. bytes[0] is MaxDetail.ini and bytes[1] is MinDetail.ini,
    // which the Zandor test edits to build its expected files.
    explicit IniBytes(const std::string& folder) {
        for (const char* name : kNames) {
            bytes.push_back(ReadWholeFile(JoinPath(folder, name)));
        }
    }
    static constexpr const char* kNames[] = {"Benchmark\\Stuff\\MaxDetail.ini",
                                             "Benchmark\\Stuff\\MinDetail.ini",
                                             "Benchmark\\Stuff\\MaxDetailUser.ini",
                                             "Benchmark\\Stuff\\MinDetailUser.ini",
                                             "System\\UT2003.ini",
                                             "System\\User.ini"};
    std::vector<std::string> bytes;
};

// Whole lines including CRLF are replaced, so a key cannot match a longer key that starts the same
// way.
struct LineChange {
    const char* from;
    const char* to;
};

// The simulated game's MaxDetail.ini with the High keys set: lines changed in place, every other
// byte as it was (the High values of UseTripleBuffering and UseCompressedLightmaps are already
// there).
constexpr LineChange kHighChanges[] = {
    {"MinDesiredFrameRate=0.000000\r\n", "MinDesiredFrameRate=0.0\r\n"},
    {"TextureMaxLOD=0\r\n", "TextureMaxLOD=-0.8\r\n"},
    {"TextureMinLOD=0\r\n", "TextureMinLOD=-0.8\r\n"},
    {"DetailTexMipBias=-0.800000\r\n", "DetailTexMipBias=-0.8\r\n"},
    {"DefaultTexMipBias=-0.800000\r\n", "DefaultTexMipBias=-0.8\r\n"},
};

// Its MinDetail.ini with the processor test's keys set.
constexpr LineChange kCpuChanges[] = {
    {"MinDesiredFrameRate=0.000000\r\n", "MinDesiredFrameRate=0.0\r\n"},
    {"NoLighting=False\r\n", "NoLighting=True\r\n"},
    {"ScreenFlashes=True\r\n", "ScreenFlashes=False\r\n"},
    {"TextureMaxLOD=0\r\n", "TextureMaxLOD=0.8\r\n"},
    {"TextureMinLOD=0\r\n", "TextureMinLOD=0.8\r\n"},
    {"DefaultTexMipBias=0.000000\r\n", "DefaultTexMipBias=0.8\r\n"},
    {"UseHardwareTL=True\r\n", "UseHardwareTL=False\r\n"},
    {"UseHardwareVS=True\r\n", "UseHardwareVS=False\r\n"},
    {"Use16bitTextures=False\r\n", "Use16bitTextures=True\r\n"},
};

// The source with each line changed; fails when a line is not there exactly once.
template <std::size_t N>
::testing::AssertionResult Changed(std::string source, const LineChange (&changes)[N],
                                   std::string* changed) {
    for (const LineChange& change : changes) {
        // Each change is searched for in the text already edited by the earlier changes, so the
        // order of a table matters.
        const std::size_t at = source.find(change.from);
        // Searching again from one character past the first hit finds any second copy. The output
        // stays untouched unless every change applies.
        if (at == std::string::npos || source.find(change.from, at + 1) != std::string::npos) {
            return ::testing::AssertionFailure()
                   << "the source does not hold \"" << change.from << "\" exactly once";
        }
        source.replace(at, std::string(change.from).size(), change.to);
    }
    *changed = source;
    return ::testing::AssertionSuccess();
}

TEST(PresetRun, ZandorHighAndCpuRunWithTheirOwnIniAndLeaveTheGameFolderAsItWas) {
    GameFixture game;
    ASSERT_TRUE(game.Install(Installed::Full));
    const std::string folder = game.GameFolder();
    // The simulator is told this folder through its environment and stores there the system ini
    // given to each run, as run-N-system.ini.
    const std::string copies = JoinPath(folder, "IniCopies");
    // A snapshot taken before the session starts; it is compared at the end to prove the runs left
    // these files unchanged.
    const IniBytes before(folder);
    PresetSession session;
    ASSERT_TRUE(session.Start({{"UT2003SIM_TIME_SCALE", "0"}, {"UT2003SIM_INI_COPIES", copies}}));
    ASSERT_TRUE(session.OpenStandardTab());
    const HWND zandor = session.Preset(2);
    ASSERT_NE(zandor, nullptr);
    EXPECT_EQ(ComboBoxLines(zandor, IDC_ZANDOR_RESOLUTION),
              (std::vector<std::string>{"1024x768", "1280x1024", "1600x1200"}));
    // Index 1 is 1280x1024 in the list checked just above.
    PostMessageA(Control(zandor, IDC_ZANDOR_RESOLUTION), CB_SETCURSEL, 1, 0);
    ASSERT_TRUE(WaitUntil([&] { return ComboBoxSelection(zandor, IDC_ZANDOR_RESOLUTION) == 1; }));

    std::string highIni;
    // The expected High ini is built from MaxDetail.ini as it was before any run.
    ASSERT_TRUE(Changed(before.bytes[0], kHighChanges, &highIni));
    ASSERT_TRUE(session.RunPreset(zandor, IDC_ZANDOR_HIGH));
    EXPECT_TRUE(session.ResultsShow(7));
    std::vector<std::string> lines = GameCommandLog(folder);
    ASSERT_EQ(lines.size(), 7u) << QuotedList(lines);
    EXPECT_NE(lines[0].find(" dm-antalus?"), std::string::npos) << lines[0];
    for (std::size_t run = 0; run < lines.size(); ++run) {
        EXPECT_TRUE(EndsWith(lines[run],
                             " ini=..\\Benchmark\\Stuff\\OrlimarDetailHigh.ini "
                             "userini=..\\Benchmark\\Stuff\\MaxDetailUser.ini -1280x1024"))
            << lines[run];
        // Copy files are numbered from 1, while the loop index starts at 0.
        const std::string given =
            ReadWholeFile(JoinPath(copies, "run-" + std::to_string(run + 1) + "-system.ini"));
        EXPECT_EQ(given, highIni) << "run " << run + 1;
    }
    // The temporary High ini must be gone from the game folder once the runs finish.
    EXPECT_FALSE(FileExists(JoinPath(folder, "Benchmark\\Stuff\\OrlimarDetailHigh.ini")));

    ASSERT_TRUE(session.OpenStandardTab());
    const HWND again = session.Preset(2);
    // Index 2 is 1600x1200, yet the processor run below is still expected at 640x480.
    PostMessageA(Control(again, IDC_ZANDOR_RESOLUTION), CB_SETCURSEL, 2, 0);
    ASSERT_TRUE(WaitUntil([&] { return ComboBoxSelection(again, IDC_ZANDOR_RESOLUTION) == 2; }));
    ASSERT_TRUE(session.RunPreset(again, IDC_ZANDOR_CPU));
    EXPECT_TRUE(session.ResultsShow(1));
    lines = GameCommandLog(folder);
    // The log now holds 8 lines: 7 High runs plus this one processor run. Its system ini copy is
    // therefore run-8-system.ini.
    ASSERT_EQ(lines.size(), 8u) << QuotedList(lines);
    EXPECT_NE(lines[7].find(" dm-inferno?"), std::string::npos) << lines[7];
    EXPECT_TRUE(EndsWith(lines[7],
                         "\\OrlimarDetailCpu.ini "
                         "userini=..\\Benchmark\\Stuff\\MinDetailUser.ini -640x480"))
        << "the processor test ignores the resolution choice: " << lines[7];
    std::string cpuIni;
    ASSERT_TRUE(Changed(before.bytes[1], kCpuChanges, &cpuIni));
    EXPECT_EQ(ReadWholeFile(JoinPath(copies, "run-8-system.ini")), cpuIni);
    EXPECT_FALSE(FileExists(JoinPath(folder, "Benchmark\\Stuff\\OrlimarDetailCpu.ini")));

    const IniBytes after(folder);
    for (std::size_t file = 0; file < before.bytes.size(); ++file) {
        // A non-empty snapshot is required, so an empty file cannot pass the comparison just by
        // being empty before and after.
        EXPECT_FALSE(before.bytes[file].empty()) << IniBytes::kNames[file];
        EXPECT_TRUE(before.bytes[file] == after.bytes[file])
            << IniBytes::kNames[file] << " was changed";
    }
    EXPECT_TRUE(session.Exit());
}

TEST(PresetRun, TheDemoOffersOnlyTheEpicPage) {
    GameFixture game;
    // A demo install offers one preset page only, unlike the three of the full install.
    ASSERT_TRUE(game.Install(Installed::Demo));
    PresetSession session;
    ASSERT_TRUE(session.Start({{"UT2003SIM_TIME_SCALE", "0"}}));
    ASSERT_TRUE(session.OpenStandardTab());
    EXPECT_EQ(session.presets.Names(), std::vector<std::string>{"Epic Games"});
    EXPECT_TRUE(session.Exit());
}

}  // namespace
}  // namespace tarvik::e2e
