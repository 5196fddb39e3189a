#include "base/win32/color_dialog.h"

#include <commdlg.h>

namespace tarvik {

// Opens the common colour dialog at initial. It passes custom_ as the custom-colour array, so
// custom colours persist between calls. Cancel or failure gives nothing.
std::optional<ColorValue> CommonColorDialog::PickColor(ColorValue initial) {
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner_;
    dialog.rgbResult = initial;
    dialog.lpCustColors = custom_.data();
    dialog.Flags = CC_RGBINIT | CC_ANYCOLOR;
    if (!ChooseColorA(&dialog)) {
        return std::nullopt;
    }
    return static_cast<ColorValue>(dialog.rgbResult);
}

}  // namespace tarvik
