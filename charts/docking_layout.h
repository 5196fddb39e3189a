#pragma once
// Where a resizable docking bar and the window beside it go: the bar on one edge of its frame
// or floating on its own, a size kept for each of those states, the edge the user resizes it
// by, and the edge a dragged bar is dropped on.
#include "base/geometry.h"

namespace tarvik {

enum class DockSide { Left, Top, Right, Bottom, Floating };

constexpr bool IsVerticalDock(DockSide side) {
    return side == DockSide::Left || side == DockSide::Right;
}
constexpr bool IsHorizontalDock(DockSide side) {
    return side == DockSide::Top || side == DockSide::Bottom;
}

struct PixelSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const PixelSize& other) const { return cx == other.cx && cy == other.cy; }
};

constexpr int kMinBarWidth = 33;
constexpr int kMinBarHeight = 32;
constexpr int kBarEdgeWidth = 5;
constexpr PixelSize kDefaultBarSize{200, 200};

// A docked horizontal bar uses the height of its horizontal size, a vertical one the width of
// its vertical size; a floating bar uses the whole floating size as its client.
struct BarSizes {
    PixelSize horizontal = kDefaultBarSize;
    PixelSize vertical = kDefaultBarSize;
    PixelSize floating = kDefaultBarSize;

    // The size of the state `side` names.
    PixelSize& For(DockSide side);
    const PixelSize& For(DockSide side) const;
    bool operator==(const BarSizes& other) const {
        return horizontal == other.horizontal && vertical == other.vertical &&
               floating == other.floating;
    }
};

// Never below the bar's minimum.
PixelSize AtLeastMinimum(PixelSize size);

// The frame's client split between a docked bar and the window beside it; a hidden or floating
// bar leaves the whole frame to the other window.
struct FrameLayout {
    bool barDocked = false;
    PixelRect bar{0, 0, 0, 0};
    PixelRect rest{0, 0, 0, 0};
};
FrameLayout LayOutFrame(PixelSize frame, DockSide side, bool barVisible, const BarSizes& sizes);

// The largest extent a docked bar may take along its frame: the window beside it keeps at least
// the bar's own minimum.
int MaxDockedExtent(PixelSize frame, DockSide side);

// The docked bar's extent after its sizing edge was dragged by (dx, dy) from `start`.
int ResizedExtent(DockSide side, int start, int dx, int dy, PixelSize frame);

// The edge of the docked bar that resizes it: the one facing the rest of the frame.
PixelRect SizingEdge(const PixelRect& barClient, DockSide side);

// Where a bar dragged to `cursor` lands: the nearest edge of the frame when the cursor is within
// `zone` pixels of it (inside or just outside), otherwise floating.
DockSide DropSide(const PixelRect& frameOnScreen, PixelPoint cursor, int zone);

// Inside the bar: the gripper band (along the top of a vertical bar, down the left of a
// horizontal one, none when floating), the sizing edge, and what remains for the bar's own
// controls.
struct BarLayout {
    PixelRect gripper{0, 0, 0, 0};
    PixelRect closeBox{0, 0, 0, 0};
    PixelRect edge{0, 0, 0, 0};
    PixelRect content{0, 0, 0, 0};
};
BarLayout LayOutBar(PixelSize client, DockSide side, int gripperThickness);

// The point list's controls in the bar's content: the combo box along the top, 5 pixels in from
// the edges, and the list 10 pixels under it down to 5 pixels above the bottom.
struct PointBarControls {
    PixelRect combo{0, 0, 0, 0};
    PixelRect list{0, 0, 0, 0};
};
PointBarControls LayOutPointBar(const PixelRect& content, int comboHeight);

}  // namespace tarvik
