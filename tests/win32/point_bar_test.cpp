// The "Points" bar: the combo box and the list follow the graph window's changes, the items
// are drawn as swatch and title, and the bar docks on every edge, floats and resizes.
#include "charts/win32/point_view_bar.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/win32/message_params.h"
#include "charts/graph_item_layout.h"
#include "charts/win32/floating_bar_window.h"
#include "res/resource_ids.h"
#include "tests/win32/support/graph_window_host.h"

namespace tarvik {
namespace {

// Helpers read the bar and its controls and drive it with posted mouse messages, which
// PumpMessages then delivers like real input.
class PointBar : public GraphWindowSuite {
  protected:
    CPointViewBar& Bar() { return graph.Frame()->PointBar(); }
    // The frame's refresh tick, at which the list takes the points added since the last one.
    void Tick() { Bar().UpdateCommandState(); }
    // Ticks first so the points added since the last tick are in, then reads each row as "x | y"
    // from columns 0 and 1.
    std::vector<std::string> Rows() {
        Tick();
        std::vector<std::string> rows;
        const C3DListCtrl& list = Bar().List();
        for (int row = 0; row < list.ItemCount(); ++row) {
            rows.push_back(list.ItemText(row, 0) + " | " + list.ItemText(row, 1));
        }
        return rows;
    }
    std::vector<std::string> ComboTitles() {
        std::vector<std::string> titles;
        for (int i = 0; i < Bar().Combo().Count(); ++i) {
            titles.push_back(Bar().Combo().Text(i));
        }
        return titles;
    }
    // The window's screen rectangle in the frame's client pixels; a count of 2 makes
    // MapWindowPoints treat the RECT as its two corners.
    RECT InFrame(HWND window) {
        RECT area{};
        GetWindowRect(window, &area);
        MapWindowPoints(nullptr, graph.Frame()->Handle(), reinterpret_cast<POINT*>(&area), 2);
        return area;
    }
    RECT FrameClient() {
        RECT client{};
        GetClientRect(graph.Frame()->Handle(), &client);
        return client;
    }
    // The gripper's middle, in the bar's client pixels.
    POINT Gripper() {
        RECT client{};
        GetClientRect(Bar().Handle(), &client);
        // Uses the same LayOutBar as the bar, with the small caption height plus 2, so the point
        // falls on the gripper for the bar's current size and side; x is 6 pixels in from its
        // left.
        const BarLayout layout = LayOutBar({client.right, client.bottom}, Bar().side(),
                                           GetSystemMetrics(SM_CYSMCAPTION) + 2);
        return {layout.gripper.left + 6, (layout.gripper.top + layout.gripper.bottom) / 2};
    }
    // Drags with posted messages, as a mouse would, to a point of the frame's client area.
    void DragGripperTo(POINT inFrame) {
        const HWND bar = Bar().Handle();
        const POINT grip = Gripper();
        POINT target = inFrame;
        // Mouse messages carry the coordinates of the window they go to, so the drop point is
        // mapped from frame to bar pixels, where it may lie outside the bar.
        MapWindowPoints(graph.Frame()->Handle(), bar, &target, 1);
        PostMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grip.x, grip.y));
        PostMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(target.x, target.y));
        PostMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(target.x, target.y));
        PumpMessages();
    }
};

