// Message boxes and file dialogs answered from the event queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AppFixture.h"
#include "TempDir.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

using namespace platform;
namespace fs = std::filesystem;

// Answers the dialogs with input queued before each one opens, since the call returns only once
// that input has closed it. Keys answer directly, while a posted function runs with the dialog
// already showing and can look up its position. The file dialogs work on a scratch folder and must
// return full paths, and the log shows which boxes appeared.
TEST_F(AppTest, MessageBoxButtonsAnswerByKeyOrClick) {
    queue->KeyDown(keys::Return);
    EXPECT_EQ(MessageDlg("Clear the table?", MessageIcon::Question, MessageButtons::YesNo), mrYes);
    queue->KeyDown(keys::Escape);
    EXPECT_EQ(MessageBox("Quit the mission?", "Confirm", MessageButtons::OkCancel), mrCancel);
    // Clicking "No": find it on the composed screen by its place in the box.
    queue->Post([] {
        Form* box = App().ActiveForm();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->IsDialog());
        Point o = box->ClientOrigin();
        // The pair spans 72 + 8 + 72 = 152, so the right button runs from w / 2 + 4 to w / 2 + 76,
        // and + 40 hits its middle.
        int w = box->ClientWidth(), h = box->ClientHeight();
        // Two buttons of 72 centred 8 apart: "No" is the right one.
        App().Headless().Click(o.X + w / 2 + 40, o.Y + h - 25);
    });
    EXPECT_EQ(MessageBox("Quit the game?", "Confirm", MessageButtons::YesNo), mrNo);
    EXPECT_EQ(App().DialogLog,
              (std::vector<std::string>{"Clear the table?", "Quit the mission?", "Quit the game?"}));
}

TEST_F(AppTest, FileDialogsListTheFilterAndTakeATypedName) {
    fs::path dir = ScratchPath("dialog");
    fs::remove_all(dir);
    fs::create_directories(dir / "SAVE");
    std::ofstream(dir / "SAVE" / "game1.sav") << "x";
    std::ofstream(dir / "SAVE" / "notes.txt") << "x";

    SaveDialog save;
    // The folder on disk is "SAVE"; the result must carry that spelling, not the one asked for.
    save.InitialDir = (dir / "save").string();
    save.Filter = "Saved games (*.sav)|*.sav";
    save.DefaultExt = "sav";
    queue->Type("battle2");
    queue->KeyDown(keys::Return);
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(fs::path(save.FileName), dir / "SAVE" / "battle2.sav");

    // A proposed name stands selected: what the player types replaces it.
    SaveDialog proposed;
    proposed.InitialDir = (dir / "SAVE").string();
    proposed.DefaultExt = "sav";
    proposed.FileName = "turn12.sav";
    queue->Type("mine");
    queue->KeyDown(keys::Return);
    ASSERT_TRUE(proposed.Execute());
    EXPECT_EQ(fs::path(proposed.FileName), dir / "SAVE" / "mine.sav");

    OpenDialog open;
    open.InitialDir = (dir / "SAVE").string();
    open.Filter = "Saved games (*.sav)|*.sav|All files|*.*";
    // Here the extension has its dot, above it has none; "missing" must still become
    // "missing.sav".
    open.DefaultExt = ".sav";
    queue->Type("missing");
    queue->KeyDown(keys::Return);  // not found: a box says so
    queue->KeyDown(keys::Return);  // closes the box
    // One Backspace for each of the seven letters of "missing", so the next name starts in an
    // empty field.
    for (int i = 0; i < 7; ++i)
        queue->KeyDown(keys::Back);
    queue->Type("GAME1");
    queue->KeyDown(keys::Return);
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(fs::path(open.FileName), dir / "SAVE" / "game1.sav");
    // The file dialogs themselves leave no entry; only the not-found box does.
    ASSERT_EQ(App().DialogLog.size(), 1u);
    EXPECT_NE(App().DialogLog[0].find("missing.sav"), std::string::npos);

    queue->KeyDown(keys::Escape);
    EXPECT_FALSE(open.Execute());
    fs::remove_all(dir);

    EXPECT_TRUE(MatchesFilter("GAME1.SAV", "*.sav"));
    EXPECT_TRUE(MatchesFilter("x.txt", "*.sav; *.txt"));
    // The pattern must match the whole name, so ".sav" in the middle is not enough.
    EXPECT_FALSE(MatchesFilter("game1.sav.bak", "*.sav"));
    EXPECT_TRUE(MatchesFilter("a1.bmp", "a?.bmp"));
}
