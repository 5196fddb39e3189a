/*
 * Checks the pure geometry of a bar docked to a frame edge. LayOutFrame splits the frame into the
 * bar and the rest, ResizedExtent follows a drag of the bar's inner edge, and DropSide picks an
 * edge from the cursor. LayOutBar and LayOutPointBar then place the parts inside the bar.
 * Rectangles are {left, top, right, bottom}, with Width() and Height() taken as differences. In
 * every case the results are clamped to minimums, and no rectangle is allowed a negative size.
 */
#include "charts/docking_layout.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

constexpr PixelSize kFrame{600, 400};

// The unused dimension of each size is 999, so taking the wrong one would show. Right: the bar
// runs from 600 - 150 = 450 to 600. Bottom: it starts at 400 - 120 = 280.
TEST(LayOutFrame, DockedBarTakesItsEdgeAndTheRestGoesBeside) {
    BarSizes sizes;
    sizes.vertical = {150, 999};    // only the width counts when docked left or right
    sizes.horizontal = {999, 120};  // only the height counts when docked top or bottom
    const struct {
        DockSide side;
        PixelRect bar;
        PixelRect rest;
    } cases[] = {
        {DockSide::Left, {0, 0, 150, 400}, {150, 0, 600, 400}},
        {DockSide::Right, {450, 0, 600, 400}, {0, 0, 450, 400}},
        {DockSide::Top, {0, 0, 600, 120}, {0, 120, 600, 400}},
        {DockSide::Bottom, {0, 280, 600, 400}, {0, 0, 600, 280}},
    };
    for (const auto& c : cases) {
        const FrameLayout layout = LayOutFrame(kFrame, c.side, true, sizes);
        EXPECT_TRUE(layout.barDocked);
        EXPECT_EQ(layout.bar, c.bar) << static_cast<int>(c.side);
        EXPECT_EQ(layout.rest, c.rest) << static_cast<int>(c.side);
    }
}

// A floating bar, or a hidden one (third argument false), takes no room even with empty sizes, and
// barDocked is false.
TEST(LayOutFrame, FloatingOrHiddenBarLeavesTheWholeFrame) {
    const PixelRect whole{0, 0, 600, 400};
    EXPECT_EQ(LayOutFrame(kFrame, DockSide::Floating, true, {}).rest, whole);
    EXPECT_FALSE(LayOutFrame(kFrame, DockSide::Floating, true, {}).barDocked);
    EXPECT_EQ(LayOutFrame(kFrame, DockSide::Left, false, {}).rest, whole);
    EXPECT_FALSE(LayOutFrame(kFrame, DockSide::Left, false, {}).barDocked);
}

// Stored extents of 5 are raised to the minimum. A stored width of 5000 is capped so that the rest
// keeps kMinBarWidth. In a 20x20 frame the bar's minimum wins and the rest's width only has to be
// nonnegative.
TEST(LayOutFrame, StoredSizesAreKeptBetweenTheMinimumAndWhatTheFrameLeaves) {
    BarSizes sizes;
    sizes.vertical = {5, 5};
    EXPECT_EQ(LayOutFrame(kFrame, DockSide::Left, true, sizes).bar.Width(), kMinBarWidth);
    sizes.horizontal = {5, 5};
    EXPECT_EQ(LayOutFrame(kFrame, DockSide::Top, true, sizes).bar.Height(), kMinBarHeight);
    sizes.vertical = {5000, 5};
    const FrameLayout wide = LayOutFrame(kFrame, DockSide::Right, true, sizes);
    EXPECT_EQ(wide.rest.Width(), kMinBarWidth);
    // A frame too small for both: the bar keeps its minimum and the rest is empty, not negative.
    const FrameLayout tiny = LayOutFrame({20, 20}, DockSide::Left, true, sizes);
    EXPECT_EQ(tiny.bar.Width(), kMinBarWidth);
    EXPECT_GE(tiny.rest.Width(), 0);
}

