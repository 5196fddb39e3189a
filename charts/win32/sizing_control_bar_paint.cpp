// How the docking bar looks: its face, the gripper with its title and close box, the sizing
// edge, and the frame that shows where a dragged bar would go.
#include <algorithm>

#include "base/win32/gdi.h"
#include "charts/win32/sizing_control_bar.h"

namespace tarvik {

namespace {
constexpr int kDropFrameThickness = 3;

RECT ToRect(const PixelRect& rect) {
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

// The halftone frame that shows where a dragged bar would go; drawn twice it is gone.
void InvertDropFrame(const RECT& area) {
    WindowDc screen(nullptr);
    if (!screen) {
        return;
    }
    static constexpr WORD kHalftone[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    GdiBitmap pattern(CreateBitmap(8, 8, 1, 1, kHalftone));
    GdiBrush brush(CreatePatternBrush(pattern.Get()));
    SelectionGuard selected(screen.Get(), brush.Get());
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const int t = kDropFrameThickness;
    PatBlt(screen.Get(), area.left, area.top, width, t, PATINVERT);
    PatBlt(screen.Get(), area.left, area.bottom - t, width, t, PATINVERT);
    PatBlt(screen.Get(), area.left, area.top + t, t, height - 2 * t, PATINVERT);
    PatBlt(screen.Get(), area.right - t, area.top + t, t, height - 2 * t, PATINVERT);
}

}  // namespace

void CSizingControlBar::OnPaint(HDC dc, const RECT&) {
    RECT client{};
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (side_ == DockSide::Floating) {
        return;
    }
    const BarLayout layout = InnerLayout();
    RECT edge = ToRect(layout.edge);
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    PaintGripper(dc, layout);
}

void CSizingControlBar::PaintGripper(HDC dc, const BarLayout& layout) const {
    const PixelRect& band = layout.gripper;
    PaintCloseBox(dc, layout.closeBox);
    if (IsVerticalDock(side_)) {
        SavedDcState saved(dc);
        SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        RECT text{band.left + 4, band.top, layout.closeBox.left - 2, band.bottom};
        DrawTextA(dc, title_.c_str(), static_cast<int>(title_.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_CALCRECT);
        text.top = band.top;
        text.bottom = band.bottom;
        DrawTextA(dc, title_.c_str(), static_cast<int>(title_.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
        // Two ridges from the title to the close box: the part to take hold of.
        const int middle = (band.top + band.bottom) / 2;
        for (const int y : {middle - 3, middle + 1}) {
            RECT ridge{text.right + 6, y, layout.closeBox.left - 4, y + 3};
            if (ridge.right > ridge.left) {
                DrawEdge(dc, &ridge, BDR_RAISEDINNER, BF_RECT);
            }
        }
    } else {
        const int middle = (band.left + band.right) / 2;
        for (const int x : {middle - 3, middle + 1}) {
            RECT ridge{x, layout.closeBox.bottom + 4, x + 3, band.bottom - 4};
            if (ridge.bottom > ridge.top) {
                DrawEdge(dc, &ridge, BDR_RAISEDINNER, BF_RECT);
            }
        }
    }
}

void CSizingControlBar::PaintCloseBox(HDC dc, const PixelRect& box) const {
    // Drawn here rather than by the system, whose glyph needs a symbol font not every system
    // has.
    RECT frame = ToRect(box);
    if (closePressed_) {
        DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
    }
    const int inset = std::max(box.Width() / 4, 2);
    const int offset = closePressed_ ? 1 : 0;
    const GdiPen pen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT)));
    SelectionGuard selected(dc, pen.Get());
    // Two pixels thick, the lines ending one pixel past their last point.
    for (int thickness = 0; thickness < 2; ++thickness) {
        const int left = box.left + inset + offset + thickness;
        const int right = box.right - inset + offset + thickness - 1;
        const int top = box.top + inset + offset;
        const int bottom = box.bottom - inset + offset;
        MoveToEx(dc, left, top, nullptr);
        LineTo(dc, right, bottom);
        MoveToEx(dc, left, bottom - 1, nullptr);
        LineTo(dc, right, top - 1);
    }
}

void CSizingControlBar::ShowDropRect(const RECT* rect) {
    if (dropRectShown_) {
        InvertDropFrame(shownDropRect_);
        dropRectShown_ = false;
    }
    if (rect) {
        shownDropRect_ = *rect;
        InvertDropFrame(shownDropRect_);
        dropRectShown_ = true;
    }
}

}  // namespace tarvik
