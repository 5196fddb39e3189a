#pragma once
// A modal property sheet over pages the caller owns.
#include <windows.h>

#include <string>
#include <vector>

#include "base/win32/property_page.h"

namespace tarvik {

// Shows the pages in order with OK and Cancel (no Apply) and returns when the user closes the
// sheet: IDOK when it closed with OK, IDCANCEL otherwise, -1 when it could not be shown.
INT_PTR RunPropertySheet(HWND owner, const std::string& title,
                         const std::vector<PropertyPage*>& pages);

}  // namespace tarvik
