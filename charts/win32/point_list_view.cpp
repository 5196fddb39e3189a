/*
 * Makes the owner-data list view that shows a graph's points as X and Y columns, and splits its
 * width evenly between them.
 */
#include "charts/win32/point_list_view.h"

#include <algorithm>

namespace tarvik {

HWND C3DListCtrl::Create(HWND parent, int id) {
    // With LVS_OWNERDATA the control keeps no row text; each row is requested through
    // LVN_GETDISPINFO when it is shown. The 100 by 100 size holds until the parent lays the list
    // out.
    const HWND list =
        CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                            LVS_OWNERDATA | LVS_NOSORTHEADER | LVS_SHOWSELALWAYS,
                        0, 0, 100, 100, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleA(nullptr), nullptr);
    if (!list) {
        return nullptr;
    }
    const C3DListCtrl view(list);
    view.SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    view.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    view.InsertColumn(0, "X", 50);
    view.InsertColumn(1, "Y", 50);
    return list;
}

void C3DListCtrl::SplitColumns() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    // Room for the vertical scroll bar that a list of any length soon has, so the columns
    // never need a horizontal one.
    const bool scrollBarShown = (GetWindowLongPtrA(Handle(), GWL_STYLE) & WS_VSCROLL) != 0;
    // Without a scroll bar shown, its width is taken off in advance. For example, a 217-pixel
    // client and a 17-pixel scroll bar give 200, split 100 and 100; an odd 201 splits 100 and 101.
    const int width =
        std::max<int>(0, client.right - (scrollBarShown ? 0 : GetSystemMetrics(SM_CXVSCROLL)));
    const int half = width / 2;
    SendMessageA(Handle(), LVM_SETCOLUMNWIDTH, 0, half);
    SendMessageA(Handle(), LVM_SETCOLUMNWIDTH, 1, width - half);
}

}  // namespace tarvik
