/*
 * Creates the container to fill the client area and the "Points" bar beside it. Both are placed
 * through the bar's layout on every resize or bar change. Graph events are forwarded first to the
 * bar, then to the panel. When built with refreshOnTimer, a 100 millisecond timer updates the
 * bar's command states. The frame adds the "View" submenu to the chain's menu and toggles the bar
 * from it.
 */
#include "charts/win32/graph_frame.h"

#include "charts/win32/graph_events.h"
#include "res/resource_ids.h"

namespace tarvik {

namespace {
constexpr int kContainerId = 11007;
}  // namespace

CGraphFrame::CGraphFrame(const GraphSource& graphs, GraphQuestions questions, bool refreshOnTimer)
    : container_(graphs, questions), bar_(graphs), refreshOnTimer_(refreshOnTimer) {}

bool CGraphFrame::OnCreate() {
    JoinGraphChain(Handle(), this);
    RECT client{};
    GetClientRect(Handle(), &client);
    if (!container_.Create(Handle(), client, kContainerId,
                           WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                           WS_EX_CONTROLPARENT) ||
        !bar_.Create(*this, Handle(), container_.Panel().Handle(), refreshOnTimer_)) {
        return false;
    }
    // Places the bar and container right after creation instead of waiting for a resize.
    BarChanged();
    if (refreshOnTimer_) {
        SetTimer(Handle(), kRefreshTimer, kRefreshMilliseconds, nullptr);
    }
    return true;
}

void CGraphFrame::OnDestroy() {
    if (refreshOnTimer_) {
        KillTimer(Handle(), kRefreshTimer);
    }
    // A floating bar lives in a window of its own that would outlast the frame.
    bar_.DestroyBar();
    LeaveGraphChain(Handle());
}

void CGraphFrame::OnSize(int, int) {
    BarChanged();
}

void CGraphFrame::BarChanged() {
    RECT client{};
    GetClientRect(Handle(), &client);
    const FrameLayout layout = bar_.Layout({client.right, client.bottom});
    // A floating bar is not moved here. Only the remaining area goes to the container.
    if (layout.barDocked) {
        MoveWindow(bar_.Handle(), layout.bar.left, layout.bar.top, layout.bar.Width(),
                   layout.bar.Height(), TRUE);
    }
    MoveWindow(container_.Handle(), layout.rest.left, layout.rest.top, layout.rest.Width(),
               layout.rest.Height(), TRUE);
}

void CGraphFrame::OnTimer(UINT_PTR id) {
    // The dialog host does not update the bars' command states by itself.
    if (id == kRefreshTimer) {
        ++refreshTicks_;
        bar_.UpdateCommandState();
    }
}

void CGraphFrame::AppendMenuItems(HMENU menu) {
    // A separator is added only when members nearer the start of the chain have already added
    // items.
    if (GetMenuItemCount(menu) > 0) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    }
    HMENU view = CreatePopupMenu();
    AppendMenuA(view, MF_STRING | (bar_.IsShown() ? MF_CHECKED : MF_UNCHECKED),
                IDM_GRAPH_VIEW_POINTS, "Points");
    // The menu owns its submenus from here on.
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(view), "View");
}

bool CGraphFrame::OnMenuCommand(int id) {
    if (id != IDM_GRAPH_VIEW_POINTS) {
        return false;
    }
    bar_.Show(!bar_.IsShown());
    return true;
}

bool CGraphFrame::OnOtherMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    // Messages that are not graph events return false and get default handling.
    const GraphEvent* event = GraphEventOf(message, lParam);
    if (!event) {
        return false;
    }
    bar_.OnGraphEvent(*event);
    container_.Panel().OnGraphEvent(*event);
    result = 0;
    return true;
}

}  // namespace tarvik