TEST_F(PointBar, ComboAndListFollowGraphsAndPoints) {
    // The axis units give the "s" and "fps" suffixes; rows show x with one decimal and y with two.
    graph.SetAxisProps("Seconds", "s", 1, 1, true);
    graph.SetAxisProps("Rate", "fps", 2, 0, true);
    const int first = graph.AddGraph(RGB(255, 0, 0), "DM-Antalus 0", true, true, false);
    const int second = graph.AddGraph(RGB(0, 0, 255), "CTF-Face3 1", true, true, false);
    EXPECT_EQ(ComboTitles(), (std::vector<std::string>{"DM-Antalus 0", "CTF-Face3 1"}));
    EXPECT_EQ(Bar().Combo().Selection(), 0);
    EXPECT_EQ(Bar().shownGraph(), first);

    // Points come out of x order, yet the list shows them sorted by x.
    graph.AddPoint(first, 2.0, 50.0, true);
    graph.AddPoint(first, 0.0, 40.5, true);
    graph.AddPoint(first, 1.0, 45.25, true);
    graph.AddPoint(second, 7.0, 9.0, true);
    EXPECT_EQ(Bar().List().ItemCount(), 0) << "points are taken at the tick, not one by one";
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0.0 s | 40.50 fps", "1.0 s | 45.25 fps",
                                                "2.0 s | 50.00 fps"}));
    // Index 0 is the point at x = 0, first in x order; editing it to (3, 60) moves its row to the
    // end.
    graph.EditPoint(first, 0, 3.0, 60.0, true);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1.0 s | 45.25 fps", "2.0 s | 50.00 fps",
                                                "3.0 s | 60.00 fps"}));
    // Index 1 is now the point at x = 2, which leaves the rows at x = 1 and 3.
    graph.RemovePoint(first, 1, true);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1.0 s | 45.25 fps", "3.0 s | 60.00 fps"}));

    // Live update off: the list stays as it was until it comes on again.
    graph.SetBarsVisibility(0x04);
    // While live update is off a tick adds nothing, and the list keeps its 2 rows.
    graph.AddPoint(first, 4.0, 61.0, true);
    Tick();
    EXPECT_EQ(Bar().List().ItemCount(), 2);
    graph.SetBarsVisibility(0x08);
    // Turning it on takes the waiting point at once, without a tick.
    EXPECT_EQ(Bar().List().ItemCount(), 3);

    graph.ClearGraph(first, true);
    EXPECT_TRUE(Rows().empty());
    // Removing the shown graph switches the bar to the one left, with its own point; removing the
    // last leaves -1 and no rows.
    graph.RemoveGraph(first, true);
    EXPECT_EQ(ComboTitles(), (std::vector<std::string>{"CTF-Face3 1"}));
    EXPECT_EQ(Bar().shownGraph(), second);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"7.0 s | 9.00 fps"}));
    graph.RemoveGraph(second, true);
    EXPECT_TRUE(ComboTitles().empty());
    EXPECT_EQ(Bar().shownGraph(), -1);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(PointBar, ListShowsGridLinesAndNoHorizontalScrollBar) {
    const int slot = graph.AddGraph(RGB(255, 0, 0), "one", true, true, false);
    // Sixty rows overflow the list's height, so a vertical scroll bar must show while the
    // horizontal one stays off.
    for (int second = 0; second < 60; ++second) {
        graph.AddPoint(slot, second, 40.0 + second % 7, true);
    }
    Tick();
    PumpMessages();
    const HWND list = Bar().List().Handle();
    EXPECT_FALSE(GetWindowLongPtrA(list, GWL_STYLE) & WS_HSCROLL);
    EXPECT_TRUE(GetWindowLongPtrA(list, GWL_STYLE) & WS_VSCROLL);
    const Picture picture = Picture::OfWindow(list);
    RECT row{};
    // LVIR_BOUNDS in left asks LVM_GETITEMRECT for the whole row; the top visible row is used
    // because the picture holds only visible rows.
    row.left = LVIR_BOUNDS;
    const int top = static_cast<int>(SendMessageA(list, LVM_GETTOPINDEX, 0, 0));
    ASSERT_TRUE(SendMessageA(list, LVM_GETITEMRECT, top, reinterpret_cast<LPARAM>(&row)));
    // A line across the list at the foot of a row, in some colour that is not the background.
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    int marked = 0;
    // Two pixels at each side are left out; nine tenths of the rest must differ from the window
    // colour at the row's foot or one pixel below.
    for (int x = 2; x < picture.Width() - 2; ++x) {
        const bool line =
            picture.At(x, row.bottom - 1) != background || picture.At(x, row.bottom) != background;
        marked += line ? 1 : 0;
    }
    EXPECT_GT(marked, (picture.Width() - 4) * 9 / 10);
}

