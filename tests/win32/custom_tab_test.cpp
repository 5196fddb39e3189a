/*
 * Hosts the custom-benchmark tab over a temporary game folder and drives it as a user would: it
 * writes script files, reactivates the page so it rescans them, picks one, and clicks its buttons.
 * Game launches go to a recording launcher, or to one a test supplies, so the command lines can be
 * compared. Editor openings go to a recording editor, and file dialogs to a scripted chooser. The
 * tests check listing and choosing scripts, the new/edit/delete flows, the command line built for
 * each map in a script, and the refusals that run nothing.
 */
#include "bench/win32/custom_tab.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/win32/controls.h"
#include "res/resource_ids.h"
#include "tests/common/recording_launcher.h"
#include "tests/common/scripted_file_chooser.h"
#include "tests/common/temp_game_folder.h"
#include "base/win32/system_error.h"
#include "tests/win32/support/dialog_probe.h"
#include "tests/win32/support/first_start_fails.h"
#include "tests/win32/support/page_host.h"

namespace tarvik {
namespace {

// Records each opening; `during` runs while the editor would be open.
class RecordingEditor : public ScriptEditorOpener {
  public:
    struct Opening {
        bool editMode;
        std::string path;
    };
    // editMode is an in-out argument. The recorded value is the one the tab passed, and it is
    // cleared afterwards. during lets a test change files as if the editor had saved them.
    void Open(HWND, bool& editMode, const std::string& scriptPath) override {
        openings.push_back({editMode, scriptPath});
        editMode = false;
        if (during) {
            during();
        }
    }
    std::vector<Opening> openings;
    std::function<void()> during;
};

// A script with two maps, eight bots and both ini paths. The second argument becomes the allowdemo
// value.
std::string BotmatchScript(const std::string& userIni, const char* allowDemo = "false") {
    return std::string("[OPTIONS]\r\nflyby=false\r\nnbots=8\r\nallowdemo=") + allowDemo +
           "\r\n[INI]\r\nsystemini=..\\Benchmark\\Stuff\\MaxDetail.ini\r\nuserini=" + userIni +
           "\r\n[MAPS]\r\nmap0=DM-Inferno.ut2\r\nsec0=60\r\nmap1=CTF-Face3.ut2\r\nsec1=116\r\n"
           "nmaps=2\r\n";
}

// A flyby script's bot count is N/A, and its two maps have their own seconds.
std::string FlybyScript(const std::string& userIni) {
    return "[OPTIONS]\r\nflyby=true\r\nnbots=N/A\r\nallowdemo=false\r\n[INI]\r\n"
           "systemini=..\\Benchmark\\Stuff\\MaxDetail.ini\r\nuserini=" +
           userIni +
           "\r\n[MAPS]\r\nmap0=DM-Antalus.ut2\r\nsec0=77\r\nmap1=DM-Asbestos.ut2\r\nsec1=71\r\n"
           "nmaps=2\r\n";
}

struct OpenedCustomTab : OpenedPage<Cbench> {
    // Runs go to the recording launcher unless the test brings its own.
    explicit OpenedCustomTab(HWND host, bool demo = false, GameLauncher* runs = nullptr) {
        // The system ini lives in the game folder. The user ini lives in a separate folder under a
        // name with a space, so command lines must carry a path outside the game folder.
        game.WriteFile(GameSubfolder::Stuff, "MaxDetail.ini", "[URL]\r\n");
        userIni = elsewhere.WriteFile(GameSubfolder::Stuff, "My User.ini", "[DefaultPlayer]\r\n");
        state.gameFolder = game.Path();
        state.isDemo = demo;
        // Starting at 16 lets tests see whether a run replaced the limit with its own count.
        state.settings.maxResults = 16;
        // The factory lambda captures this reference to whichever launcher is used; the page holds
        // it for the whole test.
        GameLauncher& used = runs ? *runs : launcher;
        Open(host, [this, &used](const PageContext& context) {
            return std::make_unique<Cbench>(context, files, used, editor);
        });
    }

