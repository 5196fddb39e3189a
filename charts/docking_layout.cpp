/*
 * Pure geometry for a docking bar, with no state kept between calls; callers pass the frame, dock
 * side and BarSizes each time. It splits the frame between the bar and the window beside it, and
 * turns a drag on the sizing edge into a new extent. It also picks the side a dragged bar drops on
 * and lays out the gripper, close box and content inside the bar. Layout and resizing clamp
 * through the same minimums and MaxDockedExtent, so a drag cannot end at an extent the layout
 * would not show.
 */
#include "charts/docking_layout.h"

#include <algorithm>
#include <cstdlib>

namespace tarvik {

PixelSize& BarSizes::For(DockSide side) {
    // Any side that is neither horizontal nor vertical, that is Floating, selects the floating
    // size.
    return IsHorizontalDock(side) ? horizontal : IsVerticalDock(side) ? vertical : floating;
}

const PixelSize& BarSizes::For(DockSide side) const {
    return IsHorizontalDock(side) ? horizontal : IsVerticalDock(side) ? vertical : floating;
}

PixelSize AtLeastMinimum(PixelSize size) {
    return {std::max(size.cx, kMinBarWidth), std::max(size.cy, kMinBarHeight)};
}

int MaxDockedExtent(PixelSize frame, DockSide side) {
    const int along = IsVerticalDock(side) ? frame.cx : frame.cy;
    const int minimum = IsVerticalDock(side) ? kMinBarWidth : kMinBarHeight;
    // Docked left with a 300-wide frame gives 267. With a 50-wide frame, 17 is raised to 33, so
    // the result never falls below the minimum even when the frame is smaller.
    return std::max(along - minimum, minimum);
}

namespace {
// The docked extent actually shown: the stored one, kept between the minimum and what the
// frame leaves.
int ShownExtent(PixelSize frame, DockSide side, const BarSizes& sizes) {
    // A vertical dock uses the stored width, a horizontal one the stored height, each first raised
    // to its minimum.
    const PixelSize stored = AtLeastMinimum(sizes.For(side));
    const int extent = IsVerticalDock(side) ? stored.cx : stored.cy;
    return std::min(extent, MaxDockedExtent(frame, side));
}
}  // namespace

FrameLayout LayOutFrame(PixelSize frame, DockSide side, bool barVisible, const BarSizes& sizes) {
    // Negative frame sizes count as 0.
    const int width = std::max(frame.cx, 0);
    const int height = std::max(frame.cy, 0);
    FrameLayout layout;
    layout.rest = {0, 0, width, height};
    if (!barVisible || side == DockSide::Floating) {
        return layout;
    }
    layout.barDocked = true;
    // Docked left in a 300 by 200 frame with a vertical size of 200: the extent is min(200, 267) =
    // 200, so the bar is {0,0,200,200} and the rest {200,0,300,200}.
    const int extent = ShownExtent({width, height}, side, sizes);
    switch (side) {
        case DockSide::Left:
            layout.bar = {0, 0, extent, height};
            layout.rest = {extent, 0, width, height};
            break;
        case DockSide::Right:
            layout.bar = {width - extent, 0, width, height};
            layout.rest = {0, 0, width - extent, height};
            break;
        case DockSide::Top:
            layout.bar = {0, 0, width, extent};
            layout.rest = {0, extent, width, height};
            break;
        case DockSide::Bottom:
            layout.bar = {0, height - extent, width, height};
            layout.rest = {0, 0, width, height - extent};
            break;
        case DockSide::Floating:
            break;
    }
    // A frame smaller than the bar's minimum: the bar takes what there is.
    layout.rest.right = std::max(layout.rest.right, layout.rest.left);
    layout.rest.bottom = std::max(layout.rest.bottom, layout.rest.top);
    return layout;
}

int ResizedExtent(DockSide side, int start, int dx, int dy, PixelSize frame) {
    // Dragging moves the edge facing the rest. For a right or bottom dock that edge is on the
    // bar's near side, so moving it left or up grows the bar. Docked right with start 200 and dx
    // -30 gives 230.
    int delta = 0;
    switch (side) {
        case DockSide::Left:
            delta = dx;
            break;
        case DockSide::Right:
            delta = -dx;
            break;
        case DockSide::Top:
            delta = dy;
            break;
        case DockSide::Bottom:
            delta = -dy;
            break;
        case DockSide::Floating:
            return start;
    }
    const int minimum = IsVerticalDock(side) ? kMinBarWidth : kMinBarHeight;
    // std::clamp needs its low bound not above its high bound; MaxDockedExtent never returns less
    // than this same minimum, so that always holds.
    return std::clamp(start + delta, minimum, MaxDockedExtent(frame, side));
}

PixelRect SizingEdge(const PixelRect& bar, DockSide side) {
    switch (side) {
        case DockSide::Left:
            // A kBarEdgeWidth strip on the inside of the bar, along the side that faces the rest
            // of the frame.
            return {bar.right - kBarEdgeWidth, bar.top, bar.right, bar.bottom};
        case DockSide::Right:
            return {bar.left, bar.top, bar.left + kBarEdgeWidth, bar.bottom};
        case DockSide::Top:
            return {bar.left, bar.bottom - kBarEdgeWidth, bar.right, bar.bottom};
        case DockSide::Bottom:
            return {bar.left, bar.top, bar.right, bar.top + kBarEdgeWidth};
        case DockSide::Floating:
            break;
    }
    // A floating bar has no sizing edge, so the result is an empty rectangle.
    return {0, 0, 0, 0};
}

DockSide DropSide(const PixelRect& frame, PixelPoint cursor, int zone) {
    // The frame is widened by `zone` on every side, with right and bottom exclusive. A cursor
    // outside that widened area floats without the distances being measured.
    const bool besideVertically = cursor.y >= frame.top - zone && cursor.y < frame.bottom + zone;
    const bool besideHorizontally = cursor.x >= frame.left - zone && cursor.x < frame.right + zone;
    if (!besideVertically || !besideHorizontally) {
        return DockSide::Floating;
    }
    struct Candidate {
        DockSide side;
        int distance;
    };
    // Right and bottom distances are measured to the last pixel inside the frame. Ties go to the
    // earlier entry, because only a strictly smaller distance replaces the nearest.
    const Candidate candidates[] = {
        {DockSide::Left, std::abs(cursor.x - frame.left)},
        {DockSide::Top, std::abs(cursor.y - frame.top)},
        {DockSide::Right, std::abs(cursor.x - (frame.right - 1))},
        {DockSide::Bottom, std::abs(cursor.y - (frame.bottom - 1))},
    };
    const Candidate* nearest = &candidates[0];
    for (const Candidate& candidate : candidates) {
        if (candidate.distance < nearest->distance) {
            nearest = &candidate;
        }
    }
    // With frame {0,0,100,100} and zone 10, cursor (95,3) gives distances 95, 3, 4 and 96, so Top
    // wins. Cursor (50,50) is at least 49 from every edge, so it floats.
    return nearest->distance <= zone ? nearest->side : DockSide::Floating;
}

BarLayout LayOutBar(PixelSize client, DockSide side, int gripperThickness) {
    BarLayout layout;
    PixelRect inner{0, 0, std::max(client.cx, 0), std::max(client.cy, 0)};
    if (side == DockSide::Floating) {
        layout.content = inner;
        return layout;
    }
    // The edge is taken from the full client before it is trimmed off the content.
    layout.edge = SizingEdge(inner, side);
    switch (side) {
        case DockSide::Left:
            inner.right -= kBarEdgeWidth;
            break;
        case DockSide::Right:
            inner.left += kBarEdgeWidth;
            break;
        case DockSide::Top:
            inner.bottom -= kBarEdgeWidth;
            break;
        case DockSide::Bottom:
            inner.top += kBarEdgeWidth;
            break;
        case DockSide::Floating:
            break;
    }
    // With a gripper thickness of 14 the close box is 10 square, 2 pixels in from the gripper's
    // corner. A thickness under 4 gives an empty box.
    const int box = std::max(gripperThickness - 4, 0);
    if (IsVerticalDock(side)) {
        layout.gripper = {inner.left, inner.top, inner.right, inner.top + gripperThickness};
        layout.closeBox = {layout.gripper.right - 2 - box, layout.gripper.top + 2,
                           layout.gripper.right - 2, layout.gripper.top + 2 + box};
        inner.top = layout.gripper.bottom;
    } else {
        layout.gripper = {inner.left, inner.top, inner.left + gripperThickness, inner.bottom};
        layout.closeBox = {layout.gripper.left + 2, layout.gripper.top + 2,
                           layout.gripper.left + 2 + box, layout.gripper.top + 2 + box};
        inner.left = layout.gripper.right;
    }
    // A client smaller than the edge plus the gripper leaves an empty content rectangle rather
    // than an inverted one.
    inner.right = std::max(inner.right, inner.left);
    inner.bottom = std::max(inner.bottom, inner.top);
    layout.content = inner;
    return layout;
}

PointBarControls LayOutPointBar(const PixelRect& content, int comboHeight) {
    constexpr int kMargin = 5;
    constexpr int kGap = 10;
    PointBarControls controls;
    const int left = content.left + kMargin;
    // Right and bottom never pass left and top, so a small content area gives empty controls.
    const int right = std::max(content.right - kMargin, left);
    controls.combo = {left, content.top + kMargin, right, content.top + kMargin + comboHeight};
    const int listTop = controls.combo.bottom + kGap;
    controls.list = {left, listTop, right, std::max(content.bottom - kMargin, listTop)};
    return controls;
}

}  // namespace tarvik
