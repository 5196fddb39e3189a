/*
 * Finds the line graph's child windows in another process by control ID and drives them with
 * posted messages, then confirms each effect by watching that process's windows. Find fills the
 * four handles that every other method reads, so it must succeed first. FloatBar fakes a mouse
 * drag from the bar's gripper into the graph, and DockBar double-clicks the floating window's
 * caption and waits for the bar to return to the frame. Both recognise the floating bar by its
 * "Points" title. OpenProperties posts the menu command to the panel.
 */
#include "tests/e2e/harness/graph_window.h"

#include "charts/docking_layout.h"
#include "res/resource_ids.h"
#include "tests/e2e/harness/timing.h"
#include "tests/e2e/harness/window_finder.h"

namespace tarvik::e2e {

namespace {
// The graph window's own children, made in code.
constexpr int kFrameId = 11008;
constexpr int kContainerId = 11007;
constexpr int kPanelId = 11004;

bool IsTitled(const WindowInfo& window, const char* title) {
    return window.title == title;
}
}  // namespace

::testing::AssertionResult RemoteGraphWindow::Find(HWND dialog, RemoteGraphWindow* found) {
    found->graph = GetDlgItem(dialog, IDC_LINE_GRAPH_WINDOW);
    // Each lookup starts from the handle found before it. A missing link leaves a null parent, so
    // GetDlgItem returns null for every later link and the single check below catches any break in
    // the chain.
    found->frame = GetDlgItem(found->graph, kFrameId);
    found->bar = GetDlgItem(found->frame, IDC_GRAPH_POINTS_BAR);
    found->panel = GetDlgItem(GetDlgItem(found->frame, kContainerId), kPanelId);
    if (found->graph && found->frame && found->bar && found->panel) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the dialog \"" << WindowTitle(dialog)
                                         << "\" has no graph window with a point list and panel";
}

::testing::AssertionResult RemoteGraphWindow::FloatBar(const TarvikProcess& tarvik,
                                                       HWND* floating) const {
    RECT client{};
    GetClientRect(bar, &client);
    // The gripper rectangle is recomputed with the docking layout code for the bar's current
    // client size, as if docked on the right, rather than read from the remote window.
    const BarLayout layout = LayOutBar({client.right, client.bottom}, DockSide::Right,
                                       GetSystemMetrics(SM_CYSMCAPTION) + 2);
    // The press lands a few pixels inside the gripper's left edge, halfway down it. For example, a
    // gripper spanning top 4 to bottom 24 gives y = 14.
    const POINT grip{layout.gripper.left + 6, (layout.gripper.top + layout.gripper.bottom) / 2};
    RECT area{};
    GetClientRect(frame, &area);
    POINT target{area.right / 3, area.bottom / 2};
    // The mouse messages go to the bar, so the drop point is converted from frame to bar client
    // coordinates. A point left of a right-docked bar gets a negative x.
    MapWindowPoints(frame, bar, &target, 1);
    // The three messages are posted, not sent, so they queue in order on the other process's
    // thread and none of these calls blocks.
    PostMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grip.x, grip.y));
    PostMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(target.x, target.y));
    PostMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(target.x, target.y));
    return WaitForWindow(
        tarvik, [](const WindowInfo& window) { return IsTitled(window, "Points"); },
        "the floating point list", floating);
}

::testing::AssertionResult RemoteGraphWindow::DockBar(const TarvikProcess& tarvik,
                                                      HWND floating) const {
    PostMessageA(floating, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    auto gone = WaitForWindowGone(
        tarvik, [](const WindowInfo& window) { return IsTitled(window, "Points"); },
        "the floating point list");
    if (!gone) {
        return gone;
    }
    // Both conditions are required: the bar must be a child of the frame again and also be shown.
    if (WaitUntil([&] { return GetParent(bar) == frame && IsWindowVisible(bar); })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the point list did not dock in the graph again";
}

::testing::AssertionResult RemoteGraphWindow::OpenProperties(const TarvikProcess& tarvik,
                                                             HWND* sheet) const {
    // This is the same WM_COMMAND a menu choice produces, with lParam 0 marking it as coming from
    // a menu.
    PostMessageA(panel, WM_COMMAND, IDM_GRAPH_PROPERTIES, 0);
    return WaitForWindow(
        tarvik, [](const WindowInfo& window) { return IsTitled(window, "Properties"); },
        "the property sheet", sheet);
}

}  // namespace tarvik::e2e
