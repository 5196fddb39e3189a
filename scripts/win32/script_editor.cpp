/*
 * Builds a new benchmark script, or edits the one the Custom tab chose, and saves it as a .tvx
 * file. OnInit lists the ini files found in the game's Benchmark\Stuff folder under system or
 * user, by what ClassifyIniFile finds in each. It also lists the .ut2 files of Maps, and loads the
 * chosen script only when editMode is set. The user then picks the two ini files, and adds,
 * retimes and removes maps; selected_ holds the maps with their run times. The code relies on line
 * i of the selected list naming the same map as entry i of selected_. Save checks the choices,
 * asks for a path and writes through SaveScript. Every message goes through the context's prompt.
 */
#include "scripts/win32/script_editor.h"

#include <string_view>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/prompt.h"
#include "base/text.h"
#include "base/win32/controls.h"
#include "base/win32/handles.h"
#include "res/resource_ids.h"
#include "scripts/ini_ex.h"
#include "scripts/script_format.h"
#include "widgets/win32/enter_key.h"

namespace tarvik {
namespace {

// Every message of the editor carries this caption, the same one LoadScriptForRun uses for its
// refusals.
constexpr const char* kCaption = "!";
constexpr const char* kNoMapSelected = "No map selected";
constexpr const char* kNoMapsToSave = "No Map Selected !";
constexpr const char* kNoSystemIni = "No System ini selected !";
constexpr const char* kNoUserIni = "No User ini selected !";
constexpr const char* kSaveComplete = "Save Complete :-)";
constexpr const char* kSaveFailedOldKept =
    "The script could not be written to \"%s\"; the file already there was left as it was.";
constexpr const char* kSaveFailedNoneMade =
    "The script could not be written to \"%s\"; no file was made.";
// Filled with the path twice and kIniTempSuffix, so the message names the file that now holds the
// new text.
constexpr const char* kSaveFailedOldGone =
    "The script could not be written to \"%s\": the file there had to go first, and the new "
    "script was left in \"%s%s\".";
// The %d is filled with kMaxIniPathChars, the longest ini path a script may hold.
constexpr const char* kPathTooLong =
    "The path \"%s\" is longer than %d characters, so a script could not use it.";
constexpr const char* kScriptUnopenable =
    "The script \"%s\" could not be opened, so a new script is shown instead.";
// Both %d are kMaxScriptMaps: the loader reads that many maps at most and drops the rest.
constexpr const char* kTooManyMapsRead =
    "The script names more than %d maps: only the first %d were read, and only they are saved.";

// Written with bars between the parts; FilterFromBars turns them into the filter the file chooser
// takes.
constexpr const char* kIniFilter = "UT ini file (*.ini) |*.ini||";
constexpr const char* kScriptFilter = "Tarvik file (*.tvx) |*.tvx||";
constexpr const char* kScriptExtension = "tvx";
// Each pattern is filled with the game folder. The ini lists and Browse both work in
// Benchmark\Stuff, so a picked name's full path is folder\Benchmark\Stuff\name.
constexpr const char* kIniSearchPattern = "%s\\Benchmark\\Stuff\\*.ini";
constexpr const char* kIniFilePattern = "%s\\Benchmark\\Stuff\\%s";
constexpr const char* kIniFolderPattern = "%s\\Benchmark\\Stuff";
constexpr const char* kMapSearchPattern = "%s\\Maps\\*.ut2";
constexpr const char* kScriptFolderPattern = "%s\\Benchmark";

// The bot slider's range. A fly-through script parks the slider at kMinBots and disables it, while
// choosing bot-match moves it to kBotmatchBots.
constexpr int kMinBots = 2;
constexpr int kMaxBots = 16;
constexpr int kBotmatchBots = 12;

// Any attributes at all count as existing, a directory's too. The result is used only to pick
// among the save failure messages.
bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Saving never truncates: the old file stays unless the new text replaced it whole, with one
// rare exception where the old file had to be removed before the new one could take its name.
std::string SaveFailure(const std::string& path, bool existedBefore) {
    // Three cases: nothing was there before, so no file was made; the path is still there, so the
    // old file was kept; otherwise the old file is gone and the new text sits in path plus
    // kIniTempSuffix.
    if (!existedBefore) {
        return Format(kSaveFailedNoneMade, path.c_str());
    }
    if (FileExists(path)) {
        return Format(kSaveFailedOldKept, path.c_str());
    }
    return Format(kSaveFailedOldGone, path.c_str(), path.c_str(), kIniTempSuffix);
}

// Names only, of files whose extension really is the one asked for.
std::vector<std::string> FileNamesMatching(const std::string& pattern, std::string_view extension) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry{};
    // FindHandle owns the search. A pattern that matches nothing, or a missing folder, gives an
    // empty list.
    const FindHandle find(FindFirstFileA(pattern.c_str(), &entry));
    if (!find) {
        return names;
    }
    do {
        // Folders are skipped. Each name is checked again because a wildcard such as "*.ini" can
        // also match longer extensions through 8.3 short names.
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            HasExtension(entry.cFileName, extension)) {
            names.emplace_back(entry.cFileName);
        }
    } while (FindNextFileA(find.Get(), &entry));
    return names;
}

}  // namespace

