/*
 * Checks the Cseconds run-time dialog, which is opened over the host with a reference to the
 * pending time string and a RecordingPrompt. OK takes the typed text into pending and ends the
 * dialog. A refused value shows one message and leaves both the dialog and pending as they were.
 * Any other way of closing the dialog ends it and leaves pending unchanged.
 */
#include "scripts/win32/seconds_dialog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "res/resource_ids.h"
#include "tests/common/recording_prompt.h"
#include "tests/win32/support/page_host.h"
#include "tests/win32/support/opened_dialog.h"

namespace tarvik {
namespace {

class SecondsDialog : public HostWindowSuite {
  protected:
    std::unique_ptr<OpenedDialog<Cseconds>> Open() {
        return std::make_unique<OpenedDialog<Cseconds>>(Host(), pending, prompt);
    }
    static bool Closed(const OpenedDialog<Cseconds>& dialog) { return dialog.dialog.Ended(); }

    // The dialog offers this value in its edit box, and tests compare against it to see whether
    // anything was taken.
    std::string pending = "71";
    RecordingPrompt prompt;
};

TEST_F(SecondsDialog, OffersThePendingTimeAndTakesAnyConfirmedText) {
    // Any text of up to 5 characters is taken, even text that is not a number.
    for (const char* typed : {"90", "abc", "12345"}) {
        pending = "71";
        auto dialog = Open();
        EXPECT_EQ(dialog->Text(IDC_SECONDS_VALUE), "71");
        EXPECT_EQ(Control(dialog->hwnd).Text(), "Seconds");
        dialog->SetText(IDC_SECONDS_VALUE, typed);
        dialog->Click(IDOK);
        EXPECT_EQ(pending, typed);
        EXPECT_TRUE(Closed(*dialog)) << typed;
    }
    EXPECT_TRUE(prompt.messages.empty());
}

// A value a script could not hold is refused while the user can still put it right.
TEST_F(SecondsDialog, ValuesAScriptCannotHoldAreRefusedAndTheDialogStays) {
    const struct {
        const char* typed;
        const char* message;
    } refusals[] = {
        {"", "You must enter a value!"},
        {"123456", "A run time can be at most 5 characters long."},
        {"7\"7", "A run time cannot contain a double quote or a control character."},
        {"7\t7", "A run time cannot contain a double quote or a control character."},
    };
    for (const auto& refusal : refusals) {
        prompt.messages.clear();
        auto dialog = Open();
        dialog->SetText(IDC_SECONDS_VALUE, refusal.typed);
        dialog->Click(IDOK);
        EXPECT_FALSE(Closed(*dialog)) << refusal.typed;
        EXPECT_EQ(pending, "71");
        ASSERT_EQ(prompt.messages.size(), 1u) << refusal.typed;
        EXPECT_EQ(prompt.messages[0].text, refusal.message);
        EXPECT_EQ(prompt.messages[0].caption, "!");
        EXPECT_EQ(prompt.messages[0].buttons, PromptButtons::Ok);

        // The same dialog, still open after the refusal, takes a valid value.
        dialog->SetText(IDC_SECONDS_VALUE, "5");
        dialog->Click(IDOK);
        EXPECT_EQ(pending, "5");
        EXPECT_TRUE(Closed(*dialog)) << "once put right the value is taken";
        // Resets the pending time so the next case starts from "71" again.
        pending = "71";
    }
}

TEST_F(SecondsDialog, ClosingAnyOtherWayLeavesThePendingTime) {
    const struct {
        const char* how;
        UINT message;
        WPARAM wParam;
    } closings[] = {
        {"Esc", WM_COMMAND, IDCANCEL},
        {"the close box", WM_SYSCOMMAND, SC_CLOSE},
        {"WM_CLOSE", WM_CLOSE, 0},
    };
    for (const auto& closing : closings) {
        auto dialog = Open();
        dialog->SetText(IDC_SECONDS_VALUE, "99");
        SendMessageA(dialog->hwnd, closing.message, closing.wParam, 0);
        PumpMessages();  // the dialog manager posts the IDCANCEL that a close turns into
        EXPECT_TRUE(Closed(*dialog)) << closing.how;
        EXPECT_EQ(pending, "71") << closing.how;
    }
    EXPECT_TRUE(prompt.messages.empty());
}

}  // namespace
}  // namespace tarvik
