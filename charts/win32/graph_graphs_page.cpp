/*
 * A property page that lists copies of the graphs in an owner-drawn combo box, each item's data
 * being the index of its copy. Its buttons change the selected copy's colour, title or visibility,
 * or show every copy. Only the copies change. After each change ShowSelected brings the title
 * field and buttons in line with the selection. Items are painted from the copies on WM_DRAWITEM.
 */
#include "charts/win32/graph_graphs_page.h"

#include <optional>
#include <utility>

#include "charts/win32/graph_title_prompt.h"
#include "res/resource_ids.h"

namespace tarvik {

CGraphicsPropertyPage::CGraphicsPropertyPage(Copies copies, ColorChooser* colors)
    : PropertyPage(IDD_GRAPH_GRAPHS), copies_(std::move(copies)), colors_(colors) {}

BOOL CGraphicsPropertyPage::OnInit() {
    // The combo box comes from the dialog template, so its item heights are set here once it is
    // bound.
    list_ = CGraphPropsComboBox(Item(IDC_GRAPHS_LIST));
    list_.SetItemHeights();
    for (std::size_t i = 0; i < copies_.size(); ++i) {
        // The item data is the copy's index, which CopyAt maps back to the copy.
        list_.AddGraph(copies_[i]->title(), static_cast<int>(i));
    }
    if (list_.Count() > 0) {
        list_.SetSelection(0);
    }
    // With no copies nothing is selected, and the per-graph buttons are disabled.
    ShowSelected();
    return TRUE;
}

CGraphProps* CGraphicsPropertyPage::CopyAt(int copy) const {
    // The bounds check turns -1 (no selection) and any out-of-range number into null.
    return copy >= 0 && copy < static_cast<int>(copies_.size())
               ? copies_[static_cast<std::size_t>(copy)].get()
               : nullptr;
}

void CGraphicsPropertyPage::ShowSelected() const {
    const CGraphProps* graph = Selected();
    SetItemText(IDC_GRAPHS_TITLE_TEXT, graph ? graph->title() : std::string());
    // The button reads "Show" for a hidden copy, and "Hide" otherwise, including when nothing is
    // selected.
    SetItemText(IDC_GRAPHS_HIDE, graph && !graph->visible() ? "Show" : "Hide");
    for (const int id : {IDC_GRAPHS_COLOR, IDC_GRAPHS_TITLE, IDC_GRAPHS_HIDE}) {
        EnableItem(id, graph != nullptr);
    }
    EnableItem(IDC_GRAPHS_SHOW_ALL, !copies_.empty());
}

bool CGraphicsPropertyPage::OnCommand(int id, int code, HWND) {
    if (id == IDC_GRAPHS_LIST && code == CBN_SELCHANGE) {
        ShowSelected();
        return true;
    }
    // Apart from selection changes, only button clicks are handled.
    if (code != BN_CLICKED) {
        return false;
    }
    switch (id) {
        case IDC_GRAPHS_COLOR:
            ChangeColor();
            return true;
        case IDC_GRAPHS_TITLE:
            ChangeTitle();
            return true;
        case IDC_GRAPHS_HIDE:
            ToggleShown();
            return true;
        case IDC_GRAPHS_SHOW_ALL:
            ShowAll();
            return true;
        default:
            return false;
    }
}

void CGraphicsPropertyPage::ChangeColor() {
    CGraphProps* graph = Selected();
    if (!graph) {
        return;
    }
    if (const std::optional<ColorValue> color =
            colors_.For(GetParent(Handle())).PickColor(graph->color())) {
        graph->SetColor(*color);
        // Only the swatch changed, not the item text, so a repaint is enough.
        InvalidateRect(list_.Handle(), nullptr, TRUE);
    }
}

void CGraphicsPropertyPage::ChangeTitle() {
    CGraphProps* graph = Selected();
    if (!graph) {
        return;
    }
    CGraphTitlePrompt prompt(graph->title());
    if (prompt.DoModal(GetParent(Handle())) != IDOK) {
        return;
    }
    graph->SetTitle(prompt.title());
    // The title is also the item's text, so the changed items are rebuilt.
    list_.RefreshTitles([this](int copy) { return CopyAt(copy); });
    ShowSelected();
}

void CGraphicsPropertyPage::ToggleShown() {
    if (CGraphProps* graph = Selected()) {
        graph->SetVisible(!graph->visible());
        ShowSelected();
    }
}

void CGraphicsPropertyPage::ShowAll() {
    for (const auto& copy : copies_) {
        copy->SetVisible(true);
    }
    ShowSelected();
}

bool CGraphicsPropertyPage::OnOtherMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlID != IDC_GRAPHS_LIST) {
            return false;
        }
        // A number outside the copies gives null, and DrawGraphItem then paints only the
        // background.
        DrawGraphItem(item, CopyAt(static_cast<int>(item.itemData)));
        // Returning TRUE tells Windows the item has been drawn.
        result = TRUE;
        return true;
    }
    return false;
}

}  // namespace tarvik
