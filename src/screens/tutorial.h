// The tutorial: seven pages that explain the game beside the classic pencil-and-paper game, paged
// with NEXT and BACK and left with CLOSE.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "screens/tutorial_texts.h"

namespace screens {

// The pages' order and the buttons: what NEXT and BACK do on each page, and when they click.
struct TutorialPager {
    int Page = 0;
    bool NextEnabled = true;
    bool BackEnabled = false;
    // Each returns whether the click sound plays (only on reaching the last or the first page, and
    // on a press that goes nowhere).
    bool Next();
    bool Back();
    void Reset() { *this = TutorialPager{}; }
};

class Tutorial : public platform::Form {
  public:
    Tutorial();

    void FormActivate();
    void btNEXTClick();
    void btBACKClick();
    void btCLOSEClick();
    void LoadTutorialPicture();

    platform::Label Label1{this};
    platform::Button btBACK{this};
    platform::Button btNEXT{this};
    platform::Button btCLOSE{this};
    platform::PageControl PC{this};
    std::vector<std::unique_ptr<platform::TabSheet>> Sheets;
    std::array<platform::Image*, TutorialPages> Images{};
    TutorialPager Pager;

  private:
    void ShowPage();
    std::vector<std::unique_ptr<platform::Control>> parts_;
    std::array<bool, TutorialPages> loaded_{};
};

}  // namespace screens
