/*
 * Drives the script editor dialog through its control ids and checks list texts, control states,
 * the dialog's Selected() model and the messages it records. Open() comes from ScriptEditorSuite
 * and starts either a new script or the script at a given path. Answers to run-time and file
 * questions are queued in runTimes.answers and files.answers, in order, before the clicks that use
 * them. A std::nullopt answer stands for a cancelled question. The offered and questions records
 * show what was asked.
 */
#include "scripts/win32/script_editor.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "scripts/script_format.h"
#include "tests/win32/support/script_editor_host.h"

namespace tarvik {
namespace {

using Lines = std::vector<std::string>;
using Maps = std::vector<ScriptMap>;

// The trackbar that sets the bot count.
Trackbar Slider(const OpenedEditor& editor) {
    return Trackbar(editor.hwnd, IDC_EDITOR_BOTS);
}

class ScriptEditor : public ScriptEditorSuite {
  protected:
    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        // Binary mode keeps "\r\n" line ends, so LineValue is checked against the exact bytes that
        // were saved.
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    // The value of "key=" in the file's text, up to its line end.
    static std::string LineValue(const std::string& text, const std::string& key) {
        // The key must follow a line break, so "nbots" cannot match inside another key, and a key
        // on the very first line is not found. For "...\nnbots=9\r\n" and key "nbots", start is
        // the '\n', value is start + 5 + 2, and the substring stops at '\r', giving "9".
        const std::size_t start = text.find("\n" + key + "=");
        if (start == std::string::npos) {
            return "<none>";
        }
        const std::size_t value = start + key.size() + 2;
        // If there is no line end after the value, find_first_of gives npos and substr takes the
        // rest of the text.
        return text.substr(value, text.find_first_of("\r\n", value) - value);
    }
    // Picking both ini files from the lists clears the ini checks that Save makes.
    void ChooseBothIniFiles(const OpenedEditor& editor) {
        editor.Select(IDC_EDITOR_SYSTEM_LIST, "MaxSystem.ini");
        editor.Select(IDC_EDITOR_USER_LIST, "Player.ini");
    }
    // Selecting a map and clicking Add asks for its run time unless the editor refuses the map
    // first. That question uses up one queued runTimes answer.
    void Add(const OpenedEditor& editor, const std::string& map) {
        editor.Select(IDC_EDITOR_AVAILABLE, map);
        editor.Click(IDC_EDITOR_ADD);
    }
};

TEST_F(ScriptEditor, EveryNewScriptStartsEmpty) {
    // The second opening must again start empty, even though the first one added a map, switched
    // to bot match and chose both ini files.
    for (int opening = 0; opening < 2; ++opening) {
        auto editor = Open();
        ASSERT_NE(editor->hwnd, nullptr);
        EXPECT_EQ(Control(editor->hwnd).Text(), "Create/Edit  Benchmark Script");
        EXPECT_EQ(editor->Lines(IDC_EDITOR_SYSTEM_LIST), (Lines{"Fast.ini", "MaxSystem.ini"}));
        EXPECT_EQ(editor->Lines(IDC_EDITOR_USER_LIST), (Lines{"Player.ini"}));
        EXPECT_EQ(editor->Lines(IDC_EDITOR_AVAILABLE),
                  (Lines{"BR-Endagra.ut2", "CTF-Face3.ut2", "DM-Antalus.ut2", "DM-Asbestos.ut2"}));
        EXPECT_EQ(editor->Lines(IDC_EDITOR_SELECTED), Lines{});
        EXPECT_TRUE(editor->dialog.Selected().Empty());
        EXPECT_TRUE(editor->Checked(IDC_EDITOR_FLYBY));
        EXPECT_FALSE(editor->Checked(IDC_EDITOR_BOTMATCH));
        EXPECT_EQ(Slider(*editor).RangeMin(), 2);
        EXPECT_EQ(Slider(*editor).RangeMax(), 16);
        // In fly-by mode the slider is disabled and rests at its minimum of 2, and the label reads
        // "N/A".
        EXPECT_EQ(Slider(*editor).Position(), 2);
        EXPECT_FALSE(editor->Enabled(IDC_EDITOR_BOTS));
        EXPECT_EQ(editor->Text(IDC_EDITOR_BOT_COUNT), "N/A");
        EXPECT_EQ(editor->Text(IDC_EDITOR_SYSTEM_CHOSEN), "");
        EXPECT_EQ(editor->Text(IDC_EDITOR_USER_CHOSEN), "");
        EXPECT_EQ(editor->dialog.SystemIniPath(), "");
        Add(*editor, "DM-Antalus.ut2");
        editor->Click(IDC_EDITOR_BOTMATCH);
        ChooseBothIniFiles(*editor);
    }
    // The flag was never set, so opening a new script leaves it false.
    EXPECT_FALSE(editMode);
    EXPECT_EQ(Messages(), Lines{});
}

// One edit-mode case: the [OPTIONS] text, and the mode, bot label and slider position that the
// editor is expected to show for it.
struct EditCase {
    const char* options;  // the [OPTIONS] lines
    bool botmatch;
    const char* label;
    int position;
};

TEST_F(ScriptEditor, EditModeShowsTheScriptAndClearsTheFlag) {
    // Any script that is not a fly-through is a bot match. The label shows nbots exactly as
    // written, while the slider keeps to 2..16: "20" rests at 16, "7x" at 7, and "N/A" in fly-by
    // at 2.
    const EditCase cases[] = {
        {"flyby=true\nnbots=N/A\n", false, "N/A", 2},
        {"flyby=false\nnbots=9\n", true, "9", 9},
        {"flyby=True\nnbots=20\n", true, "20", 16},  // only "true" is a fly-through
        {"nbots=7x\n", true, "7x", 7},
    };
    const std::string systemIni = "..\\benchmark\\stuff\\MaxSystem.ini";
    // An absolute user path that contains a space, next to a relative system path. Both "chosen"
    // labels show only the file name.
    const std::string userIni = "D:\\Own Files\\My User.ini";
    for (const EditCase& c : cases) {
        const std::string script = game.WriteFile(
            GameSubfolder::Stuff, "edit.tvx",
            std::string("[OPTIONS]\n") + c.options + "[INI]\nsystemini=" + systemIni +
                "\nuserini=" + userIni +
                "\n[MAPS]\nmap0=DM-Asbestos.ut2\nsec0=60\nmap1=Gone.ut2\nsec1=x\nnmaps=2\n");
        editMode = true;
        auto editor = Open(script);
        EXPECT_FALSE(editMode) << c.options;
        EXPECT_EQ(editor->Checked(IDC_EDITOR_BOTMATCH), c.botmatch) << c.options;
        EXPECT_EQ(editor->Checked(IDC_EDITOR_FLYBY), !c.botmatch) << c.options;
        EXPECT_EQ(editor->Enabled(IDC_EDITOR_BOTS), c.botmatch) << c.options;
        EXPECT_EQ(editor->Text(IDC_EDITOR_BOT_COUNT), c.label) << c.options;
        EXPECT_EQ(Slider(*editor).Position(), c.position) << c.options;
        EXPECT_EQ(editor->Text(IDC_EDITOR_SYSTEM_CHOSEN), "MaxSystem.ini");
        EXPECT_EQ(editor->Text(IDC_EDITOR_USER_CHOSEN), "My User.ini");
        EXPECT_EQ(editor->dialog.SystemIniPath(), systemIni);
        EXPECT_EQ(editor->dialog.UserIniPath(), userIni);
        EXPECT_EQ(editor->Lines(IDC_EDITOR_SELECTED), (Lines{"DM-Asbestos.ut2", "Gone.ut2"}));
        EXPECT_EQ(editor->dialog.Selected().Maps(),
                  (Maps{{"DM-Asbestos.ut2", "60"}, {"Gone.ut2", "x"}}));
        // The available list still holds every fixture map, including the one that the script has
        // already selected.
        EXPECT_EQ(editor->Lines(IDC_EDITOR_AVAILABLE).size(), FixtureMaps().size());
    }
    EXPECT_EQ(Messages(), Lines{});
}

TEST_F(ScriptEditor, ScriptThatCannotBeOpenedGivesANewOne) {
    const std::string missing = StuffPath("missing.tvx");
    editMode = true;
    auto editor = Open(missing);
    EXPECT_FALSE(editMode);
    EXPECT_TRUE(editor->Checked(IDC_EDITOR_FLYBY));
    EXPECT_EQ(editor->Text(IDC_EDITOR_BOT_COUNT), "N/A");
    EXPECT_FALSE(editor->Enabled(IDC_EDITOR_BOTS));
    EXPECT_TRUE(editor->dialog.Selected().Empty());
    // The editor only reads the missing script, so it does not create the file.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(Messages(), (Lines{"The script \"" + missing +
                                 "\" could not be opened, so a new script is shown instead."}));
}

