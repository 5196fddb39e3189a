#pragma once
// The small tool window a docking bar floats in: its caption moves the bar (and docks it again
// when dropped on an edge of the bar's frame), its border resizes it, a double-click on the
// caption docks it where it was, and closing hides the bar.
#include "base/geometry.h"
#include "base/win32/window.h"
#include "charts/docking_layout.h"

namespace tarvik {

class CSizingControlBar;

class FloatingBarWindow : public Window {
  public:
    static constexpr DWORD kStyle =
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
    static constexpr DWORD kExtendedStyle = WS_EX_TOOLWINDOW;

    explicit FloatingBarWindow(CSizingControlBar& bar) : bar_(bar) {}

    // Hidden, owned by `owner`, its client at `clientOrigin` (screen) with size `client`.
    bool Create(HWND owner, const std::string& title, PixelPoint clientOrigin, PixelSize client);
    // The window rectangle whose client is at `clientOrigin` with size `client`.
    static RECT WindowRectFor(PixelPoint clientOrigin, PixelSize client);

  protected:
    WindowClassDescription ClassDescription() const override {
        return {"TarvikFloatingBar", CS_DBLCLKS, IDC_ARROW,
                reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)};
    }
    void OnSize(int width, int height) override;
    bool OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    CSizingControlBar& bar_;
    SIZE sizeAtGrab_{0, 0};
};

}  // namespace tarvik
