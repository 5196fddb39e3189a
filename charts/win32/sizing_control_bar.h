#pragma once
// A resizable docking bar: docked on an edge of its frame, or floating in a small tool window of
// its own. The user drags its gripper to another edge or away from the frame, drags its inner
// edge to resize it, double-clicks the gripper (or the floating window's caption) to float it or
// dock it again, and closes it with the box on the gripper.
#include <memory>
#include <string>

#include "base/geometry.h"
#include "base/profile.h"
#include "base/win32/window.h"
#include "charts/docking_layout.h"

namespace tarvik {

class FloatingBarWindow;

class CSizingControlBar : public Window {
  public:
    // The frame the bar docks in: it lays the bar and its own client out again whenever the
    // bar's place, size or visibility changed.
    class Host {
      public:
        virtual ~Host() = default;
        virtual void BarChanged() = 0;
    };

    explicit CSizingControlBar(std::string title);
    ~CSizingControlBar() override;

    // Docked on the right of `frame` with `size` for every state.
    bool Create(Host& host, HWND frame, int id, PixelSize size);

    DockSide side() const { return side_; }
    const BarSizes& sizes() const { return sizes_; }
    bool IsShown() const { return shown_; }
    const std::string& title() const { return title_; }
    // The floating window while the bar floats, else null.
    HWND FloatingWindow() const;

    void Show(bool on);
    // Docks on `side`; DockSide::Floating floats the bar beside where it is now.
    void Dock(DockSide side);
    // Floats the bar with its client's top left corner at `screen`.
    void FloatAt(PixelPoint screen);
    // Floats a docked bar beside where it is; docks a floating one where it was docked last.
    void ToggleFloating();
    // Where the bar goes in its frame now (client coordinates of the frame).
    FrameLayout Layout(PixelSize frame) const;

    // Takes the bar's windows down, floating or docked; for a frame that goes first.
    void DestroyBar();

    void SaveState(ProfileStore& store, const std::string& profile) const;
    void LoadState(const ProfileStore& store, const std::string& profile);

    // The floating window's reports.
    void OnFloatingSized(PixelSize client);
    void OnFloatingMoved(PixelPoint cursor);

  protected:
    // The bar's own controls go into `content` (client coordinates).
    virtual void LayOutContent(const PixelRect& content) = 0;

    WindowClassDescription ClassDescription() const override {
        return {"TarvikSizingControlBar", CS_DBLCLKS};
    }
    void OnPaint(HDC dc, const RECT& dirty) override;
    bool OnEraseBackground(HDC) override { return true; }
    void OnSize(int width, int height) override;
    void OnMouseMove(int x, int y, WPARAM keys) override;
    void OnButtonDown(MouseButton button, int x, int y, WPARAM keys) override;
    void OnButtonUp(MouseButton button, int x, int y, WPARAM keys) override;
    void OnDoubleClick(MouseButton button, int x, int y, WPARAM keys) override;
    void OnCaptureLost() override;
    bool OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    enum class Drag { None, Moving, Sizing, Closing };

    BarLayout InnerLayout() const;
    int GripperThickness() const;
    PixelRect FrameOnScreen() const;
    PixelSize FrameSize() const;
    // Where the bar would go if dropped with the cursor at `screen`.
    RECT DropRect(DockSide side, PixelPoint screen) const;
    void ShowDropRect(const RECT* rect);
    void EndDrag(bool apply, PixelPoint screen);
    void SetDockedExtent(int extent);
    PixelPoint ToScreen(int x, int y) const;
    // Lays the bar's inside out again: its side may have changed while its size did not.
    void Relayout();
    void PaintGripper(HDC dc, const BarLayout& layout) const;
    void PaintCloseBox(HDC dc, const PixelRect& box) const;

    std::string title_;
    Host* host_ = nullptr;
    HWND frame_ = nullptr;
    DockSide side_ = DockSide::Right;
    DockSide lastDocked_ = DockSide::Right;
    BarSizes sizes_;
    bool shown_ = true;
    std::unique_ptr<FloatingBarWindow> floating_;

    Drag drag_ = Drag::None;
    PixelPoint dragStart_;
    PixelPoint grabOffset_;
    int startExtent_ = 0;
    bool dragMoved_ = false;
    DockSide dropSide_ = DockSide::Right;
    RECT shownDropRect_{};
    bool dropRectShown_ = false;
    bool closePressed_ = false;
};

}  // namespace tarvik