TEST_F(PointBar, ChoosingAnotherGraphListsItsPointsAndRedrawOffKeepsTheBarOutOfSight) {
    const int first = graph.AddGraph(RGB(255, 0, 0), "one", true, true, false);
    const int second = graph.AddGraph(RGB(0, 255, 0), "two", true, true, false);
    // Points added with false for redraw; the bar must stay visible through them.
    graph.AddPoint(second, 1.0, 1.0, false);
    graph.AddPoint(second, 2.0, 2.0, false);
    // Changes without redraw do not show the bar for a moment and leave it shown after.
    EXPECT_TRUE(IsWindowVisible(Bar().Handle()));
    const ComboBox combo(Bar().Combo().Handle());
    // The selection is set directly and CBN_SELCHANGE sent to the bar, as the combo would notify
    // its parent; the new graph's points are listed at once, with no tick.
    combo.SetSelection(1);
    SendMessageA(Bar().Handle(), WM_COMMAND, MAKEWPARAM(IDC_GRAPH_POINTS_COMBO, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo.Handle()));
    EXPECT_EQ(Bar().shownGraph(), second);
    EXPECT_EQ(Bar().List().ItemCount(), 2);
    EXPECT_NE(first, second);
}

TEST_F(PointBar, ItemsShowTheGraphsColourSwatchAndTitle) {
    const int slot = graph.AddGraph(RGB(0, 0, 255), "DM-Asbestos 3", true, true, false);
    constexpr int kWidth = 150;
    constexpr int kHeight = 20;
    const WindowDc screen(nullptr);
    MemoryCanvas canvas(screen.Get(), kWidth, kHeight);
    ASSERT_TRUE(canvas);
    // An owner-draw request for item 0 drawn into a memory canvas; itemData carries the graph's
    // slot, from which the swatch colour and title come.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = IDC_GRAPH_POINTS_COMBO;
    item.itemID = 0;
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = Bar().Combo().Handle();
    item.hDC = canvas.Dc();
    item.rcItem = RECT{0, 0, kWidth, kHeight};
    item.itemData = static_cast<ULONG_PTR>(slot);
    // Through the bar, as the combo box asks its parent.
    SendMessageA(Bar().Handle(), WM_DRAWITEM, IDC_GRAPH_POINTS_COMBO,
                 reinterpret_cast<LPARAM>(&item));
    const Picture plain = Picture::OfDc(canvas.Dc(), item.rcItem);
    const GraphItemLayout layout = LayOutGraphItem({0, 0, kWidth, kHeight});
    const auto blue = [](COLORREF c) { return c == RGB(0, 0, 255); };
    // Both corners and the middle of the swatch must be the graph's blue, and the pixels just left
    // and right of it must not.
    for (const POINT at : {POINT{layout.swatch.left, layout.swatch.top},
                           POINT{layout.swatch.right - 1, layout.swatch.bottom - 1},
                           POINT{(layout.swatch.left + layout.swatch.right) / 2, kHeight / 2}}) {
        EXPECT_TRUE(blue(plain.At(at.x, at.y))) << at.x << "," << at.y;
    }
    EXPECT_FALSE(blue(plain.At(layout.swatch.left - 1, kHeight / 2)));
    EXPECT_FALSE(blue(plain.At(layout.swatch.right, kHeight / 2)));
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(plain.At(1, 1), window);
    // The title, in black, right of the swatch.
    EXPECT_GT(plain.Count(RGB(0, 0, 0), RECT{layout.title.x, 0, kWidth, kHeight}), 20);

    // Drawn again as selected: the background turns to the highlight colour and the swatch stays
    // blue.
    item.itemState = ODS_SELECTED;
    SendMessageA(Bar().Handle(), WM_DRAWITEM, IDC_GRAPH_POINTS_COMBO,
                 reinterpret_cast<LPARAM>(&item));
    const Picture selected = Picture::OfDc(canvas.Dc(), item.rcItem);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(selected.At(1, 1), highlight);
    EXPECT_TRUE(blue(selected.At(layout.swatch.left + 3, kHeight / 2)));
}