// Passes null for the file chooser and the asker, so the delegated constructor falls back to the
// editor's own windowsFiles_ and secondsDialog_.
Cnew::Cnew(const PageContext& context, bool& editMode, std::string chosenScriptPath)
    : Cnew(context, nullptr, editMode, std::move(chosenScriptPath), nullptr) {}

Cnew::Cnew(const PageContext& context, FileChooser& files, bool& editMode,
           std::string chosenScriptPath, RunTimeAsker& asker)
    : Cnew(context, &files, editMode, std::move(chosenScriptPath), &asker) {}

// The header declares windowsFiles_ before files_ and secondsDialog_ before asker_, so the
// fallbacks are built before the references bind to them.
Cnew::Cnew(const PageContext& context, FileChooser* files, bool& editMode,
           std::string chosenScriptPath, RunTimeAsker* asker)
    : Dialog(IDD_SCRIPT_EDITOR),
      context_(context),
      files_(files ? *files : windowsFiles_),
      editMode_(editMode),
      chosenScriptPath_(std::move(chosenScriptPath)),
      secondsDialog_(context.prompt),
      asker_(asker ? *asker : secondsDialog_),
      systemIni_{IniKind::System,
                 IDC_EDITOR_SYSTEM_LIST,
                 IDC_EDITOR_SYSTEM_BROWSE,
                 IDC_EDITOR_SYSTEM_CHOSEN,
                 "This is not a valid system ini file",
                 {}},
      userIni_{IniKind::User,
               IDC_EDITOR_USER_LIST,
               IDC_EDITOR_USER_BROWSE,
               IDC_EDITOR_USER_CHOSEN,
               "This is not a valid user ini file",
               {}} {}

// The list boxes are subclassed before they are filled. Fly-through is set before any script is
// loaded, so loading only has to switch a bot-match script over.
BOOL Cnew::OnInit() {
    // Owned by the Custom tab instead, they would leave the editor usable beneath them.
    windowsFiles_.SetOwner(Handle());
    systemList_.SubclassDlgItem(IDC_EDITOR_SYSTEM_LIST, Handle());
    userList_.SubclassDlgItem(IDC_EDITOR_USER_LIST, Handle());
    availableList_.SubclassDlgItem(IDC_EDITOR_AVAILABLE, Handle());
    selectedList_.SubclassDlgItem(IDC_EDITOR_SELECTED, Handle());
    // The keyboard's way to a selected map's run time; otherwise Enter would save.
    SendEnterAsCommand(Item(IDC_EDITOR_SELECTED), IDC_EDITOR_SELECTED, LBN_DBLCLK);
    // The available list keeps every map of the folder, including the maps a loaded script names;
    // RemoveMap allows for this.
    FillIniLists();
    FillAvailableMaps();

    RadioGroup(Handle(), IDC_EDITOR_FLYBY, IDC_EDITOR_BOTMATCH).Check(IDC_EDITOR_FLYBY);
    Trackbar(Handle(), IDC_EDITOR_BOTS).SetRange(kMinBots, kMaxBots);
    ShowFlyby();
    // editMode_ refers to the Custom tab's flag. Clearing it means the next editor opened without
    // "Edit" starts empty.
    if (editMode_) {
        LoadChosenScript();
        editMode_ = false;
    }
    return TRUE;
}

