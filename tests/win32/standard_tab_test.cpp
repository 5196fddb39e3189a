/*
 * Tests the standard benchmark tab in-process, inside the suite's shared host window.
 * OpenedStandardTab fills the AppState before Open and drives the nested preset property sheet by
 * messages. Each test then checks what the page did through recording objects: the launcher's
 * command lines, the prompt's messages, the page switcher's requests and the state's result count.
 * The Zandor tests add a game folder holding two detail sources, plus a launcher that reads the
 * generated ini at each start, so the ini can be checked while it exists and after it is removed.
 * Layout and keyboard tests measure the sheet in pixels and walk the dialog manager's tab order.
 */
#include "results/win32/standard_tab.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/win32/sheet_keys.h"
#include "base/win32/controls.h"
#include "res/resource_ids.h"
#include "tests/common/recording_launcher.h"
#include "tests/common/temp_game_folder.h"
#include "bench/win32/preset_pages.h"
#include "tests/win32/support/dialog_probe.h"
#include "tests/win32/support/first_start_fails.h"
#include "tests/win32/support/page_host.h"

namespace tarvik {
namespace {

// Default game folder written into the state; only the Zandor tests replace it with a real
// temporary folder.
constexpr char kGame[] = R"(C:\Games\UT2003)";

struct OpenedStandardTab : OpenedPage<Cstandbench> {
    // Runs go to the recording launcher unless the test brings its own.
    OpenedStandardTab(HWND host, bool demo, bool onlyCurrent, const std::string& game = kGame,
                      GameLauncher* runs = nullptr) {
        // The state is set before Open because the page reads it through its context when it is
        // built.
        state.gameFolder = game;
        state.isDemo = demo;
        state.onlyCurrentBenchmark = onlyCurrent;
        // A known starting count of 16, so a test can tell whether a run rewrote it (the runs set
        // it to the number of result files) or left it alone.
        state.settings.maxResults = 16;
        // Captured by reference; this is sound because Open calls the factory before the
        // constructor returns.
        GameLauncher& launcherUsed = runs != nullptr ? *runs : launcher;
        Open(host, [&launcherUsed](const PageContext& context) {
            return std::make_unique<Cstandbench>(context, launcherUsed);
        });
    }

    HWND PresetSheet() const { return page->PresetTabs().Handle(); }
    std::vector<std::string> PresetNames() const {
        // Reads each tab's caption through TCM_GETITEMA into a 64-byte buffer, so the names come
        // back in tab order and longer captions are cut at the buffer.
        const HWND tabs = PropSheet_GetTabControl(PresetSheet());
        std::vector<std::string> names;
        for (int i = 0; i < TabCtrl_GetItemCount(tabs); ++i) {
            char name[64] = "";
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = name;
            item.cchTextMax = sizeof(name);
            SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(&item));
            names.emplace_back(name);
        }
        return names;
    }
    // The preset page at index, made the current one.
    HWND Preset(int index) const {
        // Pumping lets the sheet finish the switch before the current page's handle is asked for;
        // the returned page is the one shown.
        PropSheet_SetCurSel(PresetSheet(), nullptr, index);
        PumpMessages();
        return PropSheet_GetCurrentPageHwnd(PresetSheet());
    }
    // Sends BN_CLICKED straight to the preset page, so the whole benchmark runs synchronously
    // inside this call; the pump then delivers anything the page posted.
    void Press(HWND preset, int id) const {
        SendMessageA(preset, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(preset, id)));
        PumpMessages();
    }

    // Declared after the OpenedPage base, yet already constructed when the constructor body hands
    // it to the page.
    RecordingLauncher launcher;
};