    std::string ScriptPath(const std::string& name) const {
        return game.Path() + "\\Benchmark\\" + name;
    }
    void WriteScript(const std::string& name, const std::string& text) const {
        std::ofstream(ScriptPath(name), std::ios::binary) << text;
    }
    // Shows the tab again, as a user coming back to it does.
    void Reactivate() const {
        // The tab rescans its script folder when it is shown again, so this notification is how
        // written scripts reach the list.
        SendMessageA(page->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&kSetActive));
        PumpMessages();
    }
    void Pick(int index) const {
        ListBox(page->Handle(), IDC_CUSTOM_SCRIPTS).SetSelection(index);
        // A selection set in code sends no notification, so the LBN_SELCHANGE is sent by hand.
        SendMessageA(page->Handle(), WM_COMMAND, MAKEWPARAM(IDC_CUSTOM_SCRIPTS, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(page->Item(IDC_CUSTOM_SCRIPTS)));
        PumpMessages();
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const RecordedMessage& message : prompt.messages) {
            texts.push_back(message.text);
        }
        return texts;
    }

    static inline const NMHDR kSetActive{nullptr, 0, static_cast<UINT>(PSN_SETACTIVE)};

    TempGameFolder game{GameSubfolder::Stuff, GameSubfolder::Csvs};
    TempGameFolder elsewhere{GameSubfolder::Stuff};
    std::string userIni;
    ScriptedFileChooser files;
    RecordingLauncher launcher;
    RecordingEditor editor;
};

class CustomTab : public HostWindowSuite {};

TEST_F(CustomTab, ListsTheScriptsSortedAndChoosingOneSetsItsPath) {
    OpenedCustomTab tab(Host());
    // The folder starts empty. Only .tvx files are listed, and they are listed sorted.
    EXPECT_TRUE(tab.ListLines(IDC_CUSTOM_SCRIPTS).empty());
    tab.WriteScript("b.tvx", "");
    tab.WriteScript("a.tvx", "");
    tab.WriteScript("notes.txt", "");
    tab.Reactivate();
    ASSERT_EQ(tab.ListLines(IDC_CUSTOM_SCRIPTS), (std::vector<std::string>{"a.tvx", "b.tvx"}));
    EXPECT_TRUE(Button(tab.page->Handle(), IDC_CUSTOM_800).IsChecked()) << "800x600 by default";
    EXPECT_FALSE(tab.page->IsItemChecked(IDC_CUSTOM_ONLY_CURRENT));

    tab.Pick(1);
    EXPECT_EQ(tab.Text(IDC_CUSTOM_CHOSEN), "b.tvx");
    EXPECT_EQ(tab.page->ChosenScriptPath(), tab.ScriptPath("b.tvx"));

    tab.files.answers.push_back(std::string("D:\\Elsewhere\\Mine.tvx"));
    tab.Click(IDC_CUSTOM_BROWSE);
    ASSERT_EQ(tab.files.openQuestions.size(), 1u);
    EXPECT_EQ(tab.files.openQuestions[0].initialName, "*.tvx");
    EXPECT_EQ(tab.files.openQuestions[0].initialFolder, tab.game.Path() + "\\Benchmark");
    // The filter holds its description and pattern separated by NULs and ends with a double NUL.
    // The length of 30 keeps the embedded NULs, where a plain C-string constructor would stop at
    // the first one.
    EXPECT_EQ(tab.files.openQuestions[0].filter,
              std::string("Tarvik Script (*.tvx) \0*.tvx\0\0", 30));
    // A browsed file replaces the listed choice, and the tab shows only its file name while
    // keeping the full path.
    EXPECT_EQ(tab.Text(IDC_CUSTOM_CHOSEN), "Mine.tvx");
    EXPECT_EQ(tab.page->ChosenScriptPath(), "D:\\Elsewhere\\Mine.tvx");
}

TEST_F(CustomTab, NothingOverlapsOrLeavesThePageAndEveryTextShows) {
    const OpenedCustomTab tab(Host());
    ExpectLaidOut(tab.page->Handle());
}

TEST_F(CustomTab, WithoutAScriptRunEditAndDeleteSaySoAndDoNothing) {
    OpenedCustomTab tab(Host());
    for (const int button : {IDC_CUSTOM_BENCHMARK, IDC_CUSTOM_EDIT, IDC_CUSTOM_DELETE}) {
        tab.Click(button);
    }
    // Each of the three buttons refuses on its own, and no launch or editor opening happens.
    EXPECT_EQ(tab.MessageTexts(), std::vector<std::string>(3, "No script selected!"));
    EXPECT_EQ(tab.prompt.messages[0].caption, "!");
    EXPECT_TRUE(tab.launcher.lines.empty());
    EXPECT_TRUE(tab.editor.openings.empty());
}

TEST_F(CustomTab, NewAndEditOpenTheEditorAndTheListIsFilledAfterwards) {
    OpenedCustomTab tab(Host());
    // The script is written while the editor is "open", so it shows up only if the list is
    // refilled after the editor returns.
    tab.editor.during = [&tab] { tab.WriteScript("made.tvx", ""); };
    tab.Click(IDC_CUSTOM_NEW);
    ASSERT_EQ(tab.editor.openings.size(), 1u);
    // New opens the editor in create mode; Edit opens it in edit mode with the chosen script's
    // path.
    EXPECT_FALSE(tab.editor.openings[0].editMode);
    EXPECT_EQ(tab.ListLines(IDC_CUSTOM_SCRIPTS), std::vector<std::string>{"made.tvx"});

    tab.Pick(0);
    tab.Click(IDC_CUSTOM_EDIT);
    ASSERT_EQ(tab.editor.openings.size(), 2u);
    EXPECT_TRUE(tab.editor.openings[1].editMode);
    EXPECT_EQ(tab.editor.openings[1].path, tab.ScriptPath("made.tvx"));
}

TEST_F(CustomTab, DeleteAsksThenDeletesAndForgetsTheChoice) {
    OpenedCustomTab tab(Host());
    tab.WriteScript("old.tvx", "");
    tab.Reactivate();
    tab.Pick(0);
    // The answers are used in order: the first Delete is refused and keeps the file, and the
    // second goes ahead.
    tab.prompt.answers = {PromptAnswer::No, PromptAnswer::Yes};
    tab.Click(IDC_CUSTOM_DELETE);
    EXPECT_TRUE(std::filesystem::exists(tab.ScriptPath("old.tvx"))) << "No keeps the script";

    tab.Click(IDC_CUSTOM_DELETE);
    EXPECT_FALSE(std::filesystem::exists(tab.ScriptPath("old.tvx")));
    EXPECT_EQ(tab.MessageTexts(), (std::vector<std::string>{
                                      "Are you sure you want to delete selected script?",
                                      "Are you sure you want to delete selected script?", "Done"}));
    EXPECT_EQ(tab.prompt.messages[0].buttons, PromptButtons::YesNo);
    // After a deletion, the list, the chosen-name text and the path are all empty, so Run
    // complains again.
    EXPECT_TRUE(tab.ListLines(IDC_CUSTOM_SCRIPTS).empty());
    EXPECT_EQ(tab.Text(IDC_CUSTOM_CHOSEN), "");
    EXPECT_EQ(tab.page->ChosenScriptPath(), "");

    tab.Click(IDC_CUSTOM_BENCHMARK);
    EXPECT_EQ(tab.MessageTexts().back(), "No script selected!");
}

TEST_F(CustomTab, AScriptThatCannotBeDeletedIsReportedAndKeptChosen) {
    OpenedCustomTab tab(Host());
    // Browsing to a path that does not exist makes the next Delete fail with file-not-found.
    tab.files.answers.push_back(tab.ScriptPath("gone.tvx"));
    tab.Click(IDC_CUSTOM_BROWSE);
    tab.Click(IDC_CUSTOM_DELETE);
    ASSERT_EQ(tab.prompt.messages.size(), 2u);
    EXPECT_EQ(tab.prompt.messages[1].text, "Can't delete " + tab.ScriptPath("gone.tvx") + ": " +
                                               SystemErrorText(ERROR_FILE_NOT_FOUND));
    // The error text must be the system's message, not the bare-number fallback.
    EXPECT_NE(SystemErrorText(ERROR_FILE_NOT_FOUND), "error 2") << "the system's own words";
    EXPECT_EQ(tab.Text(IDC_CUSTOM_CHOSEN), "gone.tvx");
}

TEST_F(CustomTab, RunsOneLinePerMapWithTheIniPathsAsTheGameResolvesThem) {
    OpenedCustomTab tab(Host());
    tab.WriteScript("bots.tvx", BotmatchScript(tab.userIni));
    tab.Reactivate();
    tab.Pick(0);
    Button(tab.page->Handle(), IDC_CUSTOM_1280).Click();
    Button(tab.page->Handle(), IDC_CUSTOM_ONLY_CURRENT).Click();
    EXPECT_TRUE(tab.state.customOnlyCurrent);
    EXPECT_TRUE(tab.state.onlyCurrentBenchmark) << "the Standard tab's option is its own";
    tab.Click(IDC_CUSTOM_BENCHMARK);

    // The executable path is quoted and followed by one space before the map URL.
    const std::string exe = "\"" + tab.game.Path() + "\\System\\ut2003.exe\" ";
    // The system ini path appears in lower case, while the user ini path keeps its case and its
    // space.
    const std::string rest =
        " -exec=..\\Benchmark\\Stuff\\botmatchexec.txt -nosound "
        "ini=..\\benchmark\\stuff\\maxdetail.ini userini=" +
        tab.userIni + " -1280x1024";
    EXPECT_EQ(
        tab.launcher.lines,
        (std::vector<std::string>{exe +
                                      "DM-Inferno.ut2?spectatoronly=true?numbots=8?quickstart=true?"
                                      "attractcam=true -benchmark -seconds=60" +
                                      rest,
                                  exe +
                                      "CTF-Face3.ut2?spectatoronly=true?numbots=8?quickstart=true?"
                                      "attractcam=true -benchmark -seconds=116" +
                                      rest}));
    EXPECT_EQ(tab.MessageTexts(), std::vector<std::string>{"Finished Benchmarking"});
    // With only-current on, the result limit becomes the number of maps run, here two.
    EXPECT_EQ(tab.state.settings.maxResults, 2);
    EXPECT_EQ(tab.pages.asked, std::vector<int>{kPageResults});
}

TEST_F(CustomTab, RunsAFlybyScriptThroughTheRecordingLine) {
    OpenedCustomTab tab(Host());
    tab.WriteScript("fly.tvx", FlybyScript(tab.userIni));
    tab.Reactivate();
    tab.Pick(0);
    tab.Click(IDC_CUSTOM_BENCHMARK);

    const std::string exe = "\"" + tab.game.Path() + "\\System\\ut2003.exe\" ";
    // Flyby lines put the exec file before -benchmark and leave it out of the tail. The resolution
    // is the default 800x600.
    const std::string rest =
        " -nosound ini=..\\benchmark\\stuff\\maxdetail.ini userini=" + tab.userIni + " -800x600";
    EXPECT_EQ(tab.launcher.lines,
              (std::vector<std::string>{
                  exe +
                      "DM-Antalus.ut2?game=engine.gameinfo "
                      "-exec=..\\Benchmark\\Stuff\\flybyexec.txt -benchmark -seconds=77" +
                      rest,
                  exe +
                      "DM-Asbestos.ut2?game=engine.gameinfo "
                      "-exec=..\\Benchmark\\Stuff\\flybyexec.txt -benchmark -seconds=71" +
                      rest}));
    EXPECT_EQ(tab.MessageTexts(), std::vector<std::string>{"Finished Benchmarking"});
    // With only-current off, the limit keeps its starting value.
    EXPECT_EQ(tab.state.settings.maxResults, 16) << "the option is off at start";
}

TEST_F(CustomTab, AStartThatFailsIsToldAndTheNextMapStillRuns) {
    FirstStartFails launcher;
    OpenedCustomTab tab(Host(), false, &launcher);
    launcher.prompt = &tab.prompt;
    tab.WriteScript("fly.tvx", FlybyScript(tab.userIni));
    tab.Reactivate();
    tab.Pick(0);
    Button(tab.page->Handle(), IDC_CUSTOM_ONLY_CURRENT).Click();
    tab.Click(IDC_CUSTOM_BENCHMARK);

    // The first map's launch fails and is not recorded, so the only line is the second map's.
    ASSERT_EQ(launcher.lines.size(), 1u);
    EXPECT_NE(launcher.lines[0].find(" DM-Asbestos.ut2?"), std::string::npos) << launcher.lines[0];
    EXPECT_EQ(tab.MessageTexts(),
              (std::vector<std::string>{"Can't execute benchmark", "Finished Benchmarking"}));
    EXPECT_EQ(tab.prompt.messages[0].caption, "Tarvik");
    // With only-current on, the limit counts only runs that worked: one of the two.
    EXPECT_EQ(tab.state.settings.maxResults, 1) << "only the run that left a result file";
    EXPECT_EQ(tab.pages.asked, std::vector<int>{kPageResults});
}

TEST_F(CustomTab, RefusedScriptsRunNothing) {
    const struct {
        const char* name;
        bool demo;
        // The field is a plain function pointer, so the case lambdas must not capture anything.
        std::string (*script)(const std::string& userIni);
        std::vector<std::string> messages;
    } cases[] = {
        {"demo refusal",
         true,
         [](const std::string& user) { return BotmatchScript(user); },
         {"This script cannot be run without the full version of UT 2003", "Bad INI file!"}},
        {"system ini missing",
         false,
         [](const std::string& user) {
             std::string text = BotmatchScript(user);
             // Replaces the first three letters of MaxDetail, giving MinDetail.ini, a system ini
             // that was never written.
             return text.replace(text.find("MaxDetail"), 3, "Min");
         },
         {"Can't open system ini file specified"}},
        {"user ini missing",
         false,
         [](const std::string&) { return BotmatchScript("D:\\nowhere\\User.ini"); },
         {"Can't open user ini file specified"}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh tab and folder, so messages and launches from one case cannot
        // leak into the next.
        OpenedCustomTab tab(Host(), c.demo);
        tab.WriteScript("s.tvx", c.script(tab.userIni));
        tab.Reactivate();
        tab.Pick(0);
        tab.Click(IDC_CUSTOM_BENCHMARK);
        EXPECT_EQ(tab.MessageTexts(), c.messages) << c.name;
        EXPECT_TRUE(tab.launcher.lines.empty()) << c.name;
        EXPECT_TRUE(tab.pages.asked.empty()) << c.name;
    }
}

TEST_F(CustomTab, AScriptWithoutMapsStillFinishesAndTheOptionOffKeepsTheLimit) {
    // A demo state, but the script sets allowdemo=true, so it passes the demo check.
    OpenedCustomTab tab(Host(), true);
    std::string script = BotmatchScript(tab.userIni, "true");
    // The replaced text is seven characters long, so nmaps=2 becomes nmaps=0 and no map lines are
    // read.
    script.replace(script.find("nmaps=2"), 7, "nmaps=0");
    tab.WriteScript("empty.tvx", script);
    tab.Reactivate();
    tab.Pick(0);
    tab.Click(IDC_CUSTOM_BENCHMARK);
    EXPECT_TRUE(tab.launcher.lines.empty());
    EXPECT_EQ(tab.MessageTexts(), std::vector<std::string>{"Finished Benchmarking"});
    // With no maps and only-current off, the limit is unchanged, and the results tab is still
    // requested.
    EXPECT_EQ(tab.state.settings.maxResults, 16);
    EXPECT_EQ(tab.pages.asked, std::vector<int>{kPageResults});
}

}  // namespace
}  // namespace tarvik
