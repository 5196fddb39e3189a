/*
 * Creates, fills and draws owner-drawn combo boxes whose items hold a graph number as item data
 * and the graph's title as text. The item height is measured with the control's own font and set
 * after creation, for both the selection field and the list. RefreshTitles rebuilds only the items
 * whose text differs from the current title. DrawGraphItem paints one item from the props its
 * owner looks up by that number.
 */
#include "charts/win32/graph_combo_box.h"

#include "base/win32/gdi.h"
#include "charts/graph_item_layout.h"

namespace tarvik {

HWND CGraphComboBox::Create(HWND parent, int id) {
    const HWND combo =
        CreateWindowExA(0, "COMBOBOX", "",
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST |
                            CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                        0, 0, 100, 200, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleA(nullptr), nullptr);
    if (combo) {
        // A temporary wrapper over the new handle, used only to set the font and heights.
        CGraphComboBox box(combo);
        box.SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        // Heights must be measured after the font is set, since GraphItemHeight reads the
        // control's current font.
        box.SetItemHeights();
    }
    return combo;
}

void CGraphComboBox::SetItemHeights() const {
    const int height = GraphItemHeight(Handle());
    // Index -1 sets the selection field's height and index 0 the list items'. With
    // CBS_OWNERDRAWFIXED, every list item shares that one height.
    SendMessageA(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);
    SendMessageA(Handle(), CB_SETITEMHEIGHT, 0, height);
}

int CGraphComboBox::AddGraph(const std::string& title, int graph) const {
    const int index = AddString(title);
    // AddString gives a negative value on failure. Then no data is attached and that value is
    // returned.
    if (index >= 0) {
        SetItemData(index, graph);
    }
    return index;
}

int CGraphComboBox::FindGraph(int graph) const {
    // A linear search. If several items hold the same number, the lowest index wins.
    for (int i = 0; i < Count(); ++i) {
        if (GraphAt(i) == graph) {
            return i;
        }
    }
    return -1;
}

int CGraphComboBox::SelectedGraph() const {
    const int selected = Selection();
    return selected == CB_ERR ? -1 : GraphAt(selected);
}

void CGraphComboBox::RefreshTitles(
    const std::function<const CGraphProps*(int graph)>& graphOf) const {
    const int selected = Selection();
    for (int i = 0; i < Count(); ++i) {
        const int graph = GraphAt(i);
        const CGraphProps* props = graphOf(graph);
        // Graphs the callback does not know, and titles already current, are left as they are.
        if (!props || Text(i) == props->title()) {
            continue;
        }
        // An item's text cannot be changed in place: replace the item, keeping its graph.
        SendMessageA(Handle(), CB_DELETESTRING, i, 0);
        SendMessageA(Handle(), CB_INSERTSTRING, i,
                     reinterpret_cast<LPARAM>(props->title().c_str()));
        SetItemData(i, graph);
    }
    // Deleting and reinserting can drop the selection. The count is unchanged, so the saved index
    // still names the same graph.
    if (selected != CB_ERR) {
        SetSelection(selected);
    }
    InvalidateRect(Handle(), nullptr, TRUE);
}

int GraphItemHeight(HWND combo) {
    WindowDc dc(combo);
    const auto font = reinterpret_cast<HFONT>(SendMessageA(combo, WM_GETFONT, 0, 0));
    // The control's font must be in the DC when measuring, or the DC's default font would be
    // measured.
    SelectionGuard selected(dc.Get(), font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc.Get(), &metrics);
    // The title sits 3 pixels down; as much again below it.
    return metrics.tmHeight + 6;
}

void DrawGraphItem(const DRAWITEMSTRUCT& item, const CGraphProps* graph) {
    const HDC dc = item.hDC;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    SavedDcState saved(dc);
    FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // itemID is -1 when the list has no item to draw. Then only the background and, if focused,
    // the focus rectangle are drawn.
    if (graph && item.itemID != static_cast<UINT>(-1)) {
        const GraphItemLayout layout = LayOutGraphItem(
            {item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom});
        GdiPen pen(CreatePen(PS_SOLID, 1, graph->color()));
        GdiBrush brush(CreateSolidBrush(graph->color()));
        SelectionGuard penSelected(dc, pen.Get());
        SelectionGuard brushSelected(dc, brush.Get());
        Rectangle(dc, layout.swatch.left, layout.swatch.top, layout.swatch.right,
                  layout.swatch.bottom);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        TextOutA(dc, layout.title.x, layout.title.y, graph->title().c_str(),
                 static_cast<int>(graph->title().size()));
    }
    if (item.itemState & ODS_FOCUS) {
        DrawFocusRect(dc, &item.rcItem);
    }
}

}  // namespace tarvik
