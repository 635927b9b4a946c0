// Shared helpers of the tests on the screens after the battle: the shared state as at program load,
// and a scratch game folder of the test's own whose pictures, sounds and data files are those of the
// built game folder, while the score tables it writes stay in the scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "golden.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/Png.h"
#include "platform/Services.h"
#include "screens/form_registry.h"
#include "screens/globals_reset.h"
#include "screens/map/graphics_sheets.h"
#include "screens/score_tables.h"
#include "sheet_test_support.h"
#include "state/game_state.h"
#include "state/resets.h"
#include "state/unit_types.h"

namespace after_test {

namespace fs = std::filesystem;

inline fs::path ScratchRoot(const std::string& what) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return fs::temp_directory_path() /
           ("after_" + what + "_" + std::string(info ? info->test_suite_name() : "x") + "_" +
            (info ? info->name() : "x") + "_" + std::to_string(::getpid()));
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A game folder whose BMP, EFF and help are the built game's (linked), and whose BAZE links every
// entry of the built one but the score tables.
inline void LinkGameFolder(const fs::path& root) {
    const fs::path game = GAME_DIR;
    fs::create_directories(root / "BAZE");
    for (const char* folder : {"BMP", "EFF", "help", "SAVE"}) {
        if (fs::exists(game / folder)) fs::create_directory_symlink(game / folder, root / folder);
    }
    for (const auto& entry : fs::directory_iterator(game / "BAZE")) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= 2 && (name[0] == 'S' || name[0] == 's') && (name[1] == 'K' || name[1] == 'k'))
            continue;
        if (entry.is_directory())
            fs::create_directory_symlink(entry.path(), root / "BAZE" / name);
        else
            fs::create_symlink(entry.path(), root / "BAZE" / name);
    }
}

// A screen that is not the one under test: it counts its showings, runs what the test asks when it
// comes up, and closes at once when shown modally.
class StandIn : public platform::Form {
  public:
    StandIn() {
        WindowState = platform::WindowState::Maximized;
        OnShow = [this] {
            ++Shown;
            if (OnShown) OnShown();
            if (Modal()) ModalResult = platform::mrOk;
        };
    }
    int Shown = 0;
    std::function<void()> OnShown;
};

// What the start screen makes of the secondary screens: an 800 x 600 window in the middle.
inline void Windowed(platform::Form& f) {
    f.SetClientSize(800, 600);
    f.WindowState = platform::WindowState::Normal;
    f.Position = platform::FormPosition::ScreenCenter;
}

template <class T>
T& Make(platform::Form*& slot) {
    T& f = platform::App().CreateForm<T>();
    slot = &f;
    return f;
}

// Every test starts from the state at program load (the test program resets every global around
// each test), with its own game folder as RootPath.
class AfterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitUnitTypes();
        root = ScratchRoot("root");
        fs::remove_all(root);
        fs::create_directories(root);
        LinkGameFolder(root);
        RootPath = root.string();
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

// The same with the headless window and the real graphics sheets loaded.
class AfterScreenTest : public AfterTest {
  protected:
    void SetUp() override {
        AfterTest::SetUp();
        platform::App().UseHeadless();
        // The menu is the main form: closing any other screen leaves the program running.
        menu = &platform::App().CreateForm<StandIn>();
        screens::MainMenuForm = menu;
        Sheets = sheet_test::RealSheets();
        FontScale = 1.0;
    }
    StandIn* menu = nullptr;
    platform::HeadlessBackend& Queue() { return platform::App().Headless(); }
    const platform::Bitmap& Screen() { return platform::App().ComposeNow(); }
    // A click at a point of a form's client area.
    void ClickAt(platform::Form& f, int x, int y) {
        const platform::Point o = f.ClientOrigin();
        Queue().Click(o.X + x, o.Y + y);
        platform::App().ProcessMessages();
    }
    // Queues a click on the "No" of the Yes/No box the next handler opens.
    void AnswerNo() {
        Queue().Post([] {
            platform::Form* box = platform::App().ActiveForm();
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->IsDialog());
            const platform::Point o = box->ClientOrigin();
            platform::App().Headless().Click(o.X + box->ClientWidth() / 2 + 40,
                                             o.Y + box->ClientHeight() - 25);
        });
    }
    // A review picture of the screen as it stands, in the build folder.
    void SaveReview(const std::string& name) {
        platform::SavePng(platform::App().ComposeNow(), golden::ScreenReviewPath(name));
    }
};

}  // namespace after_test