TEST_F(ScriptEditor, SavingAnEditedScriptAgainKeepsItsIniValues) {
    const std::string systemIni = "..\\benchmark\\stuff\\MaxSystem.ini";
    // The user path differs in case from what the lists would give, and the lines end in "\r\n".
    // Both saves must write the ini text exactly as it was loaded.
    const std::string userIni = "..\\Benchmark\\Stuff\\Player.ini";
    const std::string script = game.WriteFile(
        GameSubfolder::Stuff, "again.tvx",
        "[OPTIONS]\r\nflyby=false\r\nnbots=9\r\nallowdemo=false\r\n[INI]\r\nsystemini=" +
            systemIni + "\r\nuserini=" + userIni +
            "\r\n[MAPS]\r\nmap0=CTF-Face3.ut2\r\nsec0=116\r\nnmaps=1\r\n");
    editMode = true;
    auto editor = Open(script);
    const std::string copy = StuffPath("again-copy.tvx");
    // The first Save writes to a new copy and the second overwrites the script it was loaded from.
    // Each save uses one answer.
    files.answers = {copy, script};
    editor->Click(IDC_EDITOR_SAVE);
    editor->Click(IDC_EDITOR_SAVE);
    for (const std::string& saved : {copy, script}) {
        const std::string text = Read(saved);
        EXPECT_EQ(LineValue(text, "systemini"), systemIni) << saved;
        EXPECT_EQ(LineValue(text, "userini"), userIni) << saved;
        EXPECT_EQ(LineValue(text, "nbots"), "9") << saved;
    }
    EXPECT_EQ(Messages(), (Lines{"Save Complete :-)", "Save Complete :-)"}));
}

