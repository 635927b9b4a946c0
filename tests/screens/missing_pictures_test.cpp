// A game folder without its pictures: every screen still shows, a plain ground stands in for each
// missing picture, and each is reported once by name however often the screen is drawn.
#include <gtest/gtest.h>

#include "screens/main_menu.h"
#include "screens/scenario_picture.h"
#include "screens_fixture.h"

namespace {

using namespace screens;

// Lines of the log that name the file.
int Occurrences(const std::string& text, const std::string& word) {
    int n = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (text.substr(start, end - start).find(word) != std::string::npos) ++n;
        start = end + 1;
    }
    return n;
}

class MissingPicturesTest : public before_test::ScreensTest {};

TEST_F(MissingPicturesTest, EachIsReportedOnceAndAPlainGroundStandsIn) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("no_pictures_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    CreateScreens();
    RootPath = empty.string();
    ::testing::internal::CaptureStderr();
    MainMenuForm->Show();
    for (int i = 0; i < 3; ++i) {
        MainMenuForm->Invalidate();
        platform::App().ComposeNow();
    }
    EXPECT_EQ(At(500, 700), platform::clSilver);
    ScenarioKey = 11;
    for (int visit = 0; visit < 2; ++visit) {
        ScenarioPictureForm->Show();
        for (int i = 0; i < 3; ++i) {
            ScenarioPictureForm->Invalidate();
            platform::App().ComposeNow();
        }
        const platform::Point o = ScenarioPictureForm->ClientOrigin();
        EXPECT_EQ(At(o.X + 400, o.Y + 300), platform::clNavy);
        ScenarioPictureForm->Hide();
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Occurrences(log, "uvod1024.bmp"), 1) << log;
    EXPECT_EQ(Occurrences(log, "ZNAK.BMP"), 1) << log;
    EXPECT_EQ(Occurrences(log, "B100.JPG"), 1) << log;
    EXPECT_TRUE(platform::App().DialogLog.empty());
    std::filesystem::remove_all(empty);
}

}  // namespace
