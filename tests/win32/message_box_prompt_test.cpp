#include "base/win32/message_box_prompt.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/win32/support/modal_watcher.h"
#include "tests/win32/support/page_host.h"

namespace tarvik {
namespace {

class MessageBoxes : public HostWindowSuite {};

// A box made without an owner belongs to the window the user works in, which waits for it.
TEST_F(MessageBoxes, WithoutAnOwnerABoxBelongsToTheActiveWindow) {
    SetActiveWindow(Host());
    ASSERT_EQ(GetActiveWindow(), Host());
    HWND owner = nullptr;
    bool hostEnabled = true;
    const ModalWatcher watcher(Host(), "Owner test", [&](HWND box) {
        owner = GetWindow(box, GW_OWNER);
        hostEnabled = IsWindowEnabled(Host()) != FALSE;
    });
    MessageBoxPrompt prompt;
    EXPECT_EQ(prompt.Show("Who owns me?", "Owner test"), PromptAnswer::Ok);
    ASSERT_TRUE(watcher.Seen());
    EXPECT_EQ(owner, Host());
    EXPECT_FALSE(hostEnabled);
    EXPECT_TRUE(IsWindowEnabled(Host())) << "and is given back when the box goes";
}

}  // namespace
}  // namespace tarvik
