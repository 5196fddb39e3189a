/*
 * Runs the Results property page: each time it becomes active it clears its list and shows a modal
 * loading dialog over the shared application state. It then fills the list from ResultsListLines
 * and, when a standard run left a score pending, opens the score dialog. Leaving the page discards
 * the loaded results. Its buttons save the listed lines to a text file through a FileChooser, or
 * open bar or line graphs through a GraphDialogs; tests may supply either in place of the page's
 * own dialogs.
 */
#include "results/win32/results_tab.h"

#include <string>
#include <vector>

#include "base/format.h"
#include "base/prompt.h"
#include "base/replace_file.h"
#include "base/win32/handles.h"
#include "res/resource_ids.h"
#include "results/results_text.h"
#include "results/win32/game_files.h"
#include "results/win32/loading_dialog.h"
#include "upload/win32/score_dialog.h"
#include "widgets/button_looks.h"
#include "widgets/win32/button_style.h"

namespace tarvik {

namespace {
const char kSaveFilter[] = "Text file (*.txt) \0*.txt\0";
constexpr const char* kSaveExtension = "txt";
constexpr const char* kSaveCompleteMessage = "Save Complete :-)";
constexpr const char* kCantSavePattern = "Can't save the results to \"%s\"";
constexpr const char* kNoResultsMessage = "Sorry no results to display";
constexpr const char* kMessageCaption = "!";
// The saved text is written here beside the chosen file first, so a failure part-way never
// leaves a half-written file (nor destroys the one that was there).
constexpr const char* kSaveTemporarySuffix = ".tarvik-tmp";
}  // namespace

// With no chooser or graphs given, the page's own CommonFileDialogs and ModalGraphDialogs members
// serve as them, so the live page shows real dialogs.
Cresults::Cresults(const PageContext& context) : Cresults(context, fileDialogs_, modalGraphs_) {}

Cresults::Cresults(const PageContext& context, FileChooser& files, GraphDialogs& graphs)
    : PropertyPage(IDD_PAGE_RESULTS),
      context_(context),
      files_(files),
      modalGraphs_(context),
      graphs_(graphs) {}

BOOL Cresults::OnInit() {
    // The page's window handle is first available here, so the file dialogs get their owner now
    // rather than in the constructor.
    fileDialogs_.SetOwner(Handle());
    list_.SubclassDlgItem(IDC_RESULTS_LIST, Handle());
    SetUpButton(save_, IDC_RESULTS_SAVE, IDI_SAVE, "Save your results to a text file");
    SetUpButton(barGraph_, IDC_RESULTS_BAR_GRAPH, IDI_BAR_GRAPH, "View results in a bar graph");
    SetUpButton(lineGraph_, IDC_RESULTS_LINE_GRAPH, IDI_LINE_GRAPH, "View results in a line graph");
    return TRUE;
}

void Cresults::SetUpButton(CButtonST& button, int id, int icon, const char* tooltip) {
    StyleButton(button, id, Handle(), RaisedIconLook(icon, tooltip));
}

void Cresults::OnSetActive() {
    Reload();
}

bool Cresults::OnKillActive() {
    context_.state.results.Discard();
    return true;
}

void Cresults::Reload() {
    // The list and the result count are emptied before loading, so a reload never appends to the
    // lines of an earlier visit.
    list_.ResetContent();
    context_.state.results.ResetCount();
    WindowsGameFiles files;
    CLoading loading(context_.state, files, context_.prompt);
    // DoModal blocks until the loading dialog closes, so the list below is filled from whatever
    // results it left in the shared state.
    loading.DoModal(Handle());
    for (const std::string& line : ResultsListLines(context_.state.results)) {
        list_.AddString(line);
    }
    if (context_.state.standardRun.scorePending) {
        ShowScoreDialog(context_, Handle());
    }
}

bool Cresults::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_RESULTS_SAVE:
                SaveToFile();
                return true;
            case IDC_RESULTS_BAR_GRAPH:
            case IDC_RESULTS_LINE_GRAPH:
                ShowGraph(id);
                return true;
            default:
                break;
        }
    }
    return PropertyPage::OnCommand(id, code, control);
}

void Cresults::SaveToFile() {
    SaveFileQuestion question;
    // The filter holds embedded NUL separators, so it is copied by length: sizeof minus one keeps
    // every character up to and including the final explicit NUL and drops only the literal's
    // implicit terminator. A copy from the bare pointer would stop at the first NUL.
    question.filter.assign(kSaveFilter, sizeof(kSaveFilter) - 1);
    question.defaultExtension = kSaveExtension;
    question.promptOverwrite = true;
    const std::optional<std::string> path = files_.ChooseSaveFile(question);
    if (!path) {
        return;
    }
    std::string text;
    // Each listed line gets a CRLF after it, the last one too; an empty list writes an empty file.
    for (const std::string& line : list_.Texts()) {
        text += line + "\r\n";
    }
    // On failure the message names the chosen path, and no success message follows.
    if (!WriteFileReplacing(*path, text, kSaveTemporarySuffix)) {
        context_.prompt.Show(Format(kCantSavePattern, path->c_str()), kMessageCaption);
        return;
    }
    context_.prompt.Show(kSaveCompleteMessage, kMessageCaption);
}

void Cresults::ShowGraph(int button) {
    // With no results counted, neither graph opens; the count was reset and refilled by the last
    // Reload.
    if (context_.state.results.Count() == 0) {
        context_.prompt.Show(kNoResultsMessage, kMessageCaption);
        return;
    }
    // OnCommand passes only the two graph button ids here, so any id other than the bar graph's
    // means the line graph.
    if (button == IDC_RESULTS_BAR_GRAPH) {
        graphs_.ShowBarGraph(Handle());
    } else {
        graphs_.ShowLineGraph(Handle());
    }
}

}  // namespace tarvik
