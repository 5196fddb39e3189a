#pragma once
// A question asked through the interface given (tests script it), or else with the system's own
// dialog, owned by the window the caller names at the moment of asking, so that window stays
// disabled while the question is open.
#include <windows.h>

#include "base/color_chooser.h"
#include "base/prompt.h"
#include "base/win32/color_dialog.h"
#include "base/win32/message_box_prompt.h"

namespace tarvik {

class FallbackPrompt {
  public:
    explicit FallbackPrompt(Prompt* given) : given_(given) {}
    Prompt& For(HWND owner) {
        if (given_) {
            return *given_;
        }
        own_.SetOwner(owner);
        return own_;
    }

  private:
    Prompt* given_;
    MessageBoxPrompt own_;
};

class FallbackColorChooser {
  public:
    explicit FallbackColorChooser(ColorChooser* given) : given_(given) {}
    ColorChooser& For(HWND owner) {
        if (given_) {
            return *given_;
        }
        own_.SetOwner(owner);
        return own_;
    }

  private:
    ColorChooser* given_;
    CommonColorDialog own_;
};

}  // namespace tarvik
