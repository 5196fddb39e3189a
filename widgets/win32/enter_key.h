#pragma once
// Enter in a dialog goes to the dialog manager, which turns it into the outermost dialog's
// default command. A control that has a better meaning for Enter keeps the key instead and tells
// its own dialog the command a user would otherwise have to click for.
#include <windows.h>

namespace tarvik {

// From now on Enter in `control` sends its parent WM_COMMAND(commandId, notifyCode) with the
// control as sender, e.g. (IDC_APPLY, BN_CLICKED) or (IDC_LIST, LBN_DBLCLK). False when the
// control cannot be subclassed. The control lets go of it when it is destroyed.
bool SendEnterAsCommand(HWND control, int commandId, int notifyCode);

}  // namespace tarvik
