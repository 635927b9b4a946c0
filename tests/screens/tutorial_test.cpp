/*
 * Checks the tutorial at two levels: the pager by itself, which decides the page and the state of
 * the buttons, and the form, which is driven by clicks at fixed points. The form tests go through
 * the pages in order from the first, as Show must leave it there. They compare pictures, texts per
 * page and the contrast of each text with its ground, and also cover reopening and a missing
 * picture folder.
 */
#include "screens/tutorial.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "after_support.h"
#include "screens/screen_routines.h"
#include "text_contrast.h"

namespace {

using namespace screens;
using after_test::Make;
using platform::App;

TEST(TutorialPager, NextAndBackWalkThePagesAndClickOnlyAtTheEnds) {
    // Each row is one press and the state expected after it, with one pager carried through all
    // rows. Back on page 0 and a second Next on page 6 must stay where they are. `click` is the
    // value returned: true when the press ends on the first or last page, even if it did not move.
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
        tutor = &Make<Tutorial>(TutorialForm);
    }
    // Next and Back click the form at fixed points, so moving either button means changing the
    // numbers here.
    void Next() { ClickAt(*tutor, 539 + 50, 6 + 13); }
    void Back() { ClickAt(*tutor, 429 + 50, 6 + 13); }
    Tutorial* tutor = nullptr;
};

TEST_F(TutorialTest, SevenPagesWithTheirPicturesAndTexts) {
    tutor->Show();
    Screen();
    EXPECT_EQ(tutor->PC.ActivePageIndex, 0);
    EXPECT_FALSE(tutor->btBACK.Enabled);
    for (int page = 0; page < TutorialPages; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(tutor->PC.ActivePageIndex, page);
        // The page's own picture, already pale, and as big as the page shows it.
        const platform::Bitmap picture = LoadScreenPicture(TutorialPicture(page));
        EXPECT_EQ(picture.Width(), TutorialPictureWidth);
        EXPECT_EQ(picture.Height(), TutorialPictureHeight);
        EXPECT_EQ(tutor->Images[static_cast<std::size_t>(page)]->Picture.Pixel(700, 400),
                  picture.Pixel(700, 400));
        EXPECT_GE(platform::RedOf(picture.Pixel(700, 400)), 190);
        Screen();
        SaveReview("tutorial_page_" + std::to_string(page));
        // The seventh press falls on the last page and must not leave it, which is why the index
        // is still 6 after the loop.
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

using text_contrast::Contrast;
using text_contrast::Luminance;

TEST_F(TutorialTest, EveryTextStandsOutFromWhatLiesUnderIt) {
    tutor->Show();
    std::array<platform::Bitmap, TutorialPages> pictures;
    for (int page = 0; page < TutorialPages; ++page) {
        // The picture is copied while its page is open, before Next turns to the following one.
        pictures[static_cast<std::size_t>(page)] = tutor->Images[static_cast<std::size_t>(page)]->Picture;
        Next();
    }
    for (const TutorialText& t : TutorialTexts()) {
        double ground = 0;
        // clDefault marks a text without a background of its own, so it is judged against the
        // picture; other texts are judged against their own flat colour.
        if (t.Background == platform::clDefault) {
            // On the picture: the mean luminance under the text's box.
            const platform::Bitmap& p = pictures[static_cast<std::size_t>(t.Page)];
            const platform::Font f = PixelFont("Arial", 11, true, t.Colour);
            const int w = platform::MeasureTextWidth(f, t.Text), h = platform::MeasureTextHeight(f);
            int n = 0;
            // The box is clipped to the picture, since a text may begin before its edge or run
            // past it.
            for (int y = std::max(0, t.Y); y < std::min(p.Height(), t.Y + h); ++y)
                for (int x = std::max(0, t.X); x < std::min(p.Width(), t.X + w); ++x, ++n)
                    ground += Luminance(p.Pixel(x, y));
            // With the box wholly outside the picture n stays 0; dividing by 1 then leaves the
            // ground at 0, which counts as black.
            ground /= std::max(n, 1);
        } else {
            ground = Luminance(t.Background);
        }
        // Red on a light ground is the weakest pair that still reads at a glance.
        EXPECT_GE(Contrast(ground, Luminance(t.Colour)), 2.0) << "page " << t.Page << ": " << t.Text;
    }
}

TEST_F(TutorialTest, ReopeningStartsAtTheFirstPage) {
    tutor->Show();
    // Closing on page 4, where both buttons work, shows that Show resets the page and the buttons
    // and does not just keep the last state.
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
    // Done before Show, so that the form finds no folder when it looks for its pictures.
    // std::filesystem::remove deletes a link or an empty directory but throws on a directory with
    // entries, so the fixture's BMP must not be a filled one.
    std::filesystem::remove(root / "BMP");
    tutor->Show();
    Next();
    Next();
    EXPECT_EQ(tutor->PC.ActivePageIndex, 2);
    EXPECT_TRUE(tutor->btBACK.Enabled);
    // A page must still have some picture to show, and the player must not be met by an error box.
    EXPECT_FALSE(tutor->Images[2]->Picture.Empty());
    EXPECT_TRUE(App().DialogLog.empty());
}

}  // namespace
