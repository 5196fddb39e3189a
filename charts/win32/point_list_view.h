#pragma once
// The point list's control: a report list view in a sunken border with grid lines and whole-row
// selection, one row at a time, its rows asked from the parent as they are shown.
#include "base/win32/controls.h"

namespace tarvik {

class C3DListCtrl : public ListView {
  public:
    using ListView::ListView;

    // With the columns "X" and "Y"; null when it cannot be made.
    static HWND Create(HWND parent, int id);
    // Each column takes half of the list's width.
    void SplitColumns() const;
};

}  // namespace tarvik
