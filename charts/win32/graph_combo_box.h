#pragma once
// The combo boxes that list graphs: each item carries a number naming its graph (a slot of the
// graph window, or a copy of the property page) and is drawn as the graph's colour swatch and
// title. The title is also the item's text, so the keyboard's type-ahead and screen readers
// find it.
#include <functional>
#include <string>

#include "base/win32/controls.h"
#include "charts/win32/graph_props.h"

namespace tarvik {

class CGraphComboBox : public ComboBox {
  public:
    using ComboBox::ComboBox;

    // A drop-down list with owner-drawn items of one height, in the default GUI font.
    static HWND Create(HWND parent, int id);
    // Owner-drawn items get their height here, not from WM_MEASUREITEM, which arrives before
    // the parent's object is bound.
    void SetItemHeights() const;

    // The new item's index.
    int AddGraph(const std::string& title, int graph) const;
    // The index of the item naming `graph`, or -1.
    int FindGraph(int graph) const;
    int GraphAt(int index) const { return static_cast<int>(ItemData(index)); }
    // -1 when none is selected.
    int SelectedGraph() const;
    void DeleteItem(int index) const { SendMessageA(Handle(), CB_DELETESTRING, index, 0); }
    // Takes each item's text from its graph's current title and repaints.
    void RefreshTitles(const std::function<const CGraphProps*(int graph)>& graphOf) const;
};

// The property page's combo box: its items name the page's copies of the graphs.
class CGraphPropsComboBox : public CGraphComboBox {
  public:
    using CGraphComboBox::CGraphComboBox;
};

// An item's height for the combo box's font.
int GraphItemHeight(HWND combo);

// Draws one item: highlight or window colours, the focus rectangle, the swatch and the title.
// A null graph draws the background only.
void DrawGraphItem(const DRAWITEMSTRUCT& item, const CGraphProps* graph);

}  // namespace tarvik
