#include "scripts/win32/seconds_dialog.h"

#include "res/resource_ids.h"
#include "scripts/script_format.h"

namespace tarvik {

Cseconds::Cseconds(std::string& pendingRunTime, Prompt& prompt)
    : Dialog(IDD_SECONDS), pendingRunTime_(pendingRunTime), prompt_(prompt) {}

BOOL Cseconds::OnInit() {
    SetItemText(IDC_SECONDS_VALUE, pendingRunTime_);
    return TRUE;
}

void Cseconds::OnOK() {
    const std::string value = ItemText(IDC_SECONDS_VALUE);
    const char* problem = nullptr;
    switch (CheckRunTime(value)) {
        case RunTimeFault::TooLong:
            problem = kSecondsTooLongMessage;
            break;
        case RunTimeFault::ForbiddenCharacter:
            problem = kSecondsForbiddenMessage;
            break;
        case RunTimeFault::None:
            break;
    }
    if (value.empty()) {
        problem = kSecondsEmptyMessage;
    }
    // Refused here, the user can put it right; once the dialog had closed the map was lost.
    if (problem) {
        prompt_.Show(problem, "!");
        return;
    }
    // Any other text is taken, a number or not.
    pendingRunTime_ = value;
    Close(IDOK);
}

void Cseconds::OnCancel() {
    Close(IDCANCEL);
}

void Cseconds::Close(INT_PTR result) {
    ended_ = true;
    EndDialog(result);
}

void SecondsDialogAsker::Ask(HWND owner, std::string& pendingRunTime) {
    Cseconds dialog(pendingRunTime, prompt_);
    dialog.DoModal(owner);
}

}  // namespace tarvik