std::string FileText(const std::string& path) {
    // Binary mode keeps the "\r\n" pairs, so the text compares byte for byte with kMaxDetail and
    // kMinDetail; a file that can't be opened gives an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Reads the generated ini at each start of the game, as the game would.
class IniReadingLauncher : public GameLauncher {
  public:
    explicit IniReadingLauncher(std::string iniPath) : iniPath_(std::move(iniPath)) {}
    // Records the command and snapshots the ini as it is at that start, because the page deletes
    // the generated file once the runs end. Returning true counts every run as started.
    bool RunAndWait(const std::string& commandLine) override {
        lines.push_back(commandLine);
        iniSeen.push_back(FileText(iniPath_));
        return true;
    }

    std::vector<std::string> lines;
    std::vector<std::string> iniSeen;

  private:
    std::string iniPath_;
};

// Source written as MaxDetail.ini. The high run's ini must carry TextureMaxLOD=-0.8, which neither
// source holds, while this file must stay byte for byte as written.
constexpr char kMaxDetail[] =
    "[WinDrv.WindowsClient]\r\nMinDesiredFrameRate=35.0\r\nTextureMaxLOD=0.0\r\n"
    "TextureMinLOD=0.0\r\n";
constexpr char kMinDetail[] =
    "[WinDrv.WindowsClient]\r\nScreenFlashes=True\r\n[D3DDrv.D3DRenderDevice]\r\n"
    "UseHardwareTL=True\r\n";

// The Zandor page of a full game whose Stuff folder holds the two detail sources.
struct OpenedZandorPage {
    explicit OpenedZandorPage(HWND host)
        : launcher(game.FolderPath(GameSubfolder::Stuff) + "\\OrlimarDetailHigh.ini") {
        // Both sources exist before the tab opens, so a test that removes one does so
        // deliberately.
        maxDetail = game.WriteFile(GameSubfolder::Stuff, "MaxDetail.ini", kMaxDetail);
        minDetail = game.WriteFile(GameSubfolder::Stuff, "MinDetail.ini", kMinDetail);
        tab = std::make_unique<OpenedStandardTab>(host, false, true, game.Path(), &launcher);
        // Index 2 is "Zandor Compatible", the third preset of a full game.
        page = tab->Preset(2);
    }
    // Path where the page writes a generated ini, so a test can check that the file is gone
    // afterwards.
    std::string Generated(const char* name) const {
        return game.FolderPath(GameSubfolder::Stuff) + "\\" + name;
    }

    TempGameFolder game{GameSubfolder::Stuff};
    std::string maxDetail;
    std::string minDetail;
    IniReadingLauncher launcher;
    // Built in the constructor body once the files exist. Members are destroyed in reverse order,
    // so the tab and its page go before the launcher they call.
    std::unique_ptr<OpenedStandardTab> tab;
    HWND page = nullptr;
};

bool EndsWith(const std::string& text, const std::string& end) {
    // The size check comes first, so `text.size() - end.size()` cannot wrap around for a short
    // text.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Every test shares one host window for the whole suite; each opened tab set is destroyed when its
// test ends.
class StandardTab : public HostWindowSuite {};

TEST_F(StandardTab, FullGameOffersEveryPresetAndTheDemoOnlyEpic) {
    const OpenedStandardTab full(Host(), false, true);
    EXPECT_EQ(full.PresetNames(),
              (std::vector<std::string>{"Epic Games", "Orlimar", "Zandor Compatible"}));
    // The third constructor argument, onlyCurrent, shows as the checkbox state.
    EXPECT_TRUE(full.page->IsItemChecked(IDC_STANDARD_ONLY_CURRENT));

    const OpenedStandardTab demo(Host(), true, false);
    EXPECT_EQ(demo.PresetNames(), std::vector<std::string>{"Epic Games"});
    EXPECT_FALSE(demo.page->IsItemChecked(IDC_STANDARD_ONLY_CURRENT));
}

TEST_F(StandardTab, PresetTabsSitJustAboveAndLeftOfTheirFrame) {
    const OpenedStandardTab tab(Host(), false, true);
    // The tests' dialog font: a base unit of 6 by 12 pixels, so two dialog units make three.
    RECT unit{0, 0, 4, 8};
    MapDialogRect(tab.page->Handle(), &unit);
    ASSERT_EQ(unit.right, 6);
    ASSERT_EQ(unit.bottom, 12);
    // The frame's corner, (16, 43) in dialog units, lies at (24, 65); nine units (14 pixels) to
    // the left and seven (11) above it:
    const RECT sheet = PlaceOf(tab.PresetSheet());
    // 43 × 12 / 8 = 64.5, which MapDialogRect rounds to 65; then 24 − 14 = 10 and 65 − 11 = 54.
    EXPECT_EQ(sheet.left, 10);
    EXPECT_EQ(sheet.top, 54);
    EXPECT_TRUE(GetWindowLongA(tab.PresetSheet(), GWL_STYLE) & WS_TABSTOP);
    // WS_EX_CONTROLPARENT lets the dialog manager's Tab walk go into the sheet's own pages;
    // WS_TABSTOP lets it stop on the sheet.
    EXPECT_TRUE(GetWindowLongA(tab.PresetSheet(), GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
}

TEST_F(StandardTab, PresetTabsLieInsideThePageAndEveryPresetIsLaidOut) {
    const OpenedStandardTab tab(Host(), false, true);
    RECT page{};
    GetClientRect(tab.page->Handle(), &page);
    const RECT sheet = PlaceOf(tab.PresetSheet());
    RECT inside{};
    IntersectRect(&inside, &sheet, &page);
    EXPECT_TRUE(EqualRect(&inside, &sheet))
        << "the preset tabs (" << sheet.left << ", " << sheet.top << ") to (" << sheet.right << ", "
        << sheet.bottom << ") in a page of " << page.right << " by " << page.bottom;
    ExpectLaidOut(tab.page->Handle());

    // The tabs' display area, where the sheet puts its pages.
    const HWND tabs = PropSheet_GetTabControl(tab.PresetSheet());
    RECT shown{};
    GetClientRect(tabs, &shown);
    // With FALSE, TabCtrl_AdjustRect shrinks the tab control's rectangle to its display area. The
    // mapping then puts it in the sheet's coordinates, the same space PlaceOf gives for a preset
    // page.
    TabCtrl_AdjustRect(tabs, FALSE, &shown);
    MapWindowPoints(tabs, tab.PresetSheet(), reinterpret_cast<POINT*>(&shown), 2);
    for (int index = 0; index < 3; ++index) {
        const HWND preset = tab.Preset(index);
        SCOPED_TRACE(Control(preset).Text());
        const RECT place = PlaceOf(preset);
        IntersectRect(&inside, &place, &shown);
        EXPECT_TRUE(EqualRect(&inside, &place))
            << "the page (" << place.left << ", " << place.top << ", " << place.right << ", "
            << place.bottom << ") leaves the tabs' display area (" << shown.left << ", "
            << shown.top << ", " << shown.right << ", " << shown.bottom << ")";
        ExpectLaidOut(preset);
    }
}

// What Tab reaches from the option onwards, as the dialog manager walks it, until it comes back.
std::vector<int> TabOrderFrom(HWND host, HWND start) {
    std::vector<int> ids;
    // Stops at a null handle, on coming back to the start, or after 40 items, so a cycle that
    // never returns to the start still ends.
    for (HWND at = GetNextDlgTabItem(host, start, FALSE); at && at != start && ids.size() < 40;
         at = GetNextDlgTabItem(host, at, FALSE)) {
        ids.push_back(GetDlgCtrlID(at));
    }
    return ids;
}

TEST_F(StandardTab, TheKeyboardReachesTheControlsOfTheShownPreset) {
    const OpenedStandardTab tab(Host(), false, true);
    // The order is walked anew on each call, so it follows whichever preset is shown at that
    // moment.
    const auto reaches = [&](int id) {
        const std::vector<int> order =
            TabOrderFrom(Host(), tab.page->Item(IDC_STANDARD_ONLY_CURRENT));
        return std::find(order.begin(), order.end(), id) != order.end();
    };
    // In a radio group only the checked button is a Tab stop, and 800x600 is the default choice.
    EXPECT_TRUE(reaches(IDC_EPIC_800)) << "the checked radio of the group";
    EXPECT_TRUE(reaches(IDC_EPIC_START));
    tab.Preset(2);
    EXPECT_TRUE(reaches(IDC_ZANDOR_RESOLUTION));
    EXPECT_TRUE(reaches(IDC_ZANDOR_CPU));
    EXPECT_FALSE(reaches(IDC_EPIC_START)) << "a hidden page is not in the way";
}

TEST_F(StandardTab, CtrlTabTurnsThePresetPagesWhereTheFocusIs) {
    const SheetPageKeys keys;
    const OpenedStandardTab tab(Host(), false, true);
    SetFocus(Control(tab.Preset(0), IDC_EPIC_800).Handle());
    const struct {
        std::initializer_list<int> held;
        WPARAM key;
        int shown;
    } presses[] = {
        {{VK_CONTROL}, VK_TAB, 1},           {{VK_CONTROL}, VK_NEXT, 2},  {{VK_CONTROL}, VK_TAB, 0},
        {{VK_CONTROL, VK_SHIFT}, VK_TAB, 2}, {{VK_CONTROL}, VK_PRIOR, 1}, {{}, VK_TAB, 1},
    };
    for (const auto& press : presses) {
        // Posted key messages leave the keyboard state alone, so held modifiers must be set for
        // this thread around each press.
        const HeldKeys held(press.held);
        // Sent to whatever has the focus now, since each press may have moved it to another page's
        // control.
        PressKey(Host(), GetFocus(), press.key);
        EXPECT_EQ(tab.page->PresetTabs().CurrentPage(), press.shown)
            << "key " << press.key << " with " << press.held.size() << " held";
        EXPECT_TRUE(IsWindowVisible(GetFocus())) << "the focus stays where the user can see it";
    }
}

TEST_F(StandardTab, TheOptionIsStoredAtOnce) {
    const OpenedStandardTab tab(Host(), false, true);
    // No Apply step: each click writes straight into the state, first clearing and then setting
    // the option.
    Button(tab.page->Handle(), IDC_STANDARD_ONLY_CURRENT).Click();
    EXPECT_FALSE(tab.state.onlyCurrentBenchmark);
    Button(tab.page->Handle(), IDC_STANDARD_ONLY_CURRENT).Click();
    EXPECT_TRUE(tab.state.onlyCurrentBenchmark);
}

TEST_F(StandardTab, EpicRunsItsFourLinesAtTheChosenResolutionAndFinishes) {
    const OpenedStandardTab tab(Host(), false, true);
    const HWND epic = tab.Preset(0);
    EXPECT_TRUE(Button(epic, IDC_EPIC_800).IsChecked()) << "800x600 is the default";
    Button(epic, IDC_EPIC_1280).Click();
    tab.Press(epic, IDC_EPIC_START);

    // 1280 picks 1280x960, and each of the four runs ends with that switch.
    ASSERT_EQ(tab.launcher.lines.size(), 4u);
    for (const std::string& line : tab.launcher.lines) {
        EXPECT_TRUE(EndsWith(line, " -UPT -1280x960")) << line;
    }
    // With the option on, the count becomes the number of runs: 4.
    EXPECT_EQ(tab.state.settings.maxResults, 4);
    ASSERT_EQ(tab.prompt.messages.size(), 1u);
    EXPECT_EQ(tab.prompt.messages[0].text, "Finished Benchmarking");
    EXPECT_EQ(tab.prompt.messages[0].caption, "!");
    EXPECT_EQ(tab.pages.asked, std::vector<int>{kPageResults});
}

TEST_F(StandardTab, AStartThatFailsIsToldOnceAndTheOtherRunsStillGo) {
    FirstStartFails launcher;
    OpenedStandardTab tab(Host(), false, true, kGame, &launcher);
    // Set after construction, once the tab's prompt exists and before any start, because the
    // failing first start reports through it.
    launcher.prompt = &tab.prompt;
    tab.Press(tab.Preset(0), IDC_EPIC_START);

    // The failed first start is never recorded, so lines[0] is the second run, the one on
    // dm-asbestos.
    ASSERT_EQ(launcher.lines.size(), 3u) << "the three runs after the failed one";
    EXPECT_NE(launcher.lines[0].find(" dm-asbestos?"), std::string::npos) << launcher.lines[0];
    ASSERT_EQ(tab.prompt.messages.size(), 2u);
    EXPECT_EQ(tab.prompt.messages[0].text, "Can't execute benchmark");
    EXPECT_EQ(tab.prompt.messages[0].caption, "Tarvik");
    EXPECT_EQ(tab.prompt.messages[1].text, "Finished Benchmarking");
    // Three of the four runs succeed, so the count is 3.
    EXPECT_EQ(tab.state.settings.maxResults, 3) << "only the runs that left result files";
    EXPECT_EQ(tab.pages.asked, std::vector<int>{kPageResults});
}

TEST_F(StandardTab, TheZandorLinkGetsItsTargetEachTimeThePageIsShown) {
    constexpr const char* kAddress = "http://www.tarvik.net/zandor/";
    RecordingLauncher launcher;
    OpenedPage<Czandorpage> zandor;
    zandor.state.gameFolder = kGame;
    zandor.Open(Host(), [&launcher](const PageContext& context) {
        return std::make_unique<Czandorpage>(context, launcher);
    });
    CHyperLink& link = zandor.page->SiteLink();
    EXPECT_EQ(link.Handle(), zandor.page->Item(IDC_ZANDOR_LINK));
    EXPECT_EQ(zandor.Text(IDC_ZANDOR_LINK), "Zandor Benchmarker.");
    EXPECT_EQ(link.GetURL(), kAddress);
    EXPECT_EQ(link.TooltipText(), kAddress);
    EXPECT_NE(link.GetLinkCursor(), nullptr) << "a hand, from the program when not the system";

    // A wrong target set by hand; deactivating and activating the page must bring back the Zandor
    // address and its tooltip.
    link.SetURL("http://elsewhere.example/");
    zandor.Deactivate();
    zandor.Activate();
    EXPECT_EQ(link.GetURL(), kAddress);
    EXPECT_EQ(link.TooltipText(), kAddress);
}

TEST_F(StandardTab, OrlimarDefaultsAndAChoiceOfModeDetailAndResolution) {
    // The option is off here, so maxResults must keep its starting 16 after the runs.
    const OpenedStandardTab tab(Host(), false, false);
    const HWND orlimar = tab.Preset(1);
    const ComboBox detail(orlimar, IDC_ORLIMAR_DETAIL);
    const ComboBox resolution(orlimar, IDC_ORLIMAR_RESOLUTION);
    EXPECT_TRUE(Button(orlimar, IDC_ORLIMAR_FLYBY).IsChecked());
    EXPECT_EQ(detail.Text(detail.Selection()), "High Detail");
    EXPECT_EQ(resolution.Text(resolution.Selection()), "1024x768");
    EXPECT_EQ(detail.Count(), 3);
    EXPECT_EQ(resolution.Text(3), "1280x1024");

    Button(orlimar, IDC_ORLIMAR_BOTMATCH).Click();
    // Index 2 in a three-item detail list is its last entry; index 3 in the resolution list is
    // "1280x1024".
    detail.SetSelection(2);
    resolution.SetSelection(3);
    tab.Press(orlimar, IDC_ORLIMAR_BENCHMARK);

    // Six runs of the bot match, each ending with the stock inis and the chosen resolution.
    ASSERT_EQ(tab.launcher.lines.size(), 6u);
    EXPECT_NE(tab.launcher.lines[0].find(" ctf-face3?spectatoronly=true?numbots=12"),
              std::string::npos);
    for (const std::string& line : tab.launcher.lines) {
        EXPECT_TRUE(
            EndsWith(line, R"( ini=..\System\UT2003.ini userini=..\System\User.ini -1280x1024)"))
            << line;
    }
    EXPECT_EQ(tab.state.settings.maxResults, 16) << "left alone with the option off";
    EXPECT_EQ(tab.prompt.messages.size(), 1u);
}

TEST_F(StandardTab, ZandorHighRunsWithItsOwnIniWhichIsGoneAfterwards) {
    const OpenedZandorPage zandor(Host());
    const ComboBox resolution(zandor.page, IDC_ZANDOR_RESOLUTION);
    EXPECT_EQ(resolution.Count(), 3);
    EXPECT_EQ(resolution.Text(resolution.Selection()), "1024x768");
    // Index 1 of the three resolutions is expected to give the -1280x1024 switch on every one of
    // the seven lines.
    resolution.SetSelection(1);
    zandor.tab->Press(zandor.page, IDC_ZANDOR_HIGH);

    const auto& lines = zandor.launcher.lines;
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_NE(lines[0].find(" dm-antalus?"), std::string::npos) << lines[0];
    EXPECT_NE(lines[6].find(" dm-asbestos?"), std::string::npos) << lines[6];
    for (const std::string& line : lines) {
        EXPECT_TRUE(EndsWith(line, R"( ini=..\Benchmark\Stuff\OrlimarDetailHigh.ini)"
                                   R"( userini=..\Benchmark\Stuff\MaxDetailUser.ini -1280x1024)"))
            << line;
    }
    // Each snapshot was taken during a run, so these checks see the generated ini before its
    // removal.
    for (const std::string& seen : zandor.launcher.iniSeen) {
        EXPECT_NE(seen.find("TextureMaxLOD=-0.8"), std::string::npos) << seen;
        EXPECT_NE(seen.find("[D3DDrv.D3DRenderDevice]"), std::string::npos) << seen;
    }
    EXPECT_FALSE(std::filesystem::exists(zandor.Generated("OrlimarDetailHigh.ini")));
    EXPECT_EQ(FileText(zandor.maxDetail), kMaxDetail) << "the source stays as it was";
    // Seven runs with the option on give a count of 7.
    EXPECT_EQ(zandor.tab->state.settings.maxResults, 7);
    ASSERT_EQ(zandor.tab->prompt.messages.size(), 1u);
    EXPECT_EQ(zandor.tab->prompt.messages[0].text, "Finished Benchmarking");
    EXPECT_EQ(zandor.tab->pages.asked, std::vector<int>{kPageResults});
}

TEST_F(StandardTab, ZandorCpuTestIgnoresTheResolutionChoice) {
    const OpenedZandorPage zandor(Host());
    // Index 2 is chosen only to show that the CPU test still runs at -640x480 with the low-detail
    // user ini.
    ComboBox(zandor.page, IDC_ZANDOR_RESOLUTION).SetSelection(2);
    zandor.tab->Press(zandor.page, IDC_ZANDOR_CPU);

    ASSERT_EQ(zandor.launcher.lines.size(), 1u);
    EXPECT_NE(zandor.launcher.lines[0].find(" dm-inferno?"), std::string::npos);
    EXPECT_TRUE(EndsWith(zandor.launcher.lines[0],
                         R"(\OrlimarDetailCpu.ini userini=..\Benchmark\Stuff\MinDetailUser.ini)"
                         R"( -640x480)"))
        << zandor.launcher.lines[0];
    EXPECT_FALSE(std::filesystem::exists(zandor.Generated("OrlimarDetailCpu.ini")));
    EXPECT_EQ(FileText(zandor.minDetail), kMinDetail);
    EXPECT_EQ(zandor.tab->state.settings.maxResults, 1);
}

TEST_F(StandardTab, ZandorWithoutItsSourceSaysSoAndRunsNothing) {
    const OpenedZandorPage zandor(Host());
    // Removing MinDetail.ini makes the low preset fail before any start: no lines, no results
    // page, and the count stays 16.
    std::filesystem::remove(zandor.minDetail);
    zandor.tab->Press(zandor.page, IDC_ZANDOR_LOW);

    EXPECT_TRUE(zandor.launcher.lines.empty());
    ASSERT_EQ(zandor.tab->prompt.messages.size(), 1u);
    EXPECT_EQ(zandor.tab->prompt.messages[0].text, "Can't create custom detail ini");
    EXPECT_EQ(zandor.tab->prompt.messages[0].caption, "!");
    EXPECT_TRUE(zandor.tab->pages.asked.empty());
    EXPECT_EQ(zandor.tab->state.settings.maxResults, 16);
}

}  // namespace
}  // namespace tarvik
