#pragma once
// "General": the shown ranges and three of the panel's options.
#include "base/prompt.h"
#include "base/win32/property_page.h"
#include "base/win32/fallback_questions.h"
#include "charts/graph_range.h"

namespace tarvik {

class CGraphPropertyPage : public PropertyPage {
  public:
    // Without a prompt the page tells the user in message boxes.
    CGraphPropertyPage(const GraphRange& range, int flags, Prompt* prompt = nullptr);

    // What the page holds: as opened, then as last accepted.
    const GraphRange& range() const { return range_; }
    // The panel's flags with point marks, mouse coordinates and the grid as checked.
    int flags() const { return flags_; }

  protected:
    BOOL OnInit() override;
    bool OnKillActive() override;

  private:
    GraphRange range_;
    int flags_;
    FallbackPrompt prompt_;
};

}  // namespace tarvik
