/*
 * Runs the Settings property page, which edits the result settings held in the shared application
 * state and starts CSV maintenance. The max-results slider and the average-by-second box write the
 * state as soon as they change. The start subframe is stored only when Apply runs, from the Apply
 * button or from Enter in its box. Each activation reloads the controls from the state. The CSV
 * manager is opened through a CsvManagerOpener, which tests can replace; ModalCsvManager is the
 * default and shows CManageCSV modally.
 */
#include "results/win32/settings_tab.h"

#include "base/format.h"
#include "base/prompt.h"
#include "base/win32/controls.h"
#include "res/resource_ids.h"
#include "results/result_set.h"
#include "results/settings_input.h"
#include "results/win32/csv_manager.h"
#include "results/win32/game_files.h"
#include "widgets/win32/enter_key.h"

namespace tarvik {

namespace {
constexpr const char* kCaption = "!";
constexpr int kSliderLowest = 2;
constexpr int kSliderHighest = 16;
}  // namespace

void ModalCsvManager::Open(HWND owner) {
    CManageCSV manager(context_);
    manager.DoModal(owner);
}

// Without an opener given, the page's own ModalCsvManager member opens the real dialog.
Csettings::Csettings(const PageContext& context) : Csettings(context, modalManager_) {}

Csettings::Csettings(const PageContext& context, CsvManagerOpener& manager)
    : PropertyPage(IDD_PAGE_SETTINGS),
      context_(context),
      modalManager_(context),
      manager_(manager) {}

BOOL Csettings::OnInit() {
    const Trackbar slider(Handle(), IDC_SETTINGS_MAX_RESULTS);
    // The slider spans 2 to 16 and starts at 16 with a matching label; OnSetActive then moves it
    // to the stored maxResults.
    slider.SetRange(kSliderLowest, kSliderHighest);
    slider.SetPosition(kSliderHighest);
    ShowMaxResults(kSliderHighest);
    // Typing a number and pressing Enter should store it, not reach the main window.
    SendEnterAsCommand(Item(IDC_SETTINGS_START_SUBFRAME), IDC_SETTINGS_APPLY, BN_CLICKED);
    return TRUE;
}

// Runs change the settings too; show them as they are now.
void Csettings::OnSetActive() {
    const ResultSettings& settings = context_.state.settings;
    Trackbar(Handle(), IDC_SETTINGS_MAX_RESULTS).SetPosition(settings.maxResults);
    ShowMaxResults(settings.maxResults);
    SetItemText(IDC_SETTINGS_START_SUBFRAME, Format("%d", settings.startSubframe));
    CheckItem(IDC_SETTINGS_AVERAGE_BY_SECOND, settings.averageBySecond);
}

bool Csettings::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_SETTINGS_AVERAGE_BY_SECOND:
                // The box's state goes straight into the settings; no Apply is needed for it.
                context_.state.settings.averageBySecond =
                    IsItemChecked(IDC_SETTINGS_AVERAGE_BY_SECOND);
                return true;
            case IDC_SETTINGS_APPLY:
                Apply();
                return true;
            case IDC_SETTINGS_CLEAR_ALL:
                ClearAllCsvFiles();
                return true;
            case IDC_SETTINGS_MANAGE:
                manager_.Open(Handle());
                return true;
            default:
                break;
        }
    }
    return PropertyPage::OnCommand(id, code, control);
}

void Csettings::OnControlScroll(HWND, int controlId) {
    if (controlId == IDC_SETTINGS_MAX_RESULTS) {
        // Read back from the control, so the stored value and the label match where the thumb
        // landed, within the 2 to 16 range set in OnInit.
        const int position = Trackbar(Handle(), IDC_SETTINGS_MAX_RESULTS).Position();
        context_.state.settings.maxResults = position;
        ShowMaxResults(position);
    }
}

void Csettings::ShowMaxResults(int value) const {
    SetItemText(IDC_SETTINGS_MAX_RESULTS_VALUE, Format("%d", value));
}

void Csettings::Apply() const {
    int& startSubframe = context_.state.settings.startSubframe;
    const SubframeEntry entry = CheckSubframeEntry(ItemText(IDC_SETTINGS_START_SUBFRAME));
    // The message from CheckSubframeEntry is shown whether or not a value came back; the stored
    // subframe changes only when one did.
    Tell(entry.message);
    if (entry.value) {
        startSubframe = *entry.value;
    }
    // The box is rewritten from the stored value, so a rejected entry is replaced by the number
    // still in force.
    SetItemText(IDC_SETTINGS_START_SUBFRAME, Format("%d", startSubframe));
}

void Csettings::ClearAllCsvFiles() const {
    // Any answer but Yes leaves every file in place.
    if (context_.prompt.Show("Are you sure you want to delete all results?", kCaption,
                             PromptButtons::YesNo) != PromptAnswer::Yes) {
        return;
    }
    const std::string& game = context_.state.gameFolder;
    int kept = 0;
    // Each CSV name in the game folder is deleted on its own; a failure does not stop the loop but
    // is counted. Example: three files with one of them locked end with "1 result file(s) could
    // not be deleted."
    for (const std::string& name : WindowsGameFiles().ListCsvNames(game)) {
        if (!DeleteFileA(CsvFilePath(game, name).c_str())) {
            ++kept;
        }
    }
    // "Done" alone would claim every file went.
    Tell(kept == 0 ? std::string("Done") : Format("%d result file(s) could not be deleted.", kept));
}

void Csettings::Tell(const std::string& text) const {
    context_.prompt.Show(text, kCaption);
}

}  // namespace tarvik
