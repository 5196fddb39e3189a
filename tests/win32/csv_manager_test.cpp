/*
 * Opens the CSV manager dialog modeless over a temporary game folder holding numbered result
 * files, then drives it by sending the list and button notifications the dialog would get from
 * clicks. Every message goes to a recording prompt, and a stub page set records which tab the
 * dialog asks for. The checks cover choosing files into the picked list up to a limit, the header
 * preview, deleting files, and handing the picked names to the shared state.
 */
#include "results/win32/csv_manager.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/win32/controls.h"
#include "res/resource_ids.h"
#include "tests/common/temp_game_folder.h"
#include "tests/win32/support/dialog_probe.h"
#include "tests/win32/support/page_host.h"

namespace tarvik {
namespace {

using Names = std::vector<std::string>;

// The dialog as the Settings tab opens it, but modeless so the test can drive it.
struct OpenedManager {
    // Files are written from the highest number down, so the list's ascending order does not come
    // from the order they were written. Format's %02d gives run01 up to run17.
    explicit OpenedManager(int files) {
        for (int i = files; i >= 1; --i) {
            game.WriteCsv(Format("run%02d.csv", i), CsvRun{});
        }
        state.gameFolder = game.Path();
        // The dialog is created with no parent, so its window is only destroyed by the destructor
        // below.
        hwnd = dialog.Create(nullptr);
    }
    ~OpenedManager() {
        // The window is destroyed in the destructor body, which runs before the members, so it
        // closes before its temporary folder is removed.
        if (IsWindow(hwnd)) {
            DestroyWindow(hwnd);
        }
    }
    ListBox List(int id) const { return ListBox(hwnd, id); }
    // A selection set in code sends no notification, so the LBN_SELCHANGE a click would produce is
    // sent by hand.
    void Highlight(int id, int index) const {
        List(id).SetSelection(index);
        SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(hwnd, id)));
    }
    void Press(int id) const {
        SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(hwnd, id)));
    }
    // Highlights the available file and presses "Select".
    void PickName(const std::string& name) const {
        // Uses the exact name's position in the available list; the name must be there.
        Highlight(IDC_MANAGE_AVAILABLE, List(IDC_MANAGE_AVAILABLE).FindExact(name));
        Press(IDC_MANAGE_SELECT);
    }
    Names Messages() const {
        Names texts;
        for (const RecordedMessage& message : prompt.messages) {
            texts.push_back(message.text);
        }
        return texts;
    }

    TempGameFolder game;
    AppState state;
    NoPages pages;
    RecordingPrompt prompt;
    // Declared after state, pages and prompt, so the objects its context names are built before it
    // and destroyed after it.
    CManageCSV dialog{PageContext{state, pages, prompt}};
    HWND hwnd = nullptr;
};

TEST(ManageCsv, NothingOverlapsOrLeavesTheDialogAndEveryTextShows) {
    const OpenedManager manager(3);
    ExpectLaidOut(manager.hwnd);
}

