/*
 * The Custom tab's page. Each time the page becomes active it lists the script files in the game's
 * Benchmark folder. It lets the user choose a script from that list or through a file dialog, open
 * the editor on a new or the chosen script, delete the chosen file, or run it. The full path is
 * kept in chosenPath_ and the shown name in a dialog item, and ScriptChosen goes by the item. A
 * run loads the script at the chosen resolution and checks that both ini files open. It then
 * starts each command line and waits for it, and closes with FinishSequence. The file chooser,
 * launcher and editor come in as interfaces, so other implementations can be passed in.
 */
#include "bench/win32/custom_tab.h"

#include "base/format.h"
#include "base/stdio_file.h"
#include "base/win32/controls.h"
#include "base/win32/system_error.h"
#include "bench/script_run.h"
#include "res/resource_ids.h"
#include "scripts/script_format.h"
#include "widgets/button_looks.h"
#include "widgets/win32/button_style.h"

namespace tarvik {

namespace {

constexpr const char* kScriptFilter = "Tarvik Script (*.tvx) |*.tvx||";

// Keeps what follows the last backslash or slash, so "C:\games\a.tvx" gives "a.tvx". A path with
// neither comes back whole.
std::string FileNameOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// A file counts as readable when it can be opened for reading in binary mode.
bool Readable(const std::string& path) {
    return static_cast<bool>(OpenStdioFile(path, "rb"));
}

}  // namespace

// Passes the page's own Windows-backed members as the three collaborators; the other constructor
// takes replacements.
Cbench::Cbench(const PageContext& context)
    : Cbench(context, windowsFiles_, windowsLauncher_, modalEditor_) {}

Cbench::Cbench(const PageContext& context, FileChooser& files, GameLauncher& launcher,
               ScriptEditorOpener& editor)
    : PropertyPage(IDD_PAGE_CUSTOM),
      context_(context),
      windowsLauncher_(context.prompt),
      modalEditor_(context),
      files_(files),
      launcher_(launcher),
      editor_(editor) {}

BOOL Cbench::OnInit() {
    // The file chooser can take the page as its owner only now, once the dialog has a handle.
    windowsFiles_.SetOwner(Handle());
    scripts_.SubclassDlgItem(IDC_CUSTOM_SCRIPTS, Handle());
    StyleButton(benchmark_, IDC_CUSTOM_BENCHMARK, Handle(),
                BenchmarkButtonLook(IDI_BENCHMARK, "Run Custom Benchmark"));
    // The ids from IDC_CUSTOM_640 to IDC_CUSTOM_1600 form one group, and the default index counts
    // up from the first: index 2 checks IDC_CUSTOM_640 + 2.
    RadioGroup(Handle(), IDC_CUSTOM_640, IDC_CUSTOM_1600)
        .Check(IDC_CUSTOM_640 + kCustomDefaultResolution);
    CheckItem(IDC_CUSTOM_ONLY_CURRENT, context_.state.customOnlyCurrent);
    return TRUE;
}

void Cbench::OnSetActive() {
    // Refilled on every activation, so scripts saved or deleted since the last visit show up.
    FillScriptList();
}

bool Cbench::OnCommand(int id, int code, HWND control) {
    // A list selection change is not a BN_CLICKED code, so it is handled before the click filter.
    if (id == IDC_CUSTOM_SCRIPTS && code == LBN_SELCHANGE) {
        OnListSelection();
        return true;
    }
    if (code != BN_CLICKED) {
        return PropertyPage::OnCommand(id, code, control);
    }
    switch (id) {
        case IDC_CUSTOM_BROWSE:
            OnBrowse();
            return true;
        case IDC_CUSTOM_NEW:
            OnEditor(false);
            return true;
        case IDC_CUSTOM_EDIT:
            // Edit needs a chosen script, and ScriptChosen tells the user when there is none. New
            // opens the editor without one.
            if (ScriptChosen()) {
                OnEditor(true);
            }
            return true;
        case IDC_CUSTOM_DELETE:
            OnDelete();
            return true;
        case IDC_CUSTOM_BENCHMARK:
            OnRun();
            return true;
        case IDC_CUSTOM_ONLY_CURRENT:
            // Stored in the shared state as soon as it is toggled; OnRun reads it from there.
            context_.state.customOnlyCurrent = IsItemChecked(IDC_CUSTOM_ONLY_CURRENT);
            return true;
        default:
            return PropertyPage::OnCommand(id, code, control);
    }
}

void Cbench::FillScriptList() const {
    scripts_.ResetContent();
    // Dir adds the file names that match the pattern and have the attributes DDL_READWRITE asks
    // for. The list holds bare names, so OnListSelection rebuilds the full path.
    scripts_.Dir(DDL_READWRITE, context_.state.gameFolder + "\\Benchmark\\*.tvx");
}

void Cbench::Choose(const std::string& path, const std::string& name) {
    // Path and shown name are always set together, and Choose("", "") clears both.
    chosenPath_ = path;
    SetItemText(IDC_CUSTOM_CHOSEN, name);
}

// What counts is what the user sees: the box under the list.
bool Cbench::ScriptChosen() const {
    if (!ItemText(IDC_CUSTOM_CHOSEN).empty()) {
        return true;
    }
    Tell(kNoScriptSelected);
    return false;
}

void Cbench::OnListSelection() {
    // An empty name leaves the previous choice as it was.
    const std::string name = scripts_.Text(scripts_.Selection());
    if (!name.empty()) {
        Choose(context_.state.gameFolder + "\\Benchmark\\" + name, name);
    }
}

void Cbench::OnBrowse() {
    FileQuestion question;
    question.filter = FilterFromBars(kScriptFilter);
    question.initialName = "*.tvx";
    question.initialFolder = context_.state.gameFolder + "\\Benchmark";
    // A cancelled dialog returns no path and leaves the choice unchanged.
    if (const auto path = files_.ChooseOpenFile(question)) {
        Choose(*path, FileNameOf(*path));
    }
}

void Cbench::OnEditor(bool editMode) {
    editMode_ = editMode;
    // The editor may clear editMode_ through the reference. The list is refilled afterwards, since
    // the editor may have saved a file.
    editor_.Open(Handle(), editMode_, chosenPath_);
    FillScriptList();
}

void Cbench::OnDelete() {
    // The || stops early: with no script chosen there is no Yes/No question, and only Yes goes on
    // to the delete.
    if (!ScriptChosen() || context_.prompt.Show(kDeleteQuestion, kCustomCaption,
                                                PromptButtons::YesNo) != PromptAnswer::Yes) {
        return;
    }
    if (!DeleteFileA(chosenPath_.c_str())) {
        // Saying "Done" here would leave the user believing the script is gone.
        Tell(Format("Can't delete %s: %s", chosenPath_.c_str(),
                    SystemErrorText(GetLastError()).c_str()));
        return;
    }
    Tell(kDeleteDone);
    FillScriptList();
    // Clears the choice so a later Edit or Run cannot use the deleted path.
    Choose("", "");
}

void Cbench::OnRun() {
    if (!ScriptChosen()) {
        return;
    }
    const AppState& state = context_.state;
    // ResolutionIndex gives -1 when no resolution button is checked. A null result means the
    // script could not be loaded for this run.
    const auto run = LoadScriptForRun(chosenPath_, CustomResolution(ResolutionIndex()),
                                      state.isDemo, context_.prompt);
    if (!run) {
        Tell(kBadScript);
        return;
    }
    const ScriptIniPath systemIni = ResolveScriptIni(run->systemIni, state.gameFolder);
    // Each ini is resolved to a form that is checked here and a form passed on the command line;
    // the run stops at the first one that cannot be opened.
    if (!Readable(systemIni.checked)) {
        Tell(kCantOpenSystemIni);
        return;
    }
    const ScriptIniPath userIni = ResolveScriptIni(run->userIni, state.gameFolder);
    if (!Readable(userIni.checked)) {
        Tell(kCantOpenUserIni);
        return;
    }
    int started = 0;
    for (const ScriptCommandLine& line :
         ScriptRunLines(state.gameFolder, *run, systemIni.passed, userIni.passed)) {
        // A line that could not be formed is reported and skipped, and the remaining lines still
        // run.
        if (!line.ok()) {
            Tell(line.error);
        } else if (launcher_.RunAndWait(line.commandLine)) {
            ++started;
        }
    }
    // Only runs that started left result files for the Results tab to show.
    FinishSequence(context_, started, state.customOnlyCurrent);
}

int Cbench::ResolutionIndex() const {
    const int checked = RadioGroup(Handle(), IDC_CUSTOM_640, IDC_CUSTOM_1600).CheckedId();
    // CheckedId gives 0 when no button is checked; otherwise the offset from the first id, so the
    // third button gives 2.
    return checked == 0 ? -1 : checked - IDC_CUSTOM_640;
}

void Cbench::Tell(const std::string& text) const {
    // Every message of this page appears under the Custom caption.
    context_.prompt.Show(text, kCustomCaption);
}

}  // namespace tarvik
