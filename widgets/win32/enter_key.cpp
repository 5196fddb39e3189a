/*
 * Subclasses a control so that an Enter key press sends its parent a WM_COMMAND carrying a command
 * id and notify code fixed when the subclass is installed. Both values travel packed in the
 * subclass data, the low word holding the id and the high word the notify code. WM_GETDLGCODE
 * claims Enter from the dialog manager, the trailing '\r' character is swallowed, and the subclass
 * removes itself on WM_NCDESTROY.
 */
#include "widgets/win32/enter_key.h"

#include <commctrl.h>

namespace tarvik {

namespace {

constexpr UINT_PTR kSubclassId = 0x454B;  // "EK"

bool IsEnterKeyDown(const MSG* message) {
    return message && message->message == WM_KEYDOWN && message->wParam == VK_RETURN;
}

LRESULT CALLBACK EnterKeyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR command) {
    switch (message) {
        case WM_GETDLGCODE:
            if (IsEnterKeyDown(reinterpret_cast<const MSG*>(lParam))) {
                // Only an Enter key-down gets DLGC_WANTMESSAGE, so other keys keep the control's
                // usual dialog code.
                return DefSubclassProc(hwnd, message, wParam, lParam) | DLGC_WANTMESSAGE;
            }
            break;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN) {
                SendMessageA(GetParent(hwnd), WM_COMMAND,
                             MAKEWPARAM(LOWORD(command), HIWORD(command)),
                             reinterpret_cast<LPARAM>(hwnd));
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == '\r') {
                return 0;  // a single-line edit would beep at it
            }
            break;
        case WM_NCDESTROY:
            // WM_NCDESTROY is the window's last message, so the subclass is removed here and the
            // message still reaches the default procedure below.
            RemoveWindowSubclass(hwnd, EnterKeyProc, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

bool SendEnterAsCommand(HWND control, int commandId, int notifyCode) {
    // Ids are cut to 16 bits; for example, commandId 1 and notifyCode 0 pack to 0x00000001.
    const auto command = static_cast<DWORD_PTR>(
        MAKELONG(static_cast<WORD>(commandId), static_cast<WORD>(notifyCode)));
    return control && SetWindowSubclass(control, EnterKeyProc, kSubclassId, command);
}

}  // namespace tarvik