TEST_F(ScriptEditor, EditedValuesTheCustomTabWouldRefuseAreNotSaved) {
    std::string text =
        "[INI]\nsystemini=..\\benchmark\\stuff\\Fast.ini\nuserini=..\\u.ini\n[MAPS]\n";
    // Entry 0 gets a 7-character run time; every other entry gets "60". Together with the 31st
    // map, this breaks two limits at once.
    for (int i = 0; i < 31; ++i) {
        text += "map" + std::to_string(i) + "=DM-Antalus.ut2\nsec" + std::to_string(i) + "=" +
                (i == 0 ? "1234567" : "60") + "\n";
    }
    const std::string script =
        game.WriteFile(GameSubfolder::Stuff, "many.tvx", text + "nmaps=31\n");
    editMode = true;
    auto editor = Open(script);
    EXPECT_EQ(editor->dialog.Selected().Count(), 30u);
    // While the over-long run time is still selected, Save is refused before any file name is
    // asked for.
    editor->Click(IDC_EDITOR_SAVE);
    EXPECT_TRUE(files.questions.empty());

    runTimes.answers = {"60"};
    // Double-clicking the first entry replaces its run time with the queued "60", after which Save
    // goes ahead.
    editor->DoubleClick(IDC_EDITOR_SELECTED, 0);
    files.answers = {script};
    editor->Click(IDC_EDITOR_SAVE);
    EXPECT_EQ(LoadScriptForEditing(script).maps.size(), 30u);
    EXPECT_EQ(Messages(),
              (Lines{"The script names more than 30 maps: only the first 30 were read, and only "
                     "they are saved.",
                     "The run time \"1234567\" of the map \"DM-Antalus.ut2\" in the script is "
                     "longer than 5 characters.",
                     "Save Complete :-)"}));
}

