// Tarvik worked from the keyboard: Enter typed on a page acts on that page, and only the Exit
// button (or Escape) ends the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/app_state.h"
#include "res/resource_ids.h"
#include "tests/e2e/harness/harness.h"

namespace tarvik::e2e {
namespace {

// Enter pressed and let go with the focus in the control; the program's dialog manager sees it
// as it sees a real key.
void PressEnter(HWND control) {
    PostMessageA(control, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    PostMessageA(control, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC01C0001u));
}

TEST(Keyboard, EnterOnAPageNeverEndsTarvikAndInTheSubframeEntryItApplies) {
    GameFixture game;
    ASSERT_TRUE(game.Install(Installed::Full));
    TarvikSession session;
    ASSERT_TRUE(session.Start({}));

    ASSERT_TRUE(session.tabs.SelectPage(kPageStandard));
    RemoteTabSet presets;
    ASSERT_TRUE(RemoteTabSet::Find(session.tabs.CurrentPage(), &presets));
    PressEnter(Control(presets.CurrentPage(), IDC_EPIC_1024));

    ASSERT_TRUE(session.tabs.SelectPage(kPageSettings)) << "Enter on a radio ended Tarvik";
    const HWND settings = session.tabs.CurrentPage();
    ASSERT_TRUE(SetControlText(settings, IDC_SETTINGS_START_SUBFRAME, "20"));
    PressEnter(Control(settings, IDC_SETTINGS_START_SUBFRAME));
    ASSERT_TRUE(session.Answer("Ok", "!"));
    std::string shown;
    EXPECT_TRUE(WaitUntil([&] {
        shown = ControlText(settings, IDC_SETTINGS_START_SUBFRAME);
        return shown == "20";
    })) << shown;
    EXPECT_TRUE(session.tarvik.Running());
    EXPECT_TRUE(session.Exit());
}

}  // namespace
}  // namespace tarvik::e2e
