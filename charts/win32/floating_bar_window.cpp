/*
 * Hosts a floating CSizingControlBar in a tool window and passes the window's events to it. Size
 * changes go to OnFloatingSized, and a move that ends without a size change reports the cursor to
 * OnFloatingMoved. A caption double-click toggles floating and closing hides the bar. Window
 * rectangles come from the wanted client area through AdjustWindowRectEx with this class's own
 * styles.
 */
#include "charts/win32/floating_bar_window.h"

#include "charts/win32/sizing_control_bar.h"

namespace tarvik {

namespace {
SIZE WindowSize(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    return SIZE{area.right - area.left, area.bottom - area.top};
}
}  // namespace

RECT FloatingBarWindow::WindowRectFor(PixelPoint clientOrigin, PixelSize client) {
    RECT area{clientOrigin.x, clientOrigin.y, clientOrigin.x + client.cx,
              clientOrigin.y + client.cy};
    // Grows the client rectangle by the caption and thick frame of kStyle, with no menu.
    AdjustWindowRectEx(&area, kStyle, FALSE, kExtendedStyle);
    return area;
}

bool FloatingBarWindow::Create(HWND owner, const std::string& title, PixelPoint clientOrigin,
                               PixelSize client) {
    const RECT area = WindowRectFor(clientOrigin, client);
    return Window::Create(owner, area, 0, kStyle, kExtendedStyle, title) != nullptr;
}

void FloatingBarWindow::OnSize(int width, int height) {
    bar_.OnFloatingSized({width, height});
}

bool FloatingBarWindow::OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                       LRESULT& result) {
    switch (message) {
        case WM_CLOSE:
            // Closing hides the bar; "View" > "Points" brings it back.
            bar_.Show(false);
            result = 0;
            return true;
        case WM_NCLBUTTONDBLCLK:
            if (wParam == HTCAPTION) {
                bar_.ToggleFloating();
                result = 0;
                return true;
            }
            return false;
        case WM_ENTERSIZEMOVE:
            // Remembered so the end of the move or size loop can tell a move from a resize.
            sizeAtGrab_ = WindowSize(Handle());
            // Returning false leaves the message to default processing, so the usual move and size
            // loop still runs.
            return false;
        case WM_EXITSIZEMOVE: {
            const SIZE now = WindowSize(Handle());
            // An unchanged size means the window was only moved, so the cursor where it was
            // released is the drop point. After a resize the bar has already been told through
            // OnSize.
            if (now.cx == sizeAtGrab_.cx && now.cy == sizeAtGrab_.cy) {
                POINT cursor{};
                GetCursorPos(&cursor);
                bar_.OnFloatingMoved({cursor.x, cursor.y});
            }
            return false;
        }
        case WM_GETMINMAXINFO: {
            // The border never makes the client smaller than the bar's minimum.
            const RECT smallest = WindowRectFor({0, 0}, {kMinBarWidth, kMinBarHeight});
            auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
            limits.ptMinTrackSize.x = smallest.right - smallest.left;
            limits.ptMinTrackSize.y = smallest.bottom - smallest.top;
            result = 0;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tarvik