// An ini file that classifies as neither system nor user is listed in neither box.
void Cnew::FillIniLists() {
    const std::string& folder = context_.state.gameFolder;
    for (const std::string& name :
         FileNamesMatching(Format(kIniSearchPattern, folder.c_str()), ".ini")) {
        switch (ClassifyIniFile(Format(kIniFilePattern, folder.c_str(), name.c_str()))) {
            case IniKind::System:
                systemList_.AddString(name);
                break;
            case IniKind::User:
                userList_.AddString(name);
                break;
            case IniKind::Neither:
                break;
        }
    }
}

void Cnew::FillAvailableMaps() {
    const std::string pattern = Format(kMapSearchPattern, context_.state.gameFolder.c_str());
    for (const std::string& name : FileNamesMatching(pattern, ".ut2")) {
        availableList_.AddString(name);
    }
}

// Opens the file once only to test it, then reads it with LoadScriptForEditing. On failure the
// editor keeps its new-script state.
void Cnew::LoadChosenScript() {
    // Loading reads an unopenable file as an empty bot-match script; better to say so.
    if (CIniEx probe; !probe.Open(chosenScriptPath_, false, false, true, false)) {
        Tell(Format(kScriptUnopenable, chosenScriptPath_.c_str()));
        return;
    }
    const ScriptDocument document = LoadScriptForEditing(chosenScriptPath_);
    // Kept as they stand: a relative path stays relative when saved again.
    for (auto [choice, path] :
         {std::pair{&systemIni_, &document.systemIni}, std::pair{&userIni_, &document.userIni}}) {
        choice->path = *path;
        SetItemText(choice->chosenId, IniNameOf(*path));
    }
    if (!document.flyby) {
        RadioGroup(Handle(), IDC_EDITOR_FLYBY, IDC_EDITOR_BOTMATCH).Check(IDC_EDITOR_BOTMATCH);
        // The slider gets the leading integer of the stored count. The text box then shows the
        // stored text exactly, and Save reads the box, not the slider.
        ShowBotmatch(LeadingInteger(document.botCount));
        SetItemText(IDC_EDITOR_BOT_COUNT, document.botCount);
    }
    // The list is filled from what selected_ kept rather than from the document, so the two agree
    // line for line.
    selected_.Load(document.maps);
    for (const ScriptMap& entry : selected_.Maps()) {
        selectedList_.AddString(entry.map);
    }
    if (document.tooManyMaps) {
        Tell(Format(kTooManyMapsRead, static_cast<int>(kMaxScriptMaps),
                    static_cast<int>(kMaxScriptMaps)));
    }
}

// "N/A" shown here is the bot count Save writes for a fly-through script.
void Cnew::ShowFlyby() {
    const Trackbar slider(Handle(), IDC_EDITOR_BOTS);
    slider.SetPosition(kMinBots);
    slider.Enable(false);
    SetItemText(IDC_EDITOR_BOT_COUNT, kNoBotCount);
}

void Cnew::ShowBotmatch(int bots) {
    const Trackbar slider(Handle(), IDC_EDITOR_BOTS);
    slider.Enable(true);
    slider.SetPosition(bots);
    // The text comes from the slider's position as read back, not from the bots argument.
    ShowBotCount();
}

