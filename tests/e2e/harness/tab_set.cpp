/*
 * Reads and drives a property sheet owned by another process, using only window messages. Find and
 * OfSheet store the sheet and its tab control, and every query goes through AskWindow, whose last
 * argument is the value used when the window gives no answer. Names needs a buffer inside the
 * other process, because the tab control writes through pointers in its own address space.
 * SelectPage posts the change and then polls CurrentIndex, since a posted message takes effect
 * only later.
 */
#include "tests/e2e/harness/tab_set.h"

#include <commctrl.h>
#include <prsht.h>

#include "tests/e2e/harness/controls.h"
#include "tests/e2e/harness/remote_buffer.h"
#include "tests/e2e/harness/window_finder.h"

namespace tarvik::e2e {

namespace {

// This size includes the terminating zero, so the longest tab name read is 255 characters.
constexpr int kTabNameCapacity = 256;

}  // namespace

::testing::AssertionResult RemoteTabSet::Find(HWND parent, RemoteTabSet* found) {
    // Only direct children of the dialog class "#32770" are searched, and the first one that holds
    // a tab control is taken.
    for (HWND child = FindWindowExA(parent, nullptr, "#32770", nullptr); child;
         child = FindWindowExA(parent, child, "#32770", nullptr)) {
        if (HWND tabs = FindWindowExA(child, nullptr, "SysTabControl32", nullptr)) {
            found->sheet_ = child;
            found->tabControl_ = tabs;
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure()
           << "the window \"" << WindowTitle(parent)
           << "\" has no tab set (no child dialog holding a SysTabControl32)";
}

::testing::AssertionResult RemoteTabSet::OfSheet(HWND sheet, RemoteTabSet* found) {
    HWND tabs = FindWindowExA(sheet, nullptr, "SysTabControl32", nullptr);
    if (!tabs) {
        return ::testing::AssertionFailure()
               << "the window \"" << WindowTitle(sheet) << "\" holds no SysTabControl32";
    }
    found->sheet_ = sheet;
    found->tabControl_ = tabs;
    return ::testing::AssertionSuccess();
}

std::vector<std::string> RemoteTabSet::Names() const {
    std::vector<std::string> names;
    // If the control does not answer, the count falls back to 0 and an empty list is returned.
    const LRESULT count = AskWindow(tabControl_, TCM_GETITEMCOUNT, 0, 0, 0);
    // The item structure and its text buffer side by side in the other process.
    RemoteBuffer remote(tabControl_, sizeof(TCITEMA) + kTabNameCapacity);
    // If the remote buffer cannot be made, the list comes back empty, just as for a sheet with no
    // tabs.
    if (!remote.Valid()) {
        return names;
    }
    for (LRESULT index = 0; index < count; ++index) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        // The text pointer is an address in the other process, just past the copied structure in
        // the same buffer.
        item.pszText = static_cast<char*>(remote.Address(sizeof(TCITEMA)));
        item.cchTextMax = kTabNameCapacity;
        // The text area is zeroed before each item, so a tab the control leaves unwritten reads
        // back empty rather than as the previous tab's name.
        char text[kTabNameCapacity] = {};
        // A failure at any step gives a placeholder entry, so the list's indices still match the
        // tab indices.
        if (!remote.Write(0, &item, sizeof item) ||
            !remote.Write(sizeof(TCITEMA), text, sizeof text) ||
            !AskWindow(tabControl_, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(remote.Address()),
                       FALSE) ||
            !remote.Read(sizeof(TCITEMA), text, sizeof text)) {
            names.emplace_back("<unreadable>");
            continue;
        }
        // Termination is forced here in case the control filled all 256 bytes.
        text[kTabNameCapacity - 1] = '\0';
        names.emplace_back(text);
    }
    return names;
}

int RemoteTabSet::CurrentIndex() const {
    return static_cast<int>(AskWindow(tabControl_, TCM_GETCURSEL, 0, 0, -1));
}

HWND RemoteTabSet::CurrentPage() const {
    return reinterpret_cast<HWND>(AskWindow(sheet_, PSM_GETCURRENTPAGEHWND, 0, 0, 0));
}

::testing::AssertionResult RemoteTabSet::SelectPage(int index, Milliseconds timeout) const {
    // lParam 0 passes no page handle, so the index alone picks the page. Posting fails only if the
    // message cannot be queued, for example when the sheet window is gone.
    if (!PostMessageA(sheet_, PSM_SETCURSEL, static_cast<WPARAM>(index), 0)) {
        return ::testing::AssertionFailure() << "could not post PSM_SETCURSEL to the tab set";
    }
    // On timeout, the message reports the page actually shown and all tab names, to tell a wrong
    // page from a sheet that does not answer.
    if (!WaitUntil([&] { return CurrentIndex() == index; }, timeout)) {
        return ::testing::AssertionFailure()
               << "expected the tab set to show page " << index << " within "
               << SecondsText(timeout) << ", but it shows page " << CurrentIndex() << " of "
               << QuotedList(Names());
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tarvik::e2e
