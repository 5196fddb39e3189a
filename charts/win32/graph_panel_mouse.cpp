// The panel under the mouse: the coordinates tooltip, panning with Shift, the rubber band, the
// zoom tool's tracker and the chained context menu.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "base/format.h"
#include "base/win32/tooltip.h"
#include "charts/graph_pixels.h"
#include "charts/win32/graph_panel.h"

namespace tarvik {

namespace {
// The tooltip text is rebuilt on every fourth move only, so a fast drag formats and sends fewer
// messages; moves_ counts every move, including those made while panning or dragging.
constexpr int kMovesPerTooltipUpdate = 4;

// One tool covers the whole panel: TTF_IDISHWND makes uId the panel's handle, and TTF_SUBCLASS
// lets the tooltip see the panel's mouse messages itself.
TOOLINFOA ToolOf(HWND window, const char* text) {
    TOOLINFOA tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = const_cast<char*>(text);
    return tool;
}
}  // namespace

bool CGraphPanel::OnCreate() {
    // The panel is registered in the graph chain under its own handle, the same handle
    // ShowChainMenu and PassChainCommand are later given.
    JoinGraphChain(Handle(), this);
    {
        WindowDc screen(Handle());
        // The mark size follows the screen's vertical dots per inch, with 96 assumed when no
        // screen DC is got; the DC is released at the end of this block.
        markHalf_ = MarkHalfSize(screen ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 96);
    }
    tooltip_ = CreateTooltipWindow(Handle());
    if (tooltip_) {
        TOOLINFOA tool = ToolOf(Handle(), "");
        SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        // The tool starts with empty text and inactive; ShowCoordinates switches it on only while
        // kTraceMouseFlag is set.
        SendMessageA(tooltip_, TTM_ACTIVATE, FALSE, 0);
    }
    return true;
}

// Pixels become values through the same mappings Render uses, so the text matches the drawn graph.
// Axis 1 formats X and 0 formats Y, and coordinates_ is kept even when no tooltip exists.
void CGraphPanel::ShowCoordinates(int x, int y) {
    const PixelRect panel = ClientPixels();
    const GraphRange range = Range();
    coordinates_ = Format(
        "x=%s, y=%s", graphs_.FormatAxisOutput(XMapping(panel, range.x).ValueOf(x), 1, 1).c_str(),
        graphs_.FormatAxisOutput(YMapping(panel, range.y).ValueOf(y), 0, 1).c_str());
    if (!tooltip_) {
        return;
    }
    const bool on = (flags_ & kTraceMouseFlag) != 0;
    // Activation follows the flag at every update, so a changed flag takes effect at the next
    // fourth move.
    SendMessageA(tooltip_, TTM_ACTIVATE, on ? TRUE : FALSE, 0);
    TOOLINFOA tool = ToolOf(Handle(), coordinates_.c_str());
    SendMessageA(tooltip_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
}

void CGraphPanel::OnMouseMove(int x, int y, WPARAM) {
    if (++moves_ % kMovesPerTooltipUpdate == 0) {
        ShowCoordinates(x, y);
    }
    const PixelPoint at{x, y};
    // Panning, zoom dragging and the rubber band are chosen at the button press; panning is
    // checked first.
    if (panning_) {
        const PixelRect panel = ClientPixels();
        const GraphRange range = Range();
        // The range moves by the step since the last move, not since the press, which is why
        // lastMouse_ is updated afterwards; UpdateWindow paints at once so the picture follows the
        // mouse.
        SetRange(
            PannedRange(range, XMapping(panel, range.x), YMapping(panel, range.y), lastMouse_, at),
            true);
        lastMouse_ = at;
        UpdateWindow(Handle());
    } else if (tracker_.dragging()) {
        tracker_.DragTo(at);
        Invalidate();
    } else if (rubberBand_) {
        band_.right = x;
        band_.bottom = y;
        Invalidate();
    }
}

void CGraphPanel::OnButtonDown(MouseButton button, int x, int y, WPARAM keys) {
    // A click gives the keyboard to the graph, so the menu key opens its menu.
    SetFocus(Handle());
    if (button != MouseButton::kLeft) {
        return;
    }
    const PixelPoint at{x, y};
    // Shift takes priority over the zoom tool, and the rubber band is the fallback.
    if (keys & MK_SHIFT) {
        panning_ = true;
        lastMouse_ = at;
    } else if (zoomOn_) {
        // When the tracker refuses the press, nothing starts and no capture is taken.
        if (!tracker_.BeginDrag(at)) {
            return;
        }
    } else {
        rubberBand_ = true;
        band_ = {x, y, x, y};
    }
    // Capture keeps move and up messages coming while the mouse is outside the panel;
    // OnCaptureLost clears the state if another window takes it.
    SetCapture(Handle());
}

void CGraphPanel::OnButtonUp(MouseButton button, int, int, WPARAM) {
    if (button != MouseButton::kLeft) {
        return;
    }
    if (rubberBand_) {
        rubberBand_ = false;
        // The band may be drawn in any direction, so it is normalised: a press at (50,40) and a
        // release at (10,90) give left 10, top 40, right 50, bottom 90.
        const PixelRect band{std::min(band_.left, band_.right), std::min(band_.top, band_.bottom),
                             std::max(band_.left, band_.right), std::max(band_.top, band_.bottom)};
        // A click is no rectangle; a drawn one becomes the zoom tool's, ready to apply.
        if (band.Width() > 1 && band.Height() > 1) {
            tracker_.SetRect(band);
            zoomOn_ = true;
        }
        Invalidate();
    }
    // Panning and a tracker drag end on any left button up, whichever of them was active.
    panning_ = false;
    tracker_.EndDrag();
    if (GetCapture() == Handle()) {
        ReleaseCapture();
    }
}

// Every drag state is dropped without applying the band, so a band cut short never becomes the
// zoom rectangle.
void CGraphPanel::OnCaptureLost() {
    panning_ = false;
    rubberBand_ = false;
    tracker_.EndDrag();
}

// Ids outside the graph menu's range are answered false without being passed along.
bool CGraphPanel::OnCommand(int id, int, HWND) {
    // The menu's commands also come as commands, from a keyboard shortcut or another program.
    return id >= IDM_GRAPH_POINT_MARKS && id <= IDM_GRAPH_SAVE_PICTURE &&
           PassChainCommand(Handle(), id);
}

// False is always returned, so the default handling still processes the focus messages.
bool CGraphPanel::OnOtherMessage(UINT message, WPARAM, LPARAM, LRESULT&) {
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        // The focus rectangle comes and goes.
        Invalidate();
    }
    return false;
}

bool CGraphPanel::OnContextMenu(HWND, POINT screen) {
    ShowChainMenu(Handle(), Handle(), screen);
    return true;
}

}  // namespace tarvik
