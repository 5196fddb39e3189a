/*
 * A thread message filter turns Ctrl with Tab, Page Down or Page Up into page changes of the
 * nearest tab set. Filter sees each message the dialog manager's loop pulls. It finds the
 * innermost marked sheet above the window the key was sent to and hands the message to that sheet
 * as a property-sheet dialog message.
 */
#include "app/win32/sheet_keys.h"

#include <commctrl.h>

#include "app/win32/tab_set.h"

namespace tarvik {

namespace {

bool TurnsPage(const MSG& message) {
    // A negative GetKeyState value means Ctrl is down. Shift is not tested here; the sheet reads
    // it itself to go backwards.
    if (message.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0) {
        return false;
    }
    return message.wParam == VK_TAB || message.wParam == VK_NEXT || message.wParam == VK_PRIOR;
}

HWND InnermostTabSet(HWND window) {
    for (HWND at = window; at; at = GetParent(at)) {
        if (TabSet::IsTabSet(at)) {
            return at;
        }
    }
    return nullptr;
}

}  // namespace

SheetPageKeys::SheetPageKeys()
    : hook_(SetWindowsHookExA(WH_MSGFILTER, Filter, nullptr, GetCurrentThreadId())) {}

LRESULT CALLBACK SheetPageKeys::Filter(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    // Returning TRUE marks the message as handled; every other message passes down the hook chain.
    if (code == MSGF_DIALOGBOX && message && TurnsPage(*message)) {
        if (HWND sheet = InnermostTabSet(message->hwnd);
            sheet && SendMessageA(sheet, PSM_ISDIALOGMESSAGE, 0, lParam)) {
            // The page that had the focus is hidden now; the tabs show where the user is.
            if (!IsWindowVisible(GetFocus())) {
                SetFocus(PropSheet_GetTabControl(sheet));
            }
            return TRUE;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace tarvik
