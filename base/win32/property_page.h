#pragma once
// A page of a property sheet: a Dialog that also hears when it becomes or stops being the
// active page.
#include <vector>

#include "base/win32/dialog.h"

namespace tarvik {

class PropertyPage : public Dialog {
  public:
    // The description the property sheet creates the page from; its tab shows the template's
    // caption.
    PROPSHEETPAGEA Describe();
    // Whether the sheet was closed with OK while this page existed.
    bool WasApplied() const { return applied_; }

  protected:
    explicit PropertyPage(int templateId) : Dialog(templateId) {}

    virtual void OnSetActive() {}
    // False keeps the page on show: its entries are not acceptable (the user has been told).
    virtual bool OnKillActive() { return true; }
    // The sheet closes with OK: take over what the page holds.
    virtual void OnApply() {}

    bool OnNotify(const NMHDR& header, LRESULT& result) override;

  private:
    bool applied_ = false;

    static INT_PTR CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// What a property sheet creates the pages from, in order.
std::vector<PROPSHEETPAGEA> DescribePages(const std::vector<PropertyPage*>& pages);

}  // namespace tarvik
