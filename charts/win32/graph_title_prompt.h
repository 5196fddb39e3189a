#pragma once
// "Title": asks for a graph's new title.
#include <string>

#include "base/win32/dialog.h"

namespace tarvik {

class CGraphTitlePrompt : public Dialog {
  public:
    explicit CGraphTitlePrompt(std::string title);

    // As typed when the user pressed OK; the title it opened with otherwise.
    const std::string& title() const { return title_; }

  protected:
    BOOL OnInit() override;
    void OnOK() override;

  private:
    std::string title_;
};

}  // namespace tarvik
