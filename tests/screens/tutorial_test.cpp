#include <gtest/gtest.h>

#include "after_support.h"
#include "screens/U_TUTOR.h"
#include "screens/screen_routines.h"

namespace {

using namespace screens;
using after_test::Make;
using platform::App;

TEST(TutorialPager, NextAndBackWalkThePagesAndClickOnlyAtTheEnds) {
    struct Step {
        char press;  // 'N' next, 'B' back
        int page;
        bool next, back, click;
    } steps[] = {
        {'B', 0, true, false, true}, {'N', 1, true, true, false}, {'N', 2, true, true, false},
        {'N', 3, true, true, false}, {'N', 4, true, true, false}, {'N', 5, true, true, false},
        {'N', 6, false, true, true}, {'N', 6, false, true, true}, {'B', 5, true, true, false},
        {'B', 4, true, true, false}, {'B', 3, true, true, false}, {'B', 2, true, true, false},
        {'B', 1, true, true, false}, {'B', 0, true, false, true},
    };
    TutorialPager p;
    for (const Step& s : steps) {
        const bool click = s.press == 'N' ? p.Next() : p.Back();
        SCOPED_TRACE(testing::Message() << s.press << " to " << s.page);
        EXPECT_EQ(p.Page, s.page);
        EXPECT_EQ(p.NextEnabled, s.next);
        EXPECT_EQ(p.BackEnabled, s.back);
        EXPECT_EQ(click, s.click);
    }
}

class TutorialTest : public after_test::AfterScreenTest {
  protected:
    void SetUp() override {
        AfterScreenTest::SetUp();
        tutor = &Make<TFTUTOR>(FTUTOR);
    }
    void Next() { ClickAt(*tutor, 539 + 50, 6 + 13); }
    void Back() { ClickAt(*tutor, 429 + 50, 6 + 13); }
    TFTUTOR* tutor = nullptr;
};

TEST_F(TutorialTest, SevenPagesWithTheirPicturesAndTexts) {
    tutor->Show();
    Screen();
    EXPECT_EQ(tutor->PC.ActivePageIndex, 0);
    EXPECT_FALSE(tutor->btBACK.Enabled);
    for (int page = 0; page < TutorialPages; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(tutor->PC.ActivePageIndex, page);
        const platform::Bitmap picture = LoadScreenPicture(TutorialPicture(page), 757, 417);
        EXPECT_EQ(tutor->Images[static_cast<std::size_t>(page)]->Picture.Pixel(700, 400),
                  picture.Pixel(700, 400));
        Screen();
        SaveReview("tutorial_page_" + std::to_string(page));
        Next();
    }
    EXPECT_EQ(tutor->PC.ActivePageIndex, 6);
    EXPECT_FALSE(tutor->btNEXT.Enabled);
    int count[TutorialPages] = {};
    for (const auto& t : TutorialTexts())
        ++count[t.Page];
    const int expected[TutorialPages] = {14, 8, 17, 15, 13, 16, 15};
    for (int p = 0; p < TutorialPages; ++p)
        EXPECT_EQ(count[p], expected[p]) << p;
}

TEST_F(TutorialTest, ReopeningStartsAtTheFirstPage) {
    tutor->Show();
    for (int i = 0; i < 4; ++i)
        Next();
    EXPECT_EQ(tutor->PC.ActivePageIndex, 4);
    ClickAt(*tutor, 700 + 30, 4 + 13);
    EXPECT_FALSE(tutor->Visible);
    tutor->Show();
    EXPECT_EQ(tutor->PC.ActivePageIndex, 0);
    EXPECT_FALSE(tutor->btBACK.Enabled);
    EXPECT_TRUE(tutor->btNEXT.Enabled);
}

TEST_F(TutorialTest, MissingPictureStillShowsAWholePage) {
    std::filesystem::remove(root / "BMP");
    tutor->Show();
    Next();
    Next();
    EXPECT_EQ(tutor->PC.ActivePageIndex, 2);
    EXPECT_TRUE(tutor->btBACK.Enabled);
    EXPECT_FALSE(tutor->Images[2]->Picture.Empty());
    EXPECT_TRUE(App().DialogLog.empty());
}

}  // namespace
