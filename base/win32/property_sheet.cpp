#include "base/win32/property_sheet.h"

#include <algorithm>

namespace tarvik {

INT_PTR RunPropertySheet(HWND owner, const std::string& title,
                         const std::vector<PropertyPage*>& pages) {
    if (pages.empty()) {
        return -1;
    }
    std::vector<PROPSHEETPAGEA> descriptions = DescribePages(pages);
    PROPSHEETHEADERA header{};
    header.dwSize = sizeof(header);
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_NOCONTEXTHELP;
    header.hwndParent = owner;
    header.hInstance = Dialog::ResourceModule();
    header.pszCaption = title.c_str();
    header.nPages = static_cast<UINT>(descriptions.size());
    header.ppsp = descriptions.data();
    if (PropertySheetA(&header) < 0) {
        return -1;
    }
    // The sheet's own answer only says whether a page announced changes; OK is what the pages
    // heard.
    const bool ok = std::any_of(pages.begin(), pages.end(),
                                [](const PropertyPage* page) { return page->WasApplied(); });
    return ok ? IDOK : IDCANCEL;
}

}  // namespace tarvik