TEST_F(ScriptEditor, ModeDecidesTheSliderAndItsLabel) {
    auto editor = Open();
    // Switching to bot match enables the slider and sets it to 12, whatever position it held
    // before.
    editor->Click(IDC_EDITOR_BOTMATCH);
    EXPECT_TRUE(editor->Checked(IDC_EDITOR_BOTMATCH));
    EXPECT_TRUE(editor->Enabled(IDC_EDITOR_BOTS));
    EXPECT_EQ(Slider(*editor).Position(), 12);
    EXPECT_EQ(editor->Text(IDC_EDITOR_BOT_COUNT), "12");

    // The keyboard and the mouse move it through the control itself, which tells the dialog.
    const HWND slider = Slider(*editor).Handle();
    // Arrow keys step by one (12 to 13), End goes to the maximum of 16 and Home goes to the
    // minimum of 2.
    SendMessageA(slider, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(editor->Text(IDC_EDITOR_BOT_COUNT), "13");
    SendMessageA(slider, WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(editor->Text(IDC_EDITOR_BOT_COUNT), "16");
    SendMessageA(slider, WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(editor->Text(IDC_EDITOR_BOT_COUNT), "2");
    // Dragged by its thumb to the far end of the track.
    RECT thumb{};
    SendMessageA(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    RECT track{};
    GetClientRect(slider, &track);
    // The drag starts at the centre of the thumb and moves to three quarters of the client width.
    // The exact position depends on the track's pixel geometry, so only a range is checked.
    const int middle = (thumb.top + thumb.bottom) / 2;
    SendMessageA(slider, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM((thumb.left + thumb.right) / 2, middle));
    SendMessageA(slider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(track.right * 3 / 4, middle));
    // The label follows the slider while the button is still held down.
    EXPECT_EQ(editor->Text(IDC_EDITOR_BOT_COUNT), std::to_string(Slider(*editor).Position()));
    SendMessageA(slider, WM_LBUTTONUP, 0, MAKELPARAM(track.right * 3 / 4, middle));
    // Handles whatever messages the button release queued before the final position is checked.
    PumpMessages();
    EXPECT_GT(Slider(*editor).Position(), 9);
    EXPECT_LT(Slider(*editor).Position(), 16);
    EXPECT_EQ(editor->Text(IDC_EDITOR_BOT_COUNT), std::to_string(Slider(*editor).Position()));

    // Going back to fly-by disables the slider and resets it to 2 with "N/A". Choosing bot match
    // again brings back 12, not the dragged value.
    editor->Click(IDC_EDITOR_FLYBY);
    EXPECT_FALSE(editor->Enabled(IDC_EDITOR_BOTS));
    EXPECT_EQ(Slider(*editor).Position(), 2);
    EXPECT_EQ(editor->Text(IDC_EDITOR_BOT_COUNT), "N/A");
    editor->Click(IDC_EDITOR_BOTMATCH);
    EXPECT_EQ(editor->Text(IDC_EDITOR_BOT_COUNT), "12");
    EXPECT_EQ(Slider(*editor).Position(), 12);
}

TEST_F(ScriptEditor, AddRemoveAndChangeRunTimes) {
    auto editor = Open();
    // The answers are used in this order: the first Add is cancelled, the next two get 45 and 90,
    // the double-click on entry 2 gets 100, and the one on entry 1 is cancelled.
    runTimes.answers = {std::nullopt, "45", "90", "100", std::nullopt};
    for (const char* map : {"DM-Asbestos.ut2", "DM-Antalus.ut2", "CTF-Face3.ut2"}) {
        Add(*editor, map);
    }
    EXPECT_EQ(editor->Lines(IDC_EDITOR_SELECTED),
              (Lines{"DM-Asbestos.ut2", "DM-Antalus.ut2", "CTF-Face3.ut2"}));
    EXPECT_EQ(editor->Lines(IDC_EDITOR_AVAILABLE), (Lines{"BR-Endagra.ut2"}));
    // A cancelled Add still adds the map, with the time it was offered (71).
    EXPECT_EQ(editor->dialog.Selected().Maps(),
              (Maps{{"DM-Asbestos.ut2", "71"}, {"DM-Antalus.ut2", "45"}, {"CTF-Face3.ut2", "90"}}));

    editor->DoubleClick(IDC_EDITOR_SELECTED, 2);  // its own 116 again, not the stored 90
    editor->DoubleClick(IDC_EDITOR_SELECTED, 1);  // cancelled: the time it had
    EXPECT_EQ(runTimes.offered, (Lines{"71", "77", "116", "116", "45"}));
    // pendingRunTime keeps the time last offered, from the cancelled question.
    EXPECT_EQ(state.pendingRunTime, "45");
    EXPECT_EQ(
        editor->dialog.Selected().Maps(),
        (Maps{{"DM-Asbestos.ut2", "71"}, {"DM-Antalus.ut2", "45"}, {"CTF-Face3.ut2", "100"}}));

    ListBox(editor->hwnd, IDC_EDITOR_SELECTED).SetSelection(1);
    editor->Click(IDC_EDITOR_REMOVE);
    EXPECT_EQ(editor->Lines(IDC_EDITOR_SELECTED), (Lines{"DM-Asbestos.ut2", "CTF-Face3.ut2"}));
    EXPECT_EQ(editor->dialog.Selected().Maps(),
              (Maps{{"DM-Asbestos.ut2", "71"}, {"CTF-Face3.ut2", "100"}}));
    // The removed map returns to the available list in alphabetical order.
    EXPECT_EQ(editor->Lines(IDC_EDITOR_AVAILABLE), (Lines{"BR-Endagra.ut2", "DM-Antalus.ut2"}));
    EXPECT_EQ(Messages(), Lines{});
}

TEST_F(ScriptEditor, EnterOnASelectedMapAsksItsRunTimeAndDoesNotSave) {
    auto editor = Open();
    ChooseBothIniFiles(*editor);
    // The first two answers cancel the Adds, and "50" answers the question that Enter raises.
    runTimes.answers = {std::nullopt, std::nullopt, "50"};
    Add(*editor, "DM-Antalus.ut2");
    Add(*editor, "DM-Asbestos.ut2");
    const HWND selected = GetDlgItem(editor->hwnd, IDC_EDITOR_SELECTED);
    ListBox(editor->hwnd, IDC_EDITOR_SELECTED).SetSelection(0);
    SetFocus(selected);
    // Enter on entry 0 asks for DM-Antalus's run time and offers 77, the same time its Add
    // offered.
    PressKey(editor->hwnd, selected, VK_RETURN);
    EXPECT_EQ(runTimes.offered, (Lines{"77", "71", "77"}));
    EXPECT_EQ(editor->dialog.Selected().Maps(),
              (Maps{{"DM-Antalus.ut2", "50"}, {"DM-Asbestos.ut2", "71"}}));
    // Both ini files and maps are chosen, so a save triggered by Enter would have asked a file
    // question.
    EXPECT_TRUE(files.questions.empty()) << "no save dialog";
    EXPECT_EQ(Messages(), Lines{});
}

TEST_F(ScriptEditor, RemovingAnEditedScriptsMapListsItOnce) {
    const std::string script = game.WriteFile(GameSubfolder::Stuff, "once.tvx",
                                              "[MAPS]\nmap0=DM-Antalus.ut2\nsec0=60\nnmaps=1\n");
    editMode = true;
    auto editor = Open(script);
    ListBox(editor->hwnd, IDC_EDITOR_SELECTED).SetSelection(0);
    editor->Click(IDC_EDITOR_REMOVE);
    EXPECT_EQ(editor->Lines(IDC_EDITOR_AVAILABLE),
              (Lines{"BR-Endagra.ut2", "CTF-Face3.ut2", "DM-Antalus.ut2", "DM-Asbestos.ut2"}));
    EXPECT_TRUE(editor->dialog.Selected().Empty());
}

TEST_F(ScriptEditor, EachRefusalSaysWhyAndChangesNothing) {
    auto editor = Open();
    // The refusals follow the order of the checks: Add and Remove with nothing picked, Save with
    // no maps, then Save with no system ini, then Save with no user ini.
    editor->Click(IDC_EDITOR_ADD);
    editor->Click(IDC_EDITOR_REMOVE);
    editor->Click(IDC_EDITOR_SAVE);
    Add(*editor, "DM-Antalus.ut2");
    editor->Click(IDC_EDITOR_SAVE);
    editor->Select(IDC_EDITOR_SYSTEM_LIST, "Fast.ini");
    editor->Click(IDC_EDITOR_SAVE);
    EXPECT_EQ(Messages(), (Lines{"No map selected", "No map selected", "No Map Selected !",
                                 "No System ini selected !", "No User ini selected !"}));
    EXPECT_TRUE(files.questions.empty());
    // A system ini picked from the list is stored as a full path in the Stuff folder.
    EXPECT_EQ(editor->dialog.SystemIniPath(), StuffPath("Fast.ini"));
}

TEST_F(ScriptEditor, LongMapNamesAndRunTimesAreRefusedWhenEntered) {
    // 26 letters plus ".ut2" make 30 characters, one more than a script name may have. The map is
    // refused before any run time is asked for.
    const std::string longName = std::string(26, 'L') + ".ut2";  // 30 characters
    game.WriteFile(GameSubfolder::Maps, longName, "map");
    auto editor = Open();
    Add(*editor, longName);
    EXPECT_TRUE(runTimes.offered.empty());

    // "123456" refuses the Add of DM-Asbestos, "60" is used to add DM-Antalus, and "654321" is
    // refused on the double-click.
    runTimes.answers = {"123456", "60", "654321"};
    Add(*editor, "DM-Asbestos.ut2");
    // A refused answer leaves pendingRunTime at the time that was offered.
    EXPECT_EQ(state.pendingRunTime, "71");
    Add(*editor, "DM-Antalus.ut2");
    editor->DoubleClick(IDC_EDITOR_SELECTED, 0);
    EXPECT_EQ(state.pendingRunTime, "60");

    EXPECT_EQ(editor->dialog.Selected().Maps(), (Maps{{"DM-Antalus.ut2", "60"}}));
    EXPECT_EQ(editor->Lines(IDC_EDITOR_SELECTED), (Lines{"DM-Antalus.ut2"}));
    EXPECT_EQ(editor->Lines(IDC_EDITOR_AVAILABLE),
              (Lines{"BR-Endagra.ut2", "CTF-Face3.ut2", "DM-Asbestos.ut2", longName}));
    EXPECT_EQ(Messages(),
              (Lines{"The map name \"" + longName +
                         "\" is longer than 29 characters, so a script could not run it.",
                     "The run time \"123456\" is longer than 5 characters, so \"DM-Asbestos.ut2\" "
                     "was not added.",
                     "The run time \"654321\" is longer than 5 characters, so \"DM-Antalus.ut2\" "
                     "keeps its run time of 60."}));
}

TEST_F(ScriptEditor, ThirtyFirstMapIsRefused) {
    // Numbering from 10 gives names with two digits, so they sort in the order they are added.
    // DM-Map40 is the 31st.
    for (int i = 0; i < 31; ++i) {
        game.WriteFile(GameSubfolder::Maps, "DM-Map" + std::to_string(10 + i) + ".ut2", "map");
    }
    auto editor = Open();
    for (int i = 0; i < 31; ++i) {
        Add(*editor, "DM-Map" + std::to_string(10 + i) + ".ut2");
    }
    EXPECT_EQ(editor->dialog.Selected().Count(), 30u);
    // The 31st Add is refused before any run-time question is asked, and the map stays in the
    // available list.
    EXPECT_EQ(runTimes.offered.size(), 30u);
    EXPECT_EQ(editor->Lines(IDC_EDITOR_SELECTED).back(), "DM-Map39.ut2");
    EXPECT_EQ(ListBox(editor->hwnd, IDC_EDITOR_AVAILABLE).FindExact("DM-Map40.ut2") >= 0, true);
    EXPECT_EQ(Messages(), (Lines{"A script can run at most 30 maps: remove one before adding "
                                 "\"DM-Map40.ut2\"."}));
}

TEST_F(ScriptEditor, IniFilesFromTheListsAndFromBrowse) {
    // The files are told apart by their content. A [URL] section counts as a system ini and
    // [DefaultPlayer] as a user ini.
    const std::string ownSystem =
        game.WriteFile(GameSubfolder::System, "UT2003.ini", "[URL]\r\nProtocol=ut2003\r\n");
    const std::string ownUser =
        game.WriteFile(GameSubfolder::System, "User.ini", "[DefaultPlayer]\r\n");
    auto editor = Open();
    ChooseBothIniFiles(*editor);
    EXPECT_EQ(editor->Text(IDC_EDITOR_SYSTEM_CHOSEN), "MaxSystem.ini");
    EXPECT_EQ(editor->dialog.SystemIniPath(), StuffPath("MaxSystem.ini"));
    EXPECT_EQ(editor->Text(IDC_EDITOR_USER_CHOSEN), "Player.ini");
    EXPECT_EQ(editor->dialog.UserIniPath(), StuffPath("Player.ini"));

    // The answers are used in order: a user ini for the system browse and a system ini for the
    // user browse (both refused), then a cancel, then the two correct files.
    files.answers = {ownUser, ownSystem, std::nullopt, ownSystem, ownUser};
    editor->Click(IDC_EDITOR_SYSTEM_BROWSE);  // a user ini: refused
    editor->Click(IDC_EDITOR_USER_BROWSE);    // a system ini: refused
    EXPECT_EQ(editor->dialog.SystemIniPath(), StuffPath("MaxSystem.ini"));
    EXPECT_EQ(editor->dialog.UserIniPath(), StuffPath("Player.ini"));
    editor->Click(IDC_EDITOR_SYSTEM_BROWSE);  // cancelled
    editor->Click(IDC_EDITOR_SYSTEM_BROWSE);
    editor->Click(IDC_EDITOR_USER_BROWSE);
    EXPECT_EQ(editor->Text(IDC_EDITOR_SYSTEM_CHOSEN), "UT2003.ini");
    EXPECT_EQ(editor->dialog.SystemIniPath(), ownSystem);
    EXPECT_EQ(editor->Text(IDC_EDITOR_USER_CHOSEN), "User.ini");
    EXPECT_EQ(editor->dialog.UserIniPath(), ownUser);

    ASSERT_EQ(files.openQuestions.size(), 5u);
    for (const FileQuestion& question : files.openQuestions) {
        // Every browse asks with the same ini filter, file name and starting folder.
        EXPECT_EQ(question.filter, FilterFromBars("UT ini file (*.ini) |*.ini||"));
        EXPECT_EQ(question.initialName, "*.ini");
        EXPECT_EQ(question.initialFolder, state.gameFolder + "\\Benchmark\\Stuff");
    }
    EXPECT_EQ(Messages(),
              (Lines{"This is not a valid system ini file", "This is not a valid user ini file"}));
}

TEST_F(ScriptEditor, IniPathLongerThanAScriptHoldsIsRefused) {
    // A folder name of 150 characters pushes the full path past kMaxIniPathChars.
    const std::filesystem::path deep =
        std::filesystem::path(game.FolderPath(GameSubfolder::System)) / std::string(150, 'd');
    std::filesystem::create_directories(deep);
    const std::string longPath = (deep / "Long.ini").string();
    ASSERT_GT(longPath.size(), kMaxIniPathChars);
    std::ofstream(longPath, std::ios::binary) << "[URL]\r\n";
    auto editor = Open();
    editor->Select(IDC_EDITOR_SYSTEM_LIST, "Fast.ini");
    files.answers = {longPath};
    editor->Click(IDC_EDITOR_SYSTEM_BROWSE);
    // The refused path leaves the earlier choice and its label unchanged.
    EXPECT_EQ(editor->dialog.SystemIniPath(), StuffPath("Fast.ini"));
    EXPECT_EQ(editor->Text(IDC_EDITOR_SYSTEM_CHOSEN), "Fast.ini");
    EXPECT_EQ(Messages(), (Lines{"The path \"" + longPath +
                                 "\" is longer than 199 characters, so a script could not use "
                                 "it."}));
}

TEST_F(ScriptEditor, SaveAsksWhereAndWritesTheScript) {
    // With isDemo set, the saved script gets allowdemo=true.
    state.isDemo = true;
    auto editor = Open();
    // Shown without being activated, so that IsWindowVisible can tell whether Save or Return
    // closes the editor.
    ShowWindow(editor->hwnd, SW_SHOWNOACTIVATE);
    ChooseBothIniFiles(*editor);
    editor->Click(IDC_EDITOR_BOTMATCH);
    // One step right from the bot-match position of 12 gives the saved botCount of "13".
    SendMessageA(Slider(*editor).Handle(), WM_KEYDOWN, VK_RIGHT, 0);
    // DM-Antalus gets "30". The cancelled question for BR-Endagra keeps the 70 it was offered.
    runTimes.answers = {"30", std::nullopt};
    Add(*editor, "DM-Antalus.ut2");
    Add(*editor, "BR-Endagra.ut2");
    const std::string path = state.gameFolder + "\\Benchmark\\Mine.tvx";
    files.answers = {std::nullopt, path};
    editor->Click(IDC_EDITOR_SAVE);  // cancelled: nothing written, nothing said
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(Messages(), Lines{});
    editor->Click(IDC_EDITOR_SAVE);

    ASSERT_EQ(files.questions.size(), 2u);
    const FileQuestion& question = files.questions[1];
    EXPECT_EQ(question.filter, FilterFromBars("Tarvik file (*.tvx) |*.tvx||"));
    EXPECT_EQ(question.defaultExtension, "tvx");
    EXPECT_EQ(question.initialFolder, state.gameFolder + "\\Benchmark");
    EXPECT_TRUE(question.promptOverwrite);

    const ScriptDocument saved = LoadScriptForEditing(path);
    EXPECT_FALSE(saved.flyby);
    EXPECT_EQ(saved.botCount, "13");
    // Ini files picked from the lists are saved as lowercase paths relative to the game folder.
    EXPECT_EQ(saved.systemIni, "..\\benchmark\\stuff\\maxsystem.ini");
    EXPECT_EQ(saved.userIni, "..\\benchmark\\stuff\\player.ini");
    EXPECT_EQ(saved.maps, (Maps{{"DM-Antalus.ut2", "30"}, {"BR-Endagra.ut2", "70"}}));
    EXPECT_EQ(LineValue(Read(path), "allowdemo"), "true");
    EXPECT_EQ(Messages(), (Lines{"Save Complete :-)"}));
    EXPECT_TRUE(IsWindowVisible(editor->hwnd));  // saving does not close the editor

    editor->Click(IDC_EDITOR_RETURN);
    EXPECT_FALSE(IsWindowVisible(editor->hwnd));
}

TEST_F(ScriptEditor, SaveThatCannotWriteSaysSoAndKeepsTheOldFileOrMakesNone) {
    const std::string old = "[OPTIONS]\r\nflyby=true\r\n";
    const std::string blocked = game.WriteFile(GameSubfolder::Stuff, "blocked.tvx", old);
    std::filesystem::create_directories(blocked + ".tvtmp");  // the temporary file cannot be made
    // The folder does not exist, so the second save has nowhere to write.
    const std::string nowhere = state.gameFolder + "\\No Such Folder\\x.tvx";
    auto editor = Open();
    ChooseBothIniFiles(*editor);
    Add(*editor, "DM-Antalus.ut2");
    files.answers = {blocked, nowhere};
    editor->Click(IDC_EDITOR_SAVE);
    editor->Click(IDC_EDITOR_SAVE);
    // The failed write leaves the earlier content byte for byte.
    EXPECT_EQ(Read(blocked), old);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    EXPECT_EQ(Messages(),
              (Lines{"The script could not be written to \"" + blocked +
                         "\"; the file already there was left as it was.",
                     "The script could not be written to \"" + nowhere + "\"; no file was made."}));
}

}  // namespace
}  // namespace tarvik
