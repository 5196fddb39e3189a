/*
 * Gives plain windows one shared window procedure. WindowProc binds the object to its handle
 * through the window's user data at WM_NCCREATE, unbinds it at WM_NCDESTROY, and passes every
 * message in between to Dispatch. Dispatch maps mouse, paint, size, command and other messages
 * onto virtual handlers, which do nothing by default. Create registers the class by the name
 * ClassDescription returns, unless that name is already registered in the module. Destroy and the
 * destructor clear the binding before DestroyWindow, so none of the object's handlers run while it
 * is being taken apart.
 */
#include "base/win32/window.h"

#include <utility>

#include "base/win32/message_params.h"

namespace tarvik {

namespace {
// Pairs a mouse message with the button it reports, so the three button tables share one lookup.
struct MouseMessage {
    UINT message;
    MouseButton button;
};
constexpr MouseMessage kButtonDowns[] = {{WM_LBUTTONDOWN, MouseButton::kLeft},
                                         {WM_RBUTTONDOWN, MouseButton::kRight},
                                         {WM_MBUTTONDOWN, MouseButton::kMiddle}};
constexpr MouseMessage kButtonUps[] = {{WM_LBUTTONUP, MouseButton::kLeft},
                                       {WM_RBUTTONUP, MouseButton::kRight},
                                       {WM_MBUTTONUP, MouseButton::kMiddle}};
constexpr MouseMessage kDoubleClicks[] = {{WM_LBUTTONDBLCLK, MouseButton::kLeft},
                                          {WM_RBUTTONDBLCLK, MouseButton::kRight},
                                          {WM_MBUTTONDBLCLK, MouseButton::kMiddle}};

// A linear search over a few entries; null when the message is not in the table, so Dispatch goes
// on to its switch.
template <std::size_t N>
const MouseMessage* Find(const MouseMessage (&table)[N], UINT message) {
    for (const MouseMessage& entry : table) {
        if (entry.message == message) {
            return &entry;
        }
    }
    return nullptr;
}
}  // namespace

Window::~Window() {
    Destroy();
}

// Does nothing when no window is bound, so a second call, or the destructor after Destroy, has no
// effect.
void Window::Destroy() {
    if (hwnd_) {
        // Unbind first: the handlers of a class being destroyed must not run.
        const HWND window = std::exchange(hwnd_, nullptr);
        // With the user data zeroed, the WM_DESTROY and WM_NCDESTROY that DestroyWindow sends go
        // to DefWindowProcA, so OnDestroy is not called on this path.
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
}

HINSTANCE Window::Module() {
    return GetModuleHandleA(nullptr);
}

// A class already known by that name is used as it is, so a second description under the same name
// changes nothing.
bool Window::RegisterClassOnce() const {
    const WindowClassDescription description = ClassDescription();
    WNDCLASSEXA known{};
    known.cbSize = sizeof(known);
    if (GetClassInfoExA(Module(), description.name, &known)) {
        return true;
    }
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = description.style;
    // Every class registered here shares WindowProc, which finds its object through the window's
    // user data.
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = Module();
    // A null instance makes LoadCursorA load one of the system's predefined cursors, such as
    // IDC_ARROW.
    windowClass.hCursor = LoadCursorA(nullptr, description.cursor);
    windowClass.hbrBackground = description.background;
    windowClass.lpszClassName = description.name;
    return RegisterClassExA(&windowClass) != 0;
}

HWND Window::Create(HWND parent, const RECT& area, int id, DWORD style, DWORD extendedStyle,
                    const std::string& title) {
    // Refuses a second Create while a window is bound, and any Create whose class cannot be
    // registered.
    if (hwnd_ || !RegisterClassOnce()) {
        return nullptr;
    }
    // A child's menu parameter is its id.
    const auto menu =
        (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)) : nullptr;
    // Passing this is what WindowProc reads at WM_NCCREATE. Size comes from the rectangle: left 10
    // and right 110 give a width of 100.
    return CreateWindowExA(extendedStyle, ClassDescription().name, title.c_str(), style, area.left,
                           area.top, area.right - area.left, area.bottom - area.top, parent, menu,
                           Module(), this);
}

// Marks the whole client area for repainting; erase also asks for WM_ERASEBKGND before the next
// WM_PAINT.
void Window::Invalidate(bool erase) const {
    InvalidateRect(hwnd_, nullptr, erase ? TRUE : FALSE);
}

// The default handlers do nothing; those that return bool return false, so Dispatch hands the
// message to DefWindowProcA.
void Window::OnPaint(HDC, const RECT&) {}
void Window::OnSize(int, int) {}
void Window::OnMouseMove(int, int, WPARAM) {}
void Window::OnButtonDown(MouseButton, int, int, WPARAM) {}
void Window::OnButtonUp(MouseButton, int, int, WPARAM) {}
void Window::OnDoubleClick(MouseButton, int, int, WPARAM) {}
bool Window::OnContextMenu(HWND, POINT) {
    return false;
}
void Window::OnTimer(UINT_PTR) {}
bool Window::OnCommand(int, int, HWND) {
    return false;
}
bool Window::OnNotify(const NMHDR&, LRESULT&) {
    return false;
}
bool Window::OnEraseBackground(HDC) {
    return false;
}
bool Window::OnOtherMessage(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

LRESULT CALLBACK Window::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE is the first message that carries lpCreateParams; binding here lets WM_CREATE
    // and everything after it reach the object.
    if (message == WM_NCCREATE) {
        auto* window =
            static_cast<Window*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
        window->hwnd_ = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // Messages before WM_NCCREATE, or after Destroy has zeroed the user data, get only the default
    // handling.
    if (!window) {
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    // WM_NCDESTROY is the last message a window gets. Clearing hwnd_ here means a later Destroy or
    // destructor does nothing for a window the system already took down, for example along with
    // its parent.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        window->hwnd_ = nullptr;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return window->Dispatch(message, wParam, lParam);
}

// BeginPaint validates the update region, and OnPaint gets only its bounding rectangle. EndPaint
// is called only when BeginPaint returned a DC.
void Window::Paint() {
    PAINTSTRUCT paint{};
    if (HDC dc = BeginPaint(hwnd_, &paint)) {
        OnPaint(dc, paint.rcPaint);
        EndPaint(hwnd_, &paint);
    }
}

LRESULT Window::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    // Decoded once for every message; only the mouse messages and WM_CONTEXTMENU use it.
    const POINT at = PointFromParam(lParam);
    if (const MouseMessage* down = Find(kButtonDowns, message)) {
        OnButtonDown(down->button, at.x, at.y, wParam);
        return 0;
    }
    if (const MouseMessage* up = Find(kButtonUps, message)) {
        OnButtonUp(up->button, at.x, at.y, wParam);
        return 0;
    }
    if (const MouseMessage* twice = Find(kDoubleClicks, message)) {
        OnDoubleClick(twice->button, at.x, at.y, wParam);
        return 0;
    }
    switch (message) {
        case WM_CREATE:
            // -1 from WM_CREATE makes CreateWindowExA destroy the window and return null.
            return OnCreate() ? 0 : -1;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            // TRUE tells the system the background is done. Otherwise DefWindowProcA erases it
            // with the class brush, and a null brush leaves it as it is.
            if (OnEraseBackground(reinterpret_cast<HDC>(wParam))) {
                return TRUE;
            }
            break;
        case WM_SIZE: {
            const SIZE size = SizeFromParam(lParam);
            OnSize(size.cx, size.cy);
            return 0;
        }
        case WM_MOUSEMOVE:
            OnMouseMove(at.x, at.y, wParam);
            return 0;
        case WM_CONTEXTMENU:
            if (OnContextMenu(reinterpret_cast<HWND>(wParam), at)) {
                return 0;
            }
            break;
        case WM_TIMER:
            OnTimer(wParam);
            return 0;
        case WM_COMMAND:
            // LOWORD holds the control or menu id and HIWORD the notification code.
            if (OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam))) {
                return 0;
            }
            break;
        case WM_NOTIFY: {
            LRESULT result = 0;
            // The handler's result is returned only when it claims the notification; otherwise
            // DefWindowProcA answers.
            if (OnNotify(*reinterpret_cast<const NMHDR*>(lParam), result)) {
                return result;
            }
            break;
        }
        case WM_CAPTURECHANGED:
            // Sent to the window losing the mouse capture, whether it released the capture itself
            // or another window took it.
            OnCaptureLost();
            return 0;
        case WM_DESTROY:
            // Reached only while the object is still bound, so not when Destroy started the
            // teardown.
            OnDestroy();
            return 0;
        default: {
            LRESULT result = 0;
            if (OnOtherMessage(message, wParam, lParam, result)) {
                return result;
            }
            break;
        }
    }
    // Every message a handler declined, or that no case covers, ends here.
    return DefWindowProcA(hwnd_, message, wParam, lParam);
}

}  // namespace tarvik
