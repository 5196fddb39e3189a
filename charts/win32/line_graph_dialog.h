#pragma once
// The "Line Graphs" dialog: the frame rate of every loaded result over the seconds of its run,
// one coloured graph each, in a graph window that zooms, pans and fits.
#include <windows.h>

#include "app/app_state.h"
#include "base/win32/dialog.h"
#include "base/win32/open_save_dialogs.h"
#include "charts/win32/graph_questions.h"
#include "charts/win32/graph_wnd.h"

namespace tarvik {

class CLinegraph : public Dialog {
  public:
    static constexpr int kGraphSlots = 32;
    // The graph window leaves this much of the client area for the button below it.
    static constexpr int kBottomMargin = 60;

    // Questions left out are asked with the system's own dialogs, owned by this one.
    explicit CLinegraph(const AppState& state, GraphQuestions questions = {});

    CGraphWnd& Graph() { return graph_; }
    int loopCounter() const { return loop_; }

  protected:
    BOOL OnInit() override;

  private:
    static GraphQuestions WithFiles(GraphQuestions questions, FileChooser& files);

    const AppState& state_;
    CommonFileDialogs windowsFiles_;
    CGraphWnd graph_;
    int loop_ = 0;
};

// Returns when the user closes it.
void ShowLineGraphDialog(HWND owner, const PageContext& context);

}  // namespace tarvik
