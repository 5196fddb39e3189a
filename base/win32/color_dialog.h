#pragma once
// The product's ColorChooser: the common colour dialog, remembering the user's custom colours
// for as long as it lives.
#include <windows.h>

#include <array>

#include "base/color_chooser.h"

namespace tarvik {

class CommonColorDialog : public ColorChooser {
  public:
    explicit CommonColorDialog(HWND owner = nullptr) : owner_(owner) {
        custom_.fill(RGB(255, 255, 255));
    }
    void SetOwner(HWND owner) { owner_ = owner; }
    std::optional<ColorValue> PickColor(ColorValue initial) override;

  private:
    HWND owner_;
    std::array<COLORREF, 16> custom_{};
};

}  // namespace tarvik
