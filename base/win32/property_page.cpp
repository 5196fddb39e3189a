/*
 * Connects PropertyPage objects to the system's property sheet. Describe fills a page description
 * whose lParam carries the object. PageProc recovers the object at WM_INITDIALOG and routes later
 * messages through Dispatch. OnNotify turns sheet notifications into the page's virtual hooks.
 */
#include "base/win32/property_page.h"

namespace tarvik {

PROPSHEETPAGEA PropertyPage::Describe() {
    PROPSHEETPAGEA page{};
    page.dwSize = sizeof(page);
    page.dwFlags = PSP_DEFAULT;
    page.hInstance = ResourceModule();
    page.pszTemplate = MAKEINTRESOURCEA(TemplateId());
    page.pfnDlgProc = PageProc;
    page.lParam = reinterpret_cast<LPARAM>(this);
    return page;
}

std::vector<PROPSHEETPAGEA> DescribePages(const std::vector<PropertyPage*>& pages) {
    std::vector<PROPSHEETPAGEA> descriptions;
    descriptions.reserve(pages.size());
    for (PropertyPage* page : pages) {
        descriptions.push_back(page->Describe());
    }
    return descriptions;
}

INT_PTR CALLBACK PropertyPage::PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // A page is handed its PROPSHEETPAGE, which carries the page object.
        auto* page =
            reinterpret_cast<PropertyPage*>(reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam);
        Attach(hwnd, page);
    }
    // Before WM_INITDIALOG no page is attached, so those messages get FALSE and are left to the
    // system.
    auto* page = reinterpret_cast<PropertyPage*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    return page ? page->Dispatch(message, wParam, lParam) : FALSE;
}

bool PropertyPage::OnNotify(const NMHDR& header, LRESULT& result) {
    switch (header.code) {
        case PSN_SETACTIVE:
            OnSetActive();
            result = 0;
            return true;
        case PSN_KILLACTIVE:
            // The sheet reads TRUE as "stay on this page", so a page whose OnKillActive returns
            // false keeps the user there.
            result = OnKillActive() ? FALSE : TRUE;
            return true;
        case PSN_APPLY:
            applied_ = true;
            OnApply();
            result = PSNRET_NOERROR;
            return true;
        default:
            return false;
    }
}

}  // namespace tarvik
