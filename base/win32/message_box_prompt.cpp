/*
 * Shows prompts as system message boxes. Show goes through ShowWithIcon with no icon, so both
 * share one owner rule: the owner set, or else the thread's active window. In a yes-no box, any
 * result other than IDNO counts as Yes.
 */
#include "base/win32/message_box_prompt.h"

namespace tarvik {

namespace {

UINT IconStyle(PromptIcon icon) {
    return icon == PromptIcon::Exclamation ? MB_ICONEXCLAMATION : 0;
}

}  // namespace

PromptAnswer MessageBoxPrompt::Show(const std::string& text, const std::string& caption,
                                    PromptButtons buttons) {
    return ShowWithIcon(text, caption, PromptIcon::None, buttons);
}

PromptAnswer MessageBoxPrompt::ShowWithIcon(const std::string& text, const std::string& caption,
                                            PromptIcon icon, PromptButtons buttons) {
    HWND owner = owner_ ? owner_ : GetActiveWindow();
    if (buttons == PromptButtons::Ok) {
        MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK | IconStyle(icon));
        return PromptAnswer::Ok;
    }
    return MessageBoxA(owner, text.c_str(), caption.c_str(), MB_YESNO | IconStyle(icon)) == IDNO
               ? PromptAnswer::No
               : PromptAnswer::Yes;
}

}  // namespace tarvik