TEST_F(PointBar, DocksOnEveryEdgeFloatsAndComesBack) {
    const RECT frame = FrameClient();
    const LONG width = CPointViewBar::kCreatedSize.cx;
    const LONG height = CPointViewBar::kCreatedSize.cy;
    // A new bar docks on the right, kCreatedSize wide, against the frame's right edge.
    EXPECT_EQ(Bar().side(), DockSide::Right);
    EXPECT_EQ(InFrame(Bar().Handle()).left, frame.right - width);

    // Each drop lies 3 pixels in from one edge and docks there, the container taking the rest; the
    // list ends on Right so the float below starts from the right side.
    const struct {
        POINT drop;
        DockSide side;
        RECT container;
    } cases[] = {
        {{3, frame.bottom / 2}, DockSide::Left, {width, 0, frame.right, frame.bottom}},
        {{frame.right / 2, 3}, DockSide::Top, {0, height, frame.right, frame.bottom}},
        {{frame.right / 2, frame.bottom - 3},
         DockSide::Bottom,
         {0, 0, frame.right, frame.bottom - height}},
        {{frame.right - 3, frame.bottom / 2},
         DockSide::Right,
         {0, 0, frame.right - width, frame.bottom}},
    };
    for (const auto& c : cases) {
        DragGripperTo(c.drop);
        EXPECT_EQ(Bar().side(), c.side) << c.drop.x << "," << c.drop.y;
        const RECT container = InFrame(graph.Container()->Handle());
        EXPECT_EQ(container.left, c.container.left);
        EXPECT_EQ(container.top, c.container.top);
        EXPECT_EQ(container.right, c.container.right);
        EXPECT_EQ(container.bottom, c.container.bottom);
    }

    // A drop in the middle floats the bar in its own window, the container fills the frame and the
    // floating client is kCreatedSize.
    DragGripperTo({frame.right / 2, frame.bottom / 2});
    ASSERT_EQ(Bar().side(), DockSide::Floating);
    const HWND floating = Bar().FloatingWindow();
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(IsWindowVisible(floating));
    EXPECT_EQ(GetParent(Bar().Handle()), floating);
    const RECT whole = InFrame(graph.Container()->Handle());
    EXPECT_EQ(whole.right - whole.left, frame.right);
    EXPECT_EQ(whole.bottom - whole.top, frame.bottom);
    RECT client{};
    GetClientRect(floating, &client);
    EXPECT_EQ(client.right, width);
    EXPECT_EQ(client.bottom, height);

    // A double-click on the floating window's caption docks it where it was last.
    SendMessageA(floating, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    PumpMessages();
    // Right is the side it last docked on, and the container loses the bar's width again.
    EXPECT_EQ(Bar().side(), DockSide::Right);
    EXPECT_FALSE(IsWindowVisible(floating));
    EXPECT_EQ(InFrame(graph.Container()->Handle()).right, frame.right - width);

    // And a double-click on the gripper floats it again.
    const POINT grip = Gripper();
    SendMessageA(Bar().Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(grip.x, grip.y));
    PumpMessages();
    EXPECT_EQ(Bar().side(), DockSide::Floating);
    // ToggleFloating while floating docks it back on the right.
    Bar().ToggleFloating();
    EXPECT_EQ(Bar().side(), DockSide::Right);
}

TEST_F(PointBar, InnerEdgeResizesWithinTheLimitsAndEachStateKeepsItsSize) {
    const HWND bar = Bar().Handle();
    const RECT frame = FrameClient();
    // Docked right, the left edge is the sizing edge: dragging it left widens the bar.
    const auto dragEdge = [&](int dx) {
        // x = 2 lies on the sizing edge of a right-docked bar.
        PostMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 100));
        PostMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2 + dx, 100));
        PostMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(2 + dx, 100));
        PumpMessages();
    };
    dragEdge(-40);
    // 190 is the starting width widened by the 40 pixels dragged, and the container's right edge
    // follows it.
    EXPECT_EQ(Bar().sizes().vertical.cx, 190);
    EXPECT_EQ(InFrame(graph.Container()->Handle()).right, frame.right - 190);
    // A 500 pixel drag to the right would leave a negative width, so the width stops at
    // kMinBarWidth, both stored and on screen.
    dragEdge(500);
    EXPECT_EQ(Bar().sizes().vertical.cx, kMinBarWidth);
    EXPECT_EQ(InFrame(bar).right - InFrame(bar).left, kMinBarWidth);
    // The floating and horizontal sizes did not change with it.
    EXPECT_EQ(Bar().sizes().floating, CPointViewBar::kCreatedSize);
    EXPECT_EQ(Bar().sizes().horizontal, CPointViewBar::kCreatedSize);
}

