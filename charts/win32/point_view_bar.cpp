/*
 * Keeps the Points bar in step with the graph window. Graph events arrive through OnGraphEvent and
 * Apply, which update the owner-drawn combo box of graphs and the owner-data list of the shown
 * graph's points. shown_ holds the listed slot or -1, and every count and row is read from the
 * GraphSource on demand, so the list itself holds only a length. While live_ is off, point changes
 * are not followed. When rows are taken on ticks, added points only set rowsBehind_ until
 * UpdateCommandState or another event calls CatchUp.
 */
#include "charts/win32/point_view_bar.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "charts/win32/graph_base_class.h"
#include "res/resource_ids.h"

namespace tarvik {

namespace {
// Items the combo box shows when it drops down.
constexpr int kDroppedItems = 8;
}  // namespace

CPointViewBar::CPointViewBar(const GraphSource& graphs)
    : CSizingControlBar("Points"), graphs_(graphs) {}

bool CPointViewBar::Create(Host& host, HWND frame, HWND menuStart, bool rowsOnTick) {
    menuStart_ = menuStart;
    rowsOnTick_ = rowsOnTick;
    return CSizingControlBar::Create(host, frame, IDC_GRAPH_POINTS_BAR, kCreatedSize);
}

bool CPointViewBar::OnCreate() {
    combo_ = CGraphComboBox(CGraphComboBox::Create(Handle(), IDC_GRAPH_POINTS_COMBO));
    list_ = C3DListCtrl(C3DListCtrl::Create(Handle(), IDC_GRAPH_POINTS_LIST));
    if (!combo_ || !list_) {
        return false;
    }
    // The closed height is taken before the first layout, because LayOutContent gives the combo
    // box a height that includes its drop-down list.
    RECT closed{};
    GetWindowRect(combo_.Handle(), &closed);
    comboHeight_ = closed.bottom - closed.top;
    return true;
}

void CPointViewBar::LayOutContent(const PixelRect& content) {
    if (!combo_ || !list_) {
        return;
    }
    const PointBarControls place = LayOutPointBar(content, comboHeight_);
    // A combo box's window height sets how far its list drops: with 16-pixel items, 8 items add
    // 128 pixels.
    const int dropped = kDroppedItems * GraphItemHeight(combo_.Handle());
    MoveWindow(combo_.Handle(), place.combo.left, place.combo.top, place.combo.Width(),
               comboHeight_ + dropped, TRUE);
    MoveWindow(list_.Handle(), place.list.left, place.list.top, place.list.Width(),
               place.list.Height(), TRUE);
    list_.SplitColumns();
}

void CPointViewBar::OnGraphEvent(const GraphEvent& event) {
    // Changes that are not to be shown yet happen with the bar out of sight, so nothing
    // flickers; the redraw that follows them shows the result.
    const bool hide = !event.redraw && IsWindowVisible(Handle());
    if (hide) {
        SendMessageA(Handle(), WM_SETREDRAW, FALSE, 0);
    }
    Apply(event);
    if (hide) {
        SendMessageA(Handle(), WM_SETREDRAW, TRUE, 0);
    }
}

void CPointViewBar::Apply(const GraphEvent& event) {
    // Pending rows are caught up before any other change is applied, so that change works on a
    // list of the right length.
    if (event.code != GraphEventCode::PointAdded && rowsBehind_) {
        CatchUp();
    }
    // The shown_ >= 0 test stops an event for slot -1 from counting as the shown graph's while
    // nothing is listed.
    const bool mine = event.graph == shown_ && shown_ >= 0;
    switch (event.code) {
        case GraphEventCode::GraphAdded:
            if (const CGraphProps* graph = graphs_.GetGraph(event.graph)) {
                const int item = combo_.AddGraph(graph->title(), event.graph);
                // Only a graph arriving while nothing is selected gets selected and listed; later
                // ones are just added.
                if (combo_.Selection() == CB_ERR && item >= 0) {
                    combo_.SetSelection(item);
                    ShowGraph(event.graph);
                }
            }
            break;
        case GraphEventCode::GraphRemoved: {
            const int item = combo_.FindGraph(event.graph);
            if (item >= 0) {
                combo_.DeleteItem(item);
            }
            // When the shown graph is removed, the list moves to the first graph left.
            if (combo_.Count() == 0) {
                ShowGraph(-1);
            } else if (mine) {
                combo_.SetSelection(0);
                ShowGraph(combo_.GraphAt(0));
            }
            break;
        }
        case GraphEventCode::PointAdded:
            if (mine && live_) {
                // Points come by the thousand when a graph is filled; the list takes its new
                // length at the next refresh tick, not once a point.
                rowsBehind_ = true;
                if (!rowsOnTick_) {
                    CatchUp();
                }
            }
            break;
        case GraphEventCode::PointEdited:
            // An edited point may have moved to another place in a sorted graph.
            if (mine && live_) {
                InvalidateRect(list_.Handle(), nullptr, FALSE);
            }
            break;
        case GraphEventCode::PointRemoved:
            if (mine && live_) {
                // LVSICF_NOSCROLL keeps the list where the user scrolled it.
                list_.SetItemCount(PointCount(), LVSICF_NOSCROLL);
                InvalidateRect(list_.Handle(), nullptr, FALSE);
            }
            break;
        case GraphEventCode::GraphCleared:
            // A clear for slot -1 empties the list whatever graph it shows.
            if (mine || event.graph == -1) {
                list_.SetItemCount(0);
            }
            break;
        case GraphEventCode::AxisRange:
            InvalidateRect(combo_.Handle(), nullptr, FALSE);
            break;
        case GraphEventCode::AxisProperties:
            if (event.redraw) {
                Refresh();
            }
            break;
        case GraphEventCode::Redraw:
            // The property sheet may have changed titles and colours.
            combo_.RefreshTitles([this](int slot) { return graphs_.GetGraph(slot); });
            Refresh();
            break;
        case GraphEventCode::LiveUpdateOn:
            live_ = true;
            // Turning live update back on picks up what was missed while it was off.
            Refresh();
            break;
        case GraphEventCode::LiveUpdateOff:
            live_ = false;
            break;
    }
}

void CPointViewBar::ShowGraph(int slot) {
    // A slot with no graph behind it lists nothing.
    shown_ = graphs_.GetGraph(slot) ? slot : -1;
    list_.SetItemCount(PointCount());
    InvalidateRect(list_.Handle(), nullptr, TRUE);
    // With live update on, the newest point is scrolled into view.
    if (live_ && PointCount() > 0) {
        list_.EnsureVisible(PointCount() - 1);
    }
}

void CPointViewBar::Refresh() {
    // Formats may have changed: every shown row is asked for again.
    InvalidateRect(list_.Handle(), nullptr, FALSE);
    if (!live_) {
        return;
    }
    const int count = PointCount();
    // A changed count resizes the list; an unchanged one only scrolls to the last row.
    if (list_.ItemCount() != count) {
        list_.SetItemCount(count);
    } else if (count > 0) {
        list_.EnsureVisible(count - 1);
    }
}

int CPointViewBar::PointCount() const {
    const CGraphProps* graph = graphs_.GetGraph(shown_);
    return graph ? graph->GetCount() : 0;
}

void CPointViewBar::UpdateCommandState() {
    // Nothing to choose from, nothing to open.
    combo_.Enable(combo_.Count() > 0);
    if (rowsBehind_) {
        CatchUp();
    }
}

void CPointViewBar::CatchUp() {
    rowsBehind_ = false;
    const int count = PointCount();
    const int before = list_.ItemCount();
    if (count != before) {
        // Only the rows from the old end onward are redrawn: growing from 100 to 150 rows redraws
        // rows 100 to 149, not the whole list.
        list_.SetItemCount(count, LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
        list_.RedrawItems(std::min(before, count), count - 1);
    } else {
        InvalidateRect(list_.Handle(), nullptr, FALSE);
    }
    if (live_ && count > 0) {
        list_.EnsureVisible(count - 1);
    }
}

bool CPointViewBar::OnCommand(int id, int code, HWND) {
    if (id == IDC_GRAPH_POINTS_COMBO && code == CBN_SELCHANGE) {
        ShowGraph(combo_.SelectedGraph());
        return true;
    }
    return false;
}

void CPointViewBar::FillRow(NMLVDISPINFOA& row) const {
    // Text can only be given through pszText, so without a buffer there is nothing to fill.
    if (!(row.item.mask & LVIF_TEXT) || !row.item.pszText || row.item.cchTextMax <= 0) {
        return;
    }
    row.item.pszText[0] = '\0';
    const CGraphProps* graph = graphs_.GetGraph(shown_);
    // Rows past the graph's end, or rows asked for when no graph is shown, keep the empty text.
    if (!graph || row.item.iItem < 0 || row.item.iItem >= graph->GetCount()) {
        return;
    }
    const GraphPoint& point = graph->GetPoint(row.item.iItem);
    // Column 0 is X, formatted for axis 1; column 1 is Y, formatted for axis 0.
    const std::string text = row.item.iSubItem == 0 ? graphs_.FormatAxisOutput(point.x, 1, 1)
                                                    : graphs_.FormatAxisOutput(point.y, 0, 1);
    // Text is cut to fit the buffer with its terminator, so a cchTextMax of 8 takes at most 7
    // characters.
    const std::size_t room = static_cast<std::size_t>(row.item.cchTextMax) - 1;
    const std::size_t length = text.size() < room ? text.size() : room;
    std::memcpy(row.item.pszText, text.data(), length);
    row.item.pszText[length] = '\0';
}

bool CPointViewBar::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.idFrom == IDC_GRAPH_POINTS_LIST && header.code == LVN_GETDISPINFOA) {
        // The list view reads the row's text back from the record it sent.
        FillRow(*reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(&header)));
        result = 0;
        return true;
    }
    return false;
}

bool CPointViewBar::OnContextMenu(HWND, POINT screen) {
    // Every right-click in the bar shows the same menu, whichever control was clicked.
    ShowChainMenu(menuStart_, Handle(), screen);
    return true;
}

bool CPointViewBar::OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlID == IDC_GRAPH_POINTS_COMBO) {
            // The combo box is owner-drawn: itemData carries the graph slot the item was added
            // with, and the item is drawn from that graph, whose pointer may be null.
            DrawGraphItem(item, graphs_.GetGraph(static_cast<int>(item.itemData)));
            result = TRUE;
            return true;
        }
    }
    // Every other message goes to the bar's base handling.
    return CSizingControlBar::OnOtherMessage(message, wParam, lParam, result);
}

}  // namespace tarvik
