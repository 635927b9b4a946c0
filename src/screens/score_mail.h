// The score mail form: nick-name, contact address, the tables to send and three comments, sent
// through the desktop's mail program.
#pragma once

#include <memory>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "screens/score_mail_message.h"

namespace screens {

// The score page's address stands from x 537 to the edge of the form's 790-pixel design width.
inline constexpr int ScorePageAddressWidth = 790 - 537;

class ScoreMail : public platform::Form {
  public:
    ScoreMail();

    void FormPaint();
    void btSENDClick();
    void btCANCELClick();
    void btBACKClick();
    ScoreMailFields Fields() const;

    platform::Edit edNAME{this};
    platform::Edit edMAIL{this};
    platform::CheckBox CB1{this};
    platform::CheckBox CB2{this};
    platform::CheckBox CB3{this};
    platform::Edit ED1{this};
    platform::Edit ED2{this};
    platform::Edit ED3{this};
    platform::Button btSEND{this};
    platform::Button btCANCEL{this};
    platform::Button btBACK{this};
    platform::Label Label5{this};
    platform::Label Label7{this};
    platform::Label Label6{this};
    platform::Label Label14{this};

  private:
    // The captions drawn twice: a blue copy, and over it a yellow one a pixel left and two up.
    std::vector<std::unique_ptr<platform::Label>> captions_;
    void AddCaption(int x, int y, const char* text, int px);
    ScoreMailSettings settings_;
    platform::Bitmap background_;
};

void ClearSubmitForm(ScoreMail& form);

}  // namespace screens