void Cnew::ShowBotCount() {
    SetItemText(IDC_EDITOR_BOT_COUNT, Format("%d", Trackbar(Handle(), IDC_EDITOR_BOTS).Position()));
}

void Cnew::OnControlScroll(HWND, int controlId) {
    if (controlId == IDC_EDITOR_BOTS) {
        ShowBotCount();
    }
}

// The ini lists and Browse buttons are matched first, for both choices. A double click on the
// selected list also arrives when Enter is pressed there. Other notifications that are not clicks
// go to the base dialog.
bool Cnew::OnCommand(int id, int code, HWND control) {
    for (IniChoice* choice : {&systemIni_, &userIni_}) {
        if (id == choice->listId && code == LBN_SELCHANGE) {
            PickFromList(*choice);
            return true;
        }
        if (id == choice->browseId && code == BN_CLICKED) {
            Browse(*choice);
            return true;
        }
    }
    if (id == IDC_EDITOR_SELECTED && code == LBN_DBLCLK) {
        ChangeRunTime();
        return true;
    }
    if (code != BN_CLICKED) {
        return Dialog::OnCommand(id, code, control);
    }
    switch (id) {
        case IDC_EDITOR_FLYBY:
            ShowFlyby();
            return true;
        case IDC_EDITOR_BOTMATCH:
            // Choosing bot-match always resets the slider to 12 bots, even right after a script
            // with another count was loaded.
            ShowBotmatch(kBotmatchBots);
            return true;
        case IDC_EDITOR_ADD:
            AddMap();
            return true;
        case IDC_EDITOR_REMOVE:
            RemoveMap();
            return true;
        case IDC_EDITOR_SAVE:
            Save();
            return true;
        default:
            return Dialog::OnCommand(id, code, control);
    }
}

void Cnew::PickFromList(IniChoice& choice) {
    const ListBox list(Handle(), choice.listId);
    // The index is negative when nothing is selected; the earlier choice then stays.
    const int index = list.Selection();
    if (index < 0) {
        return;
    }
    Choose(choice,
           Format(kIniFilePattern, context_.state.gameFolder.c_str(), list.Text(index).c_str()));
}

void Cnew::Browse(IniChoice& choice) {
    FileQuestion question;
    question.filter = FilterFromBars(kIniFilter);
    question.initialName = "*.ini";
    question.initialFolder = Format(kIniFolderPattern, context_.state.gameFolder.c_str());
    question.promptOverwrite = false;
    const std::optional<std::string> path = files_.ChooseOpenFile(question);
    if (!path) {
        return;
    }
    // A file of the other kind, or of neither kind, is refused, and the earlier choice stays.
    if (ClassifyIniFile(*path) != choice.kind) {
        Tell(choice.wrongKindMessage);
        return;
    }
    Choose(choice, *path);
}

void Cnew::Choose(IniChoice& choice, const std::string& path) {
    // The Custom tab would refuse the script; the earlier choice stays.
    if (path.size() > kMaxIniPathChars) {
        Tell(Format(kPathTooLong, path.c_str(), static_cast<int>(kMaxIniPathChars)));
        return;
    }
    choice.path = path;
    SetItemText(choice.chosenId, IniNameOf(path));
}

