/*
 * A property page that shows the two axis ranges as editable text and three panel flags as check
 * boxes. On leaving the page, it parses and checks the values before storing them. A rejected
 * value keeps the page active, with the offending field focused and its text selected. Flags not
 * shown on the page keep their values.
 */
#include "charts/win32/graph_general_page.h"

#include <optional>

#include "base/dialog_numbers.h"
#include "base/format.h"
#include "base/win32/controls.h"
#include "charts/panel_flags.h"
#include "res/resource_ids.h"

namespace tarvik {

namespace {
constexpr const char* kCaption = "!";
constexpr const char* kEmptyRange = "The two ends of a range must differ.";

struct FlagBox {
    int id;
    int flag;
};
constexpr FlagBox kFlagBoxes[] = {
    {IDC_GENERAL_POINT_MARKS, kPointMarksFlag},
    {IDC_GENERAL_MOUSE_COORDINATES, kTraceMouseFlag},
    {IDC_GENERAL_AXIS, kGridFlag},
};

// As a dialog shows a double: enough digits to read back the same value.
std::string ShownNumber(double value) {
    // For example, 2.5 shows as "2.5" and 1e20 as "1e+20".
    return Format("%.15g", value);
}
}  // namespace

CGraphPropertyPage::CGraphPropertyPage(const GraphRange& range, int flags, Prompt* prompt)
    : PropertyPage(IDD_GRAPH_GENERAL), range_(range), flags_(flags), prompt_(prompt) {}

BOOL CGraphPropertyPage::OnInit() {
    SetItemText(IDC_GENERAL_X1, ShownNumber(range_.x.min));
    SetItemText(IDC_GENERAL_X2, ShownNumber(range_.x.max));
    SetItemText(IDC_GENERAL_Y1, ShownNumber(range_.y.min));
    SetItemText(IDC_GENERAL_Y2, ShownNumber(range_.y.max));
    for (const FlagBox& box : kFlagBoxes) {
        CheckItem(box.id, (flags_ & box.flag) != 0);
    }
    return TRUE;
}

bool CGraphPropertyPage::OnKillActive() {
    const int ids[] = {IDC_GENERAL_X1, IDC_GENERAL_X2, IDC_GENERAL_Y1, IDC_GENERAL_Y2};
    double values[4] = {};
    // Fields are checked in order: x1, x2, y1, y2. The first that fails to parse stops the check.
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> value = ParseDialogDouble(ItemText(ids[i]));
        if (!value) {
            prompt_.For(GetParent(Handle())).Show(kNotANumber, kCaption);
            SetFocus(Item(ids[i]));
            EditBox(Item(ids[i])).Select(0, -1);
            return false;
        }
        values[i] = *value;
    }
    // An empty range has no pixels to map its values to.
    for (int axis = 0; axis < 2; ++axis) {
        // Equal ends, such as x from 5 to 5, put the focus on the second end. Reversed ends, such
        // as 10 to 0, pass this check.
        if (values[2 * axis] == values[2 * axis + 1]) {
            prompt_.For(GetParent(Handle())).Show(kEmptyRange, kCaption);
            SetFocus(Item(ids[2 * axis + 1]));
            EditBox(Item(ids[2 * axis + 1])).Select(0, -1);
            return false;
        }
    }
    // The range is stored only after all four values pass, so a rejected attempt leaves the last
    // accepted range.
    range_ = {{values[0], values[1]}, {values[2], values[3]}};
    for (const FlagBox& box : kFlagBoxes) {
        // Each box sets or clears only its own bit. The scatter flag, for example, is never
        // touched.
        flags_ = IsItemChecked(box.id) ? (flags_ | box.flag) : (flags_ & ~box.flag);
    }
    return true;
}

}  // namespace tarvik
