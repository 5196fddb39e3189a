/*
 * Keeps the bar's place (side_), a size for each state and its shown flag, and moves its window
 * between the frame and a floating tool window by reparenting it. Changes of place, size or
 * visibility mostly end in host_->BarChanged, so the frame lays itself out again from Layout. A
 * left press on a docked bar's close box, inner edge or gripper starts one of three drags that
 * hold the mouse capture. OnMouseMove follows the drag, and OnButtonUp or OnCaptureLost ends it.
 * Create must run first: it sets the host, the frame and the sizes the other methods read.
 */
#include "charts/win32/sizing_control_bar.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/win32/gdi.h"
#include "base/win32/message_params.h"
#include "charts/bar_state.h"
#include "charts/win32/floating_bar_window.h"

namespace tarvik {

namespace {
// How near an edge of the frame a dragged bar must be dropped to dock there.
constexpr int kDockZone = 24;

// Half-open: the right and bottom edges lie outside, so rect {0,0,10,10} holds x and y from 0 to 9
// only.
bool Contains(const PixelRect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

}  // namespace

CSizingControlBar::CSizingControlBar(std::string title) : title_(std::move(title)) {}

CSizingControlBar::~CSizingControlBar() {
    DestroyBar();
}

void CSizingControlBar::DestroyBar() {
    // The bar's window first and unbound: destroying the floating window would otherwise take it
    // down through handlers of an object that is going.
    Destroy();
    floating_.reset();
}

bool CSizingControlBar::Create(Host& host, HWND frame, int id, PixelSize size) {
    host_ = &host;
    frame_ = frame;
    // All three sizes start equal and raised to the minimum, while the window itself is created
    // with the raw `size`.
    sizes_.horizontal = sizes_.vertical = sizes_.floating = AtLeastMinimum(size);
    // lastDocked_ is where ToggleFloating returns to, so it must hold a docked side from the
    // start.
    side_ = lastDocked_ = DockSide::Right;
    return Window::Create(frame, RECT{0, 0, size.cx, size.cy}, id,
                          WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                          WS_EX_CONTROLPARENT, title_) != nullptr;
}

HWND CSizingControlBar::FloatingWindow() const {
    // Null while docked even if floating_ exists: after docking the tool window is only hidden and
    // is reused on the next float.
    return side_ == DockSide::Floating && floating_ ? floating_->Handle() : nullptr;
}

FrameLayout CSizingControlBar::Layout(PixelSize frame) const {
    return LayOutFrame(frame, side_, shown_, sizes_);
}

void CSizingControlBar::Show(bool on) {
    shown_ = on;
    // A floating bar is shown or hidden through its tool window, with SW_SHOWNA so showing does
    // not activate it.
    if (HWND floating = FloatingWindow()) {
        ShowWindow(floating, on ? SW_SHOWNA : SW_HIDE);
    } else {
        ShowWindow(Handle(), on ? SW_SHOW : SW_HIDE);
    }
    if (host_) {
        host_->BarChanged();
    }
}

void CSizingControlBar::Dock(DockSide side) {
    if (side == DockSide::Floating) {
        // Floating from here keeps the bar in place on screen: its current window rect's top left
        // becomes the floating client's top left.
        RECT now{};
        GetWindowRect(Handle(), &now);
        FloatAt({now.left, now.top});
        return;
    }
    // Read before side_ changes, because FloatingWindow returns null once side_ names a docked
    // side.
    const HWND floating = FloatingWindow();
    side_ = lastDocked_ = side;
    if (floating) {
        SetParent(Handle(), frame_);
        ShowWindow(floating, SW_HIDE);
    }
    ShowWindow(Handle(), shown_ ? SW_SHOW : SW_HIDE);
    if (host_) {
        host_->BarChanged();
    }
    // The gripper lies differently on vertical and horizontal docks, so the inside is laid out
    // again even if the size did not change.
    Relayout();
}

void CSizingControlBar::FloatAt(PixelPoint screen) {
    // The tool window is made on the first float, under the frame's top-level window; if creation
    // fails nothing changes and the bar stays docked.
    if (!floating_) {
        floating_ = std::make_unique<FloatingBarWindow>(*this);
        if (!floating_->Create(GetAncestor(frame_, GA_ROOT), title_, screen, sizes_.floating)) {
            floating_.reset();
            return;
        }
    } else {
        // A reused tool window is moved so its client's top left lands at `screen` with the
        // floating size.
        const RECT area = FloatingBarWindow::WindowRectFor(screen, sizes_.floating);
        SetWindowPos(floating_->Handle(), nullptr, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    side_ = DockSide::Floating;
    SetParent(Handle(), floating_->Handle());
    ShowWindow(Handle(), SW_SHOW);
    MoveWindow(Handle(), 0, 0, sizes_.floating.cx, sizes_.floating.cy, TRUE);
    // A hidden bar floats with its tool window hidden, so a later Show(true) reveals it.
    ShowWindow(floating_->Handle(), shown_ ? SW_SHOWNA : SW_HIDE);
    if (host_) {
        host_->BarChanged();
    }
    Relayout();
}

void CSizingControlBar::ToggleFloating() {
    Dock(side_ == DockSide::Floating ? lastDocked_ : DockSide::Floating);
}

void CSizingControlBar::OnFloatingSized(PixelSize client) {
    // Ignored while docked. The stored size is raised to the minimum, but the bar window follows
    // the client as reported.
    if (side_ != DockSide::Floating) {
        return;
    }
    sizes_.floating = AtLeastMinimum(client);
    MoveWindow(Handle(), 0, 0, client.cx, client.cy, TRUE);
}

void CSizingControlBar::OnFloatingMoved(PixelPoint cursor) {
    // Any answer but Floating from DropSide, given the frame's screen rect and kDockZone, docks
    // the bar there.
    const DockSide side = DropSide(FrameOnScreen(), cursor, kDockZone);
    if (side != DockSide::Floating) {
        Dock(side);
    }
}

void CSizingControlBar::SaveState(ProfileStore& store, const std::string& profile) const {
    // Keyed by the bar's control id, so bars sharing a profile need different ids.
    SaveBarState(store, profile, GetDlgCtrlID(Handle()), sizes_);
}

void CSizingControlBar::LoadState(const ProfileStore& store, const std::string& profile) {
    sizes_ = LoadBarState(store, profile, GetDlgCtrlID(Handle()), sizes_);
    // FloatAt at the current client position resizes the tool window to the loaded floating size
    // and notifies the host itself, so only the docked case calls BarChanged here.
    if (HWND floating = FloatingWindow()) {
        RECT client{};
        GetClientRect(floating, &client);
        // Two POINTs: the RECT's top left and bottom right are mapped together into screen
        // coordinates.
        MapWindowPoints(floating, nullptr, reinterpret_cast<POINT*>(&client), 2);
        FloatAt({client.left, client.top});
    } else if (host_) {
        host_->BarChanged();
    }
}

int CSizingControlBar::GripperThickness() const {
    // The gripper follows the system's small caption height, plus two pixels.
    return GetSystemMetrics(SM_CYSMCAPTION) + 2;
}

BarLayout CSizingControlBar::InnerLayout() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    // GetClientRect puts the top left at 0,0, so right and bottom are the width and height.
    return LayOutBar({client.right, client.bottom}, side_, GripperThickness());
}

PixelRect CSizingControlBar::FrameOnScreen() const {
    RECT area{};
    GetClientRect(frame_, &area);
    MapWindowPoints(frame_, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return {area.left, area.top, area.right, area.bottom};
}

PixelSize CSizingControlBar::FrameSize() const {
    RECT area{};
    GetClientRect(frame_, &area);
    return {area.right, area.bottom};
}

PixelPoint CSizingControlBar::ToScreen(int x, int y) const {
    POINT point{x, y};
    ClientToScreen(Handle(), &point);
    return {point.x, point.y};
}

void CSizingControlBar::Relayout() {
    // OnSize ignores its arguments and reads the client size itself, so zeros are enough.
    OnSize(0, 0);
    // RDW_ALLCHILDREN repaints the content controls too, which LayOutContent may have moved.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CSizingControlBar::OnSize(int, int) {
    LayOutContent(InnerLayout().content);
    Invalidate();
}

void CSizingControlBar::OnButtonDown(MouseButton button, int x, int y, WPARAM) {
    // A floating bar is moved and sized through its tool window, not here.
    if (button != MouseButton::kLeft || side_ == DockSide::Floating) {
        return;
    }
    const BarLayout layout = InnerLayout();
    // The close box is tested first: it lies on the gripper, and a press on it must not start a
    // move.
    if (Contains(layout.closeBox, x, y)) {
        drag_ = Drag::Closing;
        closePressed_ = true;
        InvalidateRect(Handle(), nullptr, FALSE);
    } else if (Contains(layout.edge, x, y)) {
        drag_ = Drag::Sizing;
        RECT client{};
        GetClientRect(Handle(), &client);
        // The width when IsVerticalDock holds, else the height; ResizedExtent adds the mouse
        // travel to it.
        startExtent_ = IsVerticalDock(side_) ? client.right : client.bottom;
    } else if (Contains(layout.gripper, x, y)) {
        drag_ = Drag::Moving;
        // Where the gripper was grabbed in bar coordinates, so a floated bar keeps that point
        // under the cursor.
        grabOffset_ = {x, y};
        dragMoved_ = false;
    } else {
        // A press anywhere else starts nothing and takes no capture.
        return;
    }
    dragStart_ = ToScreen(x, y);
    SetCapture(Handle());
}

void CSizingControlBar::OnMouseMove(int x, int y, WPARAM) {
    const PixelPoint screen = ToScreen(x, y);
    switch (drag_) {
        case Drag::Moving: {
            // No move starts until the travel reaches the system drag threshold on either axis:
            // with a threshold of 4 by 4, (3, 2) is ignored and (4, 0) starts the drag.
            if (!dragMoved_ && std::abs(screen.x - dragStart_.x) < GetSystemMetrics(SM_CXDRAG) &&
                std::abs(screen.y - dragStart_.y) < GetSystemMetrics(SM_CYDRAG)) {
                return;
            }
            dragMoved_ = true;
            dropSide_ = DropSide(FrameOnScreen(), screen, kDockZone);
            const RECT drop = DropRect(dropSide_, screen);
            // ShowDropRect inverts the previous frame away before inverting the new one, so only
            // one frame is ever on screen.
            ShowDropRect(&drop);
            break;
        }
        case Drag::Sizing:
            // Each move uses the total travel since the press, not the last step, so rounding
            // never adds up.
            SetDockedExtent(ResizedExtent(side_, startExtent_, screen.x - dragStart_.x,
                                          screen.y - dragStart_.y, FrameSize()));
            break;
        case Drag::Closing: {
            // The close box looks pressed only while the cursor is over it, with a repaint only
            // when that changes.
            const bool inside = Contains(InnerLayout().closeBox, x, y);
            if (inside != closePressed_) {
                closePressed_ = inside;
                InvalidateRect(Handle(), nullptr, FALSE);
            }
            break;
        }
        case Drag::None:
            break;
    }
}

void CSizingControlBar::SetDockedExtent(int extent) {
    // Writes into the size for the current side, the width for a vertical dock and otherwise the
    // height, keeping the other dimension.
    PixelSize& size = sizes_.For(side_);
    (IsVerticalDock(side_) ? size.cx : size.cy) = extent;
    if (host_) {
        host_->BarChanged();
    }
}

void CSizingControlBar::OnButtonUp(MouseButton button, int x, int y, WPARAM) {
    if (button != MouseButton::kLeft) {
        return;
    }
    switch (drag_) {
        case Drag::Moving:
            EndDrag(true, ToScreen(x, y));
            break;
        case Drag::Sizing:
            drag_ = Drag::None;
            ReleaseCapture();
            break;
        case Drag::Closing: {
            // Tested before the state is reset; releasing outside the close box cancels the close.
            const bool close = Contains(InnerLayout().closeBox, x, y);
            drag_ = Drag::None;
            closePressed_ = false;
            ReleaseCapture();
            InvalidateRect(Handle(), nullptr, FALSE);
            if (close) {
                Show(false);
            }
            break;
        }
        case Drag::None:
            break;
    }
}

void CSizingControlBar::EndDrag(bool apply, PixelPoint screen) {
    ShowDropRect(nullptr);
    drag_ = Drag::None;
    ReleaseCapture();
    // A press and release within the drag threshold only erases and releases; the bar stays.
    if (!apply || !dragMoved_) {
        return;
    }
    const DockSide side = DropSide(FrameOnScreen(), screen, kDockZone);
    if (side == DockSide::Floating) {
        // Keeps the grabbed point under the cursor: grabbed at (5, 8) and released at screen (400,
        // 300), the client's top left goes to (395, 292).
        FloatAt({screen.x - grabOffset_.x, screen.y - grabOffset_.y});
    } else if (side != side_) {
        Dock(side);
    }
}

void CSizingControlBar::OnCaptureLost() {
    // Another window took the mouse (or Escape): the drag ends where it began.
    if (drag_ == Drag::Moving) {
        // With apply false, EndDrag only erases the drop frame and releases the capture.
        EndDrag(false, dragStart_);
    }
    // A sizing drag keeps the extent it reached.
    drag_ = Drag::None;
    if (closePressed_) {
        closePressed_ = false;
        InvalidateRect(Handle(), nullptr, FALSE);
    }
}

void CSizingControlBar::OnDoubleClick(MouseButton button, int x, int y, WPARAM) {
    const BarLayout layout = InnerLayout();
    // A double-click on a docked bar's gripper toggles floating, except on the close box.
    if (button == MouseButton::kLeft && side_ != DockSide::Floating &&
        Contains(layout.gripper, x, y) && !Contains(layout.closeBox, x, y)) {
        ToggleFloating();
    }
}

RECT CSizingControlBar::DropRect(DockSide side, PixelPoint screen) const {
    // For a float, the preview is the tool window's outer rect for the client top left the drop
    // would give.
    if (side == DockSide::Floating) {
        return FloatingBarWindow::WindowRectFor(
            {screen.x - grabOffset_.x, screen.y - grabOffset_.y}, sizes_.floating);
    }
    const PixelRect frame = FrameOnScreen();
    // Laid out as if shown, then moved from the frame's client coordinates to the screen by the
    // frame's screen top left.
    const PixelRect bar = LayOutFrame(FrameSize(), side, true, sizes_).bar;
    return RECT{frame.left + bar.left, frame.top + bar.top, frame.left + bar.right,
                frame.top + bar.bottom};
}

bool CSizingControlBar::OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                       LRESULT& result) {
    if (message == WM_SETCURSOR && side_ != DockSide::Floating) {
        const CursorQuery query = CursorQueryFromParams(wParam, lParam);
        POINT cursor{};
        // WM_SETCURSOR carries no coordinates, so the cursor position is read and made
        // client-relative here.
        GetCursorPos(&cursor);
        ScreenToClient(Handle(), &cursor);
        if (query.window == Handle() && query.hitTest == HTCLIENT &&
            Contains(InnerLayout().edge, cursor.x, cursor.y)) {
            SetCursor(LoadCursorA(nullptr, IsVerticalDock(side_) ? IDC_SIZEWE : IDC_SIZENS));
            result = TRUE;
            return true;
        }
    }
    if (message == WM_CANCELMODE && drag_ != Drag::None) {
        // Releasing capture sends WM_CAPTURECHANGED to the bar; the message is still reported
        // unhandled.
        ReleaseCapture();
    }
    return false;
}

}  // namespace tarvik
