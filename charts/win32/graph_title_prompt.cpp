/*
 * Shows a graph's title in an edit box, selected in full, and keeps the edited text only when OK
 * is pressed; title() reads the result afterwards.
 */
#include "charts/win32/graph_title_prompt.h"

#include <utility>

#include "base/win32/controls.h"
#include "res/resource_ids.h"

namespace tarvik {

CGraphTitlePrompt::CGraphTitlePrompt(std::string title)
    : Dialog(IDD_GRAPH_TITLE), title_(std::move(title)) {}

BOOL CGraphTitlePrompt::OnInit() {
    SetItemText(IDC_TITLE_TEXT, title_);
    // Ready to be typed over.
    const EditBox text(Item(IDC_TITLE_TEXT));
    SetFocus(text.Handle());
    text.Select(0, -1);
    // FALSE because the focus was already set here.
    return FALSE;
}

void CGraphTitlePrompt::OnOK() {
    title_ = ItemText(IDC_TITLE_TEXT);
    EndDialog(IDOK);
}

}  // namespace tarvik