TEST(ManageCsv, PicksInOrderUpToSixteenAndGivesNamesBack) {
    const OpenedManager manager(17);
    ASSERT_EQ(manager.List(IDC_MANAGE_AVAILABLE).Count(), 17);
    EXPECT_EQ(manager.List(IDC_MANAGE_AVAILABLE).Text(0), "run01.csv") << "sorted";

    // With nothing highlighted, both Select and Unselect report that nothing is chosen.
    manager.Press(IDC_MANAGE_SELECT);
    manager.Press(IDC_MANAGE_UNSELECT);
    EXPECT_EQ(manager.Messages(), Names(2, "No map selected"));

    manager.PickName("run03.csv");
    manager.PickName("run01.csv");
    // The picked list keeps the order files were chosen, not alphabetical order.
    EXPECT_EQ(manager.List(IDC_MANAGE_PICKED).Texts(), (Names{"run03.csv", "run01.csv"}));
    // Each pass takes the current first available file by double-click. After run01 and run03 are
    // gone, the first is run02, then run04, and so on. Fourteen more make 16.
    for (int i = 0; i < 14; ++i) {
        manager.Highlight(IDC_MANAGE_AVAILABLE, 0);
        SendMessageA(manager.hwnd, WM_COMMAND, MAKEWPARAM(IDC_MANAGE_AVAILABLE, LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(GetDlgItem(manager.hwnd, IDC_MANAGE_AVAILABLE)));
    }
    EXPECT_EQ(manager.List(IDC_MANAGE_PICKED).Count(), 16);
    manager.PickName("run17.csv");
    // The seventeenth choice is refused, and run17 stays as the only available name.
    EXPECT_EQ(manager.Messages().back(), "Sorry there is a maximum of 16 csv files");
    EXPECT_EQ(manager.List(IDC_MANAGE_AVAILABLE).Texts(), Names{"run17.csv"});

    manager.Highlight(IDC_MANAGE_PICKED, 0);
    manager.Press(IDC_MANAGE_UNSELECT);
    // Unselecting run03 puts it back into the available list in sorted order, ahead of run17.
    EXPECT_EQ(manager.List(IDC_MANAGE_AVAILABLE).Texts(), (Names{"run03.csv", "run17.csv"}));
    manager.PickName("run17.csv");
    // Once a slot is free, run17 is accepted and goes last, at index 15.
    EXPECT_EQ(manager.List(IDC_MANAGE_PICKED).Text(15), "run17.csv");
}

TEST(ManageCsv, HighlightingShowsTheHeaderAndClearsTheOtherList) {
    OpenedManager manager(3);
    manager.PickName("run02.csv");
    // The available list is now run01 and run03; highlighting run01 fills the header list from
    // that file.
    manager.Highlight(IDC_MANAGE_AVAILABLE, 0);
    const Names header = manager.List(IDC_MANAGE_HEADER).Texts();
    ASSERT_EQ(header.size(), 6u);
    EXPECT_EQ(header[0], "UT2003 Build UT2003_Build_[2003-01-07_19.44]");
    EXPECT_EQ(header[4], "Timedemo results");

    manager.Highlight(IDC_MANAGE_PICKED, 0);
    // Highlighting in one list clears the selection in the other, in both directions.
    EXPECT_EQ(manager.List(IDC_MANAGE_AVAILABLE).Selection(), LB_ERR);
    manager.Highlight(IDC_MANAGE_AVAILABLE, 1);
    EXPECT_EQ(manager.List(IDC_MANAGE_PICKED).Selection(), LB_ERR);

    std::filesystem::remove(CsvFilePath(manager.game.Path(), "run03.csv"));
    // run03 is still listed but its file is gone, so the preview fails and the header empties.
    manager.Highlight(IDC_MANAGE_AVAILABLE, 1);
    EXPECT_EQ(manager.Messages(), Names{"Can't open csv"});
    EXPECT_EQ(manager.List(IDC_MANAGE_HEADER).Count(), 0);
}

TEST(ManageCsv, DeletingKeepsAFileThatCannotGoAndSaysSo) {
    OpenedManager manager(3);
    manager.Press(IDC_MANAGE_DELETE);
    EXPECT_EQ(manager.Messages(), Names{"No map(s) selected"});
    const std::string locked = CsvFilePath(manager.game.Path(), "run01.csv");
    // The read-only attribute makes this one file fail to delete, while run02 still goes.
    SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY);
    manager.PickName("run01.csv");
    manager.PickName("run02.csv");
    manager.prompt.messages.clear();
    manager.Press(IDC_MANAGE_DELETE);

    // Order of messages: the Yes/No question, one failure for the kept file, then the overall
    // error. run02 disappearing shows the prompt's unscripted answer let the deletion go ahead.
    EXPECT_EQ(manager.Messages(),
              (Names{"Are you sure you want to delete selected files?", "Could not delete file",
                     "An error occured while deleting your file(s)"}));
    EXPECT_EQ(manager.prompt.messages[0].buttons, PromptButtons::YesNo);
    EXPECT_TRUE(std::filesystem::exists(locked));
    EXPECT_FALSE(std::filesystem::exists(CsvFilePath(manager.game.Path(), "run02.csv")));
    // The file that could not be deleted stays picked; the deleted one leaves both lists.
    EXPECT_EQ(manager.List(IDC_MANAGE_PICKED).Texts(), Names{"run01.csv"});
    EXPECT_EQ(manager.List(IDC_MANAGE_AVAILABLE).Texts(), Names{"run03.csv"});
    // With the attribute cleared, deleting the picked run01 again succeeds.
    SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_NORMAL);

    manager.prompt.messages.clear();
    manager.Press(IDC_MANAGE_DELETE);
    EXPECT_EQ(manager.Messages().back(), "Delete file(s) successfull");
}

TEST(ManageCsv, ShowingHandsThePickedNamesInOrderToTheResultsTab) {
    OpenedManager manager(5);
    manager.Press(IDC_MANAGE_SHOW);
    EXPECT_EQ(manager.Messages(), Names{"No map(s) selected"});
    // With nothing picked, Show changes no state.
    EXPECT_FALSE(manager.state.loadSelectedFlag);
    for (const char* name : {"run04.csv", "run01.csv", "run05.csv"}) {
        manager.PickName(name);
    }
    manager.Press(IDC_MANAGE_SHOW);
    EXPECT_TRUE(manager.state.loadSelectedFlag);
    // The names reach the shared state in pick order, and the dialog asks for the results tab
    // once.
    EXPECT_EQ(manager.state.selectedCsvFiles, (Names{"run04.csv", "run01.csv", "run05.csv"}));
    EXPECT_EQ(manager.pages.asked, std::vector<int>{kPageResults});
}

}  // namespace
}  // namespace tarvik
