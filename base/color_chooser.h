#pragma once
// The colour question goes through this interface, so in-process tests can answer it the way
// they answer message boxes and file dialogs.
#include <optional>

#include "base/color.h"

namespace tarvik {

class ColorChooser {
  public:
    virtual ~ColorChooser() = default;
    // The chosen colour, or nothing when the user cancels.
    virtual std::optional<ColorValue> PickColor(ColorValue initial) = 0;
};

}  // namespace tarvik