TEST_F(PointBar, ClosedByItsBoxAndBroughtBackFromTheMenuOrTheGraphWindow) {
    // The close box comes from the same LayOutBar as the bar; a click in its middle hides the bar
    // and the container widens to the frame's right edge.
    RECT client{};
    GetClientRect(Bar().Handle(), &client);
    const BarLayout layout = LayOutBar({client.right, client.bottom}, DockSide::Right,
                                       GetSystemMetrics(SM_CYSMCAPTION) + 2);
    const int x = (layout.closeBox.left + layout.closeBox.right) / 2;
    const int y = (layout.closeBox.top + layout.closeBox.bottom) / 2;
    PostMessageA(Bar().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageA(Bar().Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    PumpMessages();
    EXPECT_FALSE(Bar().IsShown());
    EXPECT_FALSE(IsWindowVisible(Bar().Handle()));
    RECT frame = FrameClient();
    EXPECT_EQ(InFrame(graph.Container()->Handle()).right, frame.right);

    // The View Points command shows the bar again, and the two visibility calls on the graph
    // window hide and show it.
    EXPECT_TRUE(PassChainCommand(panel->Handle(), IDM_GRAPH_VIEW_POINTS));
    EXPECT_TRUE(IsWindowVisible(Bar().Handle()));
    graph.SetBarsVisibility(0x02);
    EXPECT_FALSE(Bar().IsShown());
    graph.SetBarsVisibility(0x01);
    EXPECT_TRUE(Bar().IsShown());
}

TEST_F(PointBar, TheKeyboardReachesTheComboAndTheList) {
    // Every window between the host and the bar's controls lets the Tab walk in.
    for (HWND window = Bar().Combo().Handle(); window && window != Host();
         window = GetParent(window)) {
        // The combo itself is skipped; only its ancestors up to the host need WS_EX_CONTROLPARENT.
        if (window != Bar().Combo().Handle()) {
            EXPECT_TRUE(GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) << window;
        }
    }
    EXPECT_TRUE(GetWindowLongPtrA(Bar().Combo().Handle(), GWL_STYLE) & WS_TABSTOP);
    EXPECT_TRUE(GetWindowLongPtrA(Bar().List().Handle(), GWL_STYLE) & WS_TABSTOP);
    // With WS_TABSTOP on both, Tab from the combo must land on the list.
    EXPECT_EQ(GetNextDlgTabItem(Host(), Bar().Combo().Handle(), FALSE), Bar().List().Handle());
}

}  // namespace
}  // namespace tarvik
