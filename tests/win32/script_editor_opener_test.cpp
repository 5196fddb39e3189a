/*
 * Checks that ModalScriptEditor shows the script editor as a modal window over the host and loads
 * the chosen script into it. Each ModalWatcher is set up before Open and waits for a window with a
 * given caption, then reads it or clicks its buttons. The checks after Open assume that the editor
 * has already closed.
 */
#include "bench/win32/script_editor_opener.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "tests/win32/support/modal_watcher.h"
#include "tests/win32/support/script_editor_host.h"

namespace tarvik {
namespace {

class ScriptEditorModal : public ScriptEditorSuite {};

TEST_F(ScriptEditorModal, CustomTabOpensTheEditorModallyOnTheChosenScript) {
    const std::string script = game.WriteFile(
        GameSubfolder::Stuff, "chosen.tvx",
        "[OPTIONS]\nflyby=false\nnbots=7\n[MAPS]\nmap0=CTF-Face3.ut2\nsec0=116\nnmaps=1\n");
    ModalScriptEditor opener(context);
    std::vector<std::string> selected;
    std::string bots;
    const ModalWatcher watcher(Host(), "Create/Edit  Benchmark Script", [&](HWND editor) {
        selected = ListBox(editor, IDC_EDITOR_SELECTED).Texts();
        bots = Control(editor, IDC_EDITOR_BOT_COUNT).Text();
        // The click is posted, not sent, so it is queued and handled after this callback has read
        // the lists.
        PostMessageA(GetDlgItem(editor, IDC_EDITOR_RETURN), BM_CLICK, 0, 0);
    });
    editMode = true;
    opener.Open(Host(), editMode, script);
    EXPECT_TRUE(watcher.Seen());
    EXPECT_EQ(selected, std::vector<std::string>{"CTF-Face3.ut2"});
    EXPECT_EQ(bots, "7");
    // Opening in edit mode consumes the flag, so a later opening starts a new script.
    EXPECT_FALSE(editMode);
    EXPECT_TRUE(prompt.messages.empty());
}

// The editor's file dialogs are its own, so the system keeps the editor beneath them disabled.
TEST_F(ScriptEditorModal, TheEditorOwnsItsFileDialogs) {
    // The script names both ini files and a map, so Save gets past its checks and asks for a file
    // name.
    const std::string script = game.WriteFile(
        GameSubfolder::Stuff, "whole.tvx",
        "[OPTIONS]\nflyby=true\nnbots=N/A\n[INI]\nsystemini=..\\benchmark\\stuff\\maxsystem.ini\n"
        "userini=..\\benchmark\\stuff\\player.ini\n[MAPS]\nmap0=CTF-Face3.ut2\nsec0=116\nnmaps="
        "1\n");
    ModalScriptEditor opener(context);
    HWND editor = nullptr;
    HWND openOwner = nullptr;
    HWND saveOwner = nullptr;
    const ModalWatcher openDialog(
        Host(), "Open", [&](HWND box) { openOwner = GetWindow(box, GW_OWNER); }, IDCANCEL);
    const ModalWatcher saveDialog(
        Host(), "Save As", [&](HWND box) { saveOwner = GetWindow(box, GW_OWNER); }, IDCANCEL);
    const ModalWatcher watcher(Host(), "Create/Edit  Benchmark Script", [&](HWND window) {
        editor = window;
        // The three posted clicks run in queue order: Browse shows the Open box, Save shows the
        // Save As box, and Return closes the editor after both boxes are gone.
        for (const int button : {IDC_EDITOR_SYSTEM_BROWSE, IDC_EDITOR_SAVE, IDC_EDITOR_RETURN}) {
            PostMessageA(GetDlgItem(window, button), BM_CLICK, 0, 0);
        }
    });
    editMode = true;
    opener.Open(Host(), editMode, script);
    ASSERT_TRUE(watcher.Seen());
    ASSERT_TRUE(openDialog.Seen());
    ASSERT_TRUE(saveDialog.Seen());
    EXPECT_EQ(openOwner, editor);
    EXPECT_EQ(saveOwner, editor);
    EXPECT_TRUE(prompt.messages.empty());
}

}  // namespace
}  // namespace tarvik
