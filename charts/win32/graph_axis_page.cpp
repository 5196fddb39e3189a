/*
 * Property page for the title, unit and precision of both axes. OnInit writes both axes into the
 * controls. OnKillActive reads both into copies and stores them only when both precisions are
 * valid. A rejected page keeps the last accepted values, and returning false keeps it active.
 */
#include "charts/win32/graph_axis_page.h"

#include <optional>

#include "base/dialog_numbers.h"
#include "base/format.h"
#include "base/win32/controls.h"

namespace tarvik {

namespace {
constexpr const char* kCaption = "!";
}  // namespace

CAxisPropertyPage::CAxisPropertyPage(const AxisProperties& x, const AxisProperties& y,
                                     Prompt* prompt)
    : PropertyPage(IDD_GRAPH_AXIS), x_(x), y_(y), prompt_(prompt) {}

BOOL CAxisPropertyPage::OnInit() {
    Show(x_, kXIds);
    Show(y_, kYIds);
    return TRUE;
}

void CAxisPropertyPage::Show(const AxisProperties& axis, const AxisIds& ids) const {
    SetItemText(ids.title, axis.title());
    SetItemText(ids.unit, axis.unit());
    SetItemText(ids.precision, Format("%d", axis.precision()));
}

bool CAxisPropertyPage::OnKillActive() {
    AxisProperties x = x_;
    AxisProperties y = y_;
    // The X axis is read first; when it fails, Y is not read, so only one message is shown.
    if (!Read(x, kXIds) || !Read(y, kYIds)) {
        return false;
    }
    x_ = x;
    y_ = y;
    return true;
}

bool CAxisPropertyPage::Read(AxisProperties& axis, const AxisIds& ids) {
    const std::optional<int> precision = ParseDialogInteger(ItemText(ids.precision));
    // Accepts 0 through kMaxPrecision inclusive; text that does not parse is rejected as well.
    const bool inRange =
        precision && *precision >= 0 && *precision <= AxisProperties::kMaxPrecision;
    if (!inRange) {
        // Out of range when the text parsed, otherwise not an integer. The message is owned by the
        // page's parent window.
        prompt_.For(GetParent(Handle()))
            .Show(precision ? OutOfRangeMessage(0, AxisProperties::kMaxPrecision)
                            : std::string(kNotAnInteger),
                  kCaption);
        SetFocus(Item(ids.precision));
        // Focus and the selected text go to the rejected precision, so the user can type over it.
        EditBox(Item(ids.precision)).Select(0, -1);
        return false;
    }
    // Title and unit are taken as typed, without checks.
    axis.Set(ItemText(ids.title), ItemText(ids.unit), *precision);
    return true;
}

}  // namespace tarvik
