#pragma once
// Ctrl+Tab and Ctrl+Shift+Tab (and Ctrl+Page Down, Ctrl+Page Up) turn the pages of the tab set
// the focus is in, the innermost one when sets are nested. A property sheet does this only when
// its owner's message loop hands it the keys, and the main window's loop is the dialog
// manager's: a message filter sees them there first.
#include <windows.h>

#include "base/win32/handles.h"

namespace tarvik {

class SheetPageKeys {
  public:
    // Watches the dialog messages of the calling thread while the object lives.
    SheetPageKeys();

  private:
    struct HookTraits {
        using Handle = HHOOK;
        static Handle Invalid() { return nullptr; }
        static void Close(Handle hook) { ::UnhookWindowsHookEx(hook); }
    };

    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam);

    UniqueHandle<HookTraits> hook_;
};

}  // namespace tarvik
