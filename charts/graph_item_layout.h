#pragma once
// One graph as an item of a list: a swatch of its colour at the left and its title beside it.
#include "base/geometry.h"

namespace tarvik {

struct GraphItemLayout {
    PixelRect swatch;
    PixelPoint title;
};

// The swatch is 20 pixels wide, 2 in from the left, top and bottom; the title starts 3 pixels
// right of it and 3 down from the item's top.
constexpr GraphItemLayout LayOutGraphItem(const PixelRect& item) {
    const PixelRect swatch{item.left + 2, item.top + 2, item.left + 22, item.bottom - 2};
    return {swatch, {swatch.right + 3, item.top + 3}};
}

}  // namespace tarvik
