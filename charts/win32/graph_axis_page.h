#pragma once
// "Axis": title, unit and precision of both axes.
#include "base/prompt.h"
#include "base/win32/property_page.h"
#include "base/win32/fallback_questions.h"
#include "charts/axis_format.h"
#include "res/resource_ids.h"

namespace tarvik {

class CAxisPropertyPage : public PropertyPage {
  public:
    // Without a prompt the page tells the user in message boxes.
    CAxisPropertyPage(const AxisProperties& x, const AxisProperties& y, Prompt* prompt = nullptr);

    // What the page holds: as opened, then as last accepted.
    const AxisProperties& x() const { return x_; }
    const AxisProperties& y() const { return y_; }

  protected:
    BOOL OnInit() override;
    bool OnKillActive() override;

  private:
    struct AxisIds {
        int title;
        int unit;
        int precision;
    };
    static constexpr AxisIds kXIds{IDC_AXIS_X_TITLE, IDC_AXIS_X_UNIT, IDC_AXIS_X_PRECISION};
    static constexpr AxisIds kYIds{IDC_AXIS_Y_TITLE, IDC_AXIS_Y_UNIT, IDC_AXIS_Y_PRECISION};

    void Show(const AxisProperties& axis, const AxisIds& ids) const;
    // False, with the user told, when the precision is not acceptable.
    bool Read(AxisProperties& axis, const AxisIds& ids);

    AxisProperties x_;
    AxisProperties y_;
    FallbackPrompt prompt_;
};

}  // namespace tarvik
