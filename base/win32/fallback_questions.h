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

// `Own` is the system dialog: it implements `Question` and takes its owner with SetOwner.
template <typename Question, typename Own>
class Fallback {
  public:
    explicit Fallback(Question* given) : given_(given) {}
    Question& For(HWND owner) {
        if (given_) {
            return *given_;
        }
        own_.SetOwner(owner);
        return own_;
    }

  private:
    Question* given_;
    Own own_;
};

using FallbackPrompt = Fallback<Prompt, MessageBoxPrompt>;
using FallbackColorChooser = Fallback<ColorChooser, CommonColorDialog>;

}  // namespace tarvik