// From an extent of 150 in the 600x400 frame: docked left, dx 30 gives 180; docked right, it gives
// 120; docked top, dy -40 gives 110; docked bottom, it gives 190. Large drags stop at the minimum
// or at 600 - kMinBarWidth, and a floating bar keeps 150.
TEST(ResizedExtent, FollowsTheInnerEdgeAndStopsAtTheLimits) {
    const struct {
        DockSide side;
        int dx, dy;
        int extent;
    } cases[] = {
        {DockSide::Left, 30, 99, 180},   // dragging the right edge outwards widens
        {DockSide::Right, 30, 99, 120},  // the left edge moved right narrows
        {DockSide::Top, 99, -40, 110},   // only the vertical move counts
        {DockSide::Bottom, 99, -40, 190},        {DockSide::Left, -500, 0, kMinBarWidth},
        {DockSide::Top, 0, -500, kMinBarHeight}, {DockSide::Right, -5000, 0, 600 - kMinBarWidth},
        {DockSide::Floating, 30, 30, 150},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResizedExtent(c.side, 150, c.dx, c.dy, kFrame), c.extent)
            << static_cast<int>(c.side) << " " << c.dx << "," << c.dy;
    }
}

// The frame spans x 100 to 700 and y 100 to 500, with a zone of 20. (90, 300) is 10 outside the
// left edge and still docks, while (50, 300) is 50 outside and floats. At (105, 102) the top edge
// is 2 away and the left edge 5, so the top wins.
TEST(DropSide, NearestEdgeWithinTheZoneElseFloating) {
    const PixelRect frame{100, 100, 700, 500};
    const struct {
        PixelPoint cursor;
        DockSide side;
    } cases[] = {
        {{105, 300}, DockSide::Left},    {{90, 300}, DockSide::Left},  // just outside still docks
        {{400, 110}, DockSide::Top},     {{690, 300}, DockSide::Right},
        {{400, 515}, DockSide::Bottom},  {{400, 300}, DockSide::Floating},  // the middle
        {{50, 300}, DockSide::Floating},                                    // far outside
        {{105, 102}, DockSide::Top},  // the corner goes to the nearer edge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DropSide(frame, c.cursor, 20), c.side) << c.cursor.x << "," << c.cursor.y;
    }
}

// For a right bar, the edge strip is on its left, facing the rest. An 18-high gripper runs along
// the top and the content fills what is below. The close box is 14x14, set 2 in from the gripper's
// top and right. For a top bar, the edge is the bottom 5 pixels and the gripper an 18-wide column
// on the left. A floating bar gets only content.
TEST(LayOutBar, GripperOnTheLongSideEdgeFacingTheRestControlsInside) {
    const BarLayout right = LayOutBar({150, 300}, DockSide::Right, 18);
    EXPECT_EQ(right.edge, (PixelRect{0, 0, kBarEdgeWidth, 300}));
    EXPECT_EQ(right.gripper, (PixelRect{kBarEdgeWidth, 0, 150, 18}));
    EXPECT_EQ(right.content, (PixelRect{kBarEdgeWidth, 18, 150, 300}));
    EXPECT_EQ(right.closeBox, (PixelRect{134, 2, 148, 16}));

    const BarLayout top = LayOutBar({500, 120}, DockSide::Top, 18);
    EXPECT_EQ(top.edge, (PixelRect{0, 115, 500, 120}));
    EXPECT_EQ(top.gripper, (PixelRect{0, 0, 18, 115}));
    EXPECT_EQ(top.content, (PixelRect{18, 0, 500, 115}));

    const BarLayout floating = LayOutBar({150, 200}, DockSide::Floating, 18);
    EXPECT_EQ(floating.content, (PixelRect{0, 0, 150, 200}));
    EXPECT_EQ(floating.gripper.Width(), 0);
    EXPECT_EQ(floating.edge.Width(), 0);
}

// Inside {5, 18, 150, 300} with a 5-pixel margin, the combo is 22 high, from y 23 to 45. The list
// starts 10 below it, at 55, and ends 5 above the bottom, at 295.
TEST(LayOutPointBar, ComboAlongTheTopListBelowItWithTheirMargins) {
    const PointBarControls controls = LayOutPointBar({5, 18, 150, 300}, 22);
    EXPECT_EQ(controls.combo, (PixelRect{10, 23, 145, 45}));
    EXPECT_EQ(controls.list, (PixelRect{10, 55, 145, 295}));
    // Too little room: the list is empty, never upside down.
    const PointBarControls cramped = LayOutPointBar({0, 0, 8, 30}, 22);
    EXPECT_GE(cramped.list.Height(), 0);
    EXPECT_GE(cramped.combo.Width(), 0);
}

}  // namespace
}  // namespace tarvik