// AddProblem is checked before anything moves. The map's run time is asked through pendingRunTime
// in the shared app state, seeded by OfferedRunTime. Under the asker's contract, Cancel leaves the
// offered value in place, and the map is added with it.
void Cnew::AddMap() {
    const int index = availableList_.Selection();
    if (index < 0) {
        Tell(kNoMapSelected);
        return;
    }
    const std::string map = availableList_.Text(index);
    std::string problem = selected_.AddProblem(map);
    if (!problem.empty()) {
        Tell(problem);
        return;
    }
    // Moved before the question, so the user sees which map it is about.
    const int added = selectedList_.AddString(map);
    availableList_.DeleteString(index);
    std::string& pending = context_.state.pendingRunTime;
    pending = OfferedRunTime(map, kFirstRunTime);
    const std::string offered = pending;
    asker_.Ask(Handle(), pending);
    // Add can still refuse the answer. The steps below then undo the move and put pending back to
    // the offered value.
    problem = selected_.Add(map, pending);
    if (problem.empty()) {
        return;
    }
    pending = offered;
    selectedList_.DeleteString(added);
    availableList_.AddString(map);
    Tell(problem);
}

void Cnew::ChangeRunTime() {
    const int index = selectedList_.Selection();
    // The index is also checked against selected_'s count, since it indexes selected_.Maps()
    // directly.
    if (index < 0 || static_cast<std::size_t>(index) >= selected_.Count()) {
        return;
    }
    const ScriptMap entry = selected_.Maps()[static_cast<std::size_t>(index)];
    std::string& pending = context_.state.pendingRunTime;
    pending = OfferedRunTime(entry.map, entry.seconds);
    const std::string offered = pending;
    asker_.Ask(Handle(), pending);
    const std::string problem = selected_.ChangeSeconds(static_cast<std::size_t>(index), pending);
    if (!problem.empty()) {
        pending = offered;
        Tell(problem);
    }
}

void Cnew::RemoveMap() {
    const int index = selectedList_.Selection();
    if (index < 0) {
        Tell(kNoMapSelected);
        return;
    }
    const std::string map = selectedList_.Text(index);
    // The same index is removed from selected_ and from the list, which keeps the two in step.
    selected_.Remove(static_cast<std::size_t>(index));
    selectedList_.DeleteString(index);
    // An edited script's maps were never taken out of the list: do not list them twice.
    if (availableList_.FindExact(map) < 0) {
        availableList_.AddString(map);
    }
}

void Cnew::Save() {
    // The chosen-name boxes are checked for text, not the paths. Both are set together in Choose
    // and LoadChosenScript.
    if (selected_.Empty()) {
        Tell(kNoMapsToSave);
        return;
    }
    if (ItemText(IDC_EDITOR_SYSTEM_CHOSEN).empty()) {
        Tell(kNoSystemIni);
        return;
    }
    if (ItemText(IDC_EDITOR_USER_CHOSEN).empty()) {
        Tell(kNoUserIni);
        return;
    }
    ScriptDocument document;
    document.flyby = IsItemChecked(IDC_EDITOR_FLYBY);
    // For a fly-through script this is the "N/A" that ShowFlyby put in the box.
    document.botCount = ItemText(IDC_EDITOR_BOT_COUNT);
    document.systemIni = systemIni_.path;
    document.userIni = userIni_.path;
    document.maps = selected_.Maps();
    // Values loaded from an edited script are not checked on the way in; never save a script
    // the Custom tab would refuse to run.
    const std::string problem = ScriptProblem(document);
    if (!problem.empty()) {
        Tell(problem);
        return;
    }

    const std::string& folder = context_.state.gameFolder;
    FileQuestion question;
    question.filter = FilterFromBars(kScriptFilter);
    question.defaultExtension = kScriptExtension;
    question.initialFolder = Format(kScriptFolderPattern, folder.c_str());
    question.promptOverwrite = true;
    const std::optional<std::string> path = files_.ChooseSaveFile(question);
    if (!path) {
        return;
    }
    // Taken before writing, because after a failure SaveFailure can no longer tell whether a file
    // was there before.
    const bool existed = FileExists(*path);
    if (!SaveScript(*path, document, folder, context_.state.isDemo)) {
        Tell(SaveFailure(*path, existed));
        return;
    }
    Tell(kSaveComplete);
}

void Cnew::Tell(const std::string& message) const {
    context_.prompt.Show(message, kCaption);
}

}  // namespace tarvik
